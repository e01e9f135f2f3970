/*
 * Keeps players in the users table and their login tokens in the tokens table. Each method that
 * touches the database takes the database mutex first; create and byToken call byId while they
 * hold it, so the mutex must let one thread lock it again. Phrases and tokens are found by
 * computing their keyed hash anew and comparing it with the stored one, so rows written under
 * another key no longer match. The private key takes a separate path: create seals it and
 * privateKey opens it.
 */
#include "UserStore.h"

#include "Digest.h"
#include "Wordlist.h"

namespace devserver {

namespace {

// The order is a contract with readUser, which reads by position: column 5 is using_hippo, for
// example. A new column must be added at the same place here, in readUser and in the User struct.
constexpr const char* kUserColumns =
    "id, address, name, email, avatar, using_hippo, created, country, timezone, game_id";

User readUser(const Statement& stmt) {
    return User{stmt.integer(0), stmt.text(1),    stmt.text(2), stmt.text(3), stmt.text(4),
                stmt.text(5),    stmt.integer(6), stmt.text(7), stmt.text(8), stmt.integer(9)};
}

}  // namespace

// Only builds the values and writes nothing; create stores them. The key is drawn separately from
// the phrase, so it cannot be worked out from the phrase.
NewWallet UserStore::makeWallet() {
    NewWallet wallet;
    wallet.phrase = makeRecoveryPhrase(12);
    const std::string key = randomHex(32);
    wallet.privateKey = "0x" + key;
    // A development address: the last 20 bytes of the key's SHA-256, not a chain address.
    const auto digest = sha256(key);
    // Takes bytes 12 to 31 of the 32-byte digest, which gives "0x" and 40 hex digits. The hash
    // runs over the key's hex text without its "0x".
    wallet.address = "0x" + hexOf(std::vector<unsigned char>(digest.end() - 20, digest.end()));
    return wallet;
}

// The "phrase:" and "token:" prefixes separate the two uses of one key: the same text hashed as a
// phrase and as a token gives different results.
std::string UserStore::phraseHash(const std::string& phrase) const { return hmacHex(seal_.key(), "phrase:" + phrase); }

std::string UserStore::tokenHash(const std::string& token) const { return hmacHex(seal_.key(), "token:" + token); }

// Expects a statement that is already bound and selects kUserColumns. It reads the first row only,
// and a failed step looks the same as no match.
std::optional<User> UserStore::one(Statement& stmt) {
    if (!stmt.step()) {
        return std::nullopt;
    }
    return readUser(stmt);
}

std::optional<User> UserStore::create(const NewWallet& wallet, const std::string& name, const std::string& avatar,
                                      const std::string& country, const std::string& timezone, std::int64_t gameId,
                                      std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(
        "INSERT INTO users(phrase_hash, address, key_sealed, name, avatar, country, timezone, game_id, created) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    stmt.bind(1, phraseHash(wallet.phrase)).bind(2, wallet.address).bind(3, seal_.seal(wallet.privateKey));
    stmt.bind(4, name).bind(5, avatar).bind(6, country).bind(7, timezone).bind(8, gameId).bind(9, now);
    if (!stmt.run()) {
        return std::nullopt;
    }
    // The row ID belongs to the connection's latest insert, so the lock must be held from the
    // INSERT up to here, or another thread's insert could replace it.
    auto id = db_.prepare("SELECT last_insert_rowid()");
    id.step();
    return byId(id.integer(0));
}

std::optional<User> UserStore::byPhrase(const std::string& phrase) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(std::string("SELECT ") + kUserColumns + " FROM users WHERE phrase_hash = ?");
    stmt.bind(1, phraseHash(phrase));
    return one(stmt);
}

std::optional<User> UserStore::byId(std::int64_t id) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?");
    stmt.bind(1, id);
    return one(stmt);
}

std::optional<User> UserStore::byEmail(const std::string& email) {
    std::lock_guard lock(db_.mutex());
    // The second condition keeps an empty search text from matching players who have no address.
    auto stmt = db_.prepare(std::string("SELECT ") + kUserColumns + " FROM users WHERE email = ? AND email != ''");
    stmt.bind(1, email);
    return one(stmt);
}

