#pragma once

#include <fmt/format.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <functional>
#include <optional>
#include <utility>

#include "foundation/json/json_node.h"

/// Maps plain values to JSON and back:
///
///     struct Note { int line = 0; std::optional<std::string> name; };
///     BOOST_DESCRIBE_STRUCT(Note, (), (line, name))
///     auto notes = JsonMap::FromText<std::vector<Note>>(text);
///
/// It knows numbers, texts, described enums and structs, optionals, vectors and maps. Members are written in their
/// described order (a base's last), enums as numbers, enum keys as names, and an empty optional as null. Reading
/// ignores the case of member names and unknown members, leaves missing and null members as they are, and takes an
/// enum's number or name. Any other type brings its own `WriteJson(Node&, const T&)` and `ReadJson(const Node&, T&)`.
///
/// A reading that is given a `Skip` is lenient: an element of a list or an entry of a map that is not of its type, or
/// that nests more than 64 deep, at any depth, is left out and told to `Skip`, and the rest is read. The text as a
/// whole must still be a T, and nest no deeper than that outside the entries left out.
namespace Zelva::JsonMap {

/// Told of what a lenient reading leaves out: the entry as JSON (a map's as "key":value), and why.
using Skip = std::function<void(const std::string& entry, const std::string& why)>;

namespace detail {

template <class T>
concept Optional = boost::mp11::mp_similar<T, std::optional<int>>::value;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class Integer>
Integer Narrow(std::int64_t value) {
    if (!std::in_range<Integer>(value)) throw Error(fmt::format("{} is out of range", value));
    return static_cast<Integer>(value);
}

template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return boost::describe::enum_to_string(key, "");
    } else {
        return fmt::to_string(key);
    }
}

}  // namespace detail

/// Calls `visit(name, field)` for each described field of a struct, in order.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    using Record = std::remove_const_t<T>;
    boost::mp11::mp_for_each<describe_members<Record, mod_public>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
    boost::mp11::mp_for_each<describe_bases<Record, mod_public>>([&](auto base) {
        using Base = typename decltype(base)::type;
        ForEachField<std::conditional_t<std::is_const_v<T>, const Base, Base>>(record, visit);
    });
}

/// The text itself, the integer that it spells, or the enum member that it names or numbers.
template <class T>
T FromWord(const std::string& word) {
    if constexpr (std::is_enum_v<T>) {
        T value{};
        if (boost::describe::enum_from_string(word.c_str(), value)) return value;
        value = static_cast<T>(FromWord<std::underlying_type_t<T>>(word));
        if (!boost::describe::enum_to_string(value, nullptr)) throw Error(fmt::format("No member has number {}", word));
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::Narrow<T>(ParseInteger(word));
    } else {
        return word;
    }
}

template <class T>
void Write(Node& node, const T& value) {
    if constexpr (requires { WriteJson(node, value); }) {
        WriteJson(node, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        SetBool(node, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        SetInteger(node, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        SetNumber(node, value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        SetText(node, value);
    } else if constexpr (detail::Optional<T>) {
        if (value) Write(node, *value);
    } else if constexpr (detail::Map<T>) {
        SetEmptyObject(node);
        for (const auto& [key, mapped] : value) Write(AddMember(node, detail::KeyToText(key)), mapped);
    } else if constexpr (detail::List<T>) {
        SetEmptyArray(node);
        for (const auto& element : value) Write(AddElement(node), element);
    } else {
        SetEmptyObject(node);
        ForEachField(value, [&](const char* name, const auto& field) { Write(AddMember(node, name), field); });
    }
}

template <class T>
void Read(const Node& node, T& value, const Skip& skip = {}) {
    if constexpr (requires { ReadJson(node, value); }) {
        ReadJson(node, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = GetBool(node);
    } else if constexpr (std::is_integral_v<T>) {
        value = detail::Narrow<T>(GetInteger(node));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(GetNumber(node));
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        value = FromWord<T>(GetText(node));
    } else if constexpr (detail::Optional<T>) {
        value.reset();
        if (!IsNull(node)) Read(node, value.emplace(typename T::value_type{}), skip);
    } else if constexpr (detail::Map<T>) {
        value.clear();
        ForEachMember(node, [&](const std::string& key, const Node& member) {
            if (!skip) return Read(member, value[FromWord<typename T::key_type>(key)]);
            try {
                typename T::mapped_type mapped{};
                Read(member, mapped, skip);
                value[FromWord<typename T::key_type>(key)] = std::move(mapped);
            } catch (const Error& error) {
                skip(fmt::format("\"{}\":{}", key, Dump(member)), error.what());
            }
        });
    } else if constexpr (detail::List<T>) {
        value.clear();
        ForEachElement(node, [&](const Node& element) {
            auto& entry = value.emplace_back();
            if (!skip) return Read(element, entry);
            try {
                Read(element, entry, skip);
            } catch (const Error& error) {
                value.pop_back();
                skip(Dump(element), error.what());
            }
        });
    } else {
        std::vector<const Node*> read;
        ForEachField(value, [&](const char* name, auto& field) {
            const Node* member = FindMember(node, name);
            if (!member) return;
            read.push_back(member);
            if (!IsNull(*member)) Read(*member, field, skip);
        });
        if (skip) RefuseUnreadCuts(node, read);
    }
}

template <class T>
std::string ToText(const T& value, bool pretty = false) {
    return Print([&](Node& node) { Write(node, value); }, pretty);
}

/// Throws `Error` when the text is not a T.
template <class T>
T FromText(std::string_view text, const Skip& skip = {}) {
    T value{};
    Parse(text, [&](const Node& node) { Read(node, value, skip); }, static_cast<bool>(skip));
    return value;
}

/// Gives nothing when the text is not a T.
template <class T>
std::optional<T> TryFromText(std::string_view text, const Skip& skip = {}) {
    try {
        return FromText<T>(text, skip);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace Zelva::JsonMap
