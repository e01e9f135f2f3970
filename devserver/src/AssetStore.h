#pragma once
// Balances, in 1e-8 units, of the game account ("game": ZEP, USDC, BNB) and of the wallet ("wallet": USDC, BNB).
#include "Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

inline constexpr const char* kGameAccount = "game";
inline constexpr const char* kWalletAccount = "wallet";

struct Balance {
    std::string asset;
    std::int64_t units = 0;
    std::int64_t updated = 0;
};

class AssetStore {
public:
    explicit AssetStore(Database& db) : db_(db) {}

    static std::vector<std::string> assetsOf(const std::string& account);
    static bool knownAsset(const std::string& account, const std::string& asset);

    // Every asset of the account, in fixed order; missing rows read as 0.
    std::vector<Balance> balances(std::int64_t userId, const std::string& account);
    std::int64_t units(std::int64_t userId, const std::string& account, const std::string& asset);
    bool set(std::int64_t userId, const std::string& account, const std::string& asset, std::int64_t units,
             std::int64_t now);
    // Adds delta (may be negative); callers check the balance first inside their transaction.
    bool add(std::int64_t userId, const std::string& account, const std::string& asset, std::int64_t delta,
             std::int64_t now);

private:
    Database& db_;
};

// US-dollar value of an amount: ZEP / 10000, USDC 1:1, BNB at a fixed development price.
std::int64_t toUsdUnits(const std::string& asset, std::int64_t units);

}  // namespace devserver
