#pragma once
// The self-signed TLS certificate, valid for 127.0.0.1, ::1, localhost and the bound host.
#include "RsaKey.h"

#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>

namespace devserver {

class Certificate {
public:
    static std::optional<Certificate> make(const RsaKey& key, const std::string& host);
    static std::optional<Certificate> loadPem(const std::string& pem);

    std::string pem() const;
    // True when the certificate names host (an IP address or a DNS name) and is still valid.
    bool covers(const std::string& host) const;
    bool matches(const RsaKey& key) const;

    X509* get() const { return cert_.get(); }

private:
    explicit Certificate(X509* cert) : cert_(cert, &X509_free) {}
    std::shared_ptr<X509> cert_;
};

}  // namespace devserver
