#pragma once

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/stream.h"
#include "engine/time/task.h"

namespace engine {

/// A behaviour or a property of a scene object. To be usable in scenes and templates, a component's .cpp file says
/// `REGISTER_COMPONENT(GiftBox);`.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the settings, which are all that a copy takes over. An override calls its base class's first.
    virtual void Describe(Fields& fields) {}

    Ref<SceneObject> Object() const { return _object; }

    /// A disabled component gets no start or per-frame hooks. Its steps and streams go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its enable hook and its disable hook.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Starts a timed step, which ends early if this component is destroyed or its object is deactivated.
    /// On an inactive object nothing starts.
    Subscription Run(Task task);
    void StopAllSteps();

protected:
    /// The creation hook: once, when the object is first active, with the fields set. Also when disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// The destruction hook; only if the creation hook has run.
    virtual void OnDestroy() {}

    // These three also run on inactive objects and on templates.

    /// Before the fields are set: the place to GetOrAddComponent what this component cannot do without.
    virtual void AddRequired() {}
    /// The fields of the whole scene or copy are set, and no creation hook has run yet. Errors logged here name the
    /// source file.
    virtual void OnFieldsSet() {}
    /// The object has a new parent, and has kept what it was asked to keep.
    virtual void OnParentChanged(Keep keep) {}

private:
    friend class World;

    // Override these freely. They are private because reaching the base's version takes the component off the list.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void FixedUpdate() { _hasFixedUpdate = false; }

    SceneObject* _object = nullptr;
    ComponentFactory _factory = nullptr;
    uint64_t _serial = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _running = false;
    bool _destroyed = false;
    bool _hasSteps = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasFixedUpdate = true;
};

/// Makes a component class known by name to scenes and templates.
struct ComponentType {
    ComponentType(std::string_view name, ComponentFactory factory);
    /// Null for an unknown name.
    static ComponentFactory Find(std::string_view name);
};

#define REGISTER_COMPONENT(Class) \
    static const ::engine::ComponentType registered##Class { #Class, ::engine::MakeComponent<Class> }

}  // namespace engine
