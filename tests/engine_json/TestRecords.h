/*
 * Gives the JSON reader tests record types to fill. Each type's Fields() pairs a JSON member name
 * with a pointer to the C++ member, and ReadStrict works from that list. The member initializers
 * matter as much as the types, because they are the values a record keeps when the text lacks a
 * member.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace engine::json::testing {

// The 8-bit underlying type sets the readable range, so 128 is refused as a Quality.
enum class Quality : std::int8_t { Free = 0, Common = 1, Mythology = 6 };

struct SubTask {
    std::int64_t id = -1;
    std::optional<std::string> name;

    // The json:: prefix is needed: inside the struct a bare Fields would name this static function
    // instead of the library's.
    static constexpr auto Fields() { return json::Fields(Field("id", &SubTask::id), Field("name", &SubTask::name)); }
    // Lets tests compare whole lists and optionals of SubTask in one step.
    bool operator==(const SubTask&) const = default;
};

// One field of each kind the readers know.
struct TaskRecord {
    std::optional<std::string> name;
    std::int64_t id = -1;
    std::int32_t count = 0;
    std::uint8_t small = 0;
    std::uint64_t big = 0;
    bool done = false;
    float ratio = 0.5f;
    double amount = 0.0;
    // Not empty, so that a missing title ("untitled") can be told from a null one ("").
    std::string title = "untitled";
    Quality quality = Quality::Common;
    std::vector<std::int64_t> efficiency;
    std::vector<SubTask> subTasks;
    std::optional<SubTask> main;
    nlohmann::json extra;

    // A member added above must be listed here as well, or its JSON value is skipped like an
    // unknown name and the initializer stays.
    static constexpr auto Fields() {
        return json::Fields(Field("name", &TaskRecord::name), Field("id", &TaskRecord::id),
                            Field("count", &TaskRecord::count), Field("small", &TaskRecord::small),
                            Field("big", &TaskRecord::big), Field("done", &TaskRecord::done),
                            Field("ratio", &TaskRecord::ratio), Field("amount", &TaskRecord::amount),
                            Field("title", &TaskRecord::title), Field("quality", &TaskRecord::quality),
                            Field("efficiency", &TaskRecord::efficiency), Field("subTasks", &TaskRecord::subTasks),
                            Field("main", &TaskRecord::main), Field("extra", &TaskRecord::extra));
    }
    bool operator==(const TaskRecord&) const = default;
};

// The reply envelope: `data` is whatever the operation returns.
template <class Data>
struct Envelope {
    std::optional<std::string> code;
    // The braces value-initialize Data, so an integer starts at 0 instead of holding an undefined
    // value when the reply has no data.
    Data data{};
    std::optional<std::string> msg;
    bool success = false;

    static constexpr auto Fields() {
        return json::Fields(Field("code", &Envelope::code), Field("data", &Envelope::data),
                            Field("msg", &Envelope::msg), Field("success", &Envelope::success));
    }
};

}  // namespace engine::json::testing
