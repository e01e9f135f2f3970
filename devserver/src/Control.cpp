/*
 * Runs the operator's commands against the state database that the server reads. A command that
 * changes something checks its arguments, writes through one of the stores or a statement of its
 * own, prints the outcome on stdout and returns 0, while refusals go through refuse, which gives
 * 1. Commands about a player find the row through resolveUser, and hippo grants and edits share
 * apply for the changed fields. Hippo and potion times are taken as real time plus the stored
 * clock offset, so they fit a server whose clock has been moved.
 */
#include "Control.h"

#include "Amount.h"
#include "Api.h"
#include "Digest.h"
#include "Duration.h"
#include "JsonText.h"
#include "PictureLibrary.h"
#include "Potions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace devserver {

namespace {

// True for "*" and for the exact path of a route in one of the seven tables. setFault asks this so
// that a mistyped path is refused at once instead of being stored as a fault for a path that no
// route has.
bool knownPath(const std::string& path) {
    if (path == "*") {
        return true;
    }
    for (const auto& group :
         {systemRoutes(), walletRoutes(), userRoutes(), gameRoutes(), taskRoutes(), shopRoutes(), assetRoutes()}) {
        for (const auto& route : group) {
            if (route.path == path) {
                return true;
            }
        }
    }
    return false;
}

// 13 pairs 01..06, one per avatar layer, picked by the bytes of `seed` (26 hex digits or more).
std::string layeredAvatar(const std::string& seed) {
    std::string code;
    for (std::size_t i = 0; i < 13; ++i) {
        // Two hex digits make one byte, folded into 1..6: "ff" is 255, 255 % 6 is 3, so the layer
        // becomes "04". A seed of 24 digits or fewer makes substr or stoi throw.
        const int byte = std::stoi(seed.substr(i * 2, 2), nullptr, 16);
        code += fmt::format("{:02x}", 1 + byte % 6);
    }
    return code;
}

// The k-th hippo of a mixed grant: every type, quality, picture kind and bar state in turn. Hippo 1
// has a day of health left, hippo 2 no stamina, hippo 4 no health.
void mix(Hippo& h, std::int64_t k, std::int64_t now) {
    // k counts from 0, so hippo 1 is the second of a grant. Out of six hippos, type 0 comes three
    // times, type 1 twice and type 2 once.
    h.type = std::array<std::int64_t, 6>{0, 1, 0, 2, 0, 1}[static_cast<std::size_t>(k % 6)];
    h.quality = k % 7;
    h.level = 1 + k % 10;
    h.image = PictureLibrary::hippoImage(static_cast<int>(1 + k % PictureLibrary::kHippoCount));
    h.avatar.clear();
    // Every third hippo gets a layered avatar and the others keep an empty one. Hippo 1 has seed
    // 0, so its layers follow 0, 1, 3, 6, 10 and so on modulo 6, which starts the code with
    // 0102040105. The code depends on seed % 6 only, so it repeats after 18 hippos.
    if (k % 3 == 1) {
        const std::int64_t seed = k / 3;
        for (std::int64_t layer = 0; layer < 13; ++layer) {
            h.avatar += fmt::format("{:02x}", 1 + (seed * 5 + layer * (layer + 1) / 2 + layer * seed) % 6);
        }
    }
    if (k % 4 == 2) h.tokenAddress = "0x" + randomHex(20);
    if (k % 5 == 4) {
        // The doubled braces are fmt's escape for literal ones, so this yields JSON text; hippo 4
        // is the first to get it, with tokenId 1004.
        h.personalized =
            fmt::format(R"({{"avatar":"{}","tokenId":{}}})",
                        PictureLibrary::avatarImage(static_cast<int>(1 + k % PictureLibrary::kAvatarCount)), 1000 + k);
    }
    h.nftId = k % 2 == 0 ? 100 + k : 0;
    h.efficiencyLow = 3 + k % 5;
    // The low end runs from 3 to 7 and the high end lies 5 to 11 above it, so a mixed hippo meets
    // the efficiency check in apply unless the caller's changes break it.
    h.efficiencyHigh = h.efficiencyLow + 5 + k % 7;
    h.health = 10 + (k % 4) * 10;
    h.staminaMax = 5 + k % 6;
    // The divisor is the maximum plus one, so stamina covers 0 up to and including a full bar and
    // cannot exceed it.
    h.stamina = k % (h.staminaMax + 1);
    // Health counts days from healthStart. This rule goes back in half days and uses less than
    // half of the health: hippo 3 has 40 and started 1.5 days ago. The special cases must come
    // after it, as they overwrite its result: hippo 1 has 20 health begun 19 days ago, hippo 4 has
    // 10 begun 11 days ago.
    h.healthStart = now - (k % h.health) * kMsPerDay / 2;
    if (k == 1) h.healthStart = now - (h.health - 1) * kMsPerDay;
    if (k == 2) h.stamina = 0;
    if (k == 4) h.healthStart = now - (h.health + 1) * kMsPerDay;
}

// Writes to stderr, so stdout carries results only, and returns the exit code so that a command
// can refuse and leave in one statement.
int refuse(const std::string& message) {
    fmt::print(stderr, "devserver ctl: {}\n", message);
    return 1;
}

}  // namespace

