#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/services/Crypto.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace engine {

// An RSA public key read from the XML form
// <RSAKeyValue><Modulus>BASE64</Modulus><Exponent>BASE64</Exponent></RSAKeyValue>.
class RsaPublicKey {
public:
    // Either element order, white space anywhere between tags and inside the Base64 texts.
    // None, with an error log line, when the text is no usable RSA public key.
    [[nodiscard]] static std::optional<RsaPublicKey> FromXml(std::string_view xml);

    // PKCS #1 v1.5 padding; none when the input is longer than the key allows (size in bytes - 11).
    [[nodiscard]] std::optional<Bytes> EncryptPkcs1v15(std::span<const std::uint8_t> plaintext) const;
    [[nodiscard]] std::optional<Bytes> EncryptPkcs1v15(std::string_view plaintext) const;

    int Bits() const;
    EVP_PKEY* Native() const { return key_.get(); }

private:
    struct Deleter {
        void operator()(EVP_PKEY* key) const;
    };
    explicit RsaPublicKey(EVP_PKEY* key) : key_(key) {}
    std::unique_ptr<EVP_PKEY, Deleter> key_;
};

}  // namespace engine
