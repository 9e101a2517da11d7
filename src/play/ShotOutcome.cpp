// The matching of a shot on a copy of the board: the group search, the blast, and the pieces no
// longer hanging from the top row.
#include "play/ShotOutcome.h"

#include <algorithm>

namespace tarvo {

namespace {

using WorkGrid = BoardGrid<int>;

constexpr int kMaxPoints = 10000;
constexpr int kEmpty = TARVO_EMPTY;
constexpr int kTestMe = GameManagerState::TARVO_TEST_ME;
constexpr int kMatch = GameManagerState::TARVO_MATCH;
constexpr int kAffected = GameManagerState::TARVO_AFFECTED;
constexpr int kRooted = GameManagerState::TARVO_ROOTED;

// Neighbour offsets (column, row) by the row's parity: odd rows sit half a cell to the right.
constexpr int kNeighbours[2][6][2] = {
    {{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}},
    {{0, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}},
};

class Work final {
public:
    Work(const BoardGrid<TarvoType>& board, int columns) : m_columns(columns)
    {
        for (int column = 0; column < kGridSize; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                m_grid[column][row] = board[column][row];
            }
        }
    }
    int& At(int column, int row) { return m_grid[column][row]; }
    bool Legal(int x, int y) const { return x >= 0 && y >= 0 && x < m_columns && y < kGridSize; }

    template <class Visit> void ForEachLegalNeighbour(int column, int row, Visit visit) const
    {
        for (const auto& offset : kNeighbours[row & 1]) {
            const int x = column + offset[0];
            const int y = row + offset[1];
            if (Legal(x, y)) {
                visit(x, y);
            }
        }
    }
    // Whole passes over the live columns until one changes nothing; `step` handles one cell and
    // says whether it changed anything.
    template <class Step> void PassUntilStill(Step step)
    {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int column = 0; column < m_columns; ++column) {
                for (int row = 0; row < kGridSize; ++row) {
                    changed = step(column, row) || changed;
                }
            }
        }
    }
    // The group of `kind` joined to (x, y): every member ends marked kMatch. Returns its size.
    int MarkGroup(int x, int y, int kind)
    {
        At(x, y) = kTestMe;
        int size = 1;
        PassUntilStill([&](int column, int row) {
            if (At(column, row) != kTestMe) {
                return false;
            }
            ForEachLegalNeighbour(column, row, [&](int nx, int ny) {
                if (At(nx, ny) == kind) {
                    At(nx, ny) = kTestMe;
                    ++size;
                }
            });
            At(column, row) = kMatch;
            return true;
        });
        return size;
    }
    std::vector<BoardCell> Marked(int mark) const
    {
        std::vector<BoardCell> cells;
        for (int column = 0; column < m_columns; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                if (m_grid[column][row] == mark) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
    // Spreads `mark` from every cell marked kTestMe through the cells `joins` accepts.
    template <class Joins> void Spread(int mark, Joins joins)
    {
        PassUntilStill([&](int column, int row) {
            if (At(column, row) != kTestMe) {
                return false;
            }
            At(column, row) = mark;
            ForEachLegalNeighbour(column, row, [&](int x, int y) {
                if (joins(At(x, y))) {
                    At(x, y) = kTestMe;
                }
            });
            return true;
        });
    }

private:
    WorkGrid m_grid{};
    int m_columns;
};

} // namespace

std::vector<BoardCell> GroupAt(const BoardGrid<TarvoType>& board, int columns, int x, int y, int kind)
{
    Work work(board, columns);
    if (!work.Legal(x, y)) {
        return {};
    }
    work.MarkGroup(x, y, kind);
    return work.Marked(kMatch);
}

ShotOutcome WhatTheShotDid(const BoardGrid<TarvoType>& board, int columns, int lockx, int locky, int kind)
{
    ShotOutcome outcome;
    Work work(board, columns);
    if (!work.Legal(lockx, locky)) {
        return outcome;
    }
    outcome.groupSize = work.MarkGroup(lockx, locky, kind);
    outcome.matched = outcome.groupSize >= 3;
    outcome.blast = kind == TARVO_STONE && !outcome.matched;
    if (!outcome.matched && !outcome.blast) {
        return outcome;
    }
    if (outcome.matched) {
        outcome.matchPoints = std::min(outcome.groupSize * outcome.groupSize + 1, kMaxPoints);
    } else {
        work.ForEachLegalNeighbour(lockx, locky, [&](int x, int y) {
            if (work.At(x, y) != kEmpty) {
                work.At(x, y) = kMatch;
            }
        });
        work.At(lockx, locky) = kMatch;
    }
    outcome.removed = work.Marked(kMatch);

    // What is left of the board once the removed pieces are gone.
    BoardGrid<TarvoType> left = board;
    for (const BoardCell& cell : outcome.removed) {
        left[cell.column][cell.row] = TARVO_EMPTY;
        work.At(cell.column, cell.row) = kTestMe;
    }
    // Affected: every piece joined to a removed cell through occupied cells.
    work.PassUntilStill([&](int column, int row) {
        if (work.At(column, row) != kTestMe) {
            return false;
        }
        work.At(column, row) = left[column][row] == TARVO_EMPTY ? kEmpty : kAffected;
        work.ForEachLegalNeighbour(column, row, [&](int x, int y) {
            const int value = work.At(x, y);
            if (value != kEmpty && value != kAffected && value != kTestMe) {
                work.At(x, y) = kTestMe;
            }
        });
        return true;
    });
    // Rooted: whatever of it still hangs from row 0.
    for (int column = 0; column < columns; ++column) {
        if (work.At(column, 0) == kAffected) {
            work.At(column, 0) = kTestMe;
        }
    }
    work.Spread(kRooted, [](int value) { return value != kEmpty && value != kRooted && value != kTestMe; });

    outcome.fallers = work.Marked(kAffected);
    const int fallen = static_cast<int>(outcome.fallers.size());
    outcome.releasePoints = std::min(10 * fallen * fallen, kMaxPoints);
    return outcome;
}

} // namespace tarvo
