/*
 * Seals text with AES-256-GCM into one self-contained byte block and opens it again under the same
 * key. The key must be 32 bytes long, since OpenSSL reads that many from it. Opening yields text
 * only if the tag matches, so a changed byte or another key gives none.
 */
#include "SecretBox.h"

#include "Digest.h"

#include <openssl/evp.h>

#include <memory>

namespace devserver {

namespace {

constexpr int kNonce = 12;
constexpr int kTag = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

std::vector<unsigned char> SecretBox::seal(std::string_view plain) const {
    // Each seal draws a new nonce, because GCM loses its protection when a nonce repeats under one
    // key. It travels in front of the cipher text for open to read.
    std::vector<unsigned char> out = randomBytes(kNonce);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // GCM does not pad, so the size is known beforehand: 5 bytes of text make 12 + 5 + 16 = 33.
    out.resize(kNonce + plain.size() + kTag);
    int length = 0;
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), out.data());
    EVP_EncryptUpdate(ctx.get(), out.data() + kNonce, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    int tail = 0;
    EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonce + length, &tail);
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, out.data() + kNonce + plain.size());
    return out;
}

std::optional<std::string> SecretBox::open(const std::vector<unsigned char>& sealed) const {
    // Empty text seals to exactly 28 bytes; anything shorter would make the body size below wrap
    // around.
    if (sealed.size() < static_cast<std::size_t>(kNonce + kTag)) {
        return std::nullopt;
    }
    const std::size_t bodySize = sealed.size() - kNonce - kTag;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string plain(bodySize, '\0');
    int length = 0;
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), sealed.data());
    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, sealed.data() + kNonce,
                      static_cast<int>(bodySize));
    std::vector<unsigned char> tag(sealed.end() - kTag, sealed.end());
    // The expected tag has to be set before the final call, which is where it is compared.
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data());
    int tail = 0;
    // Until this succeeds the decrypted bytes are unverified and must not leave the method.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) != 1) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace devserver
