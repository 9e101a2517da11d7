// The board's geometry and the drop of pieces that hang from nothing.
#include "play/GlobalMembers.h"

#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

bool IsOddRow(int row)
{
    // Row -1 counts as odd.
    return (row & 1) != 0;
}

// Marks of the linking work grid.
constexpr int kUnlinked = 1;
constexpr int kLinked = 2;
constexpr int kVisited = 3;
constexpr int kEmptyCell = 10;

} // namespace

float GlobalMembers::GetX(int col, int row)
{
    return IsOddRow(row) ? static_cast<float>(col) + 0.5f : static_cast<float>(col);
}

float GlobalMembers::GetY(int row, const GameManagerState& gm)
{
    return static_cast<float>(row + gm.WallDrops);
}

int GlobalMembers::GetRow(float y, const GameManagerState& gm)
{
    return static_cast<int>(static_cast<double>(y) + 0.5) - gm.WallDrops;
}

int GlobalMembers::GetCol(float x, float y, const GameManagerState& gm)
{
    // The offset of 100 makes the truncation a floor for any x above -100.
    if (IsOddRow(GetRow(y, gm))) {
        return static_cast<int>(x + 100.0f) - 100;
    }
    return static_cast<int>(static_cast<double>(x) + 0.5 + 100.0) - 100;
}

float GlobalMembers::Distance(float x1, float y1, float x2, float y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

Neighbourhood GlobalMembers::Neighbours(int col, int row)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    const int d = IsOddRow(row) ? 1 : -1;
    const BoardCell candidates[] = {
        {col - 1, row}, {col + 1, row}, {col, row - 1}, {col + d, row - 1}, {col, row + 1}, {col + d, row + 1},
    };
    Neighbourhood result;
    for (const BoardCell& cell : candidates) {
        if (cell.col >= 0 && cell.col < columns && cell.row >= 0 && cell.row < kGridSize) {
            result.cells[result.count++] = cell;
        }
    }
    return result;
}

void GlobalMembers::RemoveUnlinkedTarvos(GameManagerState& gm)
{
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    const int columns = std::min(layout.kBallColumns, kGridSize);
    const int rows = std::min(layout.kBallRows, kGridSize);
    BoardGrid<int> work{};
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            work[c][r] = gm.MapValue[c][r] == TARVO_EMPTY ? kEmptyCell : kUnlinked;
        }
        if (work[c][0] != kEmptyCell) {
            work[c][0] = kLinked;
        }
    }

    const auto mark = [&](int c, int r) {
        if (c >= 0 && c < columns && r >= 0 && r < kGridSize && work[c][r] == kUnlinked) {
            work[c][r] = kLinked;
        }
    };
    // Whole passes in reading order: a mark ahead of the pass is handled in the same pass, one
    // behind it in the next.
    for (bool found = true; found;) {
        found = false;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (work[c][r] != kLinked) {
                    continue;
                }
                found = true;
                work[c][r] = kVisited;
                for (const BoardCell& n : Neighbours(c, r)) {
                    mark(n.col, n.row);
                }
            }
        }
    }

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (work[c][r] != kUnlinked) {
                continue;
            }
            TarvoSprite& piece = gm.AnimTarvo[c][r];
            piece.SetupExplosionFalling(c, r, c, r + 1, gm);
            // It starts one row higher, over the cell above, so it falls past its old place.
            piece.y -= 1.0;
            piece.x = GetX(c, r - 1);
            const TarvoType kind = gm.MapValue[c][r];
            // Special kinds a level placed were never counted.
            if (IsCountedKind(kind)) {
                --gm.TarvoCount[kind];
                --gm.TotalTarvos;
            }
            gm.MapValue[c][r] = TARVO_EMPTY;
        }
    }
}

} // namespace tarvo
