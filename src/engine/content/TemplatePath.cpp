#include "engine/content/TemplatePath.h"

#include "engine/core/ObjectPath.h"

namespace engine {

namespace {

// Whether children[j] is the s.index-th child named s.name.
[[nodiscard]] bool Matches(const std::vector<ObjectTemplate>& children, size_t j, const PathSegment& s) {
    if (children[j].name != s.name) return false;
    size_t before = 0;
    for (size_t i = 0; i < j; ++i) {
        if (children[i].name == s.name) ++before;
    }
    return before == s.index;
}

[[nodiscard]] bool FindFrom(const ObjectTemplate& node, const std::vector<PathSegment>& segs, size_t i,
                            std::vector<size_t>& out) {
    if (i == segs.size()) return true;
    const PathSegment& s = segs[i];
    if (!s.anyDepth) {
        for (size_t j = 0; j < node.children.size(); ++j) {
            if (!Matches(node.children, j, s)) continue;
            out.push_back(j);
            if (FindFrom(node.children[j], segs, i + 1, out)) return true;
            out.pop_back();
            return false;
        }
        return false;
    }
    // "**": the next segment at any depth, the first match in tree order.
    if (i + 1 == segs.size()) return false;
    for (size_t j = 0; j < node.children.size(); ++j) {
        out.push_back(j);
        if (Matches(node.children, j, segs[i + 1]) && FindFrom(node.children[j], segs, i + 2, out)) return true;
        if (FindFrom(node.children[j], segs, i, out)) return true;
        out.pop_back();
    }
    return false;
}

}  // namespace

std::optional<std::vector<size_t>> TemplatePath::Find(const ObjectTemplate& root, std::string_view path) {
    if (path.empty() || path == ".") return std::vector<size_t>{};
    const std::vector<PathSegment> segs = ObjectPath::Split(path);
    std::vector<size_t> out;
    if (segs.empty() || !FindFrom(root, segs, 0, out)) return std::nullopt;
    return out;
}

ObjectTemplate& TemplatePath::At(ObjectTemplate& root, const std::vector<size_t>& indices) {
    ObjectTemplate* node = &root;
    for (size_t index : indices) node = &node->children[index];
    return *node;
}

}  // namespace engine
