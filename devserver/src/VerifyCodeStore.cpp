#include "VerifyCodeStore.h"

#include "Digest.h"

namespace devserver {

std::string VerifyCodeStore::hash(const std::string& email, const std::string& code) const {
    return hmacHex(seal_.key(), "code:" + email + "\n" + code);
}

bool VerifyCodeStore::add(const std::string& email, const std::string& type, const std::string& code,
                          std::int64_t now) {
    std::lock_guard lock(db_.mutex());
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
    if (!stmt.step() || stmt.isNull(0)) {
        return std::nullopt;
    }
    return stmt.integer(0);
}

bool VerifyCodeStore::consume(const std::string& email, const std::string& type, const std::string& code,
                              std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(
        "SELECT id, type, code_hash FROM verify_codes WHERE email = ? AND used = 0 AND created >= ? "
        "ORDER BY id DESC LIMIT 1");
    stmt.bind(1, email).bind(2, now - kLifetimeMs);
    if (!stmt.step()) {
        return false;
    }
    if ((!type.empty() && stmt.text(1) != type) || stmt.text(2) != hash(email, code)) {
        return false;
    }
    return db_.prepare("UPDATE verify_codes SET used = 1 WHERE id = ?").bind(1, stmt.integer(0)).run();
}

}  // namespace devserver
