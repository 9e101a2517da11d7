// Scene objects and their components' lifecycle.
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

// Keeps each component's hooks in step with two switches, its own enabled flag and the active
// flags of its object and all ancestors. SetEnabled, SetActive and Attach can each change the
// outcome; m_awoken and m_enableCalled record which hooks have run. Attach also maintains the
// subtree counts, and routines started through a component are handed to the scene's scheduler.
Scene& Component::GetScene() const
{
    return m_gameObject->GetScene();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    // Under an inactive object only the flag is stored; PropagateActivation reads it when the
    // object becomes active.
    if (!m_gameObject->ActiveInHierarchy()) {
        return;
    }
    if (enabled && !m_enableCalled) {
        // Set before the hook runs, so a nested call made from OnEnable sees the component as
        // already enabled.
        m_enableCalled = true;
        GetScene().m_startsPending |= !m_started;
        OnEnable();
    } else if (!enabled && m_enableCalled) {
        m_enableCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_gameObject->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine)
{
    Scene& scene = GetScene();
    return scene.Routines().Start(std::move(routine), m_gameObject, scene.GetTime().FrameCount(),
                                  scene.GetTime().RealtimeSinceStartup());
}

void Component::StopRoutine(RoutineId id)
{
    GetScene().Routines().Stop(id);
}

// Routines are owned by the game object, not the component, so this also stops those started by
// its other components.
void Component::StopAllRoutines()
{
    GetScene().Routines().StopOwnedBy(m_gameObject);
}

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : m_scene(scene), m_name(std::move(name)), m_parent(parent)
{
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* object = this; object; object = object->m_parent) {
        if (!object->m_active) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (m_active == active) {
        return;
    }
    const bool parentActive = !m_parent || m_parent->ActiveInHierarchy();
    m_active = active;
    ++m_scene.m_switches;
    ++m_scene.m_shapeChanges;
    // Below an inactive ancestor nothing changes in effect, so no hook runs until that ancestor is
    // switched on.
    if (parentActive) {
        PropagateActivation(active);
    }
}

void GameObject::PropagateActivation(bool nowActive)
{
    // Indexing survives a hook that adds a component and makes the vector reallocate. The newcomer
    // is reached too, but its flags, already set by Attach, keep its hooks from running twice.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (nowActive) {
            if (!component.m_awoken) {
                component.m_awoken = true;
                component.Awake();
            }
            if (component.m_enabled && !component.m_enableCalled) {
                component.m_enableCalled = true;
                m_scene.m_startsPending |= !component.m_started;
                component.OnEnable();
            }
        } else if (component.m_enableCalled) {
            component.m_enableCalled = false;
            component.OnDisable();
        }
    }
    // Comes after the OnDisable calls, so a routine started in one of them is stopped as well.
    if (!nowActive) {
        m_scene.Routines().StopOwnedBy(this);
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // An inactive child keeps its own state whatever its parent does.
        if (m_children[i]->m_active) {
            m_children[i]->PropagateActivation(nowActive);
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates)
{
    component->m_gameObject = this;
    Component& added = *component;
    m_components.push_back(std::move(component));
    // Lists the component on this object only, but raises the count up to the root: adding one to
    // a grandchild of the root adds 1 to three objects.
    const auto walk = [this, &added](Walked GameObject::*walked) {
        (this->*walked).own.push_back(&added);
        for (GameObject* object = this; object; object = object->m_parent) {
            ++(object->*walked).below;
        }
    };
    if (updates) {
        walk(&GameObject::m_updaters);
    }
    if (added.AsDrawn() || added.AsCamera()) {
        walk(&GameObject::m_shown);
        ++m_scene.m_shapeChanges;
    }
    if (ActiveInHierarchy()) {
        added.m_awoken = true;
        added.Awake();
        if (added.m_enabled) {
            added.m_enableCalled = true;
            m_scene.m_startsPending = true;
            added.OnEnable();
        }
    }
}

void GameObject::SetAsLastSibling()
{
    if (!m_parent) {
        return;
    }
    auto& siblings = m_parent->m_children;
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
    // Shifts the later siblings forward and keeps their order: moving B in A, B, C gives A, C, B.
    std::rotate(self, self + 1, siblings.end());
    ++m_scene.m_shapeChanges;
}

GameObject* GameObject::FindChild(const std::string& name) const
{
    for (const auto& child : m_children) {
        if (child->m_name == name && !child->m_destroyPending) {
            return child.get();
        }
        if (GameObject* deeper = child->FindChild(name)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace engine
