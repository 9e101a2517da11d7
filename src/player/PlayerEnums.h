// Light enumerations of the player's settings: the puzzle order and the landscape zoom.
#pragma once

#include <cstdint>

namespace tarvo {

// The order in which puzzle levels are played.
enum PuzzleOrder : std::int32_t {
    PUZZ_NUMERIC = 0,
    PUZZ_SEMIRANDOM = 1,
    PUZZ_RANDOM = 2,
};

// How far the board is zoomed in landscape (small pieces only).
enum class LANDSCAPE_ZOOM_MODE : std::int32_t {
    NONE = 0,
    ZOOM1 = 1,
    ZOOM2 = 2,
};

} // namespace tarvo
