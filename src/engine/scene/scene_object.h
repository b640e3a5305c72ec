#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace engine {

class Component;
class World;

/// What stays the same when an object gets another parent.
enum class Keep { World, Local };

/// Whether a search looks at inactive objects too.
enum class Include { Active, Inactive };

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A thing in a scene: a name, a place in the hierarchy, a pose and components. The engine owns it.
class SceneObject final : public Entity {
public:
    /// A new, empty, active object at its parent's origin, or at the root of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    /// Objects made later have higher numbers.
    uint64_t Serial() const { return _serial; }

    /// Its own switch; it takes part only while all its ancestors are active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable hooks at once.
    void SetActive(bool active);
    /// Keeps a root object, and whatever is below it, through scene loads. Does nothing on a child.
    void SurviveSceneLoads();

    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    /// Makes it the last child; an empty parent makes it a root.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// True for the object itself, too.
    bool IsBelow(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const { return _children.at(index).get(); }
    /// A copy of the list, which is safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// The child at a path such as "Panel/Close", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, _localPosition.y}); }
    void SetLocalY(float y) { SetLocalPosition({_localPosition.x, y}); }
    /// Degrees counter-clockwise; never wrapped.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return WorldMatrix().origin; }
    /// Below a parent of scale 0 there is no such place, and nothing changes.
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void Translate(Vec2 by) { SetPosition(Position() + by); }
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of all scales from the root down.
    Vec2 WorldScale() const;
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix() * localPoint; }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse() * worldPoint; }
    const Affine& WorldMatrix() const {
        if (_poseChanged) UpdateWorldMatrix();
        return _worldMatrix;
    }
    /// Differs from an earlier reading if the world pose may have changed since.
    uint32_t PoseVersion() const {
        WorldMatrix();
        return _poseVersion;
    }

    /// On an active object, the creation and enable hooks run at once.
    template <class T>
    Ref<T> AddComponent() {
        return Owner(Add(MakeComponent<T>)).template As<T>();
    }

    /// The first component that is a T, or an empty Ref. T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const Owner& component : _componentRefs) {
            if (Ref<T> found = component.As<T>()) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Only<T>(_componentRefs);
    }

    /// Searches the object itself, and then what is below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        return Only<T>(ComponentsBelow(include));
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        for (const Owner& component : ComponentsBelow(include)) {
            if (Ref<T> found = component.As<T>()) return found;
        }
        return {};
    }

    /// Searches the object itself, and then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }

    /// The lists themselves, for walks that change nothing.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return _children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return _components; }

    /// It has begun or ceased to be active in the hierarchy; it is being destroyed.
    Event<> onEnable;
    Event<> onDisable;
    Event<> onDestroy;

private:
    friend class World;

    explicit SceneObject(std::string name);

    template <class T>
    static std::vector<Ref<T>> Only(const std::vector<Owner>& components) {
        std::vector<Ref<T>> found;
        for (const Owner& component : components) {
            if (Ref<T> wanted = component.As<T>()) found.push_back(wanted);
        }
        return found;
    }

    Ref<Component> Add(ComponentFactory factory);
    std::vector<Owner> ComponentsBelow(Include include) const;
    void MarkPoseChanged();
    void UpdateWorldMatrix() const;
    void MoveBelow(SceneObject& parent);

    std::string _name;
    std::string _tag;
    Layer _layer;
    uint64_t _serial = 0;
    SceneObject* _parent = nullptr;  // a root's parent is one of the world's hidden holders
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Owner> _componentRefs;  // the same, for searches that need not know Component

    Vec2 _localPosition{0, 0};
    Vec2 _localScale{1, 1};
    float _localRotation = 0;
    mutable Affine _worldMatrix;
    mutable uint32_t _poseVersion = 0;
    mutable bool _poseChanged = true;

    bool _active = true;
    bool _activeInHierarchy = false;
    bool _survivesLoads = false;
    bool _destroyed = false;
};

/// Destroys an object with all below it, or one component alone, at the end of the frame. Until then Refs to it
/// stay true. An empty or dead Ref is ignored.
void Destroy(Ref<Entity> objectOrComponent);
/// The same, after some game time.
void Destroy(Ref<Entity> objectOrComponent, float delay);

/// A deep copy of a template or of any other object, with the same name and the same active switch. It gets the
/// original's local pose, in the parent's space (Keep::Local) or as its pose in the world (Keep::World).
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {}, Keep keep = Keep::Local);

/// Copies the component's object, and gives the copy's T.
template <class T>
    requires(!std::same_as<T, SceneObject>)
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {}, Keep keep = Keep::Local) {
    return Instantiate(original->Object(), parent, keep)->template GetComponent<T>();
}

}  // namespace engine
