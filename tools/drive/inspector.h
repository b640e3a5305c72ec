#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"

// How scene objects look to a player. Screen points here are pixels from the TOP left, as in a screenshot.
namespace drive {

/// An object as it was when it was looked at.
struct Sighting {
    engine::Ref<engine::SceneObject> object;
    std::string path;
    std::vector<std::string> components;
    engine::Vec2 world;
    engine::Vec2 screen;
    bool shown = false;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<std::string> skin;
    std::optional<std::string> animation;
    std::optional<std::string> skeleton;  ///< the name of its skeleton's data, which tells its looks apart
};

Sighting Inspect(engine::SceneObject& object);
/// One line for a person to read.
std::string Summary(const Sighting& sighting);

/// A class's name without its namespace and template arguments.
std::string ClassName(const std::type_info& type);
std::optional<std::string> TextOf(const engine::SceneObject& object);

/// The centre of its UI rectangle, else of its collider, else its position.
engine::Vec2 ScreenPointOf(const engine::SceneObject& object);
/// Where the main camera shows a point of the world.
engine::Vec2 WorldToScreen(engine::Vec2 world);
/// Between the driver's screen points and the engine's, either way.
engine::Vec2 FlipY(engine::Vec2 screen);

/// Its screen point is on the screen, and it is neither shrunk nor faded to nothing.
bool IsShown(const engine::SceneObject& object);
bool IsUi(const engine::SceneObject& object);
/// Why a tap aimed at the object would not reach it now; empty if it would.
std::string ObstacleToTapping(engine::SceneObject& object);

}  // namespace drive
