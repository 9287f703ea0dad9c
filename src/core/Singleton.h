#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

/// The base of a manager that is reached from anywhere. A second one works like any component, but `Instance` keeps
/// answering the first.
template <class T>
class Singleton : public Component {
public:
    /// Searches when none is registered; null when there is none to be found.
    static T* Instance() {
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = FindObjectOfTypeInScene();
        return instance.Get();
    }
    /// Does not search.
    static bool HasInstance() { return static_cast<bool>(instance); }
    /// Inactive objects included.
    static T* FindObjectOfTypeInScene() { return Scenes::root().GetInChildren<T>(true); }

    /// Gives up the registration; the object itself stays.
    void Destroy() {
        if (instance.Get() == this) instance = nullptr;
    }

protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }
    void OnDestroy() override { Destroy(); }

private:
    static inline Ref<T> instance;
};
