/*
 * Reads and writes service settings as text pairs in the meta table, turning the numeric ones into
 * integers on reading. It also supplies the machine clock, to which the stored offset is not
 * applied here.
 */
#include "ServiceMeta.h"

#include <charconv>
#include <chrono>

namespace devserver {

namespace {

// Takes the leading number and ignores what follows: "12abc" gives 12. Empty text, a leading space
// or plus sign, or a number too large gives the fallback.
std::int64_t toInteger(const std::string& text, std::int64_t fallback) {
    std::int64_t value = fallback;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

}  // namespace

std::int64_t realNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ServiceState ServiceMeta::read() {
    std::lock_guard lock(db_.mutex());
    // Settings without a row keep the struct's defaults, so status stays empty and version is 1.
    // Unknown keys are skipped.
    ServiceState state;
    auto stmt = db_.prepare("SELECT key, value FROM meta");
    while (stmt.step()) {
        const std::string key = stmt.text(0);
        const std::string value = stmt.text(1);
        if (key == "status") {
            state.status = value;
        } else if (key == "version") {
            state.version = toInteger(value, 1);
        } else if (key == "forceUpdateMinVersion") {
            state.forceUpdateMinVersion = toInteger(value, 0);
        } else if (key == "clockOffsetMs") {
            state.clockOffsetMs = toInteger(value, 0);
        }
    }
    return state;
}

std::optional<std::string> ServiceMeta::get(const std::string& key) {
    std::lock_guard lock(db_.mutex());
    auto stmt = db_.prepare("SELECT value FROM meta WHERE key = ?");
    stmt.bind(1, key);
    if (!stmt.step()) {
        return std::nullopt;
    }
    return stmt.text(0);
}

bool ServiceMeta::set(const std::string& key, const std::string& value) {
    std::lock_guard lock(db_.mutex());
    // Inserts or overwrites in one statement; the conflict clause needs key to be unique in the
    // table.
    auto stmt =
        db_.prepare("INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    return stmt.bind(1, key).bind(2, value).run();
}

}  // namespace devserver
