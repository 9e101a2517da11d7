// The fixed sizes of the play field: the board's grids of 19 x 19 cells indexed [column][row] (of
// which kBallColumns x kBallRows are live), and the piece sequence with its special-piece points.
#pragma once

#include <array>
#include <cstddef>

namespace tarvo {

constexpr int kGridSize = 19;
template <class T> using BoardGrid = std::array<std::array<T, kGridSize>, kGridSize>;

constexpr std::size_t kSequenceLength = 1000;
constexpr std::size_t kMagicPoints = 100;

} // namespace tarvo
