/*
 * Creates, loads, writes and checks a self-signed X.509 certificate through OpenSSL. make fills in
 * the fields, adds the extensions and signs last, because the signature covers everything set
 * before it. covers and matches tell whether a certificate suits a host and a key. The names
 * covers demands must be among those subjectAltNames writes, or a new certificate would fail its
 * own check.
 */
#include "Certificate.h"

#include "Digest.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

namespace devserver {

namespace {

bool isIpAddress(const std::string& host) {
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

std::string subjectAltNames(const std::string& host) {
    std::string names = "IP:127.0.0.1,IP:::1,DNS:localhost";
    // A wildcard bind address is not a name clients connect to, so it adds no entry.
    const bool wildcard = host == "0.0.0.0" || host == "::" || host.empty();
    if (!wildcard && host != "127.0.0.1" && host != "::1" && host != "localhost") {
        names += (isIpAddress(host) ? ",IP:" : ",DNS:") + host;
    }
    return names;
}

bool addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject. The "hash" key identifier is computed from the
    // subject's public key, so make has to set that key before it adds extensions.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) {
        return false;
    }
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

}  // namespace

std::optional<Certificate> Certificate::make(const RsaKey& key, const std::string& host) {
    X509* raw = X509_new();
    if (!raw) {
        return std::nullopt;
    }
    // Takes ownership at once, so the later failure return frees the X509.
    Certificate cert(raw);
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(raw, 2);
    const auto serial = randomBytes(16);
    BIGNUM* bn = BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr);
    // With the top bit of the 16 bytes cleared, the serial's encoding needs no extra leading zero
    // byte to stay positive.
    BN_clear_bit(bn, 127);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(raw));
    BN_free(bn);
    // Starting an hour in the past tolerates a client clock that runs behind. The end lies 3650
    // days ahead.
    X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
    X509_gmtime_adj(X509_getm_notAfter(raw), 60L * 60 * 24 * 3650);
    X509_set_pubkey(raw, key.get());
    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("hipporun"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("hipporun devserver"),
                               -1, -1, 0);
    X509_set_issuer_name(raw, name);
    const bool ok = addExtension(raw, NID_basic_constraints, "critical,CA:TRUE") &&
                    addExtension(raw, NID_key_usage, "critical,digitalSignature,keyEncipherment,keyCertSign") &&
                    addExtension(raw, NID_ext_key_usage, "serverAuth") &&
                    addExtension(raw, NID_subject_key_identifier, "hash") &&
                    addExtension(raw, NID_subject_alt_name, subjectAltNames(host));
    if (!ok || X509_sign(raw, key.get(), EVP_sha256()) == 0) {
        return std::nullopt;
    }
    return cert;
}

std::optional<Certificate> Certificate::loadPem(const std::string& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    X509* raw = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
    if (!raw) {
        return std::nullopt;
    }
    return Certificate(raw);
}

std::string Certificate::pem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert_.get());
    char* data = nullptr;
    // data points into the BIO's own memory, so it has to be copied into the string before bio is
    // freed.
    const long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

bool Certificate::covers(const std::string& host) const {
    // The comparison returns 0 on error, which counts as expired here.
    if (X509_cmp_current_time(X509_get0_notAfter(cert_.get())) <= 0) {
        return false;
    }
    // Both loopback names are required whatever the host is, so a certificate lacking either is
    // turned down even for a wildcard bind.
    for (const std::string& name : {std::string("127.0.0.1"), std::string("localhost")}) {
        const bool found = isIpAddress(name) ? X509_check_ip_asc(cert_.get(), name.c_str(), 0) == 1
                                             : X509_check_host(cert_.get(), name.c_str(), name.size(), 0, nullptr) == 1;
        if (!found) {
            return false;
        }
    }
    if (host == "0.0.0.0" || host == "::" || host.empty()) {
        return true;
    }
    // IP entries and DNS names are matched by different OpenSSL calls, so the form of the host
    // picks the call.
    return isIpAddress(host) ? X509_check_ip_asc(cert_.get(), host.c_str(), 0) == 1
                             : X509_check_host(cert_.get(), host.c_str(), host.size(), 0, nullptr) == 1;
}

// Compares the certificate's public key with the given key; it does not verify the signature.
bool Certificate::matches(const RsaKey& key) const { return X509_check_private_key(cert_.get(), key.get()) == 1; }

}  // namespace devserver
