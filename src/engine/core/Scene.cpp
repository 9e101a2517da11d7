// The scene: object tree, per-frame update, destroys and scene loads.
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Keeps a tree of objects and runs it frame by frame: Update gives waiting components their Start,
// runs the Updates from parent to child, ticks the routines and ends in EndOfFrame. Calls that
// would take objects out of the tree, such as Destroy, LoadScene and UnloadScene, only set flags
// or queue names, and EndOfFrame carries them out once the frame's walks are done. Two counters
// link the steps: m_switches tells UpdateTree when to check an object's activity again, and
// m_shapeChanges tells ForEachShownComponent when its stored list is out of date.
void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit)
{
    visit(object);
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        VisitTree(*children[i], visit);
    }
}

// An inactive object's children are inactive too, whatever their own flags say.
void VisitActiveTree(GameObject& object, const std::function<void(GameObject&)>& visit)
{
    // Tested before the visit only: a visit that switches this object off does not keep the walk
    // from its children, so a caller whose visit can do that checks again itself, as Update does.
    if (!object.ActiveSelf() || object.DestroyPending()) {
        return;
    }
    visit(object);
    const auto& children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        VisitActiveTree(*children[i], visit);
    }
}

void NotifyDestroy(GameObject& object)
{
    // Children are told before their parent, so a child's OnDestroy runs while the components
    // above it have not had theirs. OnDisable goes only to components that were still active and
    // enabled.
    for (const auto& child : object.Children()) {
        NotifyDestroy(*child);
    }
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) {
            component->OnDisable();
        }
        component->OnDestroy();
    }
}

} // namespace

Scene::Scene(Time& time) : m_time(time) {}

// Only active objects that hold a component with an Update are walked into; an Update that
// switches one off (counted in switches) makes each later component check its object again.
void Scene::UpdateTree(GameObject& object, const std::uint64_t& switches, std::uint64_t before)
{
    // The count in below takes in the object's own updaters as well as those under it, so zero
    // rules out the whole branch.
    if (object.m_updaters.below == 0 || !object.m_active || object.m_destroyPending) {
        return;
    }
    const auto& updaters = object.m_updaters.own;
    // Indexed, with the size read anew each round, because an Update may add to the list and a
    // range-for would be left with dangling iterators.
    for (std::size_t i = 0; i < updaters.size(); ++i) {
        Component& component = *updaters[i];
        // The climb through the parents is paid for only once the live counter has moved past its
        // value from the start of the updates.
        if (!component.m_enabled || (switches != before && !object.ActiveInHierarchy())) {
            continue;
        }
        component.Update();
    }
    const auto& children = object.m_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        UpdateTree(*children[i], switches, before);
    }
}

Scene::~Scene()
{
    // Routines stop first, so none is left waiting on objects that are about to get their last
    // calls.
    m_routines.StopAll();
    for (auto& root : m_roots) {
        NotifyDestroy(*root);
    }
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent)
{
    auto object = std::make_unique<GameObject>(*this, name, parent);
    // The reference stays valid after the move below: the pointer changes hands, the object stays
    // where it is.
    GameObject& created = *object;
    if (!parent) {
        // Only roots carry a scene name. One made while a builder runs belongs to the scene being
        // built, which for an additive load is not the current scene; unloading picks its objects
        // by this name.
        created.m_sceneName = m_building.empty() ? m_currentScene : m_building;
    }
    (parent ? parent->m_children : m_roots).push_back(std::move(object));
    return created;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const std::string& name, GameObject* parent)
{
    GameObject& object = CreateObject(name, parent);
    // The object is already in the tree when the template runs, so the template can add children
    // to it and reach its parent.
    prefab(object);
    return object;
}

void Scene::Destroy(GameObject& object)
{
    if (object.m_destroyPending) {
        return;
    }
    // The whole subtree is marked at once, so a walk that checks the flag skips the children even
    // when it reaches them by another way than the parent. The memory stays valid until
    // EndOfFrame.
    VisitTree(object, [this](GameObject& each) {
        each.m_destroyPending = true;
        m_routines.StopOwnedBy(&each);
    });
    m_destroyPending = true;
    ++m_shapeChanges;
}

