// Sorting settings of drawn components.
#include "engine/render/RenderComponent.h"

#include "engine/core/Log.h"

namespace engine {

void RenderComponent::SetSortingLayer(std::string_view name)
{
    if (const auto layer = SortingLayerFromName(name)) {
        m_layer = *layer;
        return;
    }
    Log::Warn("unknown sorting layer \"", name, "\", drawing on \"default\"");
    m_layer = SortingLayer::Default;
}

} // namespace engine