// With an id, this confirms that the player exists; without one, it picks the player with the
// highest id. Null means an unknown id or an empty table. The statement is declared after the lock
// and so is destroyed while the mutex is still held.
std::optional<std::int64_t> Control::resolveUser(std::optional<std::int64_t> user) {
    std::lock_guard lock(db_.mutex());
    auto stmt = user ? db_.prepare("SELECT id FROM users WHERE id = ?")
                     : db_.prepare("SELECT id FROM users ORDER BY id DESC LIMIT 1");
    if (user) {
        stmt.bind(1, *user);
    }
    if (!stmt.step()) {
        return std::nullopt;
    }
    return stmt.integer(0);
}

int Control::setStatus(const std::string& status) {
    // Only these two words are accepted, and the comparison is case-sensitive, so "Stop" is
    // refused before anything is written.
    if (status != "stop" && status != "running") {
        return refuse("status is \"stop\" or \"running\"");
    }
    if (!meta_.set("status", status)) {
        return refuse("cannot write the state");
    }
    fmt::print("status {}\n", status);
    return 0;
}

int Control::setMinVersion(std::int64_t version) {
    // Service values are stored as text under a key, hence the conversion to decimal digits.
    if (!meta_.set("forceUpdateMinVersion", std::to_string(version))) {
        return refuse("cannot write the state");
    }
    fmt::print("forceUpdateMinVersion {}\n", version);
    return 0;
}

int Control::setVersion(std::int64_t version) {
    if (!meta_.set("version", std::to_string(version))) {
        return refuse("cannot write the state");
    }
    fmt::print("version {}\n", version);
    return 0;
}

// Replaces the balance instead of adding to it. The asset is checked against the chosen account,
// because an asset known to one account need not exist in the other.
int Control::setBalance(std::optional<std::int64_t> user, const std::string& asset, const std::string& amount,
                        bool wallet) {
    const auto id = resolveUser(user);
    if (!id) {
        return refuse("no such player");
    }
    const char* account = wallet ? kWalletAccount : kGameAccount;
    if (!AssetStore::knownAsset(account, asset)) {
        return refuse(fmt::format("the {} account has no asset {}", account, asset));
    }
    const auto units = parseAmount(amount);
    if (!units) {
        return refuse("the amount is a decimal number such as 12.5");
    }
    if (!assets_.set(*id, account, asset, *units, realNowMs())) {
        return refuse("cannot write the state");
    }
    // Prints the parsed units formatted back, not the operator's text, so the output shows the
    // amount that was handed to the store.
    fmt::print("player {} {} {} = {}\n", *id, account, asset, formatAmount(*units));
    return 0;
}

