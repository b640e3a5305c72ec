/*
 * Reads JSON values into component fields, and finds the objects that fields refer to by path.
 * Fields::Read matches the members of a map with the described fields by name and calls each
 * field's reader, which takes its value through the checks of FieldValue. A wrong value throws
 * from Fail, and Read catches that for each field, so the other fields are still read. References
 * go through Resolve, which searches around the holding object first and then among the templates.
 */
#include "engine/scene/fields.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using Objects = std::vector<SceneObject*>;

bool Matches(const SceneObject& object, std::string_view pattern) {
    // "egg*" matches "egg" as well as "egg12"; without the star, the name must be equal.
    if (!pattern.ends_with('*')) return object.Name() == pattern;
    return object.Name().starts_with(pattern.substr(0, pattern.size() - 1));
}

/// The matching descendants at the smallest depth that has any.
Objects NearestBelow(SceneObject& top, std::string_view pattern) {
    // Goes down one level at a time and finishes a level before it returns, so all matches of
    // equal depth are found together. The top object itself is not tested.
    for (Objects level{&top}; !level.empty();) {
        Objects children;
        Objects found;
        for (const SceneObject* object : level) {
            for (const auto& child : object->ChildList())
                (Matches(*child, pattern) ? found : children).push_back(child.get());
        }
        if (!found.empty()) return found;
        level = std::move(children);
    }
    return {};
}

/// Looks below the object, then below its parent, and so on outwards.
Objects Nearest(SceneObject& from, std::string_view pattern) {
    // Each wider scope is tried only when the closer ones have no match, so a nearby object hides
    // a distant one of the same name.
    for (SceneObject* scope = &from; scope; scope = scope->Parent().Get()) {
        if (Objects found = NearestBelow(*scope, pattern); !found.empty()) return found;
    }
    return {};
}

Objects FollowPath(SceneObject& from, std::string_view path) {
    Objects reached{&from};
    bool first = true;
    for (const auto piece : std::views::split(path, '/')) {
        const std::string_view name(piece.begin(), piece.end());
        Objects next;
        for (SceneObject* object : reached) {
            Objects found;
            if (name == ".") {
                found = {object};
            } else if (name == "..") {
                if (object->Parent()) found = {object->Parent().Get()};
            } else {
                // Only the first piece may search outwards. In "../door", "door" is looked for
                // below the parent alone, and "./door" keeps the search below the object itself.
                found = first ? Nearest(*object, name) : NearestBelow(*object, name);
                // A plain name gives one object for each object reached so far, while a star keeps
                // all of the matches.
                if (!name.ends_with('*') && !found.empty()) found.resize(1);
            }
            next.insert(next.end(), found.begin(), found.end());
        }
        reached = std::move(next);
        first = false;
    }
    return reached;
}

Entity* PartOf(SceneObject& object, FieldValue::Filter filter) {
    // The object itself is offered to the filter before its components, and the first component
    // that passes is taken.
    if (filter(object)) return &object;
    for (const auto& component : object.ComponentList()) {
        if (filter(*component)) return component.get();
    }
    return nullptr;
}

std::vector<float> Numbers(const FieldValue& value, size_t fewest, size_t most, std::string_view form) {
    std::vector<float> numbers;
    ReadField(value, numbers);
    // The count is checked here, so callers can index up to `fewest` without a check of their own.
    if (numbers.size() < fewest || numbers.size() > most) value.Fail(fmt::format("is not {}", form));
    return numbers;
}

}  // namespace

bool FieldValue::IsNull() const { return _json->is_null(); }
bool FieldValue::IsNumber() const { return _json->is_number(); }
bool FieldValue::IsText() const { return _json->is_string(); }
bool FieldValue::IsList() const { return _json->is_array(); }
bool FieldValue::IsMap() const { return _json->is_object(); }

bool FieldValue::Bool() const {
    if (!_json->is_boolean()) Fail("is not true or false");
    return _json->get<bool>();
}

