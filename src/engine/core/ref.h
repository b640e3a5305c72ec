#pragma once

#include <array>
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

/// What a dynamic_cast to `to` gave from a pointer of static type `from` that lies `top` bytes into an object of
/// class `type`: the offset of its result from that pointer, or NONE.
struct KnownCast {
    static constexpr std::ptrdiff_t NONE = PTRDIFF_MIN;

    const std::type_info* type = nullptr;
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t top = 0;
    std::ptrdiff_t offset = NONE;
};

/// Each thread keeps its own. It holds only what the classes say, the same in every run, so it may outlive a run.
inline thread_local std::array<KnownCast, 1024> knownCasts;

}  // namespace detail

/// The same as dynamic_cast<To*>(from). What that gives depends only on the class of the object and on where `from`
/// lies within it, so it is found once for each and kept: walking the classes, which compares their names, cost more
/// than all the rest of the walks over the scene in every frame.
template <class To, class From>
    requires std::is_polymorphic_v<From> && (std::is_const_v<To> || !std::is_const_v<From>)
To* CastTo(From* from) {
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Whole = std::conditional_t<std::is_const_v<From>, const void, void>;
    Byte* const at = reinterpret_cast<Byte*>(from);
    const std::type_info* const type = &typeid(*from);
    const std::ptrdiff_t top = at - static_cast<Byte*>(dynamic_cast<Whole*>(from));
    auto key = reinterpret_cast<std::uintptr_t>(type) ^ (reinterpret_cast<std::uintptr_t>(&typeid(To)) << 1) ^
               (reinterpret_cast<std::uintptr_t>(&typeid(From)) << 2) ^ static_cast<std::uintptr_t>(top);
    key ^= key >> 12;
    detail::KnownCast& known = detail::knownCasts[(key >> 3) % detail::knownCasts.size()];
    if (known.type != type || known.from != &typeid(From) || known.to != &typeid(To) || known.top != top) {
        To* const cast = dynamic_cast<To*>(from);
        known = {type, &typeid(From), &typeid(To), top,
                 cast ? reinterpret_cast<const char*>(cast) - at : detail::KnownCast::NONE};
    }
    return known.offset == detail::KnownCast::NONE ? nullptr : reinterpret_cast<To*>(at + known.offset);
}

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
            return CastTo<T>(detail::Resolve(_handle));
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
        if (CastTo<U>(detail::Resolve(_handle))) result._handle = _handle;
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
