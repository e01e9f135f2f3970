#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/CodecHook.h"

namespace engine::json {

// Compact JSON text: no white space, members in the order they are written, UTF-8 kept as is
// (only quotes, backslashes and control characters are escaped; invalid bytes become U+FFFD so the
// text always parses again).
class Writer {
public:
    explicit Writer(std::string& out, CodecHook* hook = nullptr) : out_(out), hook_(hook) {}

    CodecHook* Hook() const { return hook_; }
    template <class H>
    H* HookAs() const {
        return dynamic_cast<H*>(hook_);
    }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Shortest text that reads back to the same value; NaN and infinities have no JSON form: null.
    void Number(float value);
    void Number(double value);
    void String(std::string_view text);
    // Appends an already formed JSON value.
    void Raw(std::string_view json);

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

private:
    void BeforeValue();

    std::string& out_;
    CodecHook* hook_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

// Appends `text` as a JSON string literal with quotes.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace engine::json
