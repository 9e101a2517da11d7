// The base of everything the renderer draws: a sorting layer, an order within it and the render
// groups that say which cameras show it.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Renderer;
struct CameraView;

class RenderComponent : public Component {
public:
    SortingLayer GetSortingLayer() const { return m_layer; }
    void SetSortingLayer(SortingLayer layer) { m_layer = layer; }
    // An unknown name keeps "default" and is logged.
    void SetSortingLayer(std::string_view name);
    // Higher orders are drawn over lower ones in the same layer.
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }

    // Bits matched against a camera's culling mask; group 1 by default.
    std::uint32_t RenderGroups() const { return m_groups; }
    void SetRenderGroups(std::uint32_t groups) { m_groups = groups; }

    // Whether a user-interface element drawn by it catches the pointer (and so covers what lies
    // below); on by default.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool catches) { m_raycastTarget = catches; }

    // Draws this component for one camera.
    virtual void Draw(Renderer& renderer, const CameraView& view) = 0;

    RenderComponent* AsDrawn() final { return this; }

private:
    SortingLayer m_layer = SortingLayer::Default;
    int m_order = 0;
    std::uint32_t m_groups = 1;
    bool m_raycastTarget = true;
};

} // namespace engine
