#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Protects small records (the wallet record) with AES-256-GCM under a 32-byte key kept in a file of
// mode 0600 in the data folder. The key is created on first use and loaded lazily.
// A key file that others may read, that is not ours, or that has the wrong size is refused, never
// replaced: protected records then read as none and nothing new can be protected.
class SecureKeyStore {
public:
    static constexpr std::string_view kPrefix = "aesgcm1:";

    explicit SecureKeyStore(std::filesystem::path keyFile);
    ~SecureKeyStore();
    SecureKeyStore(const SecureKeyStore&) = delete;
    SecureKeyStore& operator=(const SecureKeyStore&) = delete;

    // kPrefix + Base64(nonce | cipher text | tag); none when no key is available.
    [[nodiscard]] std::optional<std::string> Protect(std::string_view plaintext);
    // None for text without kPrefix, a damaged or foreign record, or when no key is available.
    [[nodiscard]] std::optional<std::string> Unprotect(std::string_view text);

    // Tells protected records from clear-text ones written by earlier builds.
    [[nodiscard]] static bool IsProtected(std::string_view text);

    // Loads or creates the key; false (logged once) when the key file is refused or cannot be made.
    [[nodiscard]] bool IsAvailable();

private:
    using Key = std::array<std::uint8_t, 32>;
    enum class State { Unloaded, Ready, Refused };

    [[nodiscard]] bool LoadExisting();
    [[nodiscard]] bool CreateNew();

    std::filesystem::path keyFile_;
    State state_ = State::Unloaded;
    Key key_{};
};

}  // namespace engine
