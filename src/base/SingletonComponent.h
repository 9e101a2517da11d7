// The base of the game's single-instance scene components (audio manager, tournament controller, ...).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace tarvo {

// Use as `class AudioManager final : public SingletonComponent<AudioManager>` with
// `static constexpr const char* kObjectName = "Audio Manager";` (the name of a made object).
// The first component of T to wake becomes the instance and its object survives scene loads; a
// later one destroys its own object. A derived class that overrides Awake or OnDestroy calls the
// base's.
template <class T> class SingletonComponent : public engine::Component {
public:
    // The instance; else the first T in the scene; else a new object named kObjectName with a T.
    static T& Instance(engine::Scene& scene)
    {
        if (s_instance) {
            return *s_instance;
        }
        if (T* found = scene.FindComponent<T>()) {
            Adopt(*found);
            return *found;
        }
        T& made = scene.CreateObject(T::kObjectName).template AddComponent<T>();
        Adopt(made);
        return made;
    }
    // The instance if there is one, without making it.
    static T* Existing() { return s_instance; }
    // Forgets the instance (its object is left to its scene), so a test starts clean.
    static void Reset() { s_instance = nullptr; }

    void Awake() override
    {
        if (s_instance && s_instance != this) {
            GetScene().Destroy(GetGameObject());
            return;
        }
        Adopt(static_cast<T&>(*this));
    }
    void OnDestroy() override
    {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

protected:
    SingletonComponent() = default;

private:
    static void Adopt(T& component)
    {
        s_instance = &component;
        component.GetScene().MakePersistent(component.GetGameObject());
    }

    static inline T* s_instance = nullptr;
};

} // namespace tarvo
