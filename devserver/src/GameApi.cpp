// game:getUsingHippo, game:setUsingHippo, game:earnedCalculation, game:stamina, nfts:myHippos
#include "Api.h"
#include "Amount.h"
#include "Codes.h"
#include "Digest.h"

namespace devserver {

namespace {

// The user record holds only the hippo's identity, so the hippo is looked up afresh each time. An
// identity that no longer matches gives none, just like no choice at all.
std::optional<Hippo> hippoInUse(Context& ctx) {
    if (ctx.me().usingHippo.empty()) {
        return std::nullopt;
    }
    return ctx.s.hippos.ofUserByIdentity(ctx.me().id, ctx.me().usingHippo);
}

Reply noHippoInUse() { return Reply::refuse(codes::kNoHippoInUse, "Choose a hippo to run with first"); }

Reply getUsingHippo(Context& ctx) {
    const auto hippo = hippoInUse(ctx);
    return hippo ? Reply::ok(hippo->identity()) : noHippoInUse();
}

Reply setUsingHippo(Context& ctx) {
    const auto id = ctx.param("hippo", 128);
    if (!id) {
        return Reply::missing("hippo");
    }
    // Ownership is checked before anything is stored; the identity saved is the one the found
    // record reports, not the raw parameter.
    const auto hippo = ctx.s.hippos.ofUserByIdentity(ctx.me().id, *id);
    if (!hippo) {
        return Reply::refuse(codes::kNotYourHippo, "This hippo is not yours");
    }
    ctx.s.users.setUsingHippo(ctx.me().id, hippo->identity());
    return Reply::ok(hippo->identity());
}

// The report of a cleared level: health first, then stamina; one stamina per level.
Reply earnedCalculation(Context& ctx) {
    // Set inside the transaction, so a refusal outlives the rollback that returning false causes.
    // It is still empty after a failed write, which leads to the general refusal at the end.
    std::optional<Reply> reply;
    ctx.s.db.transaction([&] {
        auto hippo = hippoInUse(ctx);
        if (!hippo) {
            reply = noHippoInUse();
            return false;
        }
        if (hippo->healthRunOut(ctx.now)) {
            reply =
                Reply::refuse(codes::kHealthRunOut, "Your hippo's health has run out; a Potion Of Health restores it");
            return false;
        }
        if (hippo->stamina <= 0) {
            reply =
                Reply::refuse(codes::kStaminaRunOut, "Your hippo is out of stamina; a Potion Of Stamina restores it");
            return false;
        }
        // The two bounds may be stored in either order, but randomBetween needs low <= high.
        // Negative bounds are raised to 0: -3 and 5 draw from 0 to 5.
        const std::int64_t low = std::min(hippo->efficiencyLow, hippo->efficiencyHigh);
        const std::int64_t high = std::max(hippo->efficiencyLow, hippo->efficiencyHigh);
        const std::int64_t earned = randomBetween(std::max<std::int64_t>(0, low), std::max<std::int64_t>(0, high));
        hippo->stamina -= 1;
        // Stamina and earnings stand or fall together: if booking the ZEP fails, returning false
        // also undoes the stamina already spent. The account is booked in units, while the reply
        // carries the whole number.
        if (!ctx.s.hippos.update(*hippo) ||
            !ctx.s.assets.add(ctx.me().id, kGameAccount, "ZEP", earned * kUnitsPerWhole, ctx.now)) {
            return false;
        }
        reply = Reply::ok(earned);
        return true;
    });
    return reply ? *reply : Reply::refuse(codes::kBadParameter, "The earnings could not be booked, try again");
}

Reply stamina(Context& ctx) {
    const auto hippo = hippoInUse(ctx);
    return hippo ? Reply::ok(hippo->stamina) : noHippoInUse();
}

// A user without hippos gets an empty array, not null.
Reply myHippos(Context& ctx) {
    Json list = Json::array();
    for (const auto& hippo : ctx.s.hippos.ofUser(ctx.me().id)) {
        list.push_back(hippo.toJson());
    }
    return Reply::ok(std::move(list));
}

}  // namespace

// Handlers here use ctx.me(), so every route requires a login. The extra true on earnedCalculation
// and stamina marks their data as a number, so dispatch sends 0 instead of null when they refuse.
std::vector<Route> gameRoutes() {
    return {
        {"game:getUsingHippo", Method::Get, true, getUsingHippo},
        {"game:setUsingHippo", Method::Post, true, setUsingHippo},
        {"game:earnedCalculation", Method::Post, true, earnedCalculation, true},
        {"game:stamina", Method::Get, true, stamina, true},
        {"nfts:myHippos", Method::Get, true, myHippos},
    };
}

}  // namespace devserver
