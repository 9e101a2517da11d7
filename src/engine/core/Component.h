// A behaviour attached to a scene object, with the engine's lifecycle calls.
#pragma once

#include "engine/core/Routine.h"

namespace engine {

class Camera;
class GameObject;
class RenderComponent;
class Scene;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Scene& GetScene() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component's object: it stops when the object is destroyed
    // or deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Lifecycle, in the engine's order: Awake once when first active, OnEnable, Start before the
    // first Update, Update each frame while active and enabled, OnDisable, OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application lost (true) or regained (false) the foreground.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // What the renderer draws, or the camera it views the scene through; null for any other
    // component. Asked of every component every frame, so cheaper than a cast.
    virtual RenderComponent* AsDrawn() { return nullptr; }
    virtual const Camera* AsCamera() const { return nullptr; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
};

} // namespace engine
