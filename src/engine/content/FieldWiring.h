#pragma once
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

struct ComponentTemplate;

// Binds the object references of one component built from content that its content leaves unset,
// to the descendants named after them: the first object in tree order below the component's object
// whose name is the field's JSON name (and that carries the component a Handle<T> wants). A list
// field takes Name0, Name1, ... up to the first missing index. A value in the content, even null,
// always wins. A required field that finds nothing, and a list with a gap, are one error line each.
class FieldWiring {
public:
    FieldWiring(Object& owner, const ComponentTemplate& source) : owner_(owner), source_(source) {}

    template <class T>
    void Bind(std::string_view field, bool optional, Handle<T>& out) {
        if (IsSet(field)) return;
        if (Object* found = FindFirst(field, &Carries<T>)) {
            out = HandleTo<T>(*found);
        } else if (!optional) {
            ReportMissing(field, std::string(field), TargetName<T>());
        }
    }

    template <class T, class A>
    void Bind(std::string_view field, bool optional, std::vector<Handle<T>, A>& out) {
        if (IsSet(field)) return;
        const std::map<size_t, Object*> numbered = FindNumbered(field, &Carries<T>);
        std::vector<Handle<T>, A> bound;
        for (auto it = numbered.begin(); it != numbered.end() && it->first == bound.size(); ++it) {
            bound.push_back(HandleTo<T>(*it->second));
        }
        if (!numbered.empty() && numbered.rbegin()->first >= bound.size()) {
            ReportGap(field, bound.size(), numbered.upper_bound(bound.size())->first, TargetName<T>());
        } else if (bound.empty() && !optional) {
            ReportMissing(field, std::string(field) + "0", TargetName<T>());
        }
        out = std::move(bound);
    }

private:
    using Accepts = bool (*)(const Object&);

    template <class T>
    [[nodiscard]] static bool Carries(const Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            (void)object;
            return true;
        } else {
            return object.GetComponent<T>() != nullptr;
        }
    }

    template <class T>
    static Handle<T> HandleTo(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object.handle();
        } else {
            return object.GetComponent<T>()->template handleAs<T>();
        }
    }

    // "a Button", empty for a plain object reference.
    template <class T>
    static std::string TargetName() {
        if constexpr (std::is_same_v<T, Object>) {
            return {};
        } else if constexpr (requires { T::StaticTypeName(); }) {
            return std::string(T::StaticTypeName());
        } else {
            return "component";
        }
    }

    [[nodiscard]] bool IsSet(std::string_view field) const;
    Object* FindFirst(std::string_view name, Accepts accepts) const;
    // The first accepted descendant in tree order for each index of "NameK".
    std::map<size_t, Object*> FindNumbered(std::string_view name, Accepts accepts) const;
    void ReportMissing(std::string_view field, const std::string& looked, const std::string& target) const;
    void ReportGap(std::string_view field, size_t missing, size_t next, const std::string& target) const;
    void Report(std::string_view field, const std::string& what) const;

    Object& owner_;
    const ComponentTemplate& source_;
};

}  // namespace engine
