#pragma once
// Service-wide settings kept in the state file: status, versions, the server clock's offset.
#include "Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

struct ServiceState {
    std::string status;  // "running" or "stop"
    std::int64_t version = 1;
    std::int64_t forceUpdateMinVersion = 0;
    std::int64_t clockOffsetMs = 0;
};

class ServiceMeta {
public:
    explicit ServiceMeta(Database& db) : db_(db) {}

    ServiceState read();
    std::optional<std::string> get(const std::string& key);
    bool set(const std::string& key, const std::string& value);

private:
    Database& db_;
};

// Milliseconds since 1970-01-01 UTC of the machine clock.
std::int64_t realNowMs();

}  // namespace devserver
