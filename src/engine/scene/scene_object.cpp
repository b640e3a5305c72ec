/*
 * Maintains the object tree and computes world poses on demand. Setters store local values and
 * mark the object and all below it; the next reading of a matrix recomputes it from the parent's.
 * Creation, copying, destruction, activity and changes of parent go through World, which calls
 * back into the private parts here. Roots hang below a hidden holder, so sibling and pose code can
 * use the parent pointer where the public Parent() is empty.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

SceneObject& OrStage(Ref<SceneObject> parent) { return parent ? *parent : World::Get().Stage(); }

/// In a mirrored space, counter-clockwise is clockwise.
float TurnDirection(const SceneObject& space) { return space.WorldMatrix().Determinant() < 0 ? -1 : 1; }

// Lists an object's components before those of its children, depth first. An inactive child is
// skipped with its whole subtree, but the switch of the starting object is not looked at.
void CollectComponents(const SceneObject& object, Include include, std::vector<Owner>& components) {
    for (const auto& component : object.ComponentList()) components.emplace_back(component.get());
    for (const auto& child : object.ChildList()) {
        if (child->IsActive() || include == Include::Inactive) CollectComponents(*child, include, components);
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go while this object can still answer them.
    _children.clear();
    // Implicit member destruction runs in reverse order of declaration and would take the
    // components before the children.
    _components.clear();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return &World::Get().CreateObject(std::move(name), OrStage(parent));
}

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) World::Get().RefreshActivity(*this);
}

void SceneObject::SurviveSceneLoads() { _survivesLoads = !Parent(); }

// A holder has no parent of its own, so an object whose parent has none is a root and gets an
// empty Ref.
Ref<SceneObject> SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

Ref<SceneObject> SceneObject::Root() { return Parent() ? _parent->Root() : Ref(this); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // IsBelow counts the object itself, so this also refuses an object as its own parent, before
    // anything has changed.
    if (parent && parent->IsBelow(this)) throw std::logic_error(fmt::format("{} cannot be its own ancestor", Path()));
    // With the parent it already has, the object keeps its place among its siblings.
    if (&OrStage(parent) != _parent) World::Get().Reparent(*this, OrStage(parent), keep);
}

void SceneObject::MoveBelow(SceneObject& parent) {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership leaves the slot first; erasing a slot that still owned this object would destroy
    // it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent._children.push_back(std::move(self));
    _parent = &parent;
    // The local pose is untouched, so the world pose now follows from the new parent.
    MarkPoseChanged();
}

bool SceneObject::IsBelow(Ref<SceneObject> ancestor) const {
    return ancestor == this || (_parent && _parent->IsBelow(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        // For "Panel/Close" the first part is "Panel" and the rest, "Close", is looked up below
        // it. Only the first child with a matching name is searched, even if a later namesake has
        // the rest of the path.
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // In A B C D, moving D to 1 gives A D B C, and moving A to 2 gives B C A D. An unchanged index
    // takes the second branch, which then rotates nothing.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(_localPosition, position) != position) MarkPoseChanged();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) MarkPoseChanged();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkPoseChanged();
}

void SceneObject::SetPosition(Vec2 position) {
    // Besides zero, this rules out subnormal, infinite and NaN determinants, which give no usable
    // inverse.
    if (std::isnormal(_parent->WorldMatrix().Determinant())) SetLocalPosition(_parent->ToLocal(position));
}

float SceneObject::Rotation() const {
    // Below a mirrored parent that stands at 30 degrees, a local rotation of 20 gives 30 - 20 =
    // 10.
    return _parent ? _parent->Rotation() + TurnDirection(*_parent) * _localRotation : 0;
}

void SceneObject::SetRotation(float degrees) {
    // The direction is 1 or -1 and so its own inverse: in the example of Rotation(), (10 - 30) *
    // -1 gives 20 again.
    SetLocalRotation((degrees - _parent->Rotation()) * TurnDirection(*_parent));
}

Vec2 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

// Below a changed object everything is marked already: a matrix is only ever computed after its parent's.
void SceneObject::MarkPoseChanged() {
    // Further changes before the next reading stop here, without another walk through the subtree.
    if (std::exchange(_poseChanged, true)) return;
    for (const auto& child : _children) child->MarkPoseChanged();
}

void SceneObject::UpdateWorldMatrix() const {
    const Affine local = Affine::Of(_localPosition, _localRotation, _localScale);
    // Asking the parent for its matrix first brings marked ancestors up to date, so no unmarked
    // object is left below a marked one.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _poseChanged = false;
    // Counts recomputations, not changes: several moves between two readings raise it once.
    ++_poseVersion;
}

Ref<Component> SceneObject::Add(ComponentFactory factory) { return &World::Get().AddComponent(*this, factory); }

std::vector<Owner> SceneObject::ComponentsBelow(Include include) const {
    std::vector<Owner> components;
    CollectComponents(*this, include, components);
    return components;
}

void Destroy(Ref<Entity> objectOrComponent) {
    if (objectOrComponent) World::Get().Doom(objectOrComponent);
}

void Destroy(Ref<Entity> objectOrComponent, float delay) {
    // The Ref is checked again when the time is up, so a target that has died meanwhile is
    // ignored.
    Stream::After(objectOrComponent, delay, [objectOrComponent] { Destroy(objectOrComponent); });
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, Keep keep) {
    return &World::Get().Copy(*original, OrStage(parent), keep);
}

}  // namespace engine
