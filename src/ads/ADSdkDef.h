#pragma once
#include <string_view>

// Names the ad SDK in analytics events.
enum class ADSdkDef { None = 0, Mediation = 1 };

constexpr std::string_view ToString(ADSdkDef value) { return value == ADSdkDef::Mediation ? "Mediation" : "None"; }
