#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Field.h"

struct Tips {
    int32_t id = 0;
    std::string titel;
    std::string context;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("id", &Tips::id), json::Field("titel", &Tips::titel),
                            json::Field("context", &Tips::context));
    }
};

// The tip texts from the resource "NFT_Tips", read once per engine. Ids in use: 1001 and 1003 (asset help),
// 1002 (the e-mail notice), 1004 (the placeholder while no e-mail is bound).
struct NFTTips {
    std::vector<Tips> TipsList;

    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("TipsList", &NFTTips::TipsList)); }

    // None (and tried again next time) while the resource is missing or empty.
    static const NFTTips* Instance();
    // The tip with this id, none when the list has no such tip.
    const Tips* Find(int32_t id) const;

    static constexpr const char* kResource = "NFT_Tips";
};
