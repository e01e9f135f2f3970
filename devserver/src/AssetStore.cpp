/*
 * Reads and writes balances held as one row per user, account and asset, where a missing row
 * counts as zero. set replaces a row or creates it, and add is a read followed by set. The methods
 * that touch the database hold its mutex until they return.
 */
#include "AssetStore.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr std::int64_t kBnbUsd = 300;

}  // namespace

std::vector<std::string> AssetStore::assetsOf(const std::string& account) {
    if (account == kGameAccount) {
        return {"ZEP", "USDC", "BNB"};
    }
    return {"USDC", "BNB"};
}

bool AssetStore::knownAsset(const std::string& account, const std::string& asset) {
    const auto assets = assetsOf(account);
    return std::find(assets.begin(), assets.end(), asset) != assets.end();
}

// Integer division drops anything below one unit, so 9999 ZEP units are worth 0. Assets other than
// ZEP and BNB pass through unchanged.
std::int64_t toUsdUnits(const std::string& asset, std::int64_t units) {
    if (asset == "ZEP") {
        return units / 10000;
    }
    if (asset == "BNB") {
        return units * kBnbUsd;
    }
    return units;
}

std::vector<Balance> AssetStore::balances(std::int64_t userId, const std::string& account) {
    std::vector<Balance> out;
    // The list is filled before the query so that assets without a row still appear; a row whose
    // asset is not in the list is ignored by the match below.
    for (const auto& asset : assetsOf(account)) {
        out.push_back({asset, 0, 0});
    }
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT asset, units, updated FROM assets WHERE user_id = ? AND account = ?");
    stmt.bind(1, userId).bind(2, account);
    while (stmt.step()) {
        for (auto& balance : out) {
            if (balance.asset == stmt.text(0)) {
                balance.units = stmt.integer(1);
                balance.updated = stmt.integer(2);
            }
        }
    }
    return out;
}

std::int64_t AssetStore::units(std::int64_t userId, const std::string& account, const std::string& asset) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT units FROM assets WHERE user_id = ? AND account = ? AND asset = ?");
    stmt.bind(1, userId).bind(2, account).bind(3, asset);
    return stmt.step() ? stmt.integer(0) : 0;
}

bool AssetStore::set(std::int64_t userId, const std::string& account, const std::string& asset, std::int64_t units,
                     std::int64_t now) {
    std::lock_guard lock(db_.mutex());
    // Inserts or overwrites in one statement; ON CONFLICT needs a unique key on exactly these
    // three columns.
    auto stmt = db_.prepare(
        "INSERT INTO assets(user_id, account, asset, units, updated) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(user_id, account, asset) DO UPDATE SET units = excluded.units, updated = excluded.updated");
    return stmt.bind(1, userId).bind(2, account).bind(3, asset).bind(4, units).bind(5, now).run();
}

bool AssetStore::add(std::int64_t userId, const std::string& account, const std::string& asset, std::int64_t delta,
                     std::int64_t now) {
    // Held across the read and the write so that no other add comes between them. units and set
    // lock the same mutex again, so it has to be recursive.
    std::lock_guard lock(db_.mutex());
    return set(userId, account, asset, units(userId, account, asset) + delta, now);
}

}  // namespace devserver
