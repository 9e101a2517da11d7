// The board's geometry (cell to position and back, neighbours) and the drop of loose pieces.
#pragma once

#include <array>
#include <cstddef>

namespace tarvo {

class GameManagerState;

struct BoardCell {
    int col = 0;
    int row = 0;
    bool operator==(const BoardCell&) const = default;
};

// The existing neighbours of a cell, at most six.
struct Neighbourhood {
    std::array<BoardCell, 6> cells{};
    std::size_t count = 0;
    const BoardCell* begin() const { return cells.data(); }
    const BoardCell* end() const { return cells.data() + count; }
};

// Board units: one unit is one cell's width; odd rows sit half a cell to the right, and row r
// lies at y = r + WallDrops. Only the board's live columns (kBallColumns of the drawing routines)
// exist; row -1 does not.
class GlobalMembers final {
public:
    GlobalMembers() = delete;

    // Set by the path computation when it found no free cell; a launcher does not fire then.
    static inline bool ShotGoneBad = false;
    // Phase of the aimer's colour pulse.
    static inline float ColorMod = 0.0f;
    // Time since the last whoosh of a sinking piece.
    static inline float WhooshCounter = 0.0f;

    static float GetX(int col, int row);
    static float GetY(int row, const GameManagerState& gm);
    // The truncations below are the game's own: a position maps to the cell whose centre is
    // nearest, rows rounding toward zero (so y just above -0.5 - WallDrops is still row 0).
    static int GetRow(float y, const GameManagerState& gm);
    static int GetCol(float x, float y, const GameManagerState& gm);
    static float Distance(float x1, float y1, float x2, float y2);
    static Neighbourhood Neighbours(int col, int row);

    // Every piece that no longer hangs from the top row through occupied neighbours falls off.
    static void RemoveUnlinkedTarvos(GameManagerState& gm);
};

} // namespace tarvo
