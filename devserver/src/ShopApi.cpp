// product:list, product:buy: the two potions
#include "Api.h"
#include "Amount.h"
#include "Codes.h"
#include "Potions.h"

#include <fmt/format.h>

namespace devserver {

namespace {

using Product = Potion;

const Product* findProduct(const std::string& id) { return findPotion(id); }

// Milliseconds of cool-down the player still has to wait for this product.
std::int64_t coolDownLeft(Context& ctx, const Product& product) {
    if (product.coolDownMs <= 0) {
        return 0;
    }
    // Bought 20 minutes ago with a one-hour cool-down: 3,600,000 - 1,200,000 leaves 2,400,000 ms.
    // A product never bought, or one whose time has passed, gives 0.
    const auto last = ctx.s.purchases.lastTime(ctx.me().id, product.id);
    return last ? std::max<std::int64_t>(0, *last + product.coolDownMs - ctx.now) : 0;
}

Json productJson(Context& ctx, const Product& product) {
    const std::int64_t left = coolDownLeft(ctx, product);
    Json coolDown;
    coolDown["unit"] = left > 0 ? "second" : "";
    // Rounds up to whole seconds, so 1 ms left shows as 1 and the client never sees 0 while a
    // purchase would still be refused.
    coolDown["duration"] = (left + 999) / 1000;
    Json properties;
    properties["propsId"] = product.propsId;
    properties["efficiency"] = Json::array();
    properties["health"] = 0;
    properties["stamina"] = 0;
    properties["avatar"] = "";
    properties["tokenId"] = 0;
    Json fee;
    fee["amount"] = "0";
    fee["asset"] = "ZEP";
    fee["credit"] = false;
    Json out;
    out["productId"] = product.id;
    out["productName"] = product.name;
    out["category"] = 2;
    out["image"] = product.image;
    out["price"] = product.price;
    out["currency"] = "ZEP";
    out["sku"] = product.sku;
    out["coolDownTime"] = std::move(coolDown);
    out["properties"] = std::move(properties);
    out["fee"] = std::move(fee);
    return out;
}

Reply list(Context& ctx) {
    Json products = Json::array();
    for (const auto& product : kPotions) {
        products.push_back(productJson(ctx, product));
    }
    return Reply::ok(std::move(products));
}

// Expects to run inside the transaction opened by buy. All refusals that depend on the player's
// state come before the first write, and the order of the tests decides which message a player
// sees when several apply.
Reply buyChecked(Context& ctx, const Product& product) {
    if (ctx.me().usingHippo.empty()) {
        return Reply::refuse(codes::kNoHippoInUse, "Choose a hippo to run with first");
    }
    // The hippo in use is stored as an identity, which may match none of the player's hippos; that
    // gets the same refusal as having chosen none.
    auto hippo = ctx.s.hippos.ofUserByIdentity(ctx.me().id, ctx.me().usingHippo);
    if (!hippo) {
        return Reply::refuse(codes::kNoHippoInUse, "Choose a hippo to run with first");
    }
    const std::int64_t left = coolDownLeft(ctx, product);
    if (left > 0) {
        // Minutes are rounded up too: 2,400,000 ms reads as 40, and a single millisecond as 1.
        return Reply::refuse(codes::kCoolingDown, fmt::format("{} is cooling down; try again in {} minutes",
                                                              product.name, (left + 59999) / 60000));
    }
    // The balance check, the charge and the purchase row use this amount in units; the reply sends
    // the price text instead.
    const std::int64_t price = parseAmount(product.price).value_or(0);
    if (ctx.s.assets.units(ctx.me().id, kGameAccount, "ZEP") < price) {
        return Reply::refuse(codes::kShopBalanceTooLow,
                             fmt::format("Not enough ZEP: {} costs {} ZEP", product.name, product.price));
    }
    Json effect;
    effect["hippo"] = hippo->identity();
    if (product.effect == PotionEffect::Stamina) {
        // Changes only the local copy, which reaches the database with the update below.
        hippo->stamina = hippo->staminaMax;
        effect["stamina"] = hippo->stamina;
    } else {
        // Restarts the life count from now, so healthRunOut gives the hippo its full number of
        // days again.
        hippo->healthStart = ctx.now;
        effect["healthStart"] = hippo->healthStart;
    }
    // The charge is tried only once the hippo is saved. If the charge then fails, the hippo row is
    // already written, and the refusal is what tells the transaction that the purchase did not
    // succeed.
    if (!ctx.s.hippos.update(*hippo) || !ctx.s.assets.add(ctx.me().id, kGameAccount, "ZEP", -price, ctx.now)) {
        return Reply::refuse(codes::kBadParameter, "The purchase could not be booked, try again");
    }
    // This row's time starts the next cool-down, and its id becomes the order id.
    const std::int64_t order = ctx.s.purchases.add(ctx.me().id, product.id, hippo->identity(), price, ctx.now);
    Json data;
    data["orderId"] = std::to_string(order);
    data["createTime"] = ctx.now;
    data["productId"] = product.id;
    data["userId"] = ctx.me().id;
    data["transactionData"] = "";
    data["status"] = 1;
    data["updateTime"] = ctx.now;
    data["price"] = product.price;
    data["currency"] = "ZEP";
    data["quantity"] = 1;
    // Sent as JSON text inside a string, like a hippo's own properties.
    data["properties"] = effect.dump();
    data["fee"] = "0";
    return Reply::ok(std::move(data));
}

Reply buy(Context& ctx) {
    const auto id = ctx.param("productId", 32);
    if (!id) {
        return Reply::missing("productId");
    }
    const Product* product = findProduct(*id);
    if (!product) {
        return Reply::refuse(codes::kUnknownProduct, "Unknown product");
    }
    // Stays empty if the transaction never gets to run the callback; the last line then answers
    // with a general refusal.
    std::optional<Reply> reply;
    ctx.s.db.transaction([&] {
        reply = buyChecked(ctx, *product);
        // Hands the reply's success flag to the transaction as its result, so a refusal counts as
        // failure there although no exception is thrown.
        return reply->body["success"].get<bool>();
    });
    return reply ? *reply : Reply::refuse(codes::kBadParameter, "The purchase could not be booked, try again");
}

}  // namespace

std::vector<Route> shopRoutes() {
    return {
        {"product:list", Method::Get, true, list},
        {"product:buy", Method::Get, true, buy},
    };
}

}  // namespace devserver
