/*
 * Seals short texts with AES-256-GCM and opens them again, under one key held in a file. Protect
 * and Unprotect first ask IsAvailable, which on its first call reads the key file or makes a new
 * one, and fixes the outcome in state_. The bytes in key_ count only while that state is Ready. A
 * sealed record is the nonce, the cipher text and the tag in that order, Base64 encoded behind
 * kPrefix, and Unprotect takes it apart by the same sizes.
 */
#include "engine/services/SecureKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/Crypto.h"

namespace engine {

namespace {

// Twelve bytes is the nonce length GCM expects by default, so neither direction sets a length on
// the context.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// Owns one descriptor. A negative value means that open failed and there is nothing to close;
// copies are forbidden because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Loops because read may return fewer bytes than asked. End of file before size bytes counts as
// failure, so a file that shrinks after its size was checked gives no half-filled key.
[[nodiscard]] bool ReadAll(int fd, std::uint8_t* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

[[nodiscard]] bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The prefix is passed as additional authenticated data: it is not encrypted, but the tag covers
// it, so a record opened under a different prefix fails even with the right key.
const unsigned char* Aad() { return reinterpret_cast<const unsigned char*>(SecureKeyStore::kPrefix.data()); }
int AadSize() { return static_cast<int>(SecureKeyStore::kPrefix.size()); }

}  // namespace

SecureKeyStore::SecureKeyStore(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

// OPENSSL_cleanse is used because a plain memset on memory about to go away may be optimised out.
SecureKeyStore::~SecureKeyStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

bool SecureKeyStore::IsProtected(std::string_view text) { return text.starts_with(kPrefix); }

bool SecureKeyStore::IsAvailable() {
    if (state_ == State::Unloaded) {
        // CreateNew may run only while the state is still Unloaded, which means the file was
        // missing. Without that test a refused file would lead on to an attempt to create one.
        // After this the state never returns to Unloaded, so a refusal lasts as long as the
        // object.
        const bool ok = LoadExisting() || (state_ == State::Unloaded && CreateNew());
        state_ = ok ? State::Ready : State::Refused;
    }
    return state_ == State::Ready;
}

// True when the key was read. A refused file sets Refused; a missing one leaves Unloaded.
bool SecureKeyStore::LoadExisting() {
    // O_NOFOLLOW makes open fail when the last path component is a symbolic link; that error is
    // not ENOENT, so it ends in Refused.
    FileDescriptor fd(::open(keyFile_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return false;
        Log::Error(
            fmt::format("SecureKeyStore: cannot open key file {} ({})", keyFile_.string(), std::strerror(errno)));
        state_ = State::Refused;
        return false;
    }
    struct stat info {};
    std::string refusal;
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read below.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = "not a regular file";
    } else if (info.st_uid != ::geteuid()) {
        // The effective user is compared, since new files are created under that id.
        refusal = "owned by another user";
    } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Any group or other bit refuses the file: 0640 leaves 040 after the mask, while 0600
        // leaves 0.
        refusal = fmt::format("mode {:03o} lets others read it, 0600 required", info.st_mode & 0777);
    } else if (info.st_size != static_cast<off_t>(key_.size())) {
        refusal = fmt::format("{} bytes instead of {}", info.st_size, key_.size());
    } else if (!ReadAll(fd.get(), key_.data(), key_.size())) {
        refusal = "read failed";
    }
    if (!refusal.empty()) {
        // A read that failed midway may have left part of the key here.
        OPENSSL_cleanse(key_.data(), key_.size());
        Log::Error(fmt::format("SecureKeyStore: key file {} refused: {}; protected records stay unreadable",
                               keyFile_.string(), refusal));
        state_ = State::Refused;
        return false;
    }
    return true;
}

// Writes the key under a temporary name and links it into place, so a crash never leaves a short
// key file and a key made meanwhile by another process is never replaced.
bool SecureKeyStore::CreateNew() {
    // An error is not examined here; if the folder is still missing, opening the temporary file
    // fails and that is logged.
    std::error_code ec;
    std::filesystem::create_directories(keyFile_.parent_path(), ec);
    const std::optional<Bytes> random = Crypto::RandomBytes(key_.size());
    if (!random) return false;
    // The process id keeps two processes off each other's temporary file. A leftover with the same
    // name is removed first, because O_EXCL would fail on it.
    const std::filesystem::path temp = keyFile_.string() + fmt::format(".new-{}", ::getpid());
    ::unlink(temp.c_str());
    bool written = false;
    {
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // The umask can take bits away from the mode given to open, so fchmod sets it exactly. The
        // fsync comes before the link, so the final name is not given to contents still waiting to
        // reach the disk.
        written = fd.get() >= 0 && ::fchmod(fd.get(), 0600) == 0 &&
                  WriteAll(fd.get(), random->data(), random->size()) && ::fsync(fd.get()) == 0;
    }
    // Unlike rename, link fails with EEXIST when the target is already there.
    const bool linked = written && ::link(temp.c_str(), keyFile_.c_str()) == 0;
    // Saved now because the unlink that follows may change errno.
    const int linkError = errno;
    ::unlink(temp.c_str());
    if (!linked) {
        // Another process made the key first; its key is loaded so that both use the same one.
        if (written && linkError == EEXIST) return LoadExisting();
        Log::Error(
            fmt::format("SecureKeyStore: cannot create key file {} ({})", keyFile_.string(), std::strerror(linkError)));
        return false;
    }
    // Copied only once the file is in place, so no record is sealed under a key that was not kept.
    std::copy(random->begin(), random->end(), key_.begin());
    Log::Info(fmt::format("SecureKeyStore: created key file {}", keyFile_.string()));
    return true;
}

std::optional<std::string> SecureKeyStore::Protect(std::string_view plaintext) {
    if (!IsAvailable()) return std::nullopt;
    // Each record needs a fresh nonce: repeating one under the same key breaks GCM's secrecy and
    // its tags.
    const std::optional<Bytes> nonce = Crypto::RandomBytes(kNonceSize);
    if (!nonce) return std::nullopt;
    // A 5-byte text takes 12 + 5 + 16 = 33 bytes.
    Bytes sealed(kNonceSize + plaintext.size() + kTagSize);
    std::copy(nonce->begin(), nonce->end(), sealed.begin());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    unsigned char* cipher = sealed.data() + kNonceSize;
    // The order is fixed: key and nonce, then the prefix with a null output, then the text, and
    // the tag after the final call. GCM adds no padding, so the tag starts right after
    // plaintext.size() bytes.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), nonce->data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, Aad(), AadSize()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cipher, &length, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cipher + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plaintext.size()) == 1;
    if (!ok) {
        Log::Error("SecureKeyStore: encryption failed");
        return std::nullopt;
    }
    return std::string(kPrefix) + Crypto::Base64Encode(sealed);
}

std::optional<std::string> SecureKeyStore::Unprotect(std::string_view text) {
    if (!IsProtected(text)) return std::nullopt;
    if (!IsAvailable()) return std::nullopt;
    const std::optional<Bytes> sealed = Crypto::Base64Decode(text.substr(kPrefix.size()));
    // An empty text still makes 28 bytes; for anything shorter the unsigned subtraction below
    // would wrap around.
    if (!sealed || sealed->size() < kNonceSize + kTagSize) {
        Log::Error("SecureKeyStore: protected record is damaged");
        return std::nullopt;
    }
    const std::size_t cipherSize = sealed->size() - kNonceSize - kTagSize;
    const unsigned char* cipher = sealed->data() + kNonceSize;
    std::string plain(cipherSize, '\0');
    unsigned char* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The tag must be set before the final call, which is the one that compares it.
    const bool ok = ctx &&
                    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), sealed->data()) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &length, Aad(), AadSize()) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), out, &length, cipher, static_cast<int>(cipherSize)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize,
                                        const_cast<unsigned char*>(cipher + cipherSize)) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), out + length, &finalLength) == 1;
    if (!ok) {
        // These bytes were decrypted before the tag was checked, so they are wiped and not
        // returned.
        OPENSSL_cleanse(plain.data(), plain.size());
        Log::Error("SecureKeyStore: protected record failed its integrity check");
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine
