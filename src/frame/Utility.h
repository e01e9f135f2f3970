#pragma once
#include <optional>
#include <string>

// Device probes of the frame: network reachability and the advertising identifier.
class Utility {
public:
    static bool CheckIsNetWork();
    // Android only; none elsewhere.
    static std::optional<std::string> GetAdvertisingID();
};
