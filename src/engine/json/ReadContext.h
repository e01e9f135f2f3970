#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/CodecHook.h"
#include "engine/json/Error.h"

namespace engine::json {

enum class ReadMode {
    Strict,  // server replies: the first mismatch makes the whole read fail
    Lenient,  // content and settings: null keeps a value, integral floats fit integers, reading goes on
};

// What every codec gets while reading: the mode, the member path for messages, the first error and
// the caller's hook.
class ReadContext {
public:
    explicit ReadContext(ReadMode mode, CodecHook* hook = nullptr) : mode_(mode), hook_(hook) {}

    [[nodiscard]] bool Strict() const { return mode_ == ReadMode::Strict; }
    ReadMode Mode() const { return mode_; }
    CodecHook* Hook() const { return hook_; }
    template <class H>
    H* HookAs() const {
        return dynamic_cast<H*>(hook_);
    }

    // Records the message at the current path unless an error was recorded before; returns false so
    // that codecs can write `return ctx.Fail("...")`.
    [[nodiscard]] bool Fail(std::string_view message);
    [[nodiscard]] bool Failed() const { return failed_; }
    const Error& FirstError() const { return error_; }

    // A path that comes before every member, such as "components[2]" for the content loader.
    void SetPathPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    std::string Path() const;

    // Names must outlive the scope (field names are literals).
    void EnterMember(std::string_view name) { path_.push_back({name, 0, false}); }
    void EnterIndex(std::size_t index) { path_.push_back({{}, index, true}); }
    void Leave() { path_.pop_back(); }

    class MemberScope {
    public:
        MemberScope(ReadContext& ctx, std::string_view name) : ctx_(ctx) { ctx_.EnterMember(name); }
        ~MemberScope() { ctx_.Leave(); }
        MemberScope(const MemberScope&) = delete;
        MemberScope& operator=(const MemberScope&) = delete;

    private:
        ReadContext& ctx_;
    };

    class IndexScope {
    public:
        IndexScope(ReadContext& ctx, std::size_t index) : ctx_(ctx) { ctx_.EnterIndex(index); }
        ~IndexScope() { ctx_.Leave(); }
        IndexScope(const IndexScope&) = delete;
        IndexScope& operator=(const IndexScope&) = delete;

    private:
        ReadContext& ctx_;
    };

private:
    struct Segment {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };

    ReadMode mode_;
    CodecHook* hook_;
    std::string prefix_;
    std::vector<Segment> path_;
    bool failed_ = false;
    Error error_;
};

}  // namespace engine::json
