#pragma once
// E-mail verification codes, kept as keyed hashes; the clear code only goes to the outbox.
#include "Database.h"
#include "SecretBox.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class VerifyCodeStore {
public:
    static constexpr std::int64_t kCooldownSeconds = 60;
    static constexpr std::int64_t kLifetimeMs = 15LL * 60 * 1000;

    VerifyCodeStore(Database& db, const SecretBox& seal) : db_(db), seal_(seal) {}

    bool add(const std::string& email, const std::string& type, const std::string& code, std::int64_t now);
    std::optional<std::int64_t> lastSent(const std::string& email);
    // Marks the newest unused, unexpired code for the address used when it matches (and type when not empty).
    bool consume(const std::string& email, const std::string& type, const std::string& code, std::int64_t now);

private:
    std::string hash(const std::string& email, const std::string& code) const;

    Database& db_;
    const SecretBox& seal_;
};

}  // namespace devserver
