#pragma once
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine::json {

// One serialized field: its JSON member name and the data member it maps to. The field's default is
// the member's construction default. `Owner` may be a base class of the record that lists the field.
template <class Owner, class Member>
struct Field {
    constexpr Field(std::string_view fieldName, Member Owner::*fieldMember) : name(fieldName), member(fieldMember) {}

    // Marks an object reference that content may leave without a target: the content loader binds it
    // to a descendant of its name when there is one and stays silent when not. The codecs ignore it.
    constexpr Field Optional() const {
        Field marked = *this;
        marked.optional = true;
        return marked;
    }

    using MemberType = Member;

    std::string_view name;
    Member Owner::*member;
    bool optional = false;
};

// The fields of a record in declaration order (the order they are written in).
template <class... F>
struct FieldList {
    std::tuple<F...> items;
};

namespace detail {

template <class Owner, class Member>
constexpr std::tuple<Field<Owner, Member>> AsTuple(const Field<Owner, Member>& field) {
    return std::tuple<Field<Owner, Member>>(field);
}

template <class... F>
constexpr std::tuple<F...> AsTuple(const FieldList<F...>& list) {
    return list.items;
}

template <class... F>
constexpr FieldList<F...> ListOf(std::tuple<F...> items) {
    return FieldList<F...>{items};
}

template <class T>
struct IsFieldList : std::false_type {};
template <class... F>
struct IsFieldList<FieldList<F...>> : std::true_type {};

}  // namespace detail

// Builds a record's field list from fields and whole lists (a base class's Fields() first, so a
// derived record keeps its base's members):
//   static constexpr auto Fields() { return json::Fields(Base::Fields(), json::Field("speed", &Me::speed)); }
template <class... A>
constexpr auto Fields(const A&... parts) {
    return detail::ListOf(std::tuple_cat(detail::AsTuple(parts)...));
}

// A record: any class with a static Fields() returning a FieldList.
template <class T>
concept HasFields = requires {
    {T::Fields()};
}
&&detail::IsFieldList<std::remove_cvref_t<decltype(T::Fields())>>::value;

}  // namespace engine::json
