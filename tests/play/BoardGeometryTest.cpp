// Board geometry: positions to cells at the truncation edges, neighbours across the row offset,
// and the drop of pieces that no longer hang from the top row.
#include "flow/GameManagerFixture.h"
#include "play/DrawingRoutines.h"
#include "play/GlobalMembers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tarvo;

// A board of 8 columns with the 32 size pieces on a scene of its own. The shape lives in the
// shared drawing routines, so the destructor resets them and the next test does not inherit it.
class Board : public ::testing::Test {
protected:
    Board() { DrawingRoutines::Instance().SetBoardShape(8, 32); }
    ~Board() override { DrawingRoutines::ResetInstance(); }

    // Places a piece and keeps both counts in step with the grid, as the removal tests compare
    // them afterwards. The cell must be empty: putting over a counted piece would count both.
    void Put(int col, int row, TarvoType kind)
    {
        gm.MapValue[col][row] = kind;
        if (IsCountedKind(kind)) {
            ++gm.TarvoCount[kind];
            ++gm.TotalTarvos;
        }
    }

    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
};

// Looks only in the list of a, so swapping the arguments is a separate check.
bool AreNeighbours(BoardCell a, BoardCell b)
{
    const Neighbourhood n = GlobalMembers::Neighbours(a.col, a.row);
    return std::find(n.begin(), n.end(), b) != n.end();
}

TEST_F(Board, RowsTruncateTowardZeroAfterTheHalfCellShift)
{
    struct Case {
        float y;
        int wallDrops;
        int row;
    };
    // The expected row is y plus a half, truncated, less the drops. The order matters: 1.4 with 2
    // drops gives 1.9, then 1, then -1, while taking the drops off first would truncate -0.1 to 0.
    // Truncation also makes the row at zero reach from just above -1.5 up to 0.5.
    const Case cases[] = {
        {-0.5f, 0, 0}, {-0.6f, 0, 0}, {-1.4f, 0, 0}, {-1.5f, 0, -1}, {-2.6f, 0, -2},
        {0.49f, 0, 0}, {0.5f, 0, 1},  {1.4f, 2, -1}, {2.5f, 2, 1},   {6.49f, 1, 5},
    };
    for (const auto& c : cases) {
        gm.WallDrops = c.wallDrops;
        EXPECT_EQ(GlobalMembers::GetRow(c.y, gm), c.row) << "y " << c.y << " drops " << c.wallDrops;
    }
}

TEST_F(Board, ColumnsAreTheNearestCentreOnEitherParity)
{
    struct Case {
        float x;
        float y;
        int wallDrops;
        int col;
    };
    // Unlike rows, columns round down below zero too: -0.51 on an even row becomes -0.01 and lands
    // in column -1, where truncation would give 0.
    const Case cases[] = {
        // even rows round half up
        {0.49f, 0.0f, 0, 0},
        {0.5f, 0.0f, 0, 1},
        {-0.5f, 0.0f, 0, 0},
        {-0.51f, 0.0f, 0, -1},
        {7.49f, 2.0f, 0, 7},
        // odd rows round down
        {0.99f, 1.0f, 0, 0},
        {1.0f, 1.0f, 0, 1},
        {-0.01f, 1.0f, 0, -1},
        // row -1 is odd
        {0.99f, -1.5f, 0, 0},
        {1.0f, -1.5f, 0, 1},
        // the ceiling shifts which row, and so which parity, a y is on
        {0.5f, 1.0f, 1, 1},
        {0.99f, 2.0f, 1, 0},
    };
    for (const auto& c : cases) {
        gm.WallDrops = c.wallDrops;
        EXPECT_EQ(GlobalMembers::GetCol(c.x, c.y, gm), c.col) << "x " << c.x << " y " << c.y;
    }
}

TEST_F(Board, CellCentresMapBackToTheirCells)
{
    // With the ceiling down, the round trip holds only if GetY adds the drops and GetRow takes the
    // same number off.
    gm.WallDrops = 3;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 8; ++col) {
            const float x = GlobalMembers::GetX(col, row);
            const float y = GlobalMembers::GetY(row, gm);
            EXPECT_EQ(GlobalMembers::GetRow(y, gm), row);
            EXPECT_EQ(GlobalMembers::GetCol(x, y, gm), col);
        }
    }
    // Row -1 counts as odd and is shifted by a half. In C++ -1 % 2 is -1, so a parity test against
    // 1 would miss it.
    EXPECT_FLOAT_EQ(GlobalMembers::GetX(2, -1), 2.5f);
    EXPECT_FLOAT_EQ(GlobalMembers::Distance(0.0f, 0.0f, 3.0f, 4.0f), 5.0f);
}

