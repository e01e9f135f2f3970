#pragma once
// Faults injected per path (or "*" for every path) for the next N requests or until cleared.
#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

enum class FaultKind { Http500, NonJson, Empty, WrongType, Delay, Drop };

struct Fault {
    std::string path;
    FaultKind kind = FaultKind::Http500;
    std::int64_t remaining = -1;  // -1: until cleared
    std::int64_t delayMs = 0;
};

std::optional<FaultKind> parseFaultKind(const std::string& name);
std::string faultKindName(FaultKind kind);

class FaultTable {
public:
    explicit FaultTable(Database& db) : db_(db) {}

    bool set(const Fault& fault);
    // Clears one path's fault, or every fault when path is empty.
    bool clear(const std::string& path);
    std::vector<Fault> list();
    // The fault for this request, counting it down; a path's own fault wins over "*".
    std::optional<Fault> take(const std::string& path);

private:
    Database& db_;
};

}  // namespace devserver
