#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Entity;

namespace detail {

/// An entity's place in the table of living entities. The generation changes when the place is given up.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    auto operator<=>(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

extern Slot* slots;

inline Entity* Resolve(Handle handle) {
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

}  // namespace detail

/// Whatever a Ref can point at and can own callbacks: scene objects, components, and any class that derives from it.
class Entity {
public:
    Entity();
    /// A copy is another entity.
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    detail::Handle Identity() const { return _handle; }

private:
    detail::Handle _handle;
};

/// A weak handle. It is false when empty or when its entity is gone, and using it then throws.
/// T may be incomplete wherever the Ref is only stored, copied or tested, and may be an interface of a component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) {
        if (target) _handle = target->Identity();
    }

    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, Entity> || std::convertible_to<U*, T*>))
    Ref(const Ref<U>& other) : _handle(other.Identity()) {}

    /// The entity or null. The pointer is good until the end of the frame: never keep it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(detail::Resolve(_handle));
        } else {
            return dynamic_cast<T*>(detail::Resolve(_handle));
        }
    }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowDeadRef(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return detail::Resolve(_handle) != nullptr; }

    /// The same entity as a U, or an empty Ref when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (dynamic_cast<U*>(detail::Resolve(_handle))) result._handle = _handle;
        return result;
    }

    detail::Handle Identity() const { return _handle; }

    /// Identity outlasts the entity, so a Ref stays a sound key in a map.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.Identity();
    }
    bool operator==(const Entity* other) const { return detail::Resolve(_handle) == other; }
    bool operator<(const Ref& other) const { return _handle < other._handle; }

private:
    template <class>
    friend class Ref;

    detail::Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whom deferred work belongs to: `this`, or any Ref. The work is dropped when its owner dies.
using Owner = Ref<Entity>;

/// An owner that lives until the engine stops, for work that belongs to no object.
Owner WholeRun();

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<uint64_t>{}(uint64_t{ref.Identity().generation} << 32 | ref.Identity().index);
    }
};
