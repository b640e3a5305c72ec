#pragma once

#include "foundation/library.h"

namespace Zelva {

/// A manager that its scene places and that dies with it: `class CatManager : public Singleton<CatManager>`.
/// An override of either hook calls this class's first.
template <class T>
class Singleton : public Component {
public:
    /// Empty while no scene holds one.
    static Ref<T> Instance() { return PerRun<Slot>().instance; }
    static bool Exist() { return static_cast<bool>(Instance()); }

protected:
    static void SetInstance(Ref<T> instance) { PerRun<Slot>().instance = instance; }

    /// False in a second copy, whose own creation hook should then do nothing more.
    bool IsInstance() const { return Instance() == this; }

    void Awake() override {
        if (!Exist()) return SetInstance(static_cast<T*>(this));
        if (IsInstance()) return;
        SetEnabled(false);  // it lives until the end of the frame, and must not start meanwhile
        Destroy(this);
    }

    void OnDestroy() override {
        if (IsInstance()) SetInstance(nullptr);
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// A manager that lives for the whole run, and is made on first use unless a scene has placed it.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    static Ref<T> Instance() {
        if (!Singleton<T>::Exist()) {
            Singleton<T>::SetInstance(SceneObject::Create(TypeName(typeid(T)))->template AddComponent<T>());
        }
        return Singleton<T>::Instance();
    }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        this->Object()->SurviveSceneLoads();
    }
};

}  // namespace Zelva
