// A named scene object: a tree node with an active flag, a transform and components.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Transform {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotationDegrees = 0.0f;
};

class GameObject final {
public:
    GameObject(Scene& scene, std::string name, GameObject* parent);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& GetScene() const { return m_scene; }
    // The name of the scene a root object was made in (children belong to their root's).
    const std::string& SceneName() const { return m_sceneName; }
    GameObject* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    // Moves it after its siblings, so it is drawn over them and in front for the pointer; a root
    // object keeps its place.
    void SetAsLastSibling();

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform transform;

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // A kind that keeps the base's empty Update is never called for it each frame.
        constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        Attach(std::move(component), updates);
        return added;
    }
    template <class T> T* GetComponent() const
    {
        for (const auto& component : m_components) {
            // Nothing derives from a final kind: its own type is the only match, and comparing
            // types costs far less than a cast (asked many times a frame).
            if constexpr (std::is_final_v<T>) {
                const Component& held = *component;
                if (typeid(held) == typeid(T)) {
                    return static_cast<T*>(component.get());
                }
            } else if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // A direct or deeper child with this name, depth first; nullptr when there is none.
    GameObject* FindChild(const std::string& name) const;
    bool DestroyPending() const { return m_destroyPending; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, bool updates);
    void PropagateActivation(bool nowActive);

    Scene& m_scene;
    std::string m_name;
    GameObject* m_parent;
    std::string m_sceneName;
    bool m_active = true;
    bool m_destroyPending = false;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    // Some of the components, in the order they were added, and how many this object and all
    // below it hold: a frame's walk goes only into subtrees that hold some.
    struct Walked {
        std::vector<Component*> own;
        std::size_t below = 0;
    };
    Walked m_updaters; // with an Update of their own
    Walked m_shown;    // that draw or are cameras
};

} // namespace engine
