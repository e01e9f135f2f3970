/*
 * Checks the XML key reader and PKCS #1 v1.5 encryption against OpenSSL itself. One RSA pair is
 * generated for the suite; its public numbers are put into XML texts, RsaPublicKey reads them
 * back, and the private half decrypts what that key encrypts. The other tests cover random
 * padding, the length limit of one block and key texts that must be refused with a log line.
 */
#include "engine/services/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Lets unique_ptr release OpenSSL's handles, which plain delete must not touch.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

// A null value makes OpenSSL allocate the number, which is then ours to free. The bytes are
// big-endian without leading zeros, the form the XML fields take.
std::string ParamBase64(EVP_PKEY* key, const char* name) {
    BIGNUM* value = nullptr;
    EVP_PKEY_get_bn_param(key, name, &value);
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(value)));
    BN_bn2bin(value, bytes.data());
    BN_free(value);
    return Crypto::Base64Encode(bytes);
}

// One generated key pair for the whole suite: the private half decrypts what the XML key encrypts.
class RsaPublicKeyTest : public ::testing::Test {
protected:
    // Key generation is slow, so it runs once. The bit count goes through a variadic call that
    // reads a size_t, so the cast is needed: a plain int has another type there.
    static void SetUpTestSuite() { pair_.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048))); }
    static void TearDownTestSuite() { pair_.reset(); }

    static std::string Modulus() { return ParamBase64(pair_.get(), OSSL_PKEY_PARAM_RSA_N); }
    static std::string Exponent() { return ParamBase64(pair_.get(), OSSL_PKEY_PARAM_RSA_E); }
    // An odd number eight bits longer than the modulus.
    static std::string ModulusTimes256Plus1() {
        std::optional<Bytes> bytes = Crypto::Base64Decode(Modulus());
        // In big-endian bytes, one more byte of 1 at the end turns n into n * 256 + 1.
        bytes->push_back(1);
        return Crypto::Base64Encode(*bytes);
    }

    static std::optional<std::string> Decrypt(const Bytes& cipher) {
        std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, pair_.get(), nullptr));
        std::size_t size = 0;
        if (EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
            EVP_PKEY_decrypt(ctx.get(), nullptr, &size, cipher.data(), cipher.size()) != 1) {
            return std::nullopt;
        }
        // The size so far is only an upper bound, 256 for this key. The second call replaces it
        // with the real length, to which the string is then cut.
        std::string plain(size, '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &size, cipher.data(),
                             cipher.size()) != 1) {
            return std::nullopt;
        }
        plain.resize(size);
        return plain;
    }

    static inline std::unique_ptr<EVP_PKEY, PkeyFree> pair_;
};

TEST_F(RsaPublicKeyTest, EncryptsUnderXmlKeyInEitherOrderAndLayout) {
    const std::string payload = R"({"countryCode":"US","timezone":"-05:00"})";
    const std::string m = Modulus();
    const std::string e = Exponent();
    // The modulus text broken over lines, as pretty-printed keys are.
    const std::string mBroken = m.substr(0, 100) + "\n    " + m.substr(100, 100) + "\r\n" + m.substr(200);
    // The third form puts blanks inside the tags, around the exponent and in the middle of the
    // modulus; the reader has to cope with them all.
    const std::vector<std::string> keys = {
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Exponent>" + e + "</Exponent><Modulus>" + m + "</Modulus></RSAKeyValue>",
        "  <RSAKeyValue >\n  <Exponent> " + e + " </Exponent>\n  <Modulus>\n" + mBroken +
            "\n  </Modulus >\n</RSAKeyValue>\n",
    };
    for (const std::string& xml : keys) {
        const std::optional<RsaPublicKey> key = RsaPublicKey::FromXml(xml);
        ASSERT_TRUE(key) << xml;
        EXPECT_EQ(key->Bits(), 2048);
        const std::optional<Bytes> cipher = key->EncryptPkcs1v15(payload);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), 256u);
        // Getting the payload back shows that modulus and exponent were read in full and not
        // swapped.
        EXPECT_EQ(Decrypt(*cipher), payload);
    }
}

TEST_F(RsaPublicKeyTest, PaddingIsRandomSoTwoCipherTextsDiffer) {
    const std::optional<RsaPublicKey> key = RsaPublicKey::FromXml(
        "<RSAKeyValue><Modulus>" + Modulus() + "</Modulus><Exponent>" + Exponent() + "</Exponent></RSAKeyValue>");
    ASSERT_TRUE(key);
    // Two failures would compare equal, so this also fails if neither call encrypts.
    EXPECT_NE(key->EncryptPkcs1v15("same"), key->EncryptPkcs1v15("same"));
}

TEST_F(RsaPublicKeyTest, RefusesInputLongerThanOneBlock) {
    const std::optional<RsaPublicKey> key = RsaPublicKey::FromXml(
        "<RSAKeyValue><Modulus>" + Modulus() + "</Modulus><Exponent>" + Exponent() + "</Exponent></RSAKeyValue>");
    ASSERT_TRUE(key);
    // The padding takes at least 11 bytes of the 256-byte block, so 245 bytes fit and 246 do not.
    EXPECT_TRUE(key->EncryptPkcs1v15(std::string(245, 'x')));
    EXPECT_FALSE(key->EncryptPkcs1v15(std::string(246, 'x')));
}

TEST_F(RsaPublicKeyTest, UnreadableKeysGiveNoneWithAnErrorLine) {
    const std::string m = Modulus();
    const std::string e = Exponent();
    const std::string small = Crypto::Base64Encode(std::string(64, '\x7f'));  // 511 bits
    // Among these are missing, repeated and empty fields, an unclosed root and values that decode
    // badly. Dropping the first modulus character leaves 343, no multiple of four; AQ== is valid
    // Base64 but decodes to the exponent 1.
    const std::vector<std::string> bad = {
        "",
        "not xml at all",
        "<RSAKeyValue></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus></RSAKeyValue>",
        "<RSAKeyValue><Exponent>" + e + "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + e + "</Exponent>",
        "<RSAKeyValue><Modulus>" + m.substr(1) + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>!!!!</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + small + "</Modulus><Exponent>" + e + "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>AQ==</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Modulus>" + m + "</Modulus><Exponent>" + e +
            "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus/><Exponent>" + e + "</Exponent></RSAKeyValue>",
        // Exponents the key check lets through and encryption refuses: the modulus itself, and one above it.
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + m + "</Exponent></RSAKeyValue>",
        "<RSAKeyValue><Modulus>" + m + "</Modulus><Exponent>" + ModulusTimes256Plus1() + "</Exponent></RSAKeyValue>",
    };
    for (const std::string& xml : bad) {
        // Cleared for each key, so an error line left by an earlier one cannot satisfy the check.
        Log::ClearMemory();
        EXPECT_FALSE(RsaPublicKey::FromXml(xml)) << xml;
        EXPECT_TRUE(Log::Contains("RsaPublicKey: unreadable key")) << xml;
    }
}

}  // namespace
}  // namespace engine