// Copies the fields that are set onto h and leaves the rest alone. It may already have changed h
// when it returns false, so a caller must drop the hippo then and not store it.
bool Control::apply(Hippo& h, const HippoChanges& c) {
    if (c.name) h.name = *c.name;
    if (c.level) h.level = *c.level;
    if (c.quality) h.quality = *c.quality;
    if (c.type) h.type = *c.type;
    if (c.staminaMax) h.staminaMax = *c.staminaMax;
    if (c.stamina) h.stamina = *c.stamina;
    if (c.health) h.health = *c.health;
    if (c.healthStart) h.healthStart = *c.healthStart;
    if (c.createTime) h.createTime = *c.createTime;
    if (c.nftId) h.nftId = *c.nftId;
    if (c.efficiencyLow) h.efficiencyLow = *c.efficiencyLow;
    if (c.efficiencyHigh) h.efficiencyHigh = *c.efficiencyHigh;
    if (c.avatar) h.avatar = *c.avatar;
    if (c.image) {
        if (*c.image < 1 || *c.image > PictureLibrary::kHippoCount) {
            return false;
        }
        h.image = PictureLibrary::hippoImage(static_cast<int>(*c.image));
    }
    // Comes after the numbered picture, so a file name wins when both are given. It is not checked
    // against the known pictures.
    if (c.imageFile) h.image = *c.imageFile;
    // The plain copy above has already put the word "auto" into the avatar; this replaces it with
    // a random code.
    if (c.avatar && *c.avatar == "auto") h.avatar = layeredAvatar(randomHex(13));
    // For the three clearable fields, clearing wins over a new value given in the same call.
    if (c.clearPropertiesText) {
        h.propertiesOverride.reset();
    } else if (c.propertiesText) {
        h.propertiesOverride = *c.propertiesText;
    }
    if (c.clearTokenAddress) {
        h.tokenAddress.reset();
    } else if (c.tokenAddress) {
        h.tokenAddress = *c.tokenAddress == "auto" ? "0x" + randomHex(20) : *c.tokenAddress;
    }
    if (c.clearPersonalized) {
        h.personalized.reset();
    } else if (c.personalized) {
        h.personalized = *c.personalized;
    }
    // Tests the finished hippo, not the changes, so a single new bound is compared with the one it
    // already had: with a stored range of 5 to 12, a new low of 13 is refused.
    return h.efficiencyLow <= h.efficiencyHigh && h.health >= 0 && h.staminaMax >= 0;
}

std::optional<Hippo> Control::addHippo(std::int64_t user, Hippo hippo, bool named, bool use) {
    std::optional<Hippo> added;
    db_.transaction([&] {
        // The copy that add returns carries the new row's id, which the name and the identity
        // below are taken from.
        added = hippos_.add(hippo);
        if (!added) {
            return false;
        }
        if (!named) {
            // The default name contains the id, which exists only after the insert, so it needs a
            // second write.
            added->name = fmt::format("Hippo #{}", added->id);
            hippos_.update(*added);
        }
        if (use) {
            // using_hippo holds the hippo's identity(), the same text that editHippo compares
            // with, and not the plain row id.
            return db_.prepare("UPDATE users SET using_hippo = ? WHERE id = ?")
                .bind(1, added->identity())
                .bind(2, user)
                .run();
        }
        return true;
    });
    return added;
}

// The one hippo of this grant has k = 0, so `use` applies to it.
int Control::grantHippo(std::optional<std::int64_t> user, const HippoChanges& changes, bool use) {
    return grantHippos(user, changes, use, 1, false);
}

