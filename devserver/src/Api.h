#pragma once
// The pieces every endpoint handler shares: services, request context, reply envelope, route table.
#include "AssetStore.h"
#include "CheckinStore.h"
#include "DataDir.h"
#include "Database.h"
#include "FaultTable.h"
#include "HippoStore.h"
#include "PictureLibrary.h"
#include "PurchaseStore.h"
#include "RsaKey.h"
#include "SecretBox.h"
#include "ServiceMeta.h"
#include "UserStore.h"
#include "VerifyCodeStore.h"
#include "WithdrawalStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

using Json = nlohmann::ordered_json;

struct Services {
    Services(Database& database, const SecretBox& sealKey, const RsaKey& registration, const DataDir& folder)
        : db(database), seal(sealKey), registrationKey(registration), dataDir(folder), users(database, sealKey),
          hippos(database), assets(database), checkins(database), purchases(database), withdrawals(database),
          codes(database, sealKey), meta(database), faults(database) {}

    Database& db;
    const SecretBox& seal;
    const RsaKey& registrationKey;
    const DataDir& dataDir;
    PictureLibrary pictures;
    std::string hippoPictureBase;  // https://HOST:PORT/res/hippo
    std::string propsPictureBase;
    UserStore users;
    HippoStore hippos;
    AssetStore assets;
    CheckinStore checkins;
    PurchaseStore purchases;
    WithdrawalStore withdrawals;
    VerifyCodeStore codes;
    ServiceMeta meta;
    FaultTable faults;
};

struct Context {
    Services& s;
    const httplib::Request& request;
    std::int64_t now = 0;  // server clock, ms
    std::int64_t realNow = 0;  // machine clock, ms
    std::optional<User> user;  // set for authorised paths

    // The parameter (query for GET, form body for POST); none when absent, longer than maxLength or not UTF-8.
    std::optional<std::string> param(const std::string& name, std::size_t maxLength = 256) const;
    const User& me() const { return *user; }
};

struct Reply {
    Json body;

    static Reply ok(Json data);
    static Reply refuse(const char* code, const std::string& msg, Json data = nullptr);
    static Reply missing(const std::string& name);
};

enum class Method { Get, Post };

using Handler = std::function<Reply(Context&)>;

struct Route {
    std::string path;
    Method method;
    bool authorised;
    Handler handler;
    // The record's `data` is an integer: a refusal carries 0 there, as a null would make the whole
    // reply unreadable to a strict client, which then cannot see the refusal's code.
    bool integerData = false;
};

std::vector<Route> systemRoutes();
std::vector<Route> walletRoutes();
std::vector<Route> userRoutes();
std::vector<Route> gameRoutes();
std::vector<Route> taskRoutes();
std::vector<Route> shopRoutes();
std::vector<Route> assetRoutes();

// Parses a decimal integer in [low, high]; none for anything else.
std::optional<std::int64_t> parseInteger(const std::string& text, std::int64_t low, std::int64_t high);

}  // namespace devserver
