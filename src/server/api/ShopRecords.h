/*
 * Describes the shop's replies: the products on offer, with their cool-down, effects and fee as
 * nested records, and the order that a purchase returns. Each record lists its JSON keys next to
 * its members, which is how the reader finds them. Optional members can be absent and need a check
 * before use, while plain numbers and flags start from the defaults given here.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "server/ApiResult.h"

// No cool-down when `unit` is empty or `duration` is 0 or less.
struct CoolDownTime {
    std::optional<std::string> unit;
    // A fresh record has no unit and a duration of 0, and so means no cool-down.
    int64_t duration = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("unit", &CoolDownTime::unit), json::Field("duration", &CoolDownTime::duration));
    }
};

// Nested in a product under the key "properties". It resembles HipposProperties but is a type of
// its own, so a change to one doesn't reach the other.
struct Properties {
    int64_t propsId = 0;
    // The list may be absent or hold any number of entries, so check both before indexing.
    std::optional<std::vector<int64_t>> efficiency;
    int64_t health = 0;
    int64_t stamina = 0;
    std::optional<std::string> avatar;
    int64_t tokenId = 0;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = Properties;
        return json::Fields(json::Field("propsId", &D::propsId), json::Field("efficiency", &D::efficiency),
                            json::Field("health", &D::health), json::Field("stamina", &D::stamina),
                            json::Field("avatar", &D::avatar), json::Field("tokenId", &D::tokenId));
    }
};

struct Fee {
    // The amount is text, as are the prices below; it has to be converted before any arithmetic.
    std::optional<std::string> amount;
    std::optional<std::string> asset;
    // False unless the reply says otherwise.
    bool credit = false;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("amount", &Fee::amount), json::Field("asset", &Fee::asset),
                            json::Field("credit", &Fee::credit));
    }
};

// One entry of the product list. Its `productId` is optional here, while Shop_ProductBuy takes a
// plain string, so a buyer has to unwrap it first.
struct ProductData {
    std::optional<std::string> productId;
    // The potions are "Potion Of Stamina" and "Potion Of Health".
    std::optional<std::string> productName;
    int64_t category = 0;
    std::optional<std::string> image;
    std::optional<std::string> price;
    std::optional<std::string> currency;
    std::optional<std::string> sku;
    // Two levels can be absent: the whole cool-down, or just its unit.
    std::optional<CoolDownTime> coolDownTime;
    std::optional<Properties> properties;
    std::optional<Fee> fee;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = ProductData;
        return json::Fields(json::Field("productId", &D::productId), json::Field("productName", &D::productName),
                            json::Field("category", &D::category), json::Field("image", &D::image),
                            json::Field("price", &D::price), json::Field("currency", &D::currency),
                            json::Field("sku", &D::sku), json::Field("coolDownTime", &D::coolDownTime),
                            json::Field("properties", &D::properties), json::Field("fee", &D::fee));
    }
};

using ShopProductListResult = ApiResult<std::optional<std::vector<ProductData>>>;

// The order a purchase returns. It shares several key names with ProductData, but the types behind
// them are not all the same.
struct ShopProductBuyData {
    std::optional<std::string> orderId;
    int64_t createTime = 0;
    std::optional<std::string> productId;
    int64_t userId = 0;
    std::optional<std::string> transactionData;
    // Starts at -1, so an order whose status was never filled in differs from one with status 0.
    int64_t status = -1;
    int64_t updateTime = 0;
    std::optional<std::string> price;
    std::optional<std::string> currency;
    int64_t quantity = 0;
    // Here `properties` and `fee` are texts, whereas ProductData holds nested records under the
    // same keys; code written for one doesn't fit the other.
    std::optional<std::string> properties;
    std::optional<std::string> fee;

    static constexpr auto Fields() {
        namespace json = engine::json;
        using D = ShopProductBuyData;
        return json::Fields(json::Field("orderId", &D::orderId), json::Field("createTime", &D::createTime),
                            json::Field("productId", &D::productId), json::Field("userId", &D::userId),
                            json::Field("transactionData", &D::transactionData), json::Field("status", &D::status),
                            json::Field("updateTime", &D::updateTime), json::Field("price", &D::price),
                            json::Field("currency", &D::currency), json::Field("quantity", &D::quantity),
                            json::Field("properties", &D::properties), json::Field("fee", &D::fee));
    }
};

using ShopProductBuyResult = ApiResult<std::optional<ShopProductBuyData>>;
