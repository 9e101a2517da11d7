// The pool of immediate-mode drawers, tied to the scene their objects live in.
#include "play/MeshGLDraw.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "play/GameManagerState.h"

#include <algorithm>

namespace tarvo {

namespace {

// Lives in the pool's scene; when the scene goes, so do the drawers' objects.
class MeshPoolAnchor final : public engine::Component {
public:
    void OnDestroy() override
    {
        // The pool may already be gone when the scene is torn down, and asking for it then must
        // not create a new one. The base Instance is used because the one taking a controller
        // could refill the pool.
        if (MeshPooling::Exists()) {
            Singleton<MeshPooling>::Instance().SceneGone(&GetGameObject().GetScene());
        }
    }
};

} // namespace

MeshPooling& MeshPooling::Instance(GameManagerState& gm)
{
    MeshPooling& pool = Singleton<MeshPooling>::Instance();
    // The scene is null before first use and after SceneGone, so both cases lead to a fill.
    if (pool.m_scene != &gm.GetScene()) {
        pool.Fill(gm);
    }
    return pool;
}

void MeshPooling::Fill(GameManagerState& gm)
{
    // Drawers of the previous scene lose their objects first. They stay in m_drawers, so pointers
    // held elsewhere remain valid and DrawerCount keeps growing with each fill.
    SceneGone(m_scene);
    m_scene = &gm.GetScene();
    m_scene->CreateObject("MeshPool").AddComponent<MeshPoolAnchor>();
    for (int i = 0; i < maximumInstanceCount; ++i) {
        auto drawer = std::make_unique<MeshGLDraw>(gm, kPooledName, GL_TARVO_SIZE, "default", 0, &gm.PieceContainer());
        drawer->SetActive(false);
        instances.push_back(drawer.get());
        m_drawers.push_back(std::move(drawer));
    }
}

void MeshPooling::SceneGone(const engine::Scene* scene)
{
    // An anchor of a scene the pool has already left must not empty the pool of the current one.
    if (scene != m_scene) {
        return;
    }
    // Drawers still held by effects stay valid and draw nothing; they are not handed out again.
    for (const auto& drawer : m_drawers) {
        drawer->ForgetSceneObject();
    }
    instances.clear();
    m_scene = nullptr;
}

MeshGLDraw* MeshPooling::GetNextAvailiableInstance(GameManagerState& gm, const std::string& name,
                                                   GLProjection projection, const std::string& layerName,
                                                   int layerOrder, engine::GameObject* parent)
{
    // Board-unit drawers live with the pieces.
    if (!parent && projection == GL_TARVO_SIZE) {
        parent = &gm.PieceContainer();
    }
    // The parent has to match exactly, because init cannot move the object.
    const auto free = std::ranges::find_if(instances, [&](const MeshGLDraw* drawer) {
        return !drawer->active && drawer->instMesh && drawer->instMesh->Parent() == parent;
    });
    if (free != instances.end()) {
        // The pointer is copied out first, since erase invalidates the iterator.
        MeshGLDraw* drawer = *free;
        instances.erase(free);
        drawer->active = true;
        drawer->init(gm, name, projection, layerName, layerOrder, parent);
        return drawer;
    }
    // The new drawer is not in the free list; it joins when it is returned. So
    // maximumInstanceCount is the size of the first fill, not a limit.
    auto made = std::make_unique<MeshGLDraw>(gm, name, projection, layerName, layerOrder, parent);
    made->active = true;
    made->SetActive(false);
    m_drawers.push_back(std::move(made));
    return m_drawers.back().get();
}

void MeshPooling::ReturnToPool(MeshGLDraw* drawer, GameManagerState& gm)
{
    // The active test stops a second return from listing a drawer twice, which would hand it to
    // two users at once.
    if (!drawer || !drawer->active || !drawer->HasSceneObject()) {
        return;
    }
    drawer->SetActive(false);
    // The name, projection and layer go back to the defaults, but the object stays under its old
    // parent, where a later search can find it.
    drawer->init(gm, kPooledName, GL_TARVO_SIZE, "default", 0, &gm.PieceContainer());
    drawer->active = false;
    instances.push_back(drawer);
}

} // namespace tarvo
