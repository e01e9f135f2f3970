#pragma once
// `devserver ctl`: changes the state file that a running (or stopped) server reads per request.
#include "AssetStore.h"
#include "DataDir.h"
#include "Database.h"
#include "FaultTable.h"
#include "Hippo.h"
#include "HippoStore.h"
#include "PurchaseStore.h"
#include "ServiceMeta.h"
#include "WithdrawalStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// Optional hippo fields of `ctl hippo grant` and `ctl hippo edit`.
struct HippoChanges {
    std::optional<std::string> name;
    std::optional<std::int64_t> level, quality, type, stamina, staminaMax, health, healthStart, createTime, nftId;
    std::optional<std::int64_t> efficiencyLow, efficiencyHigh, image;
    std::optional<std::string> tokenAddress, personalized, avatar;
    // Any file name under the hippo pictures (a missing one answers 404).
    std::optional<std::string> imageFile;
    // The `properties` text sent as it is, readable or not.
    std::optional<std::string> propertiesText;
    bool clearTokenAddress = false;
    bool clearPersonalized = false;
    bool clearPropertiesText = false;
};

class Control {
public:
    Control(Database& db, const DataDir& dir)
        : db_(db), dir_(dir), meta_(db), faults_(db), hippos_(db), assets_(db), withdrawals_(db), purchases_(db) {}

    // Each prints a short result on stdout and returns the process exit code (0 ok, 1 refused).
    int setStatus(const std::string& status);
    int setMinVersion(std::int64_t version);
    int setVersion(std::int64_t version);
    int setBalance(std::optional<std::int64_t> user, const std::string& asset, const std::string& amount, bool wallet);
    int grantHippo(std::optional<std::int64_t> user, const HippoChanges& changes, bool use);
    // `count` new hippos, the first in use when `use`; `mixed` varies every field over the range a
    // roster can show (types, qualities, pictures and avatar codes, health and stamina), after which
    // `changes` still apply to each.
    int grantHippos(std::optional<std::int64_t> user, const HippoChanges& changes, bool use, std::int64_t count,
                    bool mixed);
    int editHippo(std::int64_t id, const HippoChanges& changes);
    int removeHippo(std::int64_t id);
    int listHippos(std::optional<std::int64_t> user);
    // The product's cool-down as if it was bought so long ago that `left` is still to wait.
    int potionCoolDown(std::optional<std::int64_t> user, const std::string& product, const std::string& left);
    // Ends the cool-down of one product, or of every product when `product` is empty.
    int potionReady(std::optional<std::int64_t> user, const std::string& product);
    int moveClock(const std::string& duration);
    int resetClock();
    int showOutbox();
    int setFault(const std::string& path, const std::string& kind, std::int64_t count, std::int64_t delayMs);
    int clearFaults(const std::string& path);
    int listFaults();
    int setWithdrawalStatus(std::int64_t id, std::int64_t status);
    int setVpnConfig(const std::string& key, const std::string& value);
    int revokeTokens();
    int show();

private:
    std::optional<std::int64_t> resolveUser(std::optional<std::int64_t> user);
    static bool apply(Hippo& hippo, const HippoChanges& changes);
    std::optional<Hippo> addHippo(std::int64_t user, Hippo hippo, bool named, bool use);

    Database& db_;
    const DataDir& dir_;
    ServiceMeta meta_;
    FaultTable faults_;
    HippoStore hippos_;
    AssetStore assets_;
    WithdrawalStore withdrawals_;
    PurchaseStore purchases_;
};

}  // namespace devserver
