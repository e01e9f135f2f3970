/*
 * Looks up an object by path, starting from a list of siblings the caller supplies. The path is
 * cut into segments, then FindFrom picks a match in one level and Rest either returns it, when no
 * segments remain, or calls FindFrom on its children for the next one. The two recurse into each
 * other, and a null result lets a search through "**" go on to other branches.
 */
#include "engine/core/ObjectPath.h"

#include <charconv>
#include <string>

#include "engine/core/Object.h"

namespace engine {

namespace {

struct Segment {
    std::string_view name;
    size_t index = 0;
    bool anyDepth = false;
};

std::vector<Segment> Split(std::string_view path) {
    std::vector<Segment> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        if (!part.empty()) {
            Segment s;
            if (part == "**") {
                s.anyDepth = true;
            } else {
                s.name = part;
                const size_t hash = part.rfind('#');
                if (hash != std::string_view::npos) {
                    size_t k = 0;
                    auto tail = part.substr(hash + 1);
                    auto [ptr, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), k);
                    // The suffix is an index only when all of it parses as a number: "Row#2"
                    // becomes Row with index 2, while "Row#x" and "Row#" stay whole names. As the
                    // last # is the one split off, an object really named "Row#2" is reached with
                    // "Row#2#0".
                    if (ec == std::errc() && ptr == tail.data() + tail.size() && !tail.empty()) {
                        s.name = part.substr(0, hash);
                        s.index = k;
                    }
                }
            }
            out.push_back(s);
        }
        start = slash + 1;
    }
    return out;
}

std::vector<Object*> Children(const Object& o) {
    std::vector<Object*> out;
    out.reserve(o.childCount());
    for (size_t i = 0; i < o.childCount(); ++i) out.push_back(o.child(i));
    return out;
}

// Whether level[j] is the one named by segment s (the s.index-th of its name in this level).
[[nodiscard]] bool Matches(const std::vector<Object*>& level, size_t j, const Segment& s) {
    if (level[j]->destroyed() || level[j]->name() != s.name) return false;
    // Destroyed siblings are not counted, so once the first of three Items is destroyed, Item#0
    // finds the former Item#1.
    size_t before = 0;
    for (size_t i = 0; i < j; ++i) {
        if (!level[i]->destroyed() && level[i]->name() == s.name) ++before;
    }
    return before == s.index;
}

Object* FindFrom(const std::vector<Object*>& level, const std::vector<Segment>& segs, size_t i);

Object* Rest(Object* node, const std::vector<Segment>& segs, size_t next) {
    if (next == segs.size()) return node;
    return FindFrom(Children(*node), segs, next);
}

Object* FindFrom(const std::vector<Object*>& level, const std::vector<Segment>& segs, size_t i) {
    if (i >= segs.size()) return nullptr;
    const Segment& s = segs[i];
    if (!s.anyDepth) {
        for (size_t j = 0; j < level.size(); ++j) {
            // At most one object in a level can match, so a failure further down needs no second
            // try here.
            if (Matches(level, j, s)) return Rest(level[j], segs, i + 1);
        }
        return nullptr;
    }
    // A trailing "**" names no object to find.
    if (i + 1 == segs.size()) return nullptr;
    const Segment& target = segs[i + 1];
    for (size_t j = 0; j < level.size(); ++j) {
        if (level[j]->destroyed()) continue;
        if (Matches(level, j, target)) {
            if (Object* r = Rest(level[j], segs, i + 2)) return r;
        }
        // The same i keeps "**" in force one level down, also below a match whose remaining path
        // failed.
        if (Object* r = FindFrom(Children(*level[j]), segs, i)) return r;
    }
    return nullptr;
}

}  // namespace

Object* ObjectPath::Find(const std::vector<Object*>& level, std::string_view path) {
    const std::vector<Segment> segs = Split(path);
    if (segs.empty()) return nullptr;
    return FindFrom(level, segs, 0);
}

}  // namespace engine
