/*
 * Stores verification codes as keyed hashes together with a log of the attempts to use them.
 * consume ties it together: it limits the attempts per address, picks the newest live code,
 * compares, logs the outcome and marks an accepted code as used. attemptsSince, wrongTries and
 * recordAttempt take no lock themselves and rely on consume holding the mutex. Times are in
 * milliseconds and come from the caller, so all calls must use the same clock.
 */
#include "VerifyCodeStore.h"

#include "Digest.h"

namespace devserver {

// The address is part of the hash, so equal digits sent to two addresses are stored differently.
// The newline marks where the address ends and the code begins.
std::string VerifyCodeStore::hash(const std::string& email, const std::string& code) const {
    return hmacHex(seal_.key(), "code:" + email + "\n" + code);
}

bool VerifyCodeStore::add(const std::string& email, const std::string& type, const std::string& code,
                          std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    // Attempts matter for the tries of a live code and for the last minute; older ones can go.
    db_.prepare("DELETE FROM code_attempts WHERE time < ?").bind(1, now - kLifetimeMs - kAttemptWindowMs).run();
    return db_.prepare("INSERT INTO verify_codes(email, type, code_hash, created) VALUES(?, ?, ?, ?)")
        .bind(1, email)
        .bind(2, type)
        .bind(3, hash(email, code))
        .bind(4, now)
        .run();
}

std::optional<std::int64_t> VerifyCodeStore::lastSent(const std::string& email) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT MAX(created) FROM verify_codes WHERE email = ?");
    stmt.bind(1, email);
    // MAX over no rows still returns one row, holding NULL, so the NULL test is what detects an
    // address without codes.
    if (!stmt.step() || stmt.isNull(0)) {
        return std::nullopt;
    }
    return stmt.integer(0);
}

std::int64_t VerifyCodeStore::attemptsSince(const std::string& email, std::int64_t since) {
    auto stmt = db_.prepare("SELECT COUNT(*) FROM code_attempts WHERE email = ? AND time > ?");
    stmt.bind(1, email).bind(2, since);
    return stmt.step() ? stmt.integer(0) : 0;
}

std::int64_t VerifyCodeStore::wrongTries(std::int64_t codeId) {
    auto stmt = db_.prepare("SELECT COUNT(*) FROM code_attempts WHERE code_id = ? AND wrong = 1");
    stmt.bind(1, codeId);
    return stmt.step() ? stmt.integer(0) : 0;
}

void VerifyCodeStore::recordAttempt(const std::string& email, std::int64_t codeId, bool wrong, std::int64_t now) {
    db_.prepare("INSERT INTO code_attempts(email, time, code_id, wrong) VALUES(?, ?, ?, ?)")
        .bind(1, email)
        .bind(2, now)
        .bind(3, codeId)
        .bind(4, wrong ? 1 : 0)
        .run();
}

CodeCheck VerifyCodeStore::consume(const std::string& email, const std::string& type, const std::string& code,
                                   std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    // Accepted attempts count towards this limit too. An attempt refused here is not recorded, so
    // asking again does not lengthen the wait.
    if (attemptsSince(email, now - kAttemptWindowMs) >= kAttemptsPerMinute) {
        return CodeCheck::TooManyAttempts;
    }
    // Only the newest unused code is considered, whatever its type, so an older one is not
    // accepted while a newer one is live.
    auto stmt = db_.prepare(
        "SELECT id, type, code_hash FROM verify_codes WHERE email = ? AND used = 0 AND created >= ? "
        "ORDER BY id DESC LIMIT 1");
    stmt.bind(1, email).bind(2, now - kLifetimeMs);
    if (!stmt.step()) {
        // With no live code the attempt is stored under code ID 0, so it still counts towards the
        // address's limit.
        recordAttempt(email, 0, true, now);
        return CodeCheck::Wrong;
    }
    const std::int64_t id = stmt.integer(0);
    const std::int64_t wrong = wrongTries(id);
    const bool matches = (type.empty() || stmt.text(1) == type) && stmt.text(2) == hash(email, code);
    // A spent code stays spent even for the right digits: after five misses it is no proof any more.
    if (wrong >= kMaxWrongTries || !matches) {
        recordAttempt(email, id, true, now);
        // wrong was counted before this attempt was recorded, hence the + 1. With a limit of 5,
        // four earlier misses and this one give Spent, three earlier ones give Wrong.
        return wrong + 1 >= kMaxWrongTries ? CodeCheck::Spent : CodeCheck::Wrong;
    }
    recordAttempt(email, id, false, now);
    const bool used = db_.prepare("UPDATE verify_codes SET used = 1 WHERE id = ?").bind(1, id).run();
    // If the code could not be marked as used it is not accepted, since it could otherwise be used
    // again.
    return used ? CodeCheck::Accepted : CodeCheck::Wrong;
}

std::int64_t VerifyCodeStore::secondsUntilNextAttempt(const std::string& email, std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    // The window frees a slot when the oldest of its newest kAttemptsPerMinute attempts leaves it.
    auto stmt = db_.prepare(
        "SELECT MIN(time) FROM (SELECT time FROM code_attempts WHERE email = ? AND time > ? ORDER BY time DESC "
        "LIMIT ?)");
    stmt.bind(1, email).bind(2, now - kAttemptWindowMs).bind(3, kAttemptsPerMinute);
    if (!stmt.step() || stmt.isNull(0)) {
        return 0;
    }
    const std::int64_t leftMs = stmt.integer(0) + kAttemptWindowMs - now;
    // Rounds up, so that the caller does not come back too early: 1500 ms left gives 2 seconds.
    return leftMs <= 0 ? 0 : (leftMs + 999) / 1000;
}

}  // namespace devserver
