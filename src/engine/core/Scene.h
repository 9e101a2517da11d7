// The scene: a tree of objects updated once per frame, with routines, templates and scene loads.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Engine;

// A template: fills a fresh object with its components and children.
using Prefab = std::function<void(GameObject&)>;

class Scene final {
public:
    explicit Scene(Time& time);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Time& GetTime() const { return m_time; }
    // The engine's services, set once by the app; null in tests that build a bare scene.
    Engine* GetEngine() const { return m_engine; }
    void SetEngine(Engine* engine) { m_engine = engine; }
    RoutineScheduler& Routines() { return m_routines; }

    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, const std::string& name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame; its routines stop at once.
    void Destroy(GameObject& object);
    // The first object with this name in the whole tree (persistent objects included).
    GameObject* Find(const std::string& name) const;
    template <class T> T* FindComponent() const
    {
        T* found = nullptr;
        ForEachObject([&](GameObject& object) {
            if (!found) {
                found = object.GetComponent<T>();
            }
        });
        return found;
    }

    // Scene loads by name replace every object that is not persistent, at the end of the frame.
    void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
    void LoadScene(const std::string& name);
    // Loads a scene beside the ones there are (at the end of the frame); its root objects belong
    // to it, and unloading it destroys them. Loading one that is loaded already does nothing.
    void LoadSceneAdditive(const std::string& name);
    void UnloadScene(const std::string& name);
    // The current scene or one loaded beside it (pending loads not yet).
    bool IsSceneLoaded(const std::string& name) const;
    const std::string& CurrentSceneName() const { return m_currentScene; }
    // Keeps a root object (and its children) through scene loads.
    void MakePersistent(GameObject& object);

    // One frame: Start for new components, Update for every active one, then routines, then
    // the end-of-frame work (destroys and a pending scene load).
    void Update();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // Only the objects active in the hierarchy and not being destroyed, parents before children.
    void ForEachActiveObject(const std::function<void(GameObject&)>& visit) const;
    // The components that draw or are cameras (enabled or not) on those objects, in the same order.
    // The visit must not change the scene. Looked up again only after the scene has changed shape.
    void ForEachShownComponent(const std::function<void(Component&)>& visit) const;

private:
    static void UpdateTree(GameObject& object, const std::uint64_t& switches, std::uint64_t before);
    static void FindShown(const GameObject& object, std::vector<Component*>& found);
    void EndOfFrame();
    void DestroyNow(std::vector<std::unique_ptr<GameObject>>& owner, GameObject& object);
    void SwitchScene(const std::string& name);
    void BuildScene(const std::string& name);

    Time& m_time;
    Engine* m_engine = nullptr;
    RoutineScheduler m_routines;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<GameObject*> m_persistent;
    std::map<std::string, std::function<void(Scene&)>> m_sceneBuilders;
    std::string m_currentScene;
    std::string m_pendingScene;
    std::vector<std::string> m_pendingAdditive;
    std::vector<std::string> m_pendingUnload;
    std::vector<std::string> m_additiveScenes;
    // The scene whose builder runs: its root objects belong to it.
    std::string m_building;
    bool m_destroyPending = false;
    // How often an object was switched on or off.
    std::uint64_t m_switches = 0;
    // How often an object was switched, destroyed or moved among its siblings, or given a
    // component that draws or views: the shown components as last found, and when.
    std::uint64_t m_shapeChanges = 0;
    mutable std::vector<Component*> m_shownFound;
    mutable std::uint64_t m_shownFoundAt = ~std::uint64_t{0};
    // A component may be waiting for its Start: one was added, enabled or switched on since the
    // last look. Without one the frame need not look through the tree for them.
    bool m_startsPending = false;

    friend class Component;
    friend class GameObject;
};

} // namespace engine
