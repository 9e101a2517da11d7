// The fixed order of sorting layers: lower layers are drawn first, under the higher ones.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class SortingLayer { Background = 0, Default = 1, Game = 2, Bonus = 3 };

// "background", "default", "game" or "bonus"; anything else is empty.
std::optional<SortingLayer> SortingLayerFromName(std::string_view name);
std::string_view SortingLayerName(SortingLayer layer);

} // namespace engine
