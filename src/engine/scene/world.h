#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns all scene objects, and runs their components' hooks in the promised order. Internal to the engine.
class World {
public:
    static World& Get() { return PerRun<World>(); }
    World();
    ~World();

    /// The hidden parents of the scene's roots, and of all that is outside the scene: templates, and objects that
    /// are still being put together.
    SceneObject& Stage() { return *_stage; }
    SceneObject& Backstage() { return *_backstage; }

    /// Neither of these runs any hook.
    SceneObject& CreateObject(std::string name, SceneObject& parent);
    Component& Attach(SceneObject& object, ComponentFactory factory);

    /// Attaches a component, and runs its hooks as far as its object's state allows.
    Component& AddComponent(SceneObject& object, ComponentFactory factory);
    SceneObject& Copy(SceneObject& original, SceneObject& parent, Keep keep);
    void Reparent(SceneObject& object, SceneObject& parent, Keep keep);
    /// Makes all children of `holder` roots of the scene, together.
    void BringOnStage(SceneObject& holder);

    static void AddRequired(SceneObject& object);
    static void AnnounceFieldsSet(Component& component);

    /// Runs whichever hooks a change of an active or enabled switch has made due.
    void RefreshActivity(SceneObject& object);
    void RefreshActivity(Component& component);

    void Doom(Ref<Entity> objectOrComponent) { _doomed.push_back(objectOrComponent); }
    void DestroyDoomed();
    /// Destroys the roots that do not survive scene loads.
    void DestroyScene();
    void DestroyEverything();

    void RunStartHooks();
    void RunFixedHooks() { RunHooks(_fixedUpdating, &Component::FixedUpdate, &Component::_hasFixedUpdate); }
    void RunFrameHooks() { RunHooks(_updating, &Component::Update, &Component::_hasUpdate); }
    void RunLateHooks() { RunHooks(_lateUpdating, &Component::LateUpdate, &Component::_hasLateUpdate); }

private:
    using Objects = std::vector<SceneObject*>;
    using Components = std::vector<Ref<Component>>;

    static void RunHooks(Components& components, void (Component::*hook)(), bool Component::* hasHook);
    static void SpreadActivity(SceneObject& object, Objects& changed);
    void AnnounceActivity(const Objects& changed);
    SceneObject& CopyParts(SceneObject& original, SceneObject& parent, CopyMap& copies,
                           std::vector<std::pair<Component*, Component*>>& pairs);
    void DestroyRoots(bool survivorsToo);
    void DestroyNow(const Objects& objects);
    void DestroyNow(Component& component);
    void RunDestructionHook(Component& component);

    std::unique_ptr<SceneObject> _stage;
    std::unique_ptr<SceneObject> _backstage;
    uint64_t _nextSerial = 1;
    Components _starting;
    Components _updating;
    Components _lateUpdating;
    Components _fixedUpdating;
    std::vector<Ref<Entity>> _doomed;
};

}  // namespace engine
