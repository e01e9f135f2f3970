#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api/NFTSData.h"

// The player's hippos as the roster fetched them; rows and the details panel share one list, so
// paging never fetches.
using HippoDatas = std::shared_ptr<const std::vector<NFTSData>>;

// The figures the hippo screens show, worked out from a hippo's record.
struct HippoFigures {
    static constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;

    // "low~high" from the first two efficiency bounds; empty when there are fewer.
    static std::string EfficiencyText(const HipposProperties& properties);
    // The part of health left, 0 to 1: health drains by one a day since healthStart, else since
    // createTime; full when neither is known.
    static float HealthFill(const HipposProperties& properties, int64_t createTime, int64_t nowMs);
    // Current stamina over the maximum, 0 to 1.
    static float StaminaFill(int64_t current, int64_t maximum);

    // The hippo's properties, or none with one log line naming the hippo (`who` says which screen).
    static const std::optional<HipposProperties>& PropertiesOrLog(const NFTSData& data, const char* who);
};
