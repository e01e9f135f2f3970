/*
 * Wraps an OpenSSL key that comes either from fresh generation or from PEM text, and converts it
 * back to PEM or to the XML public form. Both factories return none on failure, so an existing
 * object holds a key. Copies of an object share that one key through the shared pointer, which
 * frees it with the last copy.
 */
#include "RsaKey.h"

#include "Base64.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace devserver {

namespace {

// OpenSSL allocates the number because bn starts as null, so it has to be freed here. The bytes
// have no leading zeros: an exponent of 65537 becomes 01 00 01, "AQAB" in Base64.
std::string bigEndianBase64(const EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) {
        return {};
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(bn)));
    BN_bn2bin(bn, bytes.data());
    BN_free(bn);
    return base64Encode(bytes);
}

}  // namespace

std::optional<RsaKey> RsaKey::generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    if (!key) {
        return std::nullopt;
    }
    return RsaKey(key);
}

std::optional<RsaKey> RsaKey::loadPem(const std::string& pem) {
    // The BIO reads pem's memory directly instead of copying it, so pem must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    // The null test must stay first, as the later calls read the key. Freeing null is allowed, so
    // one branch serves both unreadable text and a key of the wrong kind or size.
    if (!key || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key) != 2048) {
        EVP_PKEY_free(key);
        return std::nullopt;
    }
    return RsaKey(key);
}

std::string RsaKey::privatePem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    // The data pointer belongs to the BIO, so the text is copied out before the BIO is freed on
    // return.
    return std::string(data, static_cast<std::size_t>(n));
}

std::string RsaKey::xmlPublicKey() const {
    return "<RSAKeyValue><Exponent>" + bigEndianBase64(key_.get(), OSSL_PKEY_PARAM_RSA_E) + "</Exponent><Modulus>" +
           bigEndianBase64(key_.get(), OSSL_PKEY_PARAM_RSA_N) + "</Modulus></RSAKeyValue>";
}

std::optional<std::vector<unsigned char>> RsaKey::decryptPkcs1(const std::vector<unsigned char>& cipher) const {
    // RSA cipher text is exactly as long as the modulus, 256 bytes for a 2048-bit key.
    if (cipher.size() != static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()))) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
        return std::nullopt;
    }
    std::size_t length = 0;
    // With a null output this only reports the largest possible size; the second call decrypts and
    // sets the real length, to which the buffer is then cut.
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, cipher.data(), cipher.size()) != 1) {
        return std::nullopt;
    }
    std::vector<unsigned char> plain(length);
    if (EVP_PKEY_decrypt(ctx.get(), plain.data(), &length, cipher.data(), cipher.size()) != 1) {
        return std::nullopt;
    }
    plain.resize(length);
    return plain;
}

}  // namespace devserver
