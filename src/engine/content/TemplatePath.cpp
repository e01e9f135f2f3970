/*
 * Resolves a textual object path to the child indices that lead to the node. Find splits the path
 * into segments, and FindFrom walks the template with them, pushing an index on the way down and
 * popping it when a branch fails. At follows such indices back to the node.
 */
#include "engine/content/TemplatePath.h"

#include <charconv>

namespace engine {

namespace {

// One step of a path: the index-th child called name, counted from zero, or any depth for "**".
struct Segment {
    std::string_view name;
    size_t index = 0;
    bool anyDepth = false;
};

// "Row#2" means the third child named "Row", and plain "Row" the first.
Segment ParseSegment(std::string_view part) {
    Segment s;
    if (part == "**") {
        s.anyDepth = true;
        return s;
    }
    s.name = part;
    const size_t hash = part.rfind('#');
    if (hash == std::string_view::npos) return s;
    const std::string_view tail = part.substr(hash + 1);
    size_t k = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), k);
    // The suffix counts only if it is a number to its last character. "Row#", "Row#2b" or a number
    // too large for size_t leaves the whole text as the name.
    if (!tail.empty() && ec == std::errc() && end == tail.data() + tail.size()) {
        s.name = part.substr(0, hash);
        s.index = k;
    }
    return s;
}

std::vector<Segment> Split(std::string_view path) {
    std::vector<Segment> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // Empty pieces are dropped, so "Icon//Glow" reads as "Icon/Glow", and "/" gives no
        // segments at all, which Find reports as not found.
        if (slash > start) out.push_back(ParseSegment(path.substr(start, slash - start)));
        start = slash + 1;
    }
    return out;
}

// Whether children[j] is the s.index-th child named s.name.
[[nodiscard]] bool Matches(const std::vector<ObjectTemplate>& children, size_t j, const Segment& s) {
    if (children[j].name != s.name) return false;
    size_t before = 0;
    for (size_t i = 0; i < j; ++i) {
        if (children[i].name == s.name) ++before;
    }
    // Compares with the number of same-named siblings before j. Among Row, Icon, Row the last has
    // one before it and is "Row#1".
    return before == s.index;
}

// Matches segs from position i on below node. On success out holds the full index path; on failure
// it is as it was on entry, which the backtracking relies on.
[[nodiscard]] bool FindFrom(const ObjectTemplate& node, const std::vector<Segment>& segs, size_t i,
                            std::vector<size_t>& out) {
    if (i == segs.size()) return true;
    const Segment& s = segs[i];
    if (!s.anyDepth) {
        for (size_t j = 0; j < node.children.size(); ++j) {
            if (!Matches(node.children, j, s)) continue;
            out.push_back(j);
            if (FindFrom(node.children[j], segs, i + 1, out)) return true;
            out.pop_back();
            // At most one child has this name and index, so the other siblings need no try.
            return false;
        }
        return false;
    }
    // "**": the next segment at any depth, the first match in tree order.
    if (i + 1 == segs.size()) return false;
    for (size_t j = 0; j < node.children.size(); ++j) {
        out.push_back(j);
        if (Matches(node.children, j, segs[i + 1]) && FindFrom(node.children[j], segs, i + 2, out)) return true;
        // Keeps "**" active one level further down. Trying the child itself first and then its
        // subtree, before the next sibling, gives the tree order.
        if (FindFrom(node.children[j], segs, i, out)) return true;
        out.pop_back();
    }
    return false;
}

}  // namespace

std::optional<std::vector<size_t>> TemplatePath::Find(const ObjectTemplate& root, std::string_view path) {
    if (path.empty() || path == ".") return std::vector<size_t>{};
    const std::vector<Segment> segs = Split(path);
    std::vector<size_t> out;
    if (segs.empty() || !FindFrom(root, segs, 0, out)) return std::nullopt;
    return out;
}

// No bounds are checked: the indices must come from Find on this tree, with no child removed or
// reordered since.
ObjectTemplate& TemplatePath::At(ObjectTemplate& root, const std::vector<size_t>& indices) {
    ObjectTemplate* node = &root;
    for (size_t index : indices) node = &node->children[index];
    return *node;
}

}  // namespace engine
