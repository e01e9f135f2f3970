#pragma once
// A prepared SQLite statement: values are bound, never spliced into SQL text.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class Statement {
public:
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    ~Statement();

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const std::vector<unsigned char>& blob);
    Statement& bindNull(int index);
    Statement& bind(int index, const std::optional<std::string>& value);

    // Steps once; true while a row is available.
    bool step();
    // Runs to completion (for writes); false on an error.
    bool run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::optional<std::string> optionalText(int column) const;
    std::vector<unsigned char> blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* stmt_;
};

}  // namespace devserver
