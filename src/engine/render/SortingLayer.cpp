// Sorting layer names.
#include "engine/render/SortingLayer.h"

#include <array>

namespace engine {

namespace {

// Turns layer names into enum values and back through one table, where a name's index is its
// layer's number, so the order here must match the enum's.
constexpr std::array<std::string_view, 4> kLayerNames{"background", "default", "game", "bonus"};

} // namespace

std::optional<SortingLayer> SortingLayerFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) {
            return static_cast<SortingLayer>(i);
        }
    }
    return std::nullopt;
}

std::string_view SortingLayerName(SortingLayer layer)
{
    return kLayerNames[static_cast<std::size_t>(layer)];
}

} // namespace engine