int64_t FieldValue::Integer() const {
    if (!_json->is_number_integer()) Fail("is not a whole number");
    return _json->get<int64_t>();
}

float FieldValue::Number() const {
    if (!IsNumber()) Fail("is not a number");
    return _json->get<float>();
}

std::string FieldValue::Text() const {
    // Null reads as an empty text, and numbers and truth values are spelt as in JSON: true gives
    // "true". Lists and maps fail.
    if (IsNull()) return {};
    if (_json->is_structured()) Fail("is not a text");
    return IsText() ? _json->get<std::string>() : _json->dump();
}

std::vector<FieldValue> FieldValue::List() const {
    if (IsNull()) return {};
    // A single value counts as a list of one, so a list with one entry can be written without
    // brackets.
    if (!IsList()) return {*this};
    std::vector<FieldValue> items;
    // The holder goes along, so paths inside lists start from the same object.
    for (const Json& item : *_json) items.emplace_back(item, _holder);
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("is not a map");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        // Marks such as "$at" are skipped here, or Read would report them as unknown fields.
        if (!member.key().starts_with('$')) members.emplace_back(member.key(), FieldValue(*member, _holder));
    }
    return members;
}

std::vector<Ref<Entity>> FieldValue::Resolve(Filter filter, const std::type_info& wanted) const {
    // A written null is a valid empty reference and gives one null target, not a failure.
    if (IsNull()) return {Ref<Entity>()};
    const std::string path = Text();
    // Without a holder there is no place to search from, and only a template can match. With one,
    // an object that is found wins over a template of the same name.
    Objects objects = _holder ? FollowPath(*_holder, path) : Objects();
    if (objects.empty() && Resources::HasTemplate(path)) objects = {&*Resources::Template(path)};
    if (objects.empty()) Fail("names no object and no template");

    std::vector<Ref<Entity>> targets;
    for (SceneObject* object : objects) {
        Entity* part = PartOf(*object, filter);
        // One object without the wanted part fails the whole value, even if a star matched others
        // that have it.
        if (!part) Fail(fmt::format("has no {}", TypeName(wanted)));
        targets.emplace_back(part);
    }
    return targets;
}

void FieldValue::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{} {}", _json->dump(), reason));
}

void Fields::Read(const FieldValue& map) const {
    for (const auto& [name, value] : map.Members()) {
        const auto field = std::ranges::find(_fields, name, &Field::name);
        if (field == _fields.end()) {
            Log::Error("unknown field \"{}\"; there are: {}", name,
                       fmt::join(_fields | std::views::transform(&Field::name), ", "));
            continue;
        }
        try {
            field->read(value, field->address);
        } catch (const std::exception& problem) {
            Log::Error("field \"{}\": {}", name, problem.what());
        }
    }
}

void Fields::CopyFrom(const Fields& original) const {
    // Fields are paired by position and not by name, so both lists must come from the same
    // Describe order. at() throws if the original has fewer fields.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].assign(_fields[i].address, original._fields.at(i).address);
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : _fields) field.remap(field.address, copies);
}

// These readers assign only after the value has passed its checks, so a failing one leaves the
// field as it was.
void ReadField(const FieldValue& value, bool& field) { field = value.Bool(); }

void ReadField(const FieldValue& value, std::string& field) { field = value.Text(); }

void ReadField(const FieldValue& value, Vec2& field) {
    const auto numbers = Numbers(value, 1, 2, "[x, y]");
    // With one number, front and back are the same element, so 2 gives (2, 2).
    field = {numbers.front(), numbers.back()};
}

void ReadField(const FieldValue& value, Color& field) {
    if (value.IsText()) {
        const auto color = Color::Parse(value.Text());
        if (!color) value.Fail("is not a colour");
        field = *color;
        return;
    }
    const auto numbers = Numbers(value, 3, 4, "a colour");
    // Three numbers leave the fourth component at 1.
    field = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
}

void ReadField(const FieldValue& value, Rect& field) {
    const auto numbers = Numbers(value, 4, 4, "[left, bottom, right, top]");
    field = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace engine
