#pragma once
// Players with their custodial wallets and login tokens. Phrases and tokens are kept as keyed hashes,
// the wallet's private key sealed.
#include "Database.h"
#include "SecretBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct User {
    std::int64_t id = 0;
    std::string address;
    std::string name;
    std::string email;
    std::string avatar;
    std::string usingHippo;  // the ID of the hippo in use, empty when none
    std::int64_t created = 0;
    std::string country;
    std::string timezone;
    std::int64_t gameId = 0;
};

struct NewWallet {
    std::string phrase;
    std::string address;
    std::string privateKey;
};

struct IssuedToken {
    std::string token;
    std::int64_t expiresInSeconds = 0;
};

class UserStore {
public:
    static constexpr std::int64_t kTokenLifetimeSeconds = 30LL * 24 * 3600;

    UserStore(Database& db, const SecretBox& seal) : db_(db), seal_(seal) {}

    // Makes a wallet (phrase, address, key) and its player; none when the state cannot be written.
    std::optional<User> create(const NewWallet& wallet, const std::string& name, const std::string& avatar,
                               const std::string& country, const std::string& timezone, std::int64_t gameId,
                               std::int64_t now);
    std::optional<User> byPhrase(const std::string& phrase);
    std::optional<User> byId(std::int64_t id);
    std::optional<User> byEmail(const std::string& email);
    std::optional<User> latest();
    std::vector<User> all();
    std::optional<std::string> privateKey(std::int64_t userId);

    bool setName(std::int64_t userId, const std::string& name);
    bool setEmail(std::int64_t userId, const std::string& email);
    bool setAvatar(std::int64_t userId, const std::string& avatar);
    bool setUsingHippo(std::int64_t userId, const std::string& hippoId);

    // Tokens expire by the machine clock, so moving the server clock never logs a player out.
    IssuedToken issueToken(std::int64_t userId, std::int64_t realNow);
    std::optional<User> byToken(const std::string& token, std::int64_t realNow);
    bool revokeToken(const std::string& token);
    bool revokeAllTokens();

    static NewWallet makeWallet();

private:
    std::string phraseHash(const std::string& phrase) const;
    std::string tokenHash(const std::string& token) const;
    std::optional<User> one(Statement& stmt);

    Database& db_;
    const SecretBox& seal_;
};

}  // namespace devserver