TEST_F(Board, NeighboursFollowTheOddRowShift)
{
    // Odd rows sit half a cell to the right. The centre of (3, 1) is at 3.5, so it touches columns
    // 3 and 4 in row 2, while (3, 2) at 3.0 touches columns 2 and 3 in row 1.
    EXPECT_TRUE(AreNeighbours({3, 1}, {3, 2}));
    EXPECT_TRUE(AreNeighbours({3, 1}, {4, 2}));
    EXPECT_FALSE(AreNeighbours({3, 2}, {4, 1}));
    EXPECT_TRUE(AreNeighbours({3, 2}, {2, 1}));
    EXPECT_FALSE(AreNeighbours({3, 1}, {2, 2}));

    // Edges: no column -1 or kBallColumns, no row -1.
    EXPECT_EQ(GlobalMembers::Neighbours(0, 0).count, 2u);
    // Column 8 does not exist, which takes away the right neighbour and one each above and below;
    // (6, 1), (7, 0) and (7, 2) are left.
    EXPECT_EQ(GlobalMembers::Neighbours(7, 1).count, 3u);
    // Only the left neighbour is missing here, because the shift leaves columns 0 and 1 within
    // reach in the rows above and below.
    EXPECT_EQ(GlobalMembers::Neighbours(0, 1).count, 5u);
    EXPECT_EQ(GlobalMembers::Neighbours(4, 3).count, 6u);

    // Being neighbours must hold both ways: each cell listed has to list this one in return, over
    // both parities and the edges.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 8; ++col) {
            for (const BoardCell& n : GlobalMembers::Neighbours(col, row)) {
                EXPECT_TRUE(AreNeighbours(n, {col, row})) << col << "," << row << " -> " << n.col << "," << n.row;
            }
        }
    }
}

TEST_F(Board, AnEmptyTopRowDropsEverything)
{
    Put(2, 1, TARVO_ZOD);
    Put(2, 2, TARVO_ZOD);
    Put(5, 4, TARVO_SKULL);
    GlobalMembers::RemoveUnlinkedTarvos(gm);
    for (const auto& cell : {BoardCell{2, 1}, BoardCell{2, 2}, BoardCell{5, 4}}) {
        EXPECT_EQ(gm.MapValue[cell.col][cell.row], TARVO_EMPTY);
        // The grid cell empties at once, while the sprite of the same column and row carries on as
        // the falling piece.
        EXPECT_EQ(gm.AnimTarvo[cell.col][cell.row].state, TARVO_FALLING);
    }
    EXPECT_EQ(gm.TarvoCount[TARVO_ZOD], 0);
    EXPECT_EQ(gm.TarvoCount[TARVO_SKULL], 0);
    EXPECT_EQ(gm.TotalTarvos, 0);
}

TEST_F(Board, PiecesJoinedToTheTopRowStayHoweverTheChainWinds)
{
    Put(4, 0, TARVO_JAKE); // alone in the top row
    // From (6, 0) down to row 4, left along row 4, then back up column 0 to row 1: the part
    // going up is marked behind each pass and needs further passes.
    Put(6, 0, TARVO_GEJI);
    Put(6, 1, TARVO_GEJI);
    Put(6, 2, TARVO_GEJI);
    Put(6, 3, TARVO_GEJI);
    for (int col = 0; col <= 6; ++col) {
        Put(col, 4, TARVO_SUNNY);
    }
    Put(0, 3, TARVO_SPIKE);
    Put(0, 2, TARVO_SPIKE);
    Put(0, 1, TARVO_SPIKE);
    // A copy of the whole grid, so that a single piece lost or changed anywhere shows.
    const BoardGrid<TarvoType> before = gm.MapValue;

    GlobalMembers::RemoveUnlinkedTarvos(gm);
    EXPECT_EQ(gm.MapValue, before);
    // One alone in the top row, four down column 6, seven along row 4 and three up column 0.
    EXPECT_EQ(gm.TotalTarvos, 15);

    // Cutting the chain at (6, 2) drops everything below it.
    gm.MapValue[6][2] = TARVO_EMPTY;
    // The cell was emptied by hand, so its piece has to leave the counts by hand as well.
    --gm.TarvoCount[TARVO_GEJI];
    --gm.TotalTarvos;
    GlobalMembers::RemoveUnlinkedTarvos(gm);
    EXPECT_EQ(gm.MapValue[4][0], TARVO_JAKE);
    EXPECT_EQ(gm.MapValue[6][1], TARVO_GEJI);
    EXPECT_EQ(gm.MapValue[6][3], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[0][1], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[3][4], TARVO_EMPTY);
    // Left are the lone piece at (4, 0) and the two at (6, 0) and (6, 1) above the cut.
    EXPECT_EQ(gm.TotalTarvos, 3);
    EXPECT_EQ(gm.TarvoCount[TARVO_SUNNY], 0);
    EXPECT_EQ(gm.TarvoCount[TARVO_SPIKE], 0);
    EXPECT_EQ(gm.TarvoCount[TARVO_GEJI], 2);
}

