/*
 * Builds, copies, moves and destroys scene objects, and calls their components' hooks as the state
 * of the tree changes. A change of activity goes in two steps: SpreadActivity sets the switches,
 * then AnnounceActivity runs the hooks. A component that begins to run is queued, and
 * RunStartHooks takes it from there into the update lists that RunHooks walks. Destruction asked
 * for through Doom waits for DestroyDoomed, so a hook may doom the very object it runs on.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

// Hooks may make new objects while a scene is torn down; this bounds the chase.
constexpr int MAX_TEARDOWN_ROUNDS = 8;

void CollectBelow(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const auto& child : object.ChildList()) CollectBelow(*child, objects);
}

/// Hooks may add components, so the list is walked by index.
template <class Visit>
void ForEachComponent(SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.ComponentList().size(); ++i) visit(*object.ComponentList()[i]);
}

/// Takes an element out of its list before its destructor runs.
template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T& element) {
    // The element must be in the list. Its destructor runs when owned goes out of scope, after the
    // erase, so code called from there finds the list without it.
    const auto place = std::ranges::find(list, &element, &std::unique_ptr<T>::get);
    const std::unique_ptr<T> owned = std::move(*place);
    list.erase(place);
}

/// Gives the object the local pose that puts it at a world pose. An axis that the parent has flattened is left alone.
void SetWorldPose(SceneObject& object, Vec2 parentScale, Vec2 position, float rotation, Vec2 scale) {
    object.SetPosition(position);
    object.SetRotation(rotation);
    Vec2 local = object.LocalScale();
    for (const int axis : {0, 1}) {
        // With a parent scale of 2 and a wanted world scale of 6, the local scale becomes 3.
        if (parentScale[axis] != 0) local[axis] = scale[axis] / parentScale[axis];
    }
    object.SetLocalScale(local);
}

}  // namespace

// Only the stage is switched on. Activity spreads from parent to child, so what hangs below the
// backstage does not wake.
World::World() : _stage(new SceneObject("")), _backstage(new SceneObject("")) { _stage->_activeInHierarchy = true; }

World::~World() = default;

SceneObject& World::CreateObject(std::string name, SceneObject& parent) {
    SceneObject& object = *parent._children.emplace_back(new SceneObject(std::move(name)));
    object._parent = &parent;
    object._serial = _nextSerial++;
    object._activeInHierarchy = parent._activeInHierarchy;
    return object;
}

Component& World::Attach(SceneObject& object, ComponentFactory factory) {
    Component& component = *object._components.emplace_back(factory());
    object._componentRefs.emplace_back(&component);
    component._object = &object;
    component._factory = factory;
    component._serial = _nextSerial++;
    return component;
}

Component& World::AddComponent(SceneObject& object, ComponentFactory factory) {
    Component& component = Attach(object, factory);
    // Required components come first, so that the later hooks of this one can find them.
    Guarded([&] { component.AddRequired(); });
    AnnounceFieldsSet(component);
    RefreshActivity(component);
    return component;
}

void World::AddRequired(SceneObject& object) {
    // Counted beforehand: a component that a hook adds through AddComponent has been asked there
    // already.
    const size_t listed = object._components.size();
    for (size_t i = 0; i < listed; ++i) Guarded([&] { object._components[i]->AddRequired(); });
}

void World::AnnounceFieldsSet(Component& component) {
    Guarded([&] { component.OnFieldsSet(); });
}

SceneObject& World::CopyParts(SceneObject& original, SceneObject& parent, CopyMap& copies,
                              std::vector<std::pair<Component*, Component*>>& pairs) {
    SceneObject& copy = CreateObject(original._name, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copies.emplace(&original, &copy);
    for (const auto& component : original._components) {
        Component& twin = Attach(copy, component->_factory);
        twin._enabled = component->_enabled;
        copies.emplace(component.get(), &twin);
        pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) CopyParts(*child, copy, copies, pairs);
    return copy;
}

SceneObject& World::Copy(SceneObject& original, SceneObject& parent, Keep keep) {
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> pairs;
    SceneObject& copy = CopyParts(original, Backstage(), copies, pairs);
    // Values are copied only once every twin exists, because Remap needs the complete map from
    // originals to copies. The announcements wait in turn until all twins have their values.
    for (const auto& [from, to] : pairs) {
        const Fields fields = FieldsOf(*to);
        fields.CopyFrom(FieldsOf(*from));
        fields.Remap(copies);
    }
    for (const auto& [from, to] : pairs) AnnounceFieldsSet(*to);
    Reparent(copy, parent, keep);
    return copy;
}

void World::Reparent(SceneObject& object, SceneObject& parent, Keep keep) {
    // Read before the move, since the same local pose gives another world pose below the new
    // parent.
    const Vec2 position = object.Position();
    const float rotation = object.Rotation();
    const Vec2 scale = object.WorldScale();
    object.MoveBelow(parent);
    if (keep == Keep::World) SetWorldPose(object, parent.WorldScale(), position, rotation, scale);
    // DestroyRoots looks at this flag on the children of the stage alone; anything lower shares
    // the fate of its root.
    if (&parent != _stage.get()) object._survivesLoads = false;
    ForEachComponent(object, [&](Component& component) { Guarded([&] { component.OnParentChanged(keep); }); });
    RefreshActivity(object);
}

void World::BringOnStage(SceneObject& holder) {
    Objects changed;
    for (const Ref<SceneObject>& root : holder.Children()) {
        root->MoveBelow(Stage());
        ForEachComponent(*root, [](Component& component) { Guarded([&] { component.OnParentChanged(Keep::Local); }); });
        SpreadActivity(*root, changed);
    }
    // Held back until the last root has arrived, so that Awake in the first root can already find
    // the others on stage.
    AnnounceActivity(changed);
}

// All switches of a tree are set before any hook runs, so that each hook sees the whole tree in its new state.
void World::SpreadActivity(SceneObject& object, Objects& changed) {
    const bool active = object._active && object._parent->_activeInHierarchy && !object._destroyed;
    // Descendants depend on what is above them only through this switch, so if it stays the same
    // they need no visit.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    changed.push_back(&object);
    for (const auto& child : object._children) SpreadActivity(*child, changed);
}

void World::AnnounceActivity(const Objects& changed) {
    for (SceneObject* object : changed) {
        ForEachComponent(*object, [&](Component& component) { RefreshActivity(component); });
        (object->_activeInHierarchy ? object->onEnable : object->onDisable).Invoke();
    }
}

void World::RefreshActivity(SceneObject& object) {
    Objects changed;
    SpreadActivity(object, changed);
    AnnounceActivity(changed);
}

void World::RefreshActivity(Component& component) {
    const auto isActive = [&] { return component._object->_activeInHierarchy && !component._destroyed; };
    // The lambda is asked anew at each step because a hook may switch the object off. Flags are
    // exchanged before their hook runs, so a nested call finds the work done. A disabled component
    // on an active object gets Awake, but not OnEnable.
    if (isActive() && !std::exchange(component._awake, true)) Guarded([&] { component.Awake(); });
    if (!isActive() && std::exchange(component._hasSteps, false)) StopStepsOf(&component);

    const bool running = isActive() && component._enabled;
    if (std::exchange(component._running, running) == running) return;
    // Switching off and on again before the first start queues a component twice; RunStartHooks
    // skips the second entry through _started.
    if (running && !component._started) _starting.emplace_back(&component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::RunStartHooks() {
    // Start hooks may enable more components, which join the end of the queue and start in this
    // same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // The exchange comes last, so a component that is not running keeps _started false and is
        // queued again when next enabled.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        for (Components* list : {&_updating, &_lateUpdating, &_fixedUpdating}) {
            // Keeps the list in creation order; the place is nearly always the end.
            const auto older = std::find_if(list->rbegin(), list->rend(), [&](const Ref<Component>& other) {
                // With serials 3, 5 and 9 listed, 7 passes over 9, stops at 5 and goes in right
                // after it. Dead entries are passed over.
                return other && other->_serial < component->_serial;
            });
            list->emplace(older.base(), component);
        }
        Guarded([&] { component->Start(); });
    }
    _starting.clear();
}

void World::RunHooks(Components& components, void (Component::*hook)(), bool Component::* hasHook) {
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component && component->_running) Guarded([&] { (component->*hook)(); });
    }
    // RunStartHooks puts a component on all three lists; here it leaves those whose flag is false.
    // Erasing waits until the loop above has finished with the list.
    std::erase_if(components,
                  [&](const Ref<Component>& component) { return !component || !(component.Get()->*hasHook); });
}

void World::DestroyDoomed() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // A copy, because hooks may doom more and make the list move in memory. What has already
        // gone reads as null.
        const Ref<Entity> doomed = _doomed[i];
        if (SceneObject* object = doomed.As<SceneObject>().Get()) DestroyNow({object});
        if (Component* component = doomed.As<Component>().Get()) DestroyNow(*component);
    }
    _doomed.clear();
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() {
    DestroyRoots(true);
    _backstage->_children.clear();
}

void World::DestroyRoots(bool survivorsToo) {
    for (int round = 0; round < MAX_TEARDOWN_ROUNDS; ++round) {
        Objects roots;
        for (const auto& root : _stage->_children) {
            if (survivorsToo || !root->_survivesLoads) roots.push_back(root.get());
        }
        if (roots.empty()) return;
        DestroyNow(roots);
        DestroyDoomed();
    }
}

void World::RunDestructionHook(Component& component) {
    // The flag makes the component inactive, so the refresh runs OnDisable before OnDestroy. A
    // second call does nothing, and a component that never woke gets no OnDestroy.
    if (std::exchange(component._destroyed, true)) return;
    RefreshActivity(component);
    if (component._awake) Guarded([&] { component.OnDestroy(); });
}

// Every hook runs before anything is freed, so the hooks of one tree, or of one scene, can still use each other.
void World::DestroyNow(const Objects& objects) {
    Objects changed;
    for (SceneObject* object : objects) {
        object->_destroyed = true;
        SpreadActivity(*object, changed);
    }
    AnnounceActivity(changed);

    // Collected after the announcement, because the hooks run there may have moved or added
    // objects.
    Objects all;
    for (SceneObject* object : objects) CollectBelow(*object, all);
    for (SceneObject* object : all) {
        const auto isDying = [](const SceneObject* part) {
            while (part && !part->_destroyed) part = part->_parent;
            return part != nullptr;
        };
        if (!isDying(object)) continue;  // an earlier hook has moved it to safety
        ForEachComponent(*object, [&](Component& component) { RunDestructionHook(component); });
        object->onDestroy.Invoke();
    }

    for (const Ref<SceneObject>& object : std::vector<Ref<SceneObject>>(objects.begin(), objects.end())) {
        if (object) EraseOwned(object->_parent->_children, *object);
    }
}

void World::DestroyNow(Component& component) {
    RunDestructionHook(component);
    SceneObject& object = *component._object;
    std::erase(object._componentRefs, Owner(&component));
    EraseOwned(object._components, component);
}

}  // namespace engine
