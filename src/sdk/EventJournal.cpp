/*
 * Keeps every recorded event in memory, where Contains searches, and mirrors it to a file while
 * one is open. SetDataDir does not write out events recorded earlier.
 */
#include "sdk/EventJournal.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OwnerOnlyFiles.h"

EventJournal& EventJournal::Shared() {
    static EventJournal journal;
    return journal;
}

void EventJournal::Record(std::string_view sdk, std::string line) {
    if (_file.is_open()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        nlohmann::ordered_json entry;
        entry["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        entry["sdk"] = sdk;
        entry["event"] = line;
        // Indent -1 keeps the entry on one line, and the replace handler substitutes invalid UTF-8
        // where the default would throw.
        _file << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        _file.flush();
    }
    _events.push_back({std::string(sdk), std::move(line)});
}

bool EventJournal::SetDataDir(const std::filesystem::path& dataDir) {
    // An open stream cannot open a second file, so the old one is closed first; if opening fails,
    // recording continues in memory only.
    if (_file.is_open()) _file.close();
    if (dataDir.empty()) return true;
    _file.open(dataDir / kFileName, std::ios::app);
    if (!_file.is_open()) {
        engine::Log::Warning("analytics: cannot write " + (dataDir / kFileName).string());
        return false;
    }
    engine::MakeOwnerOnlyFile(dataDir / kFileName);
    return true;
}

bool EventJournal::Contains(std::string_view fragment) const {
    for (const Event& event : _events) {
        if (event.line.find(fragment) != std::string::npos) return true;
    }
    return false;
}
