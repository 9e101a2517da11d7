// What a shot did to the board, worked out from the board alone: the group it completed or the
// stone's blast, the pieces left hanging from nothing, and the points for both.
#pragma once

#include "base/TarvoType.h"
#include "play/GameManagerState.h"

#include <vector>

namespace tarvo {

struct BoardCell {
    int column = 0;
    int row = 0;
    bool operator==(const BoardCell&) const = default;
};

struct ShotOutcome {
    // The pieces of the arrival's kind joined to it, the arrival counted.
    int groupSize = 0;
    // Three or more: the group is carried off.
    bool matched = false;
    // A stone short of a group of three blasts itself and its neighbours off.
    bool blast = false;
    // The cells that leave the board, then the cells whose pieces fall; both in board order
    // (columns, then rows). Empty unless matched or blast.
    std::vector<BoardCell> removed;
    std::vector<BoardCell> fallers;
    // min(n^2 + 1, 10000) for a group of n; 0 for a blast.
    int matchPoints = 0;
    // min(10 f^2, 10000) for f fallen pieces.
    int releasePoints = 0;
};

// The board with the arrival of `kind` (0 to 7, or TARVO_STONE) already written at (lockx, locky);
// `columns` live columns, every row of the grid.
ShotOutcome WhatTheShotDid(const BoardGrid<TarvoType>& board, int columns, int lockx, int locky, int kind);

// The group of `kind` that a piece at (x, y) would join, that cell included, in board order; the
// cell itself may be empty.
std::vector<BoardCell> GroupAt(const BoardGrid<TarvoType>& board, int columns, int x, int y, int kind);

} // namespace tarvo