// Adds the hippos one by one, each in its own transaction, so a refusal part way keeps those
// already added and printed. With `mixed` and a high efficiency of 5, hippos 0 to 2 have lows of
// 3, 4 and 5 and are stored, then hippo 3 has a low of 6 and ends the run.
int Control::grantHippos(std::optional<std::int64_t> user, const HippoChanges& changes, bool use, std::int64_t count,
                         bool mixed) {
    if (count < 1 || count > 1000) {
        return refuse("count is 1 to 1000");
    }
    const auto id = resolveUser(user);
    if (!id) {
        return refuse("no such player");
    }
    const std::int64_t now = realNowMs() + meta_.read().clockOffsetMs;
    for (std::int64_t k = 0; k < count; ++k) {
        // Later steps override earlier ones: starter values, then the mixed ones, then the
        // operator's changes.
        Hippo hippo = HippoStore::starter(*id, now);
        hippo.name = "Hippo";
        hippo.description = "A hippo granted by the developers.";
        if (mixed) mix(hippo, k, now);
        if (!apply(hippo, changes)) {
            return refuse("invalid hippo fields (image 1-8, efficiency low <= high, health and stamina >= 0)");
        }
        // A given name counts as named and is kept for the whole grant; otherwise addHippo numbers
        // each hippo by its id.
        const auto added = addHippo(*id, hippo, changes.name.has_value(), use && k == 0);
        if (!added) {
            return refuse("cannot write the state");
        }
        fmt::print("{}\n", jsonText(added->toJson()));
    }
    return 0;
}

int Control::editHippo(std::int64_t id, const HippoChanges& changes) {
    auto hippo = hippos_.byId(id);
    if (!hippo) {
        return refuse("no such hippo");
    }
    // Must be read before apply, which can change the token address; the update below needs the
    // old value to find a player using this hippo. A player who uses another one matches no row
    // and keeps it.
    const std::string oldIdentity = hippo->identity();
    if (!apply(*hippo, changes)) {
        return refuse("invalid hippo fields (image 1-8, efficiency low <= high, health and stamina >= 0)");
    }
    const bool ok = db_.transaction([&] {
        // A new token address changes the hippo's identity; keep it in use.
        return hippos_.update(*hippo) &&
               db_.prepare("UPDATE users SET using_hippo = ? WHERE id = ? AND using_hippo = ?")
                   .bind(1, hippo->identity())
                   .bind(2, hippo->userId)
                   .bind(3, oldIdentity)
                   .run();
    });
    if (!ok) {
        return refuse("cannot write the state");
    }
    fmt::print("{}\n", jsonText(hippo->toJson()));
    return 0;
}

int Control::removeHippo(std::int64_t id) {
    // Looked up first so that an unknown id gets its own message, apart from a failed write.
    if (!hippos_.byId(id)) {
        return refuse("no such hippo");
    }
    if (!hippos_.remove(id)) {
        return refuse("cannot write the state");
    }
    fmt::print("removed hippo {}\n", id);
    return 0;
}

int Control::listHippos(std::optional<std::int64_t> user) {
    const auto id = resolveUser(user);
    if (!id) {
        return refuse("no such player");
    }
    for (const auto& hippo : hippos_.ofUser(*id)) {
        auto json = hippo.toJson();
        // Puts the stored stamina into the output, whatever toJson has under that key.
        json["stamina"] = hippo.stamina;
        fmt::print("{}\n", jsonText(json));
    }
    return 0;
}

// Sets no timer: it records a purchase dated in the past, from which the remaining wait follows.
int Control::potionCoolDown(std::optional<std::int64_t> user, const std::string& product, const std::string& left) {
    const auto id = resolveUser(user);
    if (!id) {
        return refuse("no such player");
    }
    const Potion* potion = findPotion(product);
    if (!potion) {
        return refuse("products: 1001 (Potion Of Stamina), 1002 (Potion Of Health)");
    }
    if (potion->coolDownMs <= 0) {
        return refuse(fmt::format("{} has no cool-down", potion->name));
    }
    const auto leftMs = parseDurationMs(left);
    // A time left equal to the cool-down means bought just now; more than that would date the
    // purchase in the future.
    if (!leftMs || *leftMs <= 0 || *leftMs > potion->coolDownMs) {
        return refuse(
            fmt::format("the time left is above 0 and at most the cool-down ({} s)", potion->coolDownMs / 1000));
    }
    const std::int64_t now = realNowMs() + meta_.read().clockOffsetMs;
    // With a cool-down of 24 hours and 1 hour left, the purchase is dated 23 hours before the
    // server's present time.
    purchases_.add(*id, potion->id, "ctl", 0, now - (potion->coolDownMs - *leftMs));
    fmt::print("player {} {} cooling down for {} s\n", *id, potion->name, *leftMs / 1000);
    return 0;
}

