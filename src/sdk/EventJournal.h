#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Where the SDK stand-ins put their events: kept in memory for tests and scripts, and appended as
// one JSON line each to analytics.jsonl in the data folder once a folder is set.
class EventJournal {
public:
    struct Event {
        std::string sdk;  // "product" or "attribution"
        std::string line;  // the one-line form, "custom NFT:Login"
    };

    static EventJournal& Shared();

    void Record(std::string_view sdk, std::string line);
    // Opens (appends to) DIR/analytics.jsonl; an empty folder stops writing the file.
    bool SetDataDir(const std::filesystem::path& dataDir);

    const std::vector<Event>& Events() const { return _events; }
    // Some event so far, in its one-line form, contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear() { _events.clear(); }

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    std::vector<Event> _events;
    std::ofstream _file;
};
