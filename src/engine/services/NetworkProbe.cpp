/*
 * Decides from the kernel's routing tables whether the machine has a way out, without sending
 * anything. IsReachable gathers both tables and the running interfaces and hands them to HasRoute,
 * which works on its arguments alone. A line counts only when its flags and its device both
 * qualify, and malformed lines are skipped.
 */
#include "engine/services/NetworkProbe.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;
constexpr unsigned long kRouteLocal = 0x80000000;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Splits at runs of blanks, so tabs and column padding give no empty words.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

[[nodiscard]] bool ParseHex(const std::string& text, unsigned long& value) {
    try {
        std::size_t used = 0;
        value = std::stoul(text, &used, 16);
        // stoul stops at the first character that is no hex digit, so the whole word must have
        // been used: "00g" is refused.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

[[nodiscard]] bool UsableInterface(const std::string& name, const std::set<std::string, std::less<>>& up) {
    // UpInterfaces() already leaves out loopback, but HasRoute() may be given a set that names it.
    return name != "lo" && up.contains(name);
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT, after a header line.
[[nodiscard]] bool HasIpv4Route(std::string_view table, const std::set<std::string, std::less<>>& up) {
    std::istringstream in{std::string(table)};
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::vector<std::string> words = Words(line);
        unsigned long flags = 0;
        // Flags are the fourth column. "0003" has the up bit and not the reject bit, so it counts;
        // "0201" has both and does not.
        if (words.size() < 4 || !ParseHex(words[3], flags)) continue;
        if ((flags & kRouteUp) && !(flags & kRouteReject) && UsableInterface(words[0], up)) return true;
    }
    return false;
}

// dest plen src plen nexthop metric refcnt use flags device, no header.
[[nodiscard]] bool HasIpv6Route(std::string_view table, const std::set<std::string, std::less<>>& up) {
    std::istringstream in{std::string(table)};
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> words = Words(line);
        unsigned long flags = 0;
        // The destination is 32 hex digits without colons, which is why the prefixes below are
        // compared as text.
        if (words.size() < 10 || words[0].size() != 32 || !ParseHex(words[8], flags)) continue;
        const std::string& destination = words[0];
        const bool linkLocal = destination.starts_with("fe8");
        const bool multicast = destination.starts_with("ff");
        if (linkLocal || multicast || (flags & (kRouteReject | kRouteLocal)) || !(flags & kRouteUp)) continue;
        if (UsableInterface(words[9], up)) return true;
    }
    return false;
}

// A file that cannot be opened gives empty text, which then counts as a table without routes.
// Reading to the end suits /proc, whose files report no size.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool NetworkProbe::HasRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                            const std::set<std::string, std::less<>>& upInterfaces) {
    return HasIpv4Route(ipv4Routes, upInterfaces) || HasIpv6Route(ipv6Routes, upInterfaces);
}

std::set<std::string, std::less<>> NetworkProbe::UpInterfaces() {
    std::set<std::string, std::less<>> names;
    ifaddrs* list = nullptr;
    // On failure the set is empty, so no route can qualify and the answer is unreachable.
    if (getifaddrs(&list) != 0) return names;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // UP is the administrator's setting and RUNNING says the link is operational; a cable
        // pulled out typically clears only the second.
        if ((entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) {
            names.insert(entry->ifa_name);
        }
    }
    freeifaddrs(list);
    return names;
}

bool NetworkProbe::IsReachable() {
    return HasRoute(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"), UpInterfaces());
}

}  // namespace engine