std::optional<User> UserStore::latest() {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare(std::string("SELECT ") + kUserColumns + " FROM users ORDER BY id DESC LIMIT 1");
    return one(stmt);
}

std::vector<User> UserStore::all() {
    std::lock_guard lock(db_.mutex());
    std::vector<User> users;
    auto stmt = db_.prepare(std::string("SELECT ") + kUserColumns + " FROM users ORDER BY id");
    while (stmt.step()) {
        users.push_back(readUser(stmt));
    }
    return users;
}

// The sealed key is not among kUserColumns, so a User never carries it and it has to be fetched
// here by ID.
std::optional<std::string> UserStore::privateKey(std::int64_t userId) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT key_sealed FROM users WHERE id = ?");
    stmt.bind(1, userId);
    if (!stmt.step()) {
        return std::nullopt;
    }
    return seal_.open(stmt.blob(0));
}

// True means that the UPDATE ran without an error; an ID that matches no row also gives true. The
// same holds for the other setters.
bool UserStore::setName(std::int64_t userId, const std::string& name) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("UPDATE users SET name = ? WHERE id = ?").bind(1, name).bind(2, userId).run();
}

bool UserStore::setEmail(std::int64_t userId, const std::string& email) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("UPDATE users SET email = ? WHERE id = ?").bind(1, email).bind(2, userId).run();
}

bool UserStore::setAvatar(std::int64_t userId, const std::string& avatar) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("UPDATE users SET avatar = ? WHERE id = ?").bind(1, avatar).bind(2, userId).run();
}

bool UserStore::setUsingHippo(std::int64_t userId, const std::string& hippoId) {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("UPDATE users SET using_hippo = ? WHERE id = ?").bind(1, hippoId).bind(2, userId).run();
}

IssuedToken UserStore::issueToken(std::int64_t userId, std::int64_t realNow) {
    std::lock_guard lock(db_.mutex());
    IssuedToken issued{randomHex(32), kTokenLifetimeSeconds};
    // Expired tokens are cleared out whenever a new one is issued.
    db_.prepare("DELETE FROM tokens WHERE expires < ?").bind(1, realNow).run();
    // The table receives only the hash, so the returned value is the one place where the caller
    // gets the readable token. expires is in milliseconds, 2,592,000 s * 1000 after realNow, while
    // expiresInSeconds stays in seconds.
    db_.prepare("INSERT INTO tokens(token_hash, user_id, expires) VALUES(?, ?, ?)")
        .bind(1, tokenHash(issued.token))
        .bind(2, userId)
        .bind(3, realNow + kTokenLifetimeSeconds * 1000)
        .run();
    return issued;
}

std::optional<User> UserStore::byToken(const std::string& token, std::int64_t realNow) {
    // Empty and oversized input is turned away before the lock is taken and a hash computed.
    if (token.empty() || token.size() > 256) {
        return std::nullopt;
    }
    std::lock_guard lock(db_.mutex());
    // A token is still valid at the exact millisecond of its expiry; the cleanup in issueToken
    // uses the matching strict comparison.
    auto stmt = db_.prepare("SELECT user_id FROM tokens WHERE token_hash = ? AND expires >= ?");
    stmt.bind(1, tokenHash(token)).bind(2, realNow);
    if (!stmt.step()) {
        return std::nullopt;
    }
    return byId(stmt.integer(0));
}

bool UserStore::revokeToken(const std::string& token) {
    std::lock_guard lock(db_.mutex());
    // Also true when no such token was stored, so revoking twice is no error.
    return db_.prepare("DELETE FROM tokens WHERE token_hash = ?").bind(1, tokenHash(token)).run();
}

bool UserStore::revokeAllTokens() {
    std::lock_guard lock(db_.mutex());
    return db_.prepare("DELETE FROM tokens").run();
}

}  // namespace devserver
