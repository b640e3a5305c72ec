/*
 * Rewrites the short notation of scenes and templates into a plain list of objects. ExpandList
 * repeats each entry for its `each`, and ExpandObject fills in parameters, expands the template
 * named by `use`, and lays the object's own members over the result. Overlay merges components and
 * children, and sends the children through ExpandList again, so the functions recurse into one
 * another with a shared depth count. Parsed files are kept per run, and expansion works on copies
 * of them.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"

namespace engine::Blueprint {
namespace {

// Depth grows by one for each template used and for each level of children. An object at depth 32
// still passes, and one at 33 throws, which ends a circle of templates.
constexpr int MAX_NESTING = 32;

/// A baked scene or template whose objects know their places.
struct Files {
    std::map<std::string, Json, std::less<>> parsed;
};

// Moves the member out, so the caller's later merges do not see it. A missing member and a written
// null both give null.
Json Take(Json& map, const char* key) {
    const auto member = map.find(key);
    if (member == map.end()) return nullptr;
    Json value = std::move(*member);
    map.erase(member);
    return value;
}

/// Turns the baker's line numbers into places that stay right when objects of several files are merged.
void MarkPlaces(Json& value, std::string_view file) {
    if (!value.is_structured()) return;
    for (Json& inner : value) MarkPlaces(inner, file);
    // A "$line" of 12 in the source "a.txt" becomes an "$at" of "a.txt:12". The "$line" itself is
    // removed.
    if (value.is_object() && value.contains("$line"))
        value["$at"] = fmt::format("{}:{}", file, Take(value, "$line").dump());
}

Json WithPlaces(Json value, std::string_view source) {
    // `source` has the form "file:line": for "a.txt:7" the marks use "a.txt", and an outer object
    // without a line of its own gets "a.txt:7".
    MarkPlaces(value, source.substr(0, source.rfind(':')));
    if (value.is_object() && !value.contains("$at")) value["$at"] = source;
    return value;
}

const Json& ReadBaked(std::string_view file) {
    auto& parsed = PerRun<Files>().parsed;
    if (const auto known = parsed.find(file); known != parsed.end()) return known->second;
    const auto bytes = Resources::ReadFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("there is no {}", file));
    Json baked = Json::parse(*bytes);
    // The right side is evaluated before the entry is made, so a file that fails to convert leaves
    // nothing in the cache. References handed out earlier stay valid when other files are added,
    // as std::map keeps its elements in place.
    return parsed[std::string(file)] = WithPlaces(std::move(baked.at("value")), baked.at("source").get<std::string>());
}

/// A text that is just "$name" becomes that value, whatever its type; elsewhere in a text, the value is spelt out.
Json SubstituteText(const std::string& text, const Json& values) {
    std::string result;
    // Each turn takes either one plain character or a "$" with the letters and digits behind it.
    // With i = 3, "egg-$i!" is taken as "egg-", "$i" and "!", and gives "egg-3!".
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto value = end > at + 1 ? values.find(text.substr(at + 1, end - at - 1)) : values.end();
        // An unknown name stays as written, dollar sign included, so that a later substitution can
        // still fill it: a template's parameters are applied before the `each` inside it is
        // repeated.
        if (value == values.end()) {
            result.append(text, at, end - at);
        } else if (end - at == text.size()) {
            return *value;
        } else {
            result += FieldValue(*value).Text();
        }
        at = end;
    }
    return result;
}

Json Substitute(const Json& value, const Json& values) {
    if (value.is_string()) return SubstituteText(value.get_ref<const std::string&>(), values);
    if (!value.is_structured()) return value;
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& item : value) list.push_back(Substitute(item, values));
        return list;
    }

    // An inner `each` has an $i and an $item of its own.
    Json shadowed;
    // Repeat takes its own `each` away before it substitutes, so one that is found here belongs to
    // an object further in. Its $i and $item must survive until that object is repeated.
    if (value.contains("each")) {
        shadowed = values;
        shadowed.erase("i");
        shadowed.erase("item");
    }
    Json map = Json::object();
    for (const auto& [key, member] : value.items()) {
        // Keys are filled in as well, so a component or a field may be named by a parameter. "$at"
        // is kept as it is, because it is a mark and not a reference to a value.
        const std::string name = key == "$at" ? key : FieldValue(SubstituteText(key, values)).Text();
        // The inner `each` itself is still filled in with the outer values, so a list may depend
        // on the outer $i or $item.
        map[name] = Substitute(member, shadowed.is_null() || key == "each" ? values : shadowed);
    }
    return map;
}

Vec2 VectorIn(const Json& value) {
    Vec2 vector;
    if (!value.is_null()) ReadField(FieldValue(value), vector);
    return vector;
}

/// One object for each item of `each`, laid out by `step`, in rows of `columns` if that is given.
std::vector<Json> Repeat(Json object) {
    Json items = Take(object, "each");
    if (items.is_null()) return {std::move(object)};
    const Json step = Take(object, "step");
    const Json columns = Take(object, "columns");

    std::vector<Json> copies;
    // A number n stands for the items 0 to n - 1. A list gives one copy for each entry, and an
    // empty one gives no copies.
    const int count = items.is_number() ? items.get<int>() : static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const Json item = items.is_number() ? Json(i) : items.at(i);
        // The members of a map item become values by their own names; any other item is reached as
        // $item. The index is set afterwards and so wins over a member called "i".
        Json values = item.is_object() ? item : Json{{"item", item}};
        values["i"] = i;
        Json& copy = copies.emplace_back(Substitute(object, values));
        if (step.is_null()) continue;
        // With 3 columns, item 4 lies in cell (1, 1): 4 % 3 and 4 / 3. Without columns both
        // coordinates are 4, so `step` gives a straight line.
        const Vec2 cell = columns.is_null() ? Vec2(i, i) : Vec2(i % columns.get<int>(), i / columns.get<int>());
        // The object's own position is where item 0 lies. It is read after the substitution, so it
        // may itself depend on $i.
        const Vec2 position = VectorIn(copy["position"]) + VectorIn(step) * cell;
        copy["position"] = {position.x, position.y};
    }
    return copies;
}

// Looks at the direct children first, and with `deep` then goes through each child's own tree in
// turn. The pointer leads into the child list and is good only until that list grows.
Json* FindNamed(Json& object, const Json& name, bool deep) {
    if (!object.contains("children")) return nullptr;
    for (Json& child : object["children"]) {
        if (child.value("name", Json()) == name) return &child;
    }
    if (!deep) return nullptr;
    for (Json& child : object["children"]) {
        if (Json* found = FindNamed(child, name, true)) return found;
    }
    return nullptr;
}

void OverlayComponents(Json& components, const Json& changes) {
    for (const auto& [name, fields] : changes.items()) {
        // False removes an inherited component. A map changes only the fields it names: {"a": 1,
        // "b": 2} overlaid with {"b": 3} gives {"a": 1, "b": 3}. A null adds a component that is
        // missing and leaves an existing one alone.
        if (fields == false) {
            if (components.is_object()) components.erase(name);
        } else if (fields.is_object() && components[name].is_object()) {
            components[name].update(fields);
        } else if (!fields.is_null() || !components.contains(name)) {
            components[name] = fields;
        }
    }
}

Json ExpandList(const Json& objects, int depth);
void Overlay(Json& object, Json changes, int depth);

/// A child that has the name of an inherited one changes it, or replaces it if it has a `use` of its own.
void OverlayChildren(Json& object, const Json& children, int depth) {
    // New children are gathered here and appended after the loop. The child list therefore does
    // not grow while `inherited` points into it, and a written child is matched with inherited
    // ones only, not with its new siblings.
    Json added = Json::array();
    for (const Json& written : children) {
        // Repeating comes before the name lookup, so "egg$i" is compared as "egg0", "egg1" and so
        // on, and each copy can change a different inherited child.
        for (Json& child : Repeat(written)) {
            Json* inherited = child.contains("name") ? FindNamed(object, child["name"], false) : nullptr;
            if (!inherited) {
                added.push_back(std::move(child));
            } else if (child.contains("use")) {
                *inherited = ExpandList(child, depth).at(0);
            } else {
                Overlay(*inherited, std::move(child), depth);
            }
        }
    }
    for (Json& child : ExpandList(added, depth)) object["children"].push_back(std::move(child));
}

void Overlay(Json& object, Json changes, int depth) {
    // These three need merging of their own. They are taken out first because `update` replaces
    // whole members, and would drop the inherited components and children.
    const Json components = Take(changes, "components");
    const Json children = Take(changes, "children");
    const Json deepChanges = Take(changes, "set");
    object.update(changes);
    OverlayComponents(object["components"], components);
    OverlayChildren(object, children, depth);
    // Deep changes come last, so they can also reach children that this same overlay has just
    // added.
    for (const auto& [path, change] : deepChanges.items()) {
        Json* target = &object;
        // Each piece is looked for at any depth below the one before: "body/eye" finds a "body"
        // below the object, then an "eye" somewhere below that. After a miss, `target` stays null
        // for the remaining pieces.
        for (const auto name : std::views::split(path, '/')) {
            if (target) target = FindNamed(*target, std::string(name.begin(), name.end()), true);
        }
        if (!target) throw std::runtime_error(fmt::format("set: there is no \"{}\"", path));
        Overlay(*target, change, depth);
    }
}

/// Fills in a template's `params`, with the given values in place of their defaults.
Json ApplyParameters(Json object, const Json& given) {
    Json values = Take(object, "params");
    // A name must be listed in `params` to be given, so a misspelt parameter throws instead of
    // being ignored.
    for (const auto& [name, value] : given.items()) {
        if (name == "$at") continue;
        if (!values.contains(name))
            throw std::runtime_error(fmt::format("with: the template has no parameter \"{}\"", name));
        values[name] = value;
    }
    if (values.is_null()) return object;
    values.erase("$at");
    // With the defaults {"n": 2, "label": "x$n"} and a given n of 5, the inner call turns the
    // label into "x5", and the outer one puts 5 and "x5" into the object.
    return Substitute(object, Substitute(values, values));  // a default may be made of other parameters
}

Json ExpandObject(Json written, const Json& parameters, int depth) {
    if (depth > MAX_NESTING) throw std::runtime_error("a template uses itself");
    // Parameters go in before `use` and `with` are taken, so a template can pass its own
    // parameters on to another template, or choose that template by one.
    written = ApplyParameters(std::move(written), parameters);
    const Json use = Take(written, "use");
    const Json with = Take(written, "with");

    Json object = Json::object();
    if (!use.is_null()) {
        const std::string name = use.get<std::string>();
        object = ExpandObject(ReadBaked(fmt::format("templates/{}.json", name)), with, depth + 1);
        // Only a template without a name gets its file's last part, such as "egg" for
        // "Prefabs/Cat/egg". A name written at the place of use still replaces it in the overlay
        // below.
        if (!object.contains("name")) object["name"] = name.substr(name.rfind('/') + 1);
    }
    Overlay(object, std::move(written), depth + 1);
    return object;
}

Json ExpandList(const Json& objects, int depth) {
    Json expanded = Json::array();
    const auto expand = [&](const Json& written) {
        // Each entry has its own place and its own guard, so a problem is logged with the line of
        // the object that has it.
        const Log::Place place(written.is_object() ? written.value("$at", "") : "");
        Guarded([&] {
            if (!written.is_object()) FieldValue(written).Fail("is not an object");
            for (Json& object : Repeat(written)) expanded.push_back(ExpandObject(std::move(object), nullptr, depth));
        });
    };
    // A single object counts as a list of one, and null as an empty list.
    if (objects.is_array()) {
        std::ranges::for_each(objects, expand);
    } else if (!objects.is_null()) {
        expand(objects);
    }
    return expanded;
}

}  // namespace

Json Expand(const Json& objects, std::string_view source) { return ExpandList(WithPlaces(objects, source), 0); }

Json ExpandFile(std::string_view file) { return ExpandList(ReadBaked(file), 0); }

}  // namespace engine::Blueprint