int Control::potionReady(std::optional<std::int64_t> user, const std::string& product) {
    const auto id = resolveUser(user);
    if (!id) {
        return refuse("no such player");
    }
    // Without this check an unknown product would match no potion in the loop and still be
    // reported as ready.
    if (!product.empty() && !findPotion(product)) {
        return refuse("products: 1001 (Potion Of Stamina), 1002 (Potion Of Health)");
    }
    for (const Potion& potion : kPotions) {
        if (!product.empty() && product != potion.id) continue;
        // Each potion is moved back by its own cool-down. A failure stops the loop, and potions
        // handled before it stay changed.
        if (!purchases_.backdate(*id, potion.id, potion.coolDownMs)) {
            return refuse("cannot write the state");
        }
    }
    fmt::print("player {} potions ready\n", *id);
    return 0;
}

// Moves are relative and add up: +25h is 90000000 ms, and a second +25h makes the offset
// 180000000.
int Control::moveClock(const std::string& duration) {
    const auto delta = parseDurationMs(duration);
    if (!delta) {
        return refuse(
            "a duration is one sign, a whole number and ms, s, m, h or d, at most 100 years, e.g. +25h or -3d");
    }
    // A stored offset that is already out of range fails the first two tests, so the sum is not
    // evaluated for it. resetClock still works then, as it does not read the old value.
    const std::int64_t current = meta_.read().clockOffsetMs;
    // Both stay within 100 years, so the sum cannot overflow and the offset stays as bounded as one move.
    if (current < -kMaxDurationMs || current > kMaxDurationMs || current + *delta < -kMaxDurationMs ||
        current + *delta > kMaxDurationMs) {
        return refuse(fmt::format("the clock offset stays within 100 years (now {} ms)", current));
    }
    const std::int64_t offset = current + *delta;
    if (!meta_.set("clockOffsetMs", std::to_string(offset))) {
        return refuse("cannot write the state");
    }
    fmt::print("server clock offset {} ms\n", offset);
    return 0;
}

int Control::resetClock() {
    if (!meta_.set("clockOffsetMs", "0")) {
        return refuse("cannot write the state");
    }
    fmt::print("server clock offset 0 ms\n");
    return 0;
}

int Control::showOutbox() {
    // An outbox that is missing or cannot be read gives no lines, so the command prints nothing
    // and still returns 0.
    for (const auto& line : dir_.outbox()) {
        fmt::print("{}\n", line);
    }
    return 0;
}

int Control::setFault(const std::string& path, const std::string& kind, std::int64_t count, std::int64_t delayMs) {
    const auto parsed = parseFaultKind(kind);
    if (!parsed) {
        return refuse("fault kinds: http500 nonjson empty wrongtype delay drop");
    }
    if (!knownPath(path)) {
        return refuse(fmt::format("unknown path {} (use a path such as server:status, or *)", path));
    }
    // Zero is refused because such a fault would never apply, and -1 is the only negative count.
    // The longest delay, 600000 ms, is ten minutes.
    if (count == 0 || count < -1 || delayMs < 0 || delayMs > 600000) {
        return refuse("count is a positive number or -1 (until cleared); ms is 0 to 600000");
    }
    if (!faults_.set({path, *parsed, count, delayMs})) {
        return refuse("cannot write the state");
    }
    fmt::print("fault {} on {} for {}\n", kind, path,
               count < 0 ? std::string("every request") : fmt::format("{} requests", count));
    return 0;
}

int Control::clearFaults(const std::string& path) {
    // The path is not checked against the routes here, and an empty one stands for all faults.
    if (!faults_.clear(path)) {
        return refuse("cannot write the state");
    }
    fmt::print("cleared {}\n", path.empty() ? "every fault" : path);
    return 0;
}

int Control::listFaults() {
    for (const auto& fault : faults_.list()) {
        fmt::print("{} {} remaining={} ms={}\n", fault.path, faultKindName(fault.kind), fault.remaining, fault.delayMs);
    }
    return 0;
}

