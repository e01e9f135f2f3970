#pragma once
// The server's data folder: key files (mode 0600), certificate, state file, outbox, client settings.
#include "Certificate.h"
#include "RsaKey.h"
#include "SecretBox.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DataDir {
public:
    explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}

    // Creates the folder (0700) if needed.
    bool ensure() const;

    std::filesystem::path statePath() const { return root_ / "state.sqlite"; }
    std::filesystem::path certPath() const { return root_ / "cert.pem"; }
    std::filesystem::path outboxPath() const { return root_ / "outbox.jsonl"; }
    std::filesystem::path clientSettingsPath() const { return root_ / "client-settings.json"; }
    std::filesystem::path sealKeyPath() const { return root_ / "seal.key"; }
    std::filesystem::path registrationKeyPath() const { return root_ / "registration-key.pem"; }
    std::filesystem::path tlsKeyPath() const { return root_ / "tls-key.pem"; }

    // Loads or makes at first start; none (with a log line) on a failure or an unsafe file mode.
    std::optional<SecretBox> sealKey() const;
    std::optional<RsaKey> rsaKey(const std::filesystem::path& file) const;
    std::optional<Certificate> certificate(const RsaKey& tlsKey, const std::string& host) const;

    bool writeClientSettings(const std::string& baseUrl, const std::string& registrationKey) const;
    bool appendOutbox(const std::string& line) const;
    std::vector<std::string> outbox() const;

private:
    std::filesystem::path root_;
};

// Writes the whole file atomically with mode 0600.
bool writePrivateFile(const std::filesystem::path& file, const std::string& content);
// Reads a file that must not be readable by group or others.
std::optional<std::string> readPrivateFile(const std::filesystem::path& file);

}  // namespace devserver
