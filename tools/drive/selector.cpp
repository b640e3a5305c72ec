/*
 * Finds scene objects by tests that must all hold. The narrowing methods copy the selector and add
 * to the copy, so the original can be used again. Nothing is searched until Matches walks the
 * active objects, so one selector can be asked repeatedly while the scene changes.
 */
#include "drive/selector.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <typeindex>

#include "drive/inspector.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace drive {
namespace {

using namespace engine;

bool PathEndsWith(const SceneObject& object, const std::string& ending) {
    if (ending.find('*') != std::string::npos) {
        // With no flags, `*` in fnmatch also runs across slashes. Tested against the path, "cat_*"
        // would match "House/cat_1/Tail" too, so a pattern without a slash sees only the name.
        const std::string subject = ending.find('/') == std::string::npos ? object.Name() : object.Path();
        // The added slashes make the match start at a whole name: "cat_*" finds "cat_1" but not
        // "bobcat_1".
        return fnmatch(("*/" + ending).c_str(), ("/" + subject).c_str(), 0) == 0;
    }
    if (object.Name() == ending) return true;
    // The slashes keep "Panel/Close" from matching "Shop/BigPanel/Close". The test of the name
    // comes first and spares most objects the path.
    return ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + ending);
}

/// The compiler's own type records list the base classes, so components need not declare them again.
bool IsOrDerivesFrom(const std::type_info& type, const std::string& name) {
    if (ClassName(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, name);
    }
    // This record covers several bases or virtual ones. A type with neither kind of record has no
    // bases, which ends the recursion.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    // The array is declared with one element but holds `__base_count`; the plus turns it into a
    // pointer, so the span can cover them all.
    return std::ranges::any_of(std::span(+multiple->__base_info, multiple->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

// Visits a parent before its children, which gives the hierarchy order that Nth counts in. An
// inactive object hides everything below it, and the starting object itself is not visited.
void VisitActive(const SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActiveInHierarchy()) continue;
        visit(*child);
        VisitActive(*child, visit);
    }
}

}  // namespace

Selector::Selector(std::string path, Place place)
    : _description(path.empty() ? "an object" : fmt::format("\"{}\"", path)), _place(place) {
    if (!path.empty()) _tests.push_back([path](const SceneObject& object) { return PathEndsWith(object, path); });
}

Selector::Selector(Ref<SceneObject> object, Place place)
    : _tests{[object](const SceneObject& other) { return object == &other; }},
      _description(object ? fmt::format("\"{}\"", object->Path()) : "a destroyed object"),
      _place(place) {}

Selector Selector::Where(std::string description, Test test) const {
    Selector narrower = *this;
    narrower._tests.push_back(std::move(test));
    narrower._description += " " + description;
    return narrower;
}

Selector Selector::With(std::string component) const {
    // Waits ask in every frame, and naming a type is slow.
    auto verdicts = std::make_shared<std::unordered_map<std::type_index, bool>>();
    return Where("with " + component, [component, verdicts](const SceneObject& object) {
        return std::ranges::any_of(object.ComponentList(), [&](const auto& candidate) {
            const Component& instance = *candidate;
            const auto [verdict, isNew] = verdicts->try_emplace(typeid(instance));
            if (isNew) verdict->second = IsOrDerivesFrom(typeid(instance), component);
            return verdict->second;
        });
    });
}

Selector Selector::Saying(std::string text) const {
    return Where(fmt::format("saying \"{}\"", text), [text](const SceneObject& object) {
        const std::optional<std::string> said = TextOf(object);
        return said && said->find(text) != std::string::npos;
    });
}

Selector Selector::Under(std::string ancestor) const {
    return Where(fmt::format("under \"{}\"", ancestor), [ancestor](const SceneObject& object) {
        // Starts at the parent, so an object does not lie under itself.
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            if (PathEndsWith(*above, ancestor)) return true;
        }
        return false;
    });
}

// The index is kept apart from the tests and applied after them, so Nth(1).With("Button") means
// the second object with a Button. A later Nth replaces an earlier one.
Selector Selector::Nth(int index) const {
    Selector narrower = *this;
    narrower._index = index;
    narrower._description += fmt::format(" number {}", index);
    return narrower;
}

std::vector<Ref<SceneObject>> Selector::Matches() const {
    std::vector<Ref<SceneObject>> matches;
    VisitActive(Scenes::Top(), [&](SceneObject& object) {
        if (std::ranges::all_of(_tests, [&](const Test& test) { return test(object); })) matches.push_back(&object);
    });
    if (!_index) return matches;
    // An index outside the matches gives an empty result and no error, just as when nothing
    // matches.
    if (*_index < 0 || *_index >= std::ssize(matches)) return {};
    return {matches[*_index]};
}

}  // namespace drive
