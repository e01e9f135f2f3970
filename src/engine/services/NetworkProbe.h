#pragma once
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Internet reachability on Linux: some interface other than loopback is up and carries a route.
class NetworkProbe {
public:
    // Reads /proc/net/route, /proc/net/ipv6_route and the interface flags (getifaddrs).
    [[nodiscard]] static bool IsReachable();

    // The decision on given tables (the /proc formats) and the names of interfaces that are up.
    // IPv6 link-local, multicast, local-address and reject routes do not count: every interface has them.
    [[nodiscard]] static bool HasRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                       const std::set<std::string, std::less<>>& upInterfaces);

    static std::set<std::string, std::less<>> UpInterfaces();
};

}  // namespace engine
