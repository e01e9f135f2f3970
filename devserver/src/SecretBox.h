#pragma once
// AES-256-GCM sealing of secrets at rest under the data folder's key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class SecretBox {
public:
    explicit SecretBox(std::vector<unsigned char> key) : key_(std::move(key)) {}

    // nonce (12) || cipher text || tag (16)
    std::vector<unsigned char> seal(std::string_view plain) const;
    std::optional<std::string> open(const std::vector<unsigned char>& sealed) const;

    const std::vector<unsigned char>& key() const { return key_; }

private:
    std::vector<unsigned char> key_;
};

}  // namespace devserver
