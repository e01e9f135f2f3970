/*
 * Turns the numbers of a hippo's record into the text and fill fractions shown on screen. Both
 * fill methods end in Limit, so a bar gets a value from 0 to 1 even when the record's figures lie
 * outside their range.
 */
#include "hub/HippoFigures.h"

#include <cmath>

#include "engine/core/Log.h"

namespace {

// NaN fails both comparisons below and would pass through unchanged, so it is caught first. Zero
// health with no time passed gives one, as 0 / 0.
float Limit(float fill) {
    if (std::isnan(fill)) return 0.0f;
    return fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
}

}  // namespace

std::string HippoFigures::EfficiencyText(const HipposProperties& properties) {
    if (!properties.efficiency || properties.efficiency->size() < 2) return "";
    return std::to_string((*properties.efficiency)[0]) + "~" + std::to_string((*properties.efficiency)[1]);
}

float HippoFigures::HealthFill(const HipposProperties& properties, int64_t createTime, int64_t nowMs) {
    // A time of -1 means "not set", both here and for createTime.
    const int64_t start = properties.healthStart != -1 ? properties.healthStart : createTime;
    if (start == -1) return 1.0f;
    // Days keep their fraction, so the bar drains smoothly: health 30 that started 7.5 days ago
    // leaves 22.5, a fill of 0.75.
    const double days = static_cast<double>(nowMs - start) / static_cast<double>(kMsPerDay);
    const float left = static_cast<float>(static_cast<double>(properties.health) - days);
    return Limit(left / static_cast<float>(properties.health));
}

float HippoFigures::StaminaFill(int64_t current, int64_t maximum) {
    // A hippo without a maximum has nothing to fill.
    if (maximum <= 0) return 0.0f;
    return Limit(static_cast<float>(current) / static_cast<float>(maximum));
}

const std::optional<HipposProperties>& HippoFigures::PropertiesOrLog(const NFTSData& data, const char* who) {
    const std::optional<HipposProperties>& properties = data.HipposProperties();
    if (!properties) {
        engine::Log::Warning(std::string(who) + ": hippo " + data.IDName() +
                             " has no readable properties; its figures stay empty");
    }
    return properties;
}
