#pragma once
// An RSA 2048 key pair (OpenSSL 3 EVP): PEM storage, PKCS #1 v1.5 decryption, XML public key form.
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class RsaKey {
public:
    static std::optional<RsaKey> generate();
    static std::optional<RsaKey> loadPem(const std::string& pem);

    std::string privatePem() const;
    // <RSAKeyValue><Exponent>..</Exponent><Modulus>..</Modulus></RSAKeyValue>, Base64 big-endian.
    std::string xmlPublicKey() const;
    std::optional<std::vector<unsigned char>> decryptPkcs1(const std::vector<unsigned char>& cipher) const;

    EVP_PKEY* get() const { return key_.get(); }

private:
    explicit RsaKey(EVP_PKEY* key) : key_(key, &EVP_PKEY_free) {}
    std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace devserver
