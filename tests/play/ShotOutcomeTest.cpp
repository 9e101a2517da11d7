// What a shot did, from the board alone: the group through the rows' half-cell offsets, the
// stone's blast, what falls once they are gone, and the points.
#include "play/ShotOutcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo {
namespace {

// Rows top down, one letter a cell: . empty, J Jake, Z Zod, G Geji, K skull, S stone. Odd rows sit
// half a cell to the right.
BoardGrid<TarvoType> Board(const std::vector<std::string>& rows)
{
    BoardGrid<TarvoType> board{};
    for (auto& column : board) {
        column.fill(TARVO_EMPTY);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            TarvoType kind = TARVO_EMPTY;
            switch (rows[row][column]) {
            case 'J':
                kind = TARVO_JAKE;
                break;
            case 'Z':
                kind = TARVO_ZOD;
                break;
            case 'G':
                kind = TARVO_GEJI;
                break;
            case 'K':
                kind = TARVO_SKULL;
                break;
            case 'S':
                kind = TARVO_STONE;
                break;
            default:
                break;
            }
            // The grid is indexed column first while the pictures are written row by row, so the
            // letter at rows[1][0] lands in board[0][1]. Cells a picture leaves out keep the empty
            // kind from the fill above.
            board[column][row] = kind;
        }
    }
    return board;
}

// One drawn board and the outcome expected of it. Cells are {column, row}. The removed and falling
// cells are compared as vectors, so their order counts: column by column, top row first, as in {0,
// 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}.
struct Case {
    const char* what;
    int columns;
    std::vector<std::string> rows;
    BoardCell arrival;
    int groupSize;
    bool matched;
    bool blast;
    std::vector<BoardCell> removed;
    std::vector<BoardCell> fallers;
    int matchPoints;
    int releasePoints;
};

TEST(ShotOutcome, WhatAShotDidFollowsFromTheBoardAlone)
{
    // In an odd row, cell (c, r) touches columns c and c + 1 of the rows above and below; in an
    // even row, c - 1 and c. So the stone at (1, 1) takes the Zod at (1, 0) and the Geji at (1, 2)
    // but not the Jake at (0, 0), and the skull at (1, 3) loses its only support. One faller
    // scores 10 and two score 40, so release points grow faster than the count.
    const Case cases[] = {
        {"a pair only locks in", 4, {"JJ.."}, {1, 0}, 2, false, false, {}, {}, 0, 0},
        {"three in a row go", 4, {"JJJ."}, {2, 0}, 3, true, false, {{0, 0}, {1, 0}, {2, 0}}, {}, 10, 0},
        {"an odd row's piece joins the two above and the two below it; only what was joined to the group falls",
         4,
         {"JJ..", "J..J", "JJ.."},
         {0, 1},
         5,
         true,
         false,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}},
         {},
         26,
         0},
        {"pieces hanging from the group fall and score",
         4,
         {"ZZZ.", "G...", "G..."},
         {2, 0},
         3,
         true,
         false,
         {{0, 0}, {1, 0}, {2, 0}},
         {{0, 1}, {0, 2}},
         10,
         40},
        {"a piece also hanging from one that stays does not fall",
         4,
         {"ZZZJ", "..G."},
         {2, 0},
         3,
         true,
         false,
         {{0, 0}, {1, 0}, {2, 0}},
         {},
         10,
         0},
        {"a lone stone blasts its neighbours off and what hung from them falls",
         4,
         {"JZ..", ".S..", ".G..", ".K.."},
         {1, 1},
         1,
         false,
         true,
         {{1, 0}, {1, 1}, {1, 2}},
         {{1, 3}},
         0,
         10},
        {"three stones go as a group", 4, {"SSS."}, {2, 0}, 3, true, false, {{0, 0}, {1, 0}, {2, 0}}, {}, 10, 0},
        {"only live columns count", 2, {"JJJ."}, {1, 0}, 2, false, false, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardGrid<TarvoType> board = Board(c.rows);
        // The arriving piece must already be drawn on the board, since its kind is read from
        // there. It counts in its own group: the pair case has size 2.
        const int kind = board[c.arrival.column][c.arrival.row];
        const ShotOutcome shot = WhatTheShotDid(board, c.columns, c.arrival.column, c.arrival.row, kind);
        EXPECT_EQ(shot.groupSize, c.groupSize);
        EXPECT_EQ(shot.matched, c.matched);
        EXPECT_EQ(shot.blast, c.blast);
        EXPECT_EQ(shot.removed, c.removed);
        EXPECT_EQ(shot.fallers, c.fallers);
        EXPECT_EQ(shot.matchPoints, c.matchPoints);
        EXPECT_EQ(shot.releasePoints, c.releasePoints);
    }
}

TEST(ShotOutcome, PointsStopAtTenThousand)
{
    // 112 Jakes hanging from row 0, and 144 Zods hanging only from them.
    BoardGrid<TarvoType> board{};
    for (auto& column : board) {
        column.fill(TARVO_EMPTY);
    }
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 16; ++row) {
            board[column][row] = row < 7 ? TARVO_JAKE : TARVO_ZOD;
        }
    }
    // All 16 columns are live and the 112 Jakes touch one another, so one arrival in the corner
    // gathers them all.
    const ShotOutcome shot = WhatTheShotDid(board, 16, 0, 0, TARVO_JAKE);
    EXPECT_EQ(shot.groupSize, 16 * 7);
    EXPECT_EQ(shot.matchPoints, 10000);
    EXPECT_EQ(shot.fallers.size(), 16u * 9u);
    // The limit applies to match and release points separately, so this one shot is worth 10000 of
    // each.
    EXPECT_EQ(shot.releasePoints, 10000);
}

} // namespace
} // namespace tarvo
