/*
 * Keeps the server's keys, certificate, client settings and outbox as files under one directory.
 * Keys and the certificate are made when first asked for, written through writePrivateFile and, on
 * later runs, loaded through readPrivateFile, which refuses files open to other users. The
 * directory must exist before anything is written, so ensure has to run first on a new one.
 */
#include "DataDir.h"

#include "Digest.h"
#include "Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace devserver {

namespace fs = std::filesystem;

// Writes a temporary file beside the target and renames it over the target, so a reader sees the
// old content or the new, not a half-written file. On failure the target stays as it was.
bool writePrivateFile(const fs::path& file, const std::string& content) {
    // The temporary name is fixed, so a leftover from an interrupted run is removed first; O_EXCL
    // would otherwise fail on it. The mode is set at creation, so there is no moment with wider
    // access.
    const fs::path temp = file.string() + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot write {}", file.string());
        return false;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        // write may take only part of the data, so the loop continues from what is done.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            logError("cannot write {}", file.string());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that a crash cannot leave the final name on content that never
    // reached the disk.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        logError("cannot write {}", file.string());
        return false;
    }
    return true;
}

// A missing file gives null without a log line, and an empty one gives an empty string.
std::optional<std::string> readPrivateFile(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // 077 selects the group and other bits: 0640 leaves 040 and is refused, 0600 leaves 0.
    if ((st.st_mode & 077) != 0) {
        logError("{} is readable by others (mode {:o}); make it 0600", file.string(), st.st_mode & 0777);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataDir::ensure() const {
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) {
        logError("cannot create {}: {}", root_.string(), error.message());
        return false;
    }
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
}

std::optional<SecretBox> DataDir::sealKey() const {
    const fs::path file = sealKeyPath();
    if (!fs::exists(file)) {
        if (!writePrivateFile(file, hexOf(randomBytes(32)))) {
            return std::nullopt;
        }
    }
    const auto text = readPrivateFile(file);
    // Must precede the conversion below: stoul throws on non-digits and would accept a sign or a
    // space. The length has to be exactly 64, so even a trailing newline is refused.
    const bool hex = text && std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!text || text->size() != 64 || !hex) {
        logError("{} is not a 32-byte key", file.string());
        return std::nullopt;
    }
    std::vector<unsigned char> key;
    for (std::size_t i = 0; i < 64; i += 2) {
        const auto byte = std::stoul(text->substr(i, 2), nullptr, 16);
        key.push_back(static_cast<unsigned char>(byte));
    }
    return SecretBox(std::move(key));
}

// An existing file that does not load is reported and left in place, not replaced by a new key.
std::optional<RsaKey> DataDir::rsaKey(const fs::path& file) const {
    if (!fs::exists(file)) {
        auto made = RsaKey::generate();
        if (!made || !writePrivateFile(file, made->privatePem())) {
            logError("cannot make the key {}", file.string());
            return std::nullopt;
        }
        logInfo("made a new RSA 2048 key {}", file.filename().string());
    }
    const auto pem = readPrivateFile(file);
    auto key = pem ? RsaKey::loadPem(*pem) : std::nullopt;
    if (!key) {
        logError("{} is not an RSA 2048 private key", file.string());
    }
    return key;
}

std::optional<Certificate> DataDir::certificate(const RsaKey& tlsKey, const std::string& host) const {
    const fs::path file = certPath();
    if (fs::exists(file)) {
        const auto pem = readPrivateFile(file);
        auto cert = pem ? Certificate::loadPem(*pem) : std::nullopt;
        // Unlike a key, a certificate that fails either test is replaced, for example after the
        // host name changed.
        if (cert && cert->matches(tlsKey) && cert->covers(host)) {
            return cert;
        }
        logInfo("the certificate does not fit host {} or the key; making a new one", host);
    }
    auto cert = Certificate::make(tlsKey, host);
    if (!cert || !writePrivateFile(file, cert->pem())) {
        logError("cannot make the certificate {}", file.string());
        return std::nullopt;
    }
    return cert;
}

bool DataDir::writeClientSettings(const std::string& baseUrl, const std::string& registrationKey) const {
    nlohmann::ordered_json settings;
    settings["test"] = true;
    // Both addresses are the same, so either value of the test switch leads to this server.
    settings["testBaseUrl"] = baseUrl;
    settings["productionBaseUrl"] = baseUrl;
    // Made absolute because the program that reads the settings may run in another directory.
    settings["caFile"] = fs::absolute(certPath()).lexically_normal().string();
    settings["registrationTestKey"] = registrationKey;
    return writePrivateFile(clientSettingsPath(), settings.dump(2) + "\n");
}

bool DataDir::appendOutbox(const std::string& line) const {
    const int fd = ::open(outboxPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot write the outbox");
        return false;
    }
    const std::string text = line + "\n";
    // Line and newline go out in one appending write, which keeps them together when several
    // writers append. A short write counts as failure and is not retried.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

std::vector<std::string> DataDir::outbox() const {
    std::vector<std::string> lines;
    const auto text = readPrivateFile(outboxPath());
    if (!text) {
        return lines;
    }
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // Empty lines are dropped, and text that contained a newline comes back as separate lines.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace devserver