TEST_F(Board, LoosePiecesFlyUpAndSidewaysFromTheCellAbove)
{
    gm.WallDrops = 2;
    struct Case {
        BoardCell cell;
        double x; // over the cell above
        double dx;
    };
    // For (3, 2) the cell above is in odd row 1, centred at 3.5; for (3, 3) it is in even row 2,
    // centred at 3.0. Each piece starts there and drifts half a cell sideways.
    const Case cases[] = {
        {{3, 2}, 3.5, -0.5}, // even row: away from the odd row below, to the left
        {{3, 3}, 3.0, 0.5},  // odd row: to the right
        {{7, 5}, 7.0, 0.5},
    };
    for (const auto& c : cases) {
        Put(c.cell.col, c.cell.row, TARVO_MIDORIBE);
    }
    GlobalMembers::RemoveUnlinkedTarvos(gm);
    for (const auto& c : cases) {
        const TarvoSprite& piece = gm.AnimTarvo[c.cell.col][c.cell.row];
        EXPECT_EQ(piece.state, TARVO_FALLING);
        EXPECT_EQ(piece.type, TARVO_MIDORIBE);
        EXPECT_DOUBLE_EQ(piece.x, c.x);
        // One row above its own place under the ceiling: row 2 with 2 drops starts at 3. Since y
        // grows downward, a dy of -1 moves it up.
        EXPECT_DOUBLE_EQ(piece.y, c.cell.row + gm.WallDrops - 1);
        EXPECT_DOUBLE_EQ(piece.dx, c.dx);
        EXPECT_DOUBLE_EQ(piece.dy, -1.0);
    }
}

TEST_F(Board, CountsStayTrueWhenALevelPlacedSpecialKindsAmongTheLoosePieces)
{
    Put(1, 0, TARVO_JAKE);
    Put(1, 1, TARVO_JAKE);
    Put(3, 2, TARVO_STONE);
    Put(3, 3, TARVO_WILDCARD);
    Put(4, 3, TARVO_ROWBUILDER);
    Put(4, 4, TARVO_MILDRED);
    // The launcher and lift pieces count too.
    ++gm.TarvoCount[TARVO_ZOD];
    ++gm.TarvoCount[TARVO_MILDRED];

    GlobalMembers::RemoveUnlinkedTarvos(gm);

    // Counted afresh from the grid, so the kept counts are checked against what is really on the
    // board.
    std::array<int, kCountedKinds> recount{};
    int onBoard = 0;
    for (const auto& column : gm.MapValue) {
        for (TarvoType kind : column) {
            if (IsCountedKind(kind)) {
                ++recount[kind];
                ++onBoard;
            }
        }
    }
    // The launcher and lift pieces are not in the grid, so the recount adds them by hand. They
    // belong to the counts by kind but not to the total, which stays at the two pieces hanging
    // from the top row.
    ++recount[TARVO_ZOD];
    ++recount[TARVO_MILDRED];
    EXPECT_EQ(gm.TarvoCount, recount);
    EXPECT_EQ(gm.TotalTarvos, onBoard);
    EXPECT_EQ(gm.TotalTarvos, 2);
    EXPECT_EQ(gm.MapValue[3][2], TARVO_EMPTY);
    EXPECT_EQ(gm.AnimTarvo[3][2].type, TARVO_STONE);
}

} // namespace
