#pragma once
#include <optional>
#include <string>

// Device probes of the frame: network reachability and the advertising identifier.
class Utility {
public:
    [[nodiscard]] static bool CheckIsNetWork();
    // Android only; none elsewhere.
    [[nodiscard]] static std::optional<std::string> GetAdvertisingID();
};
