#pragma once
// E-mail verification codes, kept as keyed hashes; the clear code only goes to the outbox.
#include "Database.h"
#include "SecretBox.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// What a login or bind attempt with a code came to.
enum class CodeCheck {
    Accepted,
    Wrong,  // no such code, or another one
    Spent,  // the code took too many wrong tries; only a new code helps
    TooManyAttempts,  // too many attempts for the address within the last minute
};

class VerifyCodeStore {
public:
    static constexpr std::int64_t kCooldownSeconds = 60;
    static constexpr std::int64_t kLifetimeMs = 15LL * 60 * 1000;
    // Six digits are a million codes: these two make guessing one hopeless within its lifetime.
    static constexpr std::int64_t kMaxWrongTries = 5;
    static constexpr std::int64_t kAttemptsPerMinute = 10;
    static constexpr std::int64_t kAttemptWindowMs = 60 * 1000;

    VerifyCodeStore(Database& db, const SecretBox& seal) : db_(db), seal_(seal) {}

    bool add(const std::string& email, const std::string& type, const std::string& code, std::int64_t now);
    std::optional<std::int64_t> lastSent(const std::string& email);
    // Marks the newest unused, unexpired code for the address used when it matches (and type when not empty).
    // Every attempt counts towards the address's per-minute limit, every mismatch towards the code's tries.
    CodeCheck consume(const std::string& email, const std::string& type, const std::string& code, std::int64_t now);
    // Seconds until the address may try again after TooManyAttempts.
    std::int64_t secondsUntilNextAttempt(const std::string& email, std::int64_t now);

private:
    std::string hash(const std::string& email, const std::string& code) const;
    std::int64_t attemptsSince(const std::string& email, std::int64_t since);
    std::int64_t wrongTries(std::int64_t codeId);
    void recordAttempt(const std::string& email, std::int64_t codeId, bool wrong, std::int64_t now);

    Database& db_;
    const SecretBox& seal_;
};

}  // namespace devserver
