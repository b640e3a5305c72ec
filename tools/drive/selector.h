#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace drive {

/// Picks active scene objects. A plain text is a name ("Close") or the end of a path ("Shop/Panel/Close"), in which
/// `*` stands for any run of characters ("cat_*", "Shop/*/Close").
class Selector {
public:
    using Place = std::source_location;
    using Test = std::function<bool(const engine::SceneObject&)>;

    Selector(const char* path = "", Place place = Place::current()) : Selector(std::string(path), place) {}
    Selector(std::string path, Place place = Place::current());
    Selector(engine::Ref<engine::SceneObject> object, Place place = Place::current());

    // Each of these gives a narrower selector.

    /// It has a component of this class, or of a class derived from it.
    Selector With(std::string component) const;
    /// Its text contains this.
    Selector Saying(std::string text) const;
    /// It lies somewhere below an object of this name or path.
    Selector Under(std::string ancestor) const;
    Selector Where(std::string description, Test test) const;
    /// Only this one of the matches, counted from 0 in hierarchy order.
    Selector Nth(int index) const;

    /// In hierarchy order.
    std::vector<engine::Ref<engine::SceneObject>> Matches() const;
    const std::string& Description() const { return _description; }
    /// The line of the journey that wrote it.
    const Place& WrittenAt() const { return _place; }

private:
    std::vector<Test> _tests;
    std::optional<int> _index;
    std::string _description;
    Place _place;
};

/// Any object with such a component.
inline Selector With(std::string component, Selector::Place place = Selector::Place::current()) {
    return Selector("", place).With(std::move(component));
}

/// Any object whose text contains this.
inline Selector Saying(std::string text, Selector::Place place = Selector::Place::current()) {
    return Selector("", place).Saying(std::move(text));
}

}  // namespace drive