GameObject* Scene::Find(const std::string& name) const
{
    // Each root's tree is searched before the next root's name is looked at, so a match deep under
    // the first root wins over a later root of the same name.
    for (const auto& root : m_roots) {
        if (root->m_name == name && !root->m_destroyPending) {
            return root.get();
        }
        if (GameObject* found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const
{
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        VisitTree(*m_roots[i], visit);
    }
}

void Scene::ForEachActiveObject(const std::function<void(GameObject&)>& visit) const
{
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        VisitActiveTree(*m_roots[i], visit);
    }
}

void Scene::FindShown(const GameObject& object, std::vector<Component*>& found)
{
    if (object.m_shown.below == 0 || !object.m_active || object.m_destroyPending) {
        return;
    }
    // The object's own components go in before those of its children, which gives the order
    // parents before children.
    found.insert(found.end(), object.m_shown.own.begin(), object.m_shown.own.end());
    for (const auto& child : object.m_children) {
        FindShown(*child, found);
    }
}

void Scene::ForEachShownComponent(const std::function<void(Component&)>& visit) const
{
    // Most frames change nothing of the tree: the walk through it is kept.
    if (m_shownFoundAt != m_shapeChanges) {
        m_shownFound.clear();
        for (const auto& root : m_roots) {
            FindShown(*root, m_shownFound);
        }
        // Stamped with the counter the list was built at. The stamp starts at the largest value,
        // so the first call does the walk even though the counter is still 0.
        m_shownFoundAt = m_shapeChanges;
    }
    for (Component* component : m_shownFound) {
        visit(*component);
    }
}

void Scene::RegisterScene(const std::string& name, std::function<void(Scene&)> builder)
{
    m_sceneBuilders[name] = std::move(builder);
}

void Scene::LoadScene(const std::string& name)
{
    if (!m_sceneBuilders.contains(name)) {
        Log::Error("no scene named ", name);
        return;
    }
    // Holds one name: of several loads asked for in a frame the last one wins, while additive
    // loads queue up and are all looked at.
    m_pendingScene = name;
}

void Scene::LoadSceneAdditive(const std::string& name)
{
    if (!m_sceneBuilders.contains(name)) {
        Log::Error("no scene named ", name);
        return;
    }
    m_pendingAdditive.push_back(name);
}

void Scene::UnloadScene(const std::string& name)
{
    // The name is not checked here; EndOfFrame passes over names that are not in the additive
    // list, so the current scene cannot be unloaded this way.
    m_pendingUnload.push_back(name);
}

bool Scene::IsSceneLoaded(const std::string& name) const
{
    return name == m_currentScene || std::ranges::find(m_additiveScenes, name) != m_additiveScenes.end();
}

void Scene::MakePersistent(GameObject& object)
{
    // Scene loads and unloads decide by root, so the mark has to go on the topmost object,
    // whichever descendant was passed in.
    GameObject* root = &object;
    while (root->m_parent) {
        root = root->m_parent;
    }
    if (std::find(m_persistent.begin(), m_persistent.end(), root) == m_persistent.end()) {
        m_persistent.push_back(root);
    }
}

void Scene::Update()
{
    // Start runs for every component that is active before any Update of this frame. A Start may
    // switch off or destroy objects above ones still to be visited: once one has run, each is
    // checked. The tree is looked through only when a component may be waiting; one enabled by a
    // Start before it in the tree is found on the next frame's look.
    if (std::exchange(m_startsPending, false)) {
        bool startRan = false;
        ForEachActiveObject([&startRan](GameObject& object) {
            if (startRan && (!object.ActiveInHierarchy() || object.m_destroyPending)) {
                return;
            }
            for (std::size_t i = 0; i < object.m_components.size(); ++i) {
                Component& component = *object.m_components[i];
                if (component.m_enabled && !component.m_started) {
                    // Set before the call, so that a component gets its Start once even if that
                    // Start leads back into a look for waiting ones.
                    component.m_started = true;
                    startRan = true;
                    component.Start();
                }
            }
        });
    }
    // Taken after the Starts: what they switched off is already seen in the objects' own flags, so
    // only switches made during the updates need the costlier check.
    const std::uint64_t before = m_switches;
    for (std::size_t i = 0; i < m_roots.size(); ++i) {
        UpdateTree(*m_roots[i], m_switches, before);
    }
    // Routines run after the updates and before the destroys, so an object destroyed in this frame
    // still exists while they run. They get real time, which the time scale does not slow.
    m_routines.Tick(m_time.FrameCount(), m_time.RealtimeSinceStartup());
    EndOfFrame();
}

void Scene::BroadcastApplicationPause(bool paused)
{
    // Reaches every object, inactive ones included. A handler must not add components to its own
    // object, since the loop walks that list directly.
    ForEachObject([paused](GameObject& object) {
        for (const auto& component : object.m_components) {
            component->OnApplicationPause(paused);
        }
    });
}

void Scene::BroadcastApplicationFocus(bool focused)
{
    ForEachObject([focused](GameObject& object) {
        for (const auto& component : object.m_components) {
            component->OnApplicationFocus(focused);
        }
    });
}

void Scene::BroadcastApplicationQuit()
{
    ForEachObject([](GameObject& object) {
        for (const auto& component : object.m_components) {
            component->OnApplicationQuit();
        }
    });
}

void Scene::DestroyNow(std::vector<std::unique_ptr<GameObject>>& owner, GameObject& object)
{
    // The calls come first, while the object still hangs in the tree with its parents and
    // children.
    NotifyDestroy(object);
    ++m_shapeChanges;
    // Takes the branch's counts off each ancestor before the object is freed. With 3 updaters in
    // the branch and 5 counted at the parent, the parent is left with 2.
    for (GameObject* above = object.m_parent; above; above = above->m_parent) {
        above->m_updaters.below -= object.m_updaters.below;
        above->m_shown.below -= object.m_shown.below;
    }
    std::erase(m_persistent, &object);
    std::erase_if(owner, [&object](const std::unique_ptr<GameObject>& each) { return each.get() == &object; });
}

void Scene::EndOfFrame()
{
    // An OnDestroy may destroy further objects, which sets the flag again, so this repeats until a
    // pass adds none.
    while (m_destroyPending) {
        m_destroyPending = false;
        std::vector<GameObject*> doomed;
        ForEachObject([&doomed](GameObject& object) {
            // Only the topmost marked object is collected. If a parent and its child are both
            // marked, freeing the parent frees the child, and a pointer to the child in the list
            // would dangle.
            const bool parentDoomed = object.m_parent && object.m_parent->m_destroyPending;
            if (object.m_destroyPending && !parentDoomed) {
                doomed.push_back(&object);
            }
        });
        for (GameObject* object : doomed) {
            DestroyNow(object->m_parent ? object->m_parent->m_children : m_roots, *object);
        }
    }
    // The queue is emptied before the work, so names added meanwhile wait for the next frame.
    // Unloads come before additive loads, so asking for both with one name rebuilds that scene.
    for (const std::string& name : std::exchange(m_pendingUnload, {})) {
        if (std::erase(m_additiveScenes, name) == 0) {
            continue;
        }
        // Gathered first, because DestroyNow erases from m_roots and would break a loop over it.
        std::vector<GameObject*> leaving;
        for (const auto& root : m_roots) {
            if (root->m_sceneName == name && std::ranges::find(m_persistent, root.get()) == m_persistent.end()) {
                leaving.push_back(root.get());
            }
        }
        for (GameObject* root : leaving) {
            VisitTree(*root, [this](GameObject& each) { m_routines.StopOwnedBy(&each); });
            DestroyNow(m_roots, *root);
        }
    }
    if (!m_pendingScene.empty()) {
        // Taken out before the switch, so a builder that calls LoadScene sets up the load for the
        // next frame's end.
        const std::string name = std::exchange(m_pendingScene, {});
        SwitchScene(name);
    }
    // Comes after the switch, which clears the additive list: scenes queued in the same frame are
    // built beside the new one. A name queued twice is built once.
    for (const std::string& name : std::exchange(m_pendingAdditive, {})) {
        if (!IsSceneLoaded(name)) {
            m_additiveScenes.push_back(name);
            BuildScene(name);
        }
    }
}

void Scene::BuildScene(const std::string& name)
{
    m_building = name;
    // The lookup finds its entry because names are checked when they are queued and builders are
    // never removed.
    m_sceneBuilders.at(name)(*this);
    m_building.clear();
}

void Scene::SwitchScene(const std::string& name)
{
    std::vector<GameObject*> leaving;
    for (const auto& root : m_roots) {
        if (std::find(m_persistent.begin(), m_persistent.end(), root.get()) == m_persistent.end()) {
            leaving.push_back(root.get());
        }
    }
    for (GameObject* root : leaving) {
        VisitTree(*root, [this](GameObject& each) { m_routines.StopOwnedBy(&each); });
        DestroyNow(m_roots, *root);
    }
    m_additiveScenes.clear();
    // Set before the builder runs, so code in it already sees the new name as the current scene.
    m_currentScene = name;
    BuildScene(name);
}

} // namespace engine
