// assets:balance, assets:exchangeRate, assets:exchange, withdraw:queryFee, withdraw:apply,
// withdraw:userRecords, withdraw:updateUnread
#include "Api.h"
#include "Amount.h"
#include "Codes.h"

#include <fmt/format.h>

namespace devserver {

namespace {

// ZEP units per USDC unit. exchangeRate sends the same rate as text and toUsdUnits divides by the
// same number, so a new rate has to change all three.
constexpr std::int64_t kZepPerUsdc = 10000;  // rate ZEP -> USDC "0.0001"

// Doubles as the list of withdrawable assets: queryFee and apply refuse whatever has no fee here,
// such as ZEP. The fee is flat, 100000000 units for USDC and 100000 units (0.001) for BNB.
std::optional<std::int64_t> withdrawalFee(const std::string& asset) {
    if (asset == "USDC") {
        return 1 * kUnitsPerWhole;
    }
    if (asset == "BNB") {
        return kUnitsPerWhole / 1000;
    }
    return std::nullopt;
}

// Follows the fixed order of balances, so order runs ZEP 1, USDC 2, BNB 3. free repeats the whole
// balance and freeze is fixed at "0".
Reply balance(Context& ctx) {
    Json list = Json::array();
    std::int64_t order = 1;
    for (const auto& b : ctx.s.assets.balances(ctx.me().id, kGameAccount)) {
        Json entry;
        entry["assetsType"] = b.asset;
        entry["balance"] = formatAmount(b.units);
        entry["order"] = order++;
        entry["free"] = formatAmount(b.units);
        entry["freeze"] = "0";
        entry["icon"] = "";
        entry["toUsd"] = formatAmount(toUsdUnits(b.asset, b.units));
        list.push_back(std::move(entry));
    }
    return Reply::ok(std::move(list));
}

bool supportedPair(const std::optional<std::string>& from, const std::optional<std::string>& to) {
    return from && to && *from == "ZEP" && *to == "USDC";
}

Reply exchangeRate(Context& ctx) {
    const auto from = ctx.param("from", 16);
    const auto to = ctx.param("to", 16);
    if (!supportedPair(from, to)) {
        return Reply::refuse(codes::kUnsupportedPair, "Only ZEP to USDC can be exchanged");
    }
    return Reply::ok("0.0001");
}

// Missing, overlong, unreadable and zero amounts all come back as none, so callers answer them
// with one refusal. parseAmount reads no minus sign, which leaves zero as the value the comparison
// catches.
std::optional<std::int64_t> positiveAmount(Context& ctx) {
    const auto text = ctx.param("amount", 40);
    const auto units = text ? parseAmount(*text) : std::nullopt;
    if (!units || *units <= 0) {
        return std::nullopt;
    }
    return units;
}

Reply badAmount() { return Reply::refuse(codes::kBadAmount, "Enter an amount above 0"); }

Reply exchange(Context& ctx) {
    const auto from = ctx.param("from", 16);
    const auto to = ctx.param("to", 16);
    if (!supportedPair(from, to)) {
        return Reply::refuse(codes::kUnsupportedPair, "Only ZEP to USDC can be exchanged");
    }
    const auto units = positiveAmount(ctx);
    if (!units) {
        return badAmount();
    }
    // Rounds down to whole USDC units. 25000 ZEP units give 2, and only 2 * 10000 = 20000 are
    // deducted below, so the other 5000 stay with the user.
    const std::int64_t received = *units / kZepPerUsdc;
    // Stays empty when a balance write fails; the return after the transaction then sends the
    // "could not be booked" refusal.
    std::optional<Reply> reply;
    ctx.s.db.transaction([&] {
        // Checked inside the transaction, next to the writes that rely on it, because add itself
        // does not stop a balance from going negative.
        if (*units > ctx.s.assets.units(ctx.me().id, kGameAccount, "ZEP")) {
            reply = Reply::refuse(codes::kBalanceTooLow, "Not enough ZEP");
            return false;
        }
        if (received <= 0) {
            reply = Reply::refuse(codes::kAmountTooSmall, "The amount is too small to exchange");
            return false;
        }
        if (!ctx.s.assets.add(ctx.me().id, kGameAccount, "ZEP", -(received * kZepPerUsdc), ctx.now) ||
            !ctx.s.assets.add(ctx.me().id, kGameAccount, "USDC", received, ctx.now)) {
            return false;
        }
        reply = Reply::ok(formatAmount(received));
        return true;
    });
    return reply ? *reply : Reply::refuse(codes::kBadParameter, "The exchange could not be booked, try again");
}

Reply queryFee(Context& ctx) {
    const auto asset = ctx.param("asset", 16);
    const auto fee = asset ? withdrawalFee(*asset) : std::nullopt;
    if (!fee) {
        return Reply::refuse(codes::kNotWithdrawable, "This asset cannot be withdrawn");
    }
    // The amount is only checked: the fee does not depend on it, and the reply's amount member
    // holds the fee.
    if (!positiveAmount(ctx)) {
        return badAmount();
    }
    Json data;
    data["amount"] = formatAmount(*fee);
    data["asset"] = *asset;
    return Reply::ok(std::move(data));
}

const char* statusText(std::int64_t status) {
    switch (status) {
        case 0: return "applied";
        case 1: return "done";
        case 2: return "rejected";
        default: return "unknown";
    }
}

Reply apply(Context& ctx) {
    const auto asset = ctx.param("asset", 16);
    const auto fee = asset ? withdrawalFee(*asset) : std::nullopt;
    if (!fee) {
        return Reply::refuse(codes::kNotWithdrawable, "This asset cannot be withdrawn");
    }
    const auto units = positiveAmount(ctx);
    if (!units) {
        return badAmount();
    }
    std::optional<Reply> reply;
    ctx.s.db.transaction([&] {
        if (*units > ctx.s.assets.units(ctx.me().id, kGameAccount, *asset)) {
            reply = Reply::refuse(codes::kBalanceTooLow, fmt::format("Not enough {}", *asset));
            return false;
        }
        // An amount equal to the fee is refused too, as the fee would use it up: for USDC
        // 100000000 units fail and 100000001 pass.
        if (*units <= *fee) {
            reply = Reply::refuse(codes::kNotAboveFee,
                                  fmt::format("The amount must be above the fee of {} {}", formatAmount(*fee), *asset));
            return false;
        }
        // The record keeps amount and fee apart, but the balance drops by the amount alone:
        // withdrawing 5 USDC takes 500000000 units, not 600000000.
        const auto record = ctx.s.withdrawals.add(ctx.me().id, *asset, *units, *fee, ctx.now);
        if (!record || !ctx.s.assets.add(ctx.me().id, kGameAccount, *asset, -*units, ctx.now)) {
            return false;
        }
        Json data;
        data["withdrawId"] = std::to_string(record->id);
        data["userId"] = record->userId;
        data["withdrawTime"] = record->created;
        data["amount"] = record->units;  // an integer on the wire: 1e-8 units
        data["assetsType"] = record->asset;
        data["status"] = record->status;
        reply = Reply::ok(std::move(data));
        return true;
    });
    return reply ? *reply : Reply::refuse(codes::kBadParameter, "The withdrawal could not be booked, try again");
}

// "a,b,c" -> ids; empty text -> empty list; none when an id is not a decimal number.
std::optional<std::vector<std::int64_t>> parseIds(const std::string& text) {
    std::vector<std::int64_t> ids;
    if (text.empty()) {
        return ids;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing comma still yields an empty piece, which
    // parseInteger refuses: "3,7" gives 3 and 7, while "3," gives none. After the last piece start
    // is text.size() + 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto id = parseInteger(text.substr(start, comma - start), 1, INT64_MAX);
        if (!id) {
            return std::nullopt;
        }
        ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}

Json recordJson(const Withdrawal& w) {
    Json record;
    record["withdrawId"] = std::to_string(w.id);
    record["userId"] = w.userId;
    record["withdrawTime"] = w.created;
    // Decimal text here, unlike the integer units that apply sends under the same member name.
    record["amount"] = formatAmount(w.units);
    record["assetsType"] = w.asset;
    record["status"] = w.status;
    record["unread"] = w.unread;
    record["description"] = fmt::format("Withdrawal of {} {} (fee {} {}): {}", formatAmount(w.units), w.asset,
                                        formatAmount(w.feeUnits), w.asset, statusText(w.status));
    return record;
}

Reply userRecords(Context& ctx) {
    const auto text = ctx.param("ids", 4096);
    const auto ids = text ? parseIds(*text) : std::nullopt;
    if (!ids) {
        return Reply::missing("ids");
    }
    Json list = Json::array();
    const auto all = ctx.s.withdrawals.ofUser(ctx.me().id);
    // An empty ids text asks for the whole list; an absent parameter was already refused above.
    if (ids->empty()) {
        for (const auto& w : all) {
            list.push_back(recordJson(w));
        }
    }
    // Records follow the order of the ids asked for, and a repeated id repeats its record. An id
    // that is not among the caller's withdrawals is skipped silently, so count can be lower than
    // the number of ids.
    for (std::int64_t id : *ids) {
        for (const auto& w : all) {
            if (w.id == id) {
                list.push_back(recordJson(w));
            }
        }
    }
    Json data;
    data["count"] = static_cast<std::int64_t>(list.size());
    data["list"] = std::move(list);
    return Reply::ok(std::move(data));
}

Reply updateUnread(Context& ctx) {
    const auto text = ctx.param("ids", 4096);
    const auto ids = text ? parseIds(*text) : std::nullopt;
    if (!ids) {
        return Reply::missing("ids");
    }
    std::int64_t updated = 0;
    for (std::int64_t id : *ids) {
        const auto w = ctx.s.withdrawals.byId(id);
        // Another user's id, an unknown id and a record already read are passed over without an
        // error and not counted. An empty ids text therefore answers 0 here, where userRecords
        // takes it to mean all.
        if (w && w->userId == ctx.me().id && w->unread != 0) {
            ctx.s.withdrawals.markRead(ctx.me().id, id);
            ++updated;
        }
    }
    return Reply::ok(updated);
}

}  // namespace

// Handlers that call ctx.me() dereference the optional user, which is set for authorised paths, so
// their routes need the first flag to be true. The extra true on updateUnread marks its data as an
// integer, the number of records updated.
std::vector<Route> assetRoutes() {
    return {
        {"assets:balance", Method::Get, true, balance},
        {"assets:exchangeRate", Method::Get, true, exchangeRate},
        {"assets:exchange", Method::Post, true, exchange},
        {"withdraw:queryFee", Method::Get, true, queryFee},
        {"withdraw:apply", Method::Post, true, apply},
        {"withdraw:userRecords", Method::Get, true, userRecords},
        {"withdraw:updateUnread", Method::Post, true, updateUnread, true},
    };
}

}  // namespace devserver
