#pragma once

#include <fmt/format.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An enum whose member names are known, through BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or
/// BOOST_DESCRIBE_NESTED_ENUM. It can be a field, and fmt prints it by name.
template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string ToString(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

/// All members, in the order of their description.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { values.push_back(member.value); });
    return values;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    E value{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), value)) return value;
    return std::nullopt;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<std::string_view>::format(engine::ToString(value), context);
    }
};
