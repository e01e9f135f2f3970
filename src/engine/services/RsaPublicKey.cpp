/*
 * Builds an OpenSSL RSA key from an RSAKeyValue XML text and encrypts short messages with it.
 * FromXml cuts out the two Base64 numbers, checks them, builds the key and then proves it by a
 * trial encryption, so later calls start from a key that has worked once. Each refusal is logged
 * with its reason and gives none. OpenSSL objects are held by owning pointers, so an early return
 * frees them.
 */
#include "engine/services/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMinimumBits = 1024;

// These deleters let unique_ptr call OpenSSL's own free functions, which its objects need in place
// of delete.
struct BnFree {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BldFree {
    void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

[[nodiscard]] bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string WithoutSpace(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (!IsSpace(c)) out.push_back(c);
    }
    return out;
}

// The text between <name ...> and </name>; none when the element is missing or appears twice.
[[nodiscard]] std::optional<std::string_view> ElementText(std::string_view xml, std::string_view name) {
    const std::string open = fmt::format("<{}", name);
    const std::string close = fmt::format("</{}", name);
    std::optional<std::string_view> found;
    std::size_t pos = 0;
    while ((pos = xml.find(open, pos)) != std::string_view::npos) {
        const std::size_t after = pos + open.size();
        // The name must end here, or a longer one would match: looking for "Mod" also finds
        // "<Modulus>", where the next character is "u", and the search goes on.
        if (after >= xml.size() || !(xml[after] == '>' || IsSpace(xml[after]))) {
            pos = after;
            continue;
        }
        if (found) return std::nullopt;
        const std::size_t textStart = xml.find('>', after);
        // An element closed in its own tag, as in "<Modulus/>", has no text and counts as missing.
        if (textStart == std::string_view::npos || xml[textStart - 1] == '/') return std::nullopt;
        const std::size_t textEnd = xml.find(close, textStart);
        if (textEnd == std::string_view::npos) return std::nullopt;
        std::size_t closeEnd = textEnd + close.size();
        while (closeEnd < xml.size() && IsSpace(xml[closeEnd])) ++closeEnd;
        if (closeEnd >= xml.size() || xml[closeEnd] != '>') return std::nullopt;
        found = xml.substr(textStart + 1, textEnd - textStart - 1);
        // Goes on after the closing tag to look for a second element, which would make the result
        // ambiguous.
        pos = closeEnd;
    }
    return found;
}

BnPtr DecodeInteger(std::string_view base64) {
    // XML writers may break long Base64 over lines, and the strict decoder refuses white space, so
    // it is removed first.
    const std::optional<Bytes> bytes = Crypto::Base64Decode(WithoutSpace(base64));
    if (!bytes || bytes->empty()) return nullptr;
    // The bytes are read with the highest first: "AQAB" decodes to 01 00 01, which is 65537.
    return BnPtr(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
}

std::string OpenSslError() {
    // Takes the oldest queued error and clears the rest, so that a later failure does not report a
    // leftover from this one.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "no detail";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

[[nodiscard]] std::optional<RsaPublicKey> Refuse(std::string_view why) {
    Log::Error(fmt::format("RsaPublicKey: unreadable key ({})", why));
    return std::nullopt;
}

// The caller owns the returned key; null means failure, with the detail left in OpenSSL's error
// queue for OpenSslError().
EVP_PKEY* BuildKey(const BIGNUM* modulus, const BIGNUM* exponent) {
    std::unique_ptr<OSSL_PARAM_BLD, BldFree> bld(OSSL_PARAM_BLD_new());
    if (!bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, modulus) != 1 ||
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, exponent) != 1) {
        return nullptr;
    }
    // The builder only refers to the two numbers until this call copies them, so they must live at
    // least this long.
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return nullptr;
    }
    return key;
}

[[nodiscard]] bool PassesPublicCheck(EVP_PKEY* key) {
    // A null library context and property query select OpenSSL's defaults.
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    return ctx && EVP_PKEY_public_check(ctx.get()) == 1;
}

