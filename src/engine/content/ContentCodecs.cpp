#include "engine/content/ContentCodecs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/Resources.h"

namespace engine {

const nlohmann::json* ContentHook::Constant(std::string_view name) const {
    return resources_ ? resources_->Constant(name) : nullptr;
}

}  // namespace engine

namespace engine::content_codecs {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[nodiscard]] bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A JSON number as a finite float; false when it does not fit (the cast alone would be undefined).
[[nodiscard]] bool ToFloat(const nlohmann::json& item, float& out) {
    if (!item.is_number()) return false;
    const double value = item.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

Resources* ResourcesOf(json::ReadContext& ctx) {
    const ContentHook* hook = ctx.HookAs<ContentHook>();
    return hook ? hook->resources() : nullptr;
}

// Index of `object` among the same-named siblings before it, for "Name#K" paths.
size_t SameNameIndex(const Object& object) {
    const Object* parent = object.parent();
    if (!parent) return 0;
    size_t before = 0;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const Object* sibling = parent->child(i);
        if (sibling == &object) break;
        if (!sibling->destroyed() && sibling->name() == object.name()) ++before;
    }
    return before;
}

}  // namespace

bool ReadFloats(const nlohmann::json& in, float* out, int count, json::ReadContext& ctx) {
    if (in.is_null() && !ctx.Strict()) return true;
    auto wrongShape = [&] { return ctx.Fail("expected an array of " + std::to_string(count) + " numbers"); };
    if (!in.is_array() || in.size() != static_cast<size_t>(count) || count > 4) return wrongShape();
    float values[4] = {};
    for (int i = 0; i < count; ++i) {
        const nlohmann::json& item = in[static_cast<size_t>(i)];
        if (!item.is_number()) return wrongShape();
        if (!ToFloat(item, values[i])) return ctx.Fail("number out of range");
    }
    std::copy(values, values + count, out);
    return true;
}

void WriteFloats(const float* values, int count, json::Writer& out) {
    out.BeginArray();
    for (int i = 0; i < count; ++i) out.Number(values[i]);
    out.EndArray();
}

bool ReadColor(const nlohmann::json& in, Color& out, json::ReadContext& ctx) {
    if (in.is_null() && !ctx.Strict()) return true;
    if (in.is_string()) {
        if (ParseHexColor(in.get_ref<const std::string&>(), out)) return true;
        return ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < in.size(); ++i) {
            if (!ToFloat(in[i], channels[i])) return ctx.Fail("expected a colour [r, g, b, a]");
        }
        out = Color{channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    return ctx.Fail("expected a colour [r, g, b, a]");
}

namespace {

// A resource reference: a resource path, loaded through the content loader; null or "" is none.
template <class Ref, class Load>
[[nodiscard]] bool ReadResource(const nlohmann::json& in, Ref& out, json::ReadContext& ctx, const char* kind,
                                Load load) {
    if (in.is_null()) {
        out.reset();
        return true;
    }
    if (!in.is_string()) return ctx.Fail("expected a string");
    const std::string& path = in.get_ref<const std::string&>();
    if (path.empty()) {
        out.reset();
        return true;
    }
    Resources* resources = ResourcesOf(ctx);
    if (!resources) return ctx.Fail(std::string(kind) + "s load only through the content loader");
    Ref loaded = load(*resources, path);
    if (!loaded) return ctx.Fail("no " + std::string(kind) + " \"" + path + "\"");
    out = std::move(loaded);
    return true;
}

}  // namespace

bool ReadPicture(const nlohmann::json& in, PictureRef& out, json::ReadContext& ctx) {
    return ReadResource(in, out, ctx, "picture",
                        [](Resources& r, const std::string& path) { return r.LoadPicture(path); });
}

bool ReadSound(const nlohmann::json& in, SoundRef& out, json::ReadContext& ctx) {
    return ReadResource(in, out, ctx, "sound", [](Resources& r, const std::string& path) { return r.LoadSound(path); });
}

bool ReadPrefab(const nlohmann::json& in, std::shared_ptr<const TreeTemplate>& out, json::ReadContext& ctx) {
    return ReadResource(in, out, ctx, "prefab",
                        [](Resources& r, const std::string& path) { return r.LoadPrefab(path); });
}

void WritePrefab(const std::shared_ptr<const TreeTemplate>& value, json::Writer& out) {
    if (value && !value->path.empty()) {
        out.String(value->path);
    } else {
        out.Null();
    }
}

Object* ResolveObject(const nlohmann::json& in, json::ReadContext& ctx, bool& empty) {
    empty = false;
    if (in.is_null()) {
        empty = true;
        return nullptr;
    }
    if (!in.is_string()) {
        (void)ctx.Fail("expected a string");
        return nullptr;
    }
    const ContentHook* hook = ctx.HookAs<ContentHook>();
    if (!hook || !hook->root()) {
        (void)ctx.Fail("object references resolve only in a content tree");
        return nullptr;
    }
    const std::string& path = in.get_ref<const std::string&>();
    Object* root = const_cast<Object*>(hook->root());
    if (path.empty() || path == ".") return root;
    Object* found = root->Find(path);
    if (!found) (void)ctx.Fail("no object \"" + path + "\" in the tree");
    return found;
}

std::optional<std::string> RelativePath(const Object& target, const json::Writer& out) {
    const ContentHook* hook = out.HookAs<ContentHook>();
    const Object* root = hook ? hook->root() : nullptr;
    if (!root) return std::nullopt;
    std::vector<const Object*> chain;
    for (const Object* o = &target; o != root; o = o->parent()) {
        if (!o) return std::nullopt;
        chain.push_back(o);
    }
    if (chain.empty()) return std::string(".");
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
        const size_t index = SameNameIndex(**it);
        if (index > 0) {
            path += '#';
            path += std::to_string(index);
        }
    }
    return path;
}

void WriteObjectPath(const Object* target, json::Writer& out) {
    std::optional<std::string> path = target ? RelativePath(*target, out) : std::nullopt;
    if (path) {
        out.String(*path);
    } else {
        out.Null();
    }
}

}  // namespace engine::content_codecs
