/*
 * Fills a component's unset handle fields by searching the tree below its owner. The header's Bind
 * templates first ask IsSet, then call FindFirst for a single handle or FindNumbered for a list,
 * and the Report methods turn a failed search into a log line. Both searches share
 * VisitDescendants, which walks depth first, so the owner itself is not a candidate.
 */
#include "engine/content/FieldWiring.h"

#include <charconv>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Pre-order below `object`; stops when visit returns true.
template <class Visit>
[[nodiscard]] bool VisitDescendants(const Object& object, Visit& visit) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        Object* child = object.child(i);
        // A destroyed child hides its whole subtree from the search.
        if (child->destroyed()) continue;
        if (visit(*child) || VisitDescendants(*child, visit)) return true;
    }
    return false;
}

// K of "NameK" (canonical decimal, no sign or leading zero), none for any other name.
[[nodiscard]] std::optional<size_t> NumberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // One index has one spelling: with prefix "Slot", "Slot0" gives 0 and "Slot12" gives 12, but
    // "Slot01" gives none.
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    size_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing characters, as in "Slot1x", and numbers too large for size_t are rejected.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string WithArticle(const std::string& type) {
    if (type.empty()) return {};
    const bool vowel = std::string_view("AEIOUaeiou").find(type[0]) != std::string_view::npos;
    return (vowel ? " with an " : " with a ") + type;
}

}  // namespace

bool FieldWiring::IsSet(std::string_view field) const {
    for (const std::shared_ptr<const FieldLayer>& layer : source_.layers) {
        // contains is also true for a null member, so an explicit null in one layer stops the
        // binding.
        if (layer->fields.is_object() && layer->fields.contains(field)) return true;
    }
    return false;
}

Object* FieldWiring::FindFirst(std::string_view name, Accepts accepts) const {
    Object* found = nullptr;
    auto visit = [&](Object& object) {
        if (object.name() != name || !accepts(object)) return false;
        found = &object;
        return true;
    };
    (void)VisitDescendants(owner_, visit);
    return found;
}

std::map<size_t, Object*> FieldWiring::FindNumbered(std::string_view name, Accepts accepts) const {
    std::map<size_t, Object*> found;
    auto visit = [&](Object& object) {
        const std::optional<size_t> index = NumberAfter(object.name(), name);
        // emplace keeps the entry already there, so a later duplicate of an index is ignored;
        // returning false keeps the walk going.
        if (index && accepts(object)) found.emplace(*index, &object);
        return false;
    };
    (void)VisitDescendants(owner_, visit);
    return found;
}

void FieldWiring::ReportMissing(std::string_view field, const std::string& looked, const std::string& target) const {
    Report(field, "no descendant \"" + looked + "\"" + WithArticle(target));
}

// With Slot0, Slot1 and Slot3 present, Bind passes missing 2 and next 3; the list still keeps the
// first two.
void FieldWiring::ReportGap(std::string_view field, size_t missing, size_t next, const std::string& target) const {
    const std::string name(field);
    Report(field, "no descendant \"" + name + std::to_string(missing) + "\"" + WithArticle(target) + " before \"" +
                      name + std::to_string(next) + "\"");
}

void FieldWiring::Report(std::string_view field, const std::string& what) const {
    const std::string file = source_.layers.empty() ? std::string("content") : source_.layers.front()->file;
    Log::Error(file + ": " + owner_.path() + ": field " + std::string(field) + " of " + source_.type->name + ": " +
               what);
}

}  // namespace engine