[[nodiscard]] bool EncryptsOneByte(EVP_PKEY* key) {
    const unsigned char plain = 0;
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    std::size_t size = 0;
    // With a null output, EVP_PKEY_encrypt only reports the size needed; the second call does the
    // work.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, &plain, 1) != 1) {
        return false;
    }
    Bytes out(size);
    return EVP_PKEY_encrypt(ctx.get(), out.data(), &size, &plain, 1) == 1;
}

}  // namespace

void RsaPublicKey::Deleter::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

std::optional<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
    const std::optional<std::string_view> body = ElementText(xml, "RSAKeyValue");
    if (!body) return Refuse("no single RSAKeyValue element");
    // Both numbers are looked for inside the body only, so elements elsewhere in the text do not
    // count.
    const std::optional<std::string_view> modulusText = ElementText(*body, "Modulus");
    const std::optional<std::string_view> exponentText = ElementText(*body, "Exponent");
    if (!modulusText || !exponentText) return Refuse("Modulus or Exponent missing");
    const BnPtr modulus = DecodeInteger(*modulusText);
    const BnPtr exponent = DecodeInteger(*exponentText);
    if (!modulus || !exponent) return Refuse("Modulus or Exponent is not Base64");
    // BN_num_bits counts from the highest set bit, so leading zero bytes do not make a short
    // modulus pass.
    if (BN_num_bits(modulus.get()) < kMinimumBits) {
        return Refuse(fmt::format("modulus of {} bits, at least {} needed", BN_num_bits(modulus.get()), kMinimumBits));
    }
    // A valid RSA exponent shares no factor with an even number, so it must be odd, and 1 would
    // leave the message unchanged.
    if (!BN_is_odd(exponent.get()) || BN_is_one(exponent.get())) return Refuse("exponent is not an odd number above 1");
    EVP_PKEY* key = BuildKey(modulus.get(), exponent.get());
    if (key == nullptr) return Refuse(OpenSslError());
    // The result takes over the key before the checks, so a refusal below frees it; the raw
    // pointer is only borrowed from here on.
    RsaPublicKey result(key);
    if (!PassesPublicCheck(key)) return Refuse(OpenSslError());
    // The check passes exponents that encryption refuses (one not below the modulus, one over 64 bits
    // with a modulus over 3072): a key is usable only when it encrypts.
    if (!EncryptsOneByte(key)) return Refuse(OpenSslError());
    return result;
}

std::optional<Bytes> RsaPublicKey::EncryptPkcs1v15(std::span<const std::uint8_t> plaintext) const {
    // PKCS #1 v1.5 padding takes at least 11 bytes of the block: a 1024-bit key has 128 bytes and
    // leaves 117. The minimum size set in FromXml keeps this subtraction above zero.
    const std::size_t limit = static_cast<std::size_t>(EVP_PKEY_get_size(key_.get())) - 11;
    if (plaintext.size() > limit) {
        Log::Error(fmt::format("RsaPublicKey: {} bytes do not fit one block of at most {}", plaintext.size(), limit));
        return std::nullopt;
    }
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
    std::size_t size = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, plaintext.data(), plaintext.size()) != 1) {
        Log::Error(fmt::format("RsaPublicKey: encryption failed ({})", OpenSslError()));
        return std::nullopt;
    }
    Bytes out(size);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, plaintext.data(), plaintext.size()) != 1) {
        Log::Error(fmt::format("RsaPublicKey: encryption failed ({})", OpenSslError()));
        return std::nullopt;
    }
    // The first call gives an upper bound and the second the length really written, so the buffer
    // is cut to that.
    out.resize(size);
    return out;
}

std::optional<Bytes> RsaPublicKey::EncryptPkcs1v15(std::string_view plaintext) const {
    // Views the characters as bytes without copying; no terminator is added to what is encrypted.
    return EncryptPkcs1v15(std::span(reinterpret_cast<const std::uint8_t*>(plaintext.data()), plaintext.size()));
}

int RsaPublicKey::Bits() const { return EVP_PKEY_get_bits(key_.get()); }

}  // namespace engine