int Control::setWithdrawalStatus(std::int64_t id, std::int64_t status) {
    if (status < 0 || status > 2) {
        return refuse("status is 0 (applied), 1 (paid) or 2 (rejected)");
    }
    // The default text covers failed writes; the lambda replaces it when it knows a more exact
    // reason.
    std::string refusal = "cannot write the state";
    const bool ok = db_.transaction([&] {
        // Read inside the transaction, so two ctl runs at once cannot both see "applied" and refund twice.
        const auto w = withdrawals_.byId(id);
        if (!w) {
            refusal = "no such withdrawal";
            return false;
        }
        if (!WithdrawalStore::canMove(w->status, status)) {
            refusal = fmt::format("withdrawal {} is {}{}; only an applied withdrawal becomes paid or rejected", id,
                                  WithdrawalStore::statusName(w->status), w->status == 0 ? "" : ", a final state");
            return false;
        }
        // A rejected withdrawal goes back to the game account, once: this is the only way into "rejected".
        if (status == WithdrawalStore::kRejected &&
            !assets_.add(w->userId, kGameAccount, w->asset, w->units, realNowMs())) {
            return false;
        }
        // Credit and status change share the transaction, so returning false here must also undo
        // the refund. The old status is passed along as the state to move from.
        return withdrawals_.move(id, w->status, status);
    });
    if (!ok) {
        return refuse(refusal);
    }
    fmt::print("withdrawal {} status {} ({})\n", id, status, WithdrawalStore::statusName(status));
    return 0;
}

int Control::setVpnConfig(const std::string& key, const std::string& value) {
    // The prefix keeps these keys apart from the other service values: "mode" is stored as
    // "vpnConfig.mode". The message names the key but leaves out the value.
    if (!meta_.set("vpnConfig." + key, value)) {
        return refuse("cannot write the state");
    }
    fmt::print("vpnConfig {} set\n", key);
    return 0;
}

int Control::revokeTokens() {
    std::lock_guard lock(db_.mutex());
    // There is no WHERE, so this covers the tokens of all players at once.
    if (!db_.prepare("DELETE FROM tokens").run()) {
        return refuse("cannot write the state");
    }
    fmt::print("every token revoked\n");
    return 0;
}

int Control::show() {
    const ServiceState state = meta_.read();
    nlohmann::ordered_json out;
    out["status"] = state.status;
    out["version"] = state.version;
    out["forceUpdateMinVersion"] = state.forceUpdateMinVersion;
    out["clockOffsetMs"] = state.clockOffsetMs;
    // Set to an array explicitly, since a fresh JSON value is null and a database without players
    // would otherwise print null instead of [].
    out["players"] = nlohmann::ordered_json::array();
    {
        std::lock_guard lock(db_.mutex());
        auto stmt = db_.prepare("SELECT id, name, email, address, using_hippo FROM users ORDER BY id");
        while (stmt.step()) {
            nlohmann::ordered_json player;
            player["id"] = stmt.integer(0);
            player["name"] = stmt.text(1);
            player["email"] = stmt.text(2);
            player["walletAddress"] = stmt.text(3);
            player["usingHippo"] = stmt.text(4);
            // Becomes an object with the first balance; a player without any shows null. Only the
            // game account is listed, not the wallet.
            nlohmann::ordered_json balances;
            for (const auto& b : assets_.balances(stmt.integer(0), kGameAccount)) {
                balances[b.asset] = formatAmount(b.units);
            }
            player["assets"] = balances;
            out["players"].push_back(player);
        }
    }
    out["faults"] = nlohmann::ordered_json::array();
    for (const auto& fault : faults_.list()) {
        // Each inner pair starts with a string, so the JSON library builds an object from the list
        // and not an array of arrays.
        out["faults"].push_back({{"path", fault.path},
                                 {"kind", faultKindName(fault.kind)},
                                 {"remaining", fault.remaining},
                                 {"ms", fault.delayMs}});
    }
    fmt::print("{}\n", jsonText(out, 2));
    return 0;
}

}  // namespace devserver
