#pragma once

#include <string_view>

#include "engine/scene/fields.h"

/// Objects as scene and template files describe them; docs/assets/objects.md has the format.
namespace engine::Blueprint {

/// Resolves every `use`, `with`, `each` and `set` in an object or a list of objects, and gives a plain list in which
/// each object has its place in the sources under "$at". `source` is where the value was written, as "file:line".
Json Expand(const Json& objects, std::string_view source);

/// The same for a baked scene or template, such as "scenes/3.Home.json".
Json ExpandFile(std::string_view file);

/// Builds expanded objects below a new holder outside the scene, with their fields set and no creation hook run.
/// `onMade` gets the holder before any reference is resolved. What is wrong in them is logged with its place.
SceneObject& Build(const Json& expanded, const std::function<void(SceneObject&)>& onMade = {});

/// Builds expanded objects into the scene, and gives the first.
Ref<SceneObject> Spawn(const Json& expanded);

}  // namespace engine::Blueprint
