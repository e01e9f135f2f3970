#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Field.h"

// One entry of the guide panel: a button picture from "GUIDEFLOWConfig/" and the link it opens.
struct GFData {
    std::string name;
    std::string icon;
    std::string url;

    static constexpr auto Fields() {
        namespace json = engine::json;
        return json::Fields(json::Field("name", &GFData::name), json::Field("icon", &GFData::icon),
                            json::Field("url", &GFData::url));
    }
};

// The guide links from the resource "GUIDEFLOWConfig/GuideFlowConfig", read once per engine.
struct GuideFlowConfig {
    std::vector<GFData> GameList;

    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("GameList", &GuideFlowConfig::GameList));
    }

    // None (and tried again next time) while the resource is missing or empty.
    static const GuideFlowConfig* Instance();

    static constexpr const char* kResource = "GUIDEFLOWConfig/GuideFlowConfig";
};
