#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A scene change in progress.
struct SceneLoading {
    bool allowActivation = true;  ///< while false, the old scene stays
    bool isDone = false;          ///< the new scene's creation hooks have run, or there is no such scene

    /// A load that is only waiting for its activation stands at 0.9.
    float Progress() const { return isDone ? 1 : 0.9f; }
};

/// The one scene that is loaded, together with the objects that survived earlier ones.
namespace Scenes {

/// Replaces the scene at the end of the frame, or of the first frame in which the activation is allowed. A later
/// request takes the place of one that still waits. An unknown name is logged and changes nothing.
std::shared_ptr<SceneLoading> Load(std::string name);
/// A scene is about to be replaced, or a transition round the change is running.
bool IsLoading();
/// For whoever fades between scenes: true from the start of the fade-in to the end of the fade-out.
void SetInTransition(bool running);
bool Exists(std::string_view name);
const std::string& ActiveName();
/// Raised with the scene's name, after its creation hooks and before its start hooks.
Event<const std::string&>& OnLoaded();

/// The unnamed holder whose children are the root objects; for searches and walks only.
const SceneObject& Top();

/// The first active object of that name.
Ref<SceneObject> Find(std::string_view name);

template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
    return Top().GetComponentInChildren<T>(include);
}

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
    return Top().GetComponentsInChildren<T>(include);
}

/// For the frame loop.
void ApplyPendingLoad();

}  // namespace Scenes
}  // namespace engine
