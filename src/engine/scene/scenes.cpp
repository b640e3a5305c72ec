/*
 * Replaces the current scene in two steps. Load only records a request, and ApplyPendingLoad,
 * called from the frame loop, destroys the old scene and spawns the new one. The caller and the
 * state share one SceneLoading, through which the caller holds back the activation and learns of
 * the end.
 */
#include "engine/scene/scenes.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

struct State {
    std::string activeName;
    std::string pendingName;
    std::shared_ptr<SceneLoading> pending;
    bool inTransition = false;
    Event<const std::string&> onLoaded;
};

std::string FileOf(std::string_view name) { return fmt::format("scenes/{}.json", name); }

// Depth first: a match deep below an earlier root wins over a later root of that name. An inactive
// object hides everything below it.
Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (const auto found = FindBelow(*child, name)) return found;
    }
    return {};
}

}  // namespace

std::shared_ptr<SceneLoading> Load(std::string name) {
    auto loading = std::make_shared<SceneLoading>();
    if (!Exists(name)) {
        Log::Error("there is no scene \"{}\"", name);
        loading->isDone = true;
        return loading;
    }
    State& state = PerRun<State>();
    // The replaced request will never be carried out, so it is marked done for whoever waits on
    // it.
    if (state.pending) state.pending->isDone = true;
    state.pending = loading;
    state.pendingName = std::move(name);
    return loading;
}

bool IsLoading() {
    const State& state = PerRun<State>();
    // A load whose activation is held back does not count.
    return state.inTransition || (state.pending && state.pending->allowActivation);
}

void SetInTransition(bool running) { PerRun<State>().inTransition = running; }

bool Exists(std::string_view name) { return Resources::HasFile(FileOf(name)); }
const std::string& ActiveName() { return PerRun<State>().activeName; }
Event<const std::string&>& OnLoaded() { return PerRun<State>().onLoaded; }
const SceneObject& Top() { return World::Get().Stage(); }
Ref<SceneObject> Find(std::string_view name) { return FindBelow(Top(), name); }

void ApplyPendingLoad() {
    State& state = PerRun<State>();
    if (!state.pending || !state.pending->allowActivation) return;
    // The request is taken out before any hook can run, so a Load called during the change is kept
    // for a later call. The name is copied because such a Load overwrites pendingName.
    const auto loading = std::exchange(state.pending, nullptr);
    const std::string name = state.pendingName;

    World::Get().DestroyScene();
    // Set before spawning, so creation hooks already see the new name.
    state.activeName = name;
    Guarded([&] { Blueprint::Spawn(Blueprint::ExpandFile(FileOf(name))); });
    loading->isDone = true;
    state.onLoaded.Invoke(name);
}

}  // namespace engine::Scenes
