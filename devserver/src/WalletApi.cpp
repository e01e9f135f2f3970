// wallet:register, wallet:create, wallet:login, wallet:refreshToken, wallet:balance, wallet:exportKey
#include "Api.h"
#include "Amount.h"
#include "Base64.h"
#include "Codes.h"
#include "Digest.h"
#include "Log.h"
#include "RegistrationPayload.h"

namespace devserver {

namespace {

// Amounts are held as integer units. The amount tests parse 12 whole to 1200000000 units, so at
// that scale 200 ZEP come to 20000000000, which no longer fits 32 bits; keep the type at 64.
constexpr std::int64_t kWelcomeZepUnits = 200 * kUnitsPerWhole;

// Shared by login and refreshToken. The times shown to the client come from ctx.now, while the
// token itself is issued at ctx.realNow, so the two clocks must not be swapped here.
Json loginData(const User& user, const IssuedToken& token, std::int64_t now) {
    Json data;
    data["loginTime"] = now;
    data["refreshTime"] = now;
    data["expiresIn"] = token.expiresInSeconds;
    data["walletAddress"] = user.address;
    data["token"] = token.token;
    data["userId"] = user.id;
    data["userName"] = user.name;
    data["email"] = user.email;
    return data;
}

// Creates the wallet, its player, the first hippo (in use) and the welcome ZEP.
Reply openWallet(Context& ctx, const std::string& country, const std::string& timezone, std::int64_t gameId) {
    // Made ahead of the transaction because the reply needs wallet.phrase after the lambda has
    // ended; user and token are declared outside it for the same reason.
    const NewWallet wallet = UserStore::makeWallet();
    std::optional<User> user;
    std::optional<IssuedToken> token;
    // The writes belong together: a player lacking a hippo or the welcome balance would be half
    // made. Each failing step returns false, and that ends in the refusal below.
    const bool ok = ctx.s.db.transaction([&] {
        const std::string name = "Hippo" + std::to_string(randomBetween(1000, 9999));
        user = ctx.s.users.create(wallet, name, PictureLibrary::avatarImage(1), country, timezone, gameId, ctx.now);
        if (!user) {
            return false;
        }
        // The hippo is stored first because setUsingHippo needs its identity; the || chain then
        // stops at the first step that fails.
        const auto hippo = ctx.s.hippos.add(HippoStore::starter(user->id, ctx.now));
        if (!hippo || !ctx.s.users.setUsingHippo(user->id, hippo->identity()) ||
            !ctx.s.assets.set(user->id, kGameAccount, "ZEP", kWelcomeZepUnits, ctx.now)) {
            return false;
        }
        token = ctx.s.users.issueToken(user->id, ctx.realNow);
        return true;
    });
    // Beyond this check user and token both hold a value, since the lambda returns true only after
    // setting them.
    if (!ok) {
        logError("could not store a new wallet");
        return Reply::refuse(codes::kBadParameter, "The wallet could not be created, try again");
    }
    logInfo("new wallet for player {}", user->id);
    Json data;
    data["loginTime"] = ctx.now;
    data["refreshTime"] = ctx.now;
    data["expiresIn"] = token->expiresInSeconds;
    data["walletAddress"] = user->address;
    data["token"] = token->token;
    data["userId"] = user->id;
    data["userName"] = user->name;
    // Login finds a player by this phrase, and loginData leaves it out, so the client has to show
    // or keep it now.
    data["words"] = wallet.phrase;
    return Reply::ok(std::move(data));
}

Reply registerWallet(Context& ctx) {
    const auto gidText = ctx.param("gid", 12);
    // The upper bound is the largest signed 32-bit number: 0 and 2147483648 are both refused.
    const auto gid = gidText ? parseInteger(*gidText, 1, 2147483647) : std::nullopt;
    if (!gid) {
        return Reply::refuse(codes::kBadGameId, "Unknown game id");
    }
    const auto data = ctx.param("data", 1024);
    // An absent parameter, bad Base64 and a failed decryption all leave plain empty and so get the
    // same answer.
    const auto cipher = data ? base64Decode(*data) : std::nullopt;
    const auto plain = cipher ? ctx.s.registrationKey.decryptPkcs1(*cipher) : std::nullopt;
    if (!plain) {
        return Reply::refuse(codes::kUndecryptable, "The registration data cannot be read");
    }
    const auto payload = RegistrationPayload::parse(std::string(plain->begin(), plain->end()));
    if (!payload) {
        return Reply::refuse(codes::kBadPayload, "The registration data has no valid countryCode and timezone");
    }
    return openWallet(ctx, payload->countryCode, payload->timezone, *gid);
}

// Opens a second, separate player who takes over the caller's country, timezone and game id. The
// caller's own token is not touched.
Reply createWallet(Context& ctx) { return openWallet(ctx, ctx.me().country, ctx.me().timezone, ctx.me().gameId); }

Reply login(Context& ctx) {
    const auto phrase = ctx.param("mnemonic", 1024);
    if (!phrase || phrase->empty()) {
        return Reply::missing("mnemonic");
    }
    const auto user = ctx.s.users.byPhrase(*phrase);
    if (!user) {
        return Reply::refuse(codes::kWalletNotFound, "No wallet has this recovery phrase");
    }
    // Each login adds a token and revokes none, so earlier logins stay as they are.
    return Reply::ok(loginData(*user, ctx.s.users.issueToken(user->id, ctx.realNow), ctx.now));
}

Reply refreshToken(Context& ctx) {
    // The old token ends only once the new one is stored, so a failure on the way never logs the player out.
    std::optional<IssuedToken> token;
    const bool ok = ctx.s.db.transaction([&] {
        token = ctx.s.users.issueToken(ctx.me().id, ctx.realNow);
        // The result of the revocation decides the transaction. If it fails, the new token is not
        // sent.
        return ctx.s.users.revokeToken(ctx.request.get_header_value("authorization"));
    });
    if (!ok) {
        logError("could not refresh the token of player {}", ctx.me().id);
        return Reply::refuse(codes::kBadParameter, "The login could not be renewed, try again");
    }
    return Reply::ok(loginData(ctx.me(), *token, ctx.now));
}

Reply walletBalance(Context& ctx) {
    // Starting as an array makes a player without balances get [] and not null.
    Json list = Json::array();
    for (const auto& balance : ctx.s.assets.balances(ctx.me().id, kWalletAccount)) {
        Json entry;
        entry["asset"] = balance.asset;
        entry["balance"] = formatAmount(balance.units);
        entry["updateTime"] = balance.updated;
        entry["icon"] = "";
        entry["toUsd"] = formatAmount(toUsdUnits(balance.asset, balance.units));
        list.push_back(std::move(entry));
    }
    return Reply::ok(std::move(list));
}

Reply exportKey(Context& ctx) {
    const auto key = ctx.s.users.privateKey(ctx.me().id);
    if (!key) {
        logError("the private key of player {} cannot be opened", ctx.me().id);
        return Reply::refuse(codes::kWalletNotFound, "The key cannot be exported");
    }
    return Reply::ok(*key);
}

}  // namespace

// The flag is true for exactly the handlers that read ctx.me(); a new route has to follow the same
// rule.
std::vector<Route> walletRoutes() {
    return {
        {"wallet:register", Method::Post, false, registerWallet},
        {"wallet:create", Method::Post, true, createWallet},
        {"wallet:login", Method::Post, false, login},
        {"wallet:refreshToken", Method::Post, true, refreshToken},
        {"wallet:balance", Method::Get, true, walletBalance},
        {"wallet:exportKey", Method::Get, true, exportKey},
    };
}

}  // namespace devserver
