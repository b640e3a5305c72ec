#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

using Json = nlohmann::ordered_json;

class SceneObject;

/// A value written in a scene, a template or a data asset. Reading it as what it is not throws.
class FieldValue {
public:
    /// `holder` is the object from which references are looked up.
    explicit FieldValue(const Json& json, SceneObject* holder = nullptr) : _json(&json), _holder(holder) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool Bool() const;
    int64_t Integer() const;
    float Number() const;
    /// A number is taken as its digits, and null as the empty text.
    std::string Text() const;
    /// A value that is not a list counts as a list of one, and null as an empty one.
    std::vector<FieldValue> List() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;

    using Filter = bool (*)(Entity&);
    /// What this reference names: the object, or its first component, that passes the filter. A name that ends in *
    /// gives one for each object whose name begins so.
    std::vector<Ref<Entity>> Resolve(Filter filter, const std::type_info& wanted) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const Json* _json;
    SceneObject* _holder;
};

/// Which part of a copy stands for which part of the original.
using CopyMap = std::unordered_map<Ref<Entity>, Ref<Entity>>;

/// The list of a component's settings, by name. One list serves loading, deep copy and checking:
///
///     void GiftBox::Describe(Fields& fields) { fields("lid", _lid)("wobble", _wobble); }
///
/// A field is a bool, a number, a text, a Vec2, a Color, a Rect, a named enum, a Ref, a struct with a Describe of its
/// own, or a vector, array, map or optional of those. Any other type T joins in by declaring, beside itself,
/// `void ReadField(const FieldValue&, T&)`.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& field);

    /// Sets the fields that a map names. A wrong or unknown one is logged, and the others are still read.
    void Read(const FieldValue& map) const;
    /// Takes the values from the same list of another instance.
    void CopyFrom(const Fields& original) const;
    /// Points references to the original's parts at the copy's.
    void Remap(const CopyMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(const FieldValue&, void*);
        void (*assign)(void*, const void*);
        void (*remap)(void*, const CopyMap&);
    };

    std::vector<Field> _fields;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <Described T>
Fields FieldsOf(T& value) {
    Fields fields;
    value.Describe(fields);
    return fields;
}

void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, std::string& field);
/// [x, y], or one number for both.
void ReadField(const FieldValue& value, Vec2& field);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadField(const FieldValue& value, Color& field);
/// [left, bottom, right, top].
void ReadField(const FieldValue& value, Rect& field);

template <std::integral T>
void ReadField(const FieldValue& value, T& field) {
    field = static_cast<T>(value.Integer());
}

template <std::floating_point T>
void ReadField(const FieldValue& value, T& field) {
    field = value.Number();
}

template <NamedEnum E>
void ReadField(const FieldValue& value, E& field) {
    const std::optional<E> member = value.IsNumber() ? static_cast<E>(value.Integer()) : ParseEnum<E>(value.Text());
    if (!member) value.Fail("is not a member of the enum");
    field = *member;
}

template <Described T>
void ReadField(const FieldValue& value, T& field) {
    FieldsOf(field).Read(value);
}

template <class T>
void ReadField(const FieldValue& value, std::vector<Ref<T>>& field) {
    field.clear();
    const auto isWanted = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
    for (const FieldValue& item : value.List()) {
        for (const Ref<Entity>& target : item.Resolve(isWanted, typeid(T))) field.push_back(target.As<T>());
    }
}

template <class T>
void ReadField(const FieldValue& value, Ref<T>& field) {
    std::vector<Ref<T>> targets;
    ReadField(value, targets);
    field = targets.empty() ? Ref<T>() : targets.front();
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& field) {
    field.reset();
    if (!value.IsNull()) ReadField(value, field.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& item : value.List()) {
        T element{};
        ReadField(item, element);
        field.push_back(std::move(element));
    }
}

template <class T, size_t N>
void ReadField(const FieldValue& value, std::array<T, N>& field) {
    std::vector<T> items;
    ReadField(value, items);
    if (items.size() != N) value.Fail(fmt::format("is not a list of {}", N));
    std::ranges::move(items, field.begin());
}

template <class T>
void ReadField(const FieldValue& value, std::map<std::string, T>& field) {
    field.clear();
    for (const auto& [key, item] : value.Members()) ReadField(item, field[key]);
}

namespace detail {

template <class T>
void RemapField(T& field, const CopyMap& copies) {
    if constexpr (Described<T>) {
        FieldsOf(field).Remap(copies);
    } else if constexpr (requires { field.template As<Entity>(); }) {
        const auto copy = copies.find(field);
        if (copy != copies.end()) field = copy->second.template As<std::remove_reference_t<decltype(*field)>>();
    } else if constexpr (requires { field.second; }) {
        RemapField(field.second, copies);
    } else if constexpr (requires { field.has_value(); }) {
        if (field) RemapField(*field, copies);
    } else if constexpr (requires { *field.begin() = *field.begin(); } || requires { field.begin()->second; }) {
        if constexpr (std::is_class_v<std::ranges::range_value_t<T>>) {
            for (auto& element : field) RemapField(element, copies);
        }
    }
}

}  // namespace detail

template <class T>
Fields& Fields::operator()(std::string_view name, T& field) {
    _fields.push_back(
        {name, &field, [](const FieldValue& value, void* address) { ReadField(value, *static_cast<T*>(address)); },
         [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
         [](void* address, const CopyMap& copies) { detail::RemapField(*static_cast<T*>(address), copies); }});
    return *this;
}

}  // namespace engine
