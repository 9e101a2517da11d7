// The random board and the piece sequence: the caps on rows and skulls, the random-board
// difficulties' shapes, the special pieces' points, the skipping of colours gone, the win test.
#include "NewGameFixture.h"

#include "play/DrawingRoutines.h"
#include "play/Tarvo.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;
using testsupport::NewGameTest;

struct BoardCount {
    int rows = 0; // rows holding any piece
    int skulls = 0;
    int pieces = 0;
    bool skullOnEdge = false; // in row 0 or an outer column
};

BoardCount CountBoard(const GameManager& gm)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    BoardCount count;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            const TarvoType kind = gm.MapValue[column][row];
            if (kind == TARVO_EMPTY) {
                continue;
            }
            ++count.pieces;
            count.rows = std::max(count.rows, row + 1);
            if (kind == TARVO_SKULL) {
                ++count.skulls;
                count.skullOnEdge = count.skullOnEdge || row == 0 || column == 0 || column == columns - 1;
            }
        }
    }
    return count;
}

struct RandomMapCase {
    int columns;
    int ballSize;
    int rows;
    int skulls;
    int expectedRows;
    int expectedSkulls;
};

TEST_F(NewGameTest, ARandomBoardNeverHoldsMoreRowsOrSkullsThanFit)
{
    const RandomMapCase cases[] = {
        // The big-piece board holds 7 rows, so at most 6 x 4 skulls on 6 columns.
        {6, Tarvo::BIG_TARVO_SIZE, 4, 9, 4, 9},
        {6, Tarvo::BIG_TARVO_SIZE, 11, 9, 7, 9},
        {6, Tarvo::BIG_TARVO_SIZE, 7, 100, 7, 24},
        // The small-piece board holds 14 rows: at most 13 x 9 skulls on 11 columns.
        {11, Tarvo::SMALL_TARVO_SIZE, 11, 9, 11, 9},
        {11, Tarvo::SMALL_TARVO_SIZE, 30, 500, 14, 117},
        // Too small for skulls, or no rows at all.
        {11, Tarvo::SMALL_TARVO_SIZE, 1, 9, 1, 0},
        {2, Tarvo::BIG_TARVO_SIZE, 5, 9, 5, 0},
        {11, Tarvo::SMALL_TARVO_SIZE, -3, 9, 0, 0},
    };
    for (const auto& c : cases) {
        DrawingRoutines::Instance().SetBoardShape(c.columns, c.ballSize);
        gm.RandomMap(c.rows, c.skulls);
        const BoardCount count = CountBoard(gm);
        const std::string name =
            std::to_string(c.columns) + "x" + std::to_string(c.rows) + " skulls " + std::to_string(c.skulls);
        EXPECT_EQ(count.rows, c.expectedRows) << name;
        EXPECT_EQ(count.skulls, c.expectedSkulls) << name;
        EXPECT_EQ(count.pieces, c.columns * c.expectedRows) << name;
        EXPECT_FALSE(count.skullOnEdge) << name;
        EXPECT_EQ(gm.TotalTarvos, count.pieces) << name;
        EXPECT_EQ(gm.TarvoCount[TARVO_SKULL], count.skulls) << name;
        int counted = 0;
        for (int kind : gm.TarvoCount) {
            counted += kind;
        }
        EXPECT_EQ(counted, count.pieces) << name;
    }
}

TEST_F(NewGameTest, SkullsThatCanFindNoFreeCellStopInsteadOfDrawingForEver)
{
    // A match's random source stuck on one value always names the same cell.
    RandomGenerator::SetMatchSource([](int, int) { return 0; });
    DrawingRoutines::Instance().SetBoardShape(10, Tarvo::SMALL_TARVO_SIZE);
    gm.RandomMap(8, 20);
    EXPECT_EQ(CountBoard(gm).skulls, 1);
    EXPECT_EQ(gm.TarvoCount[TARVO_SKULL], 1);
}

struct ShapeCase {
    Difficulty diff;
    int columns;
    int boardRows;
    int rows; // with the stored 11 rows
};

TEST_F(NewGameTest, RandomBoardsLeaveRoomToPlayOnEveryBoardSize)
{
    const ShapeCase cases[] = {
        {DIFF_CHILD, 6, 7, 4},   {DIFF_EASY, 7, 7, 4},    {DIFF_MEDIUM, 8, 7, 4},
        {DIFF_HARD, 10, 14, 11}, {DIFF_EVIL, 11, 14, 11}, {DIFF_ARMAGEDDON, 10, 14, 11},
    };
    ASSERT_EQ(PlayerData::NumOfRows(), 11);
    for (const auto& c : cases) {
        gm.WeDied = false;
        gm.WallDrops = 0;
        gm.SelectDifficulty(c.diff);
        const DrawingRoutines& drawing = DrawingRoutines::Instance();
        EXPECT_EQ(drawing.kBallColumns, c.columns) << c.diff;
        EXPECT_EQ(drawing.kBallRows, c.boardRows) << c.diff;
        EXPECT_EQ(CountBoard(gm).rows, c.rows) << c.diff;
        EXPECT_EQ(gm.LastDifficulty, c.diff);
        EXPECT_EQ(drawing.DangerIncrements, PlayerData::DangerIncrements());
        EXPECT_EQ(gm.TarvosAllowed, PlayerData::TarvosAllowed());

        // The first ceiling drop does not lose the game.
        ++gm.WallDrops;
        gm.SetupWallDrop();
        EXPECT_FALSE(gm.WeDied) << c.diff;
    }

    // A stored value that fits is kept.
    PlayerData::NumOfRows.Set(3);
    gm.SelectDifficulty(DIFF_EASY);
    EXPECT_EQ(CountBoard(gm).rows, 3);
}

TEST_F(NewGameTest, SpecialPiecesComeAtTheirPointsAndOnlyWhenAsked)
{
    for (int frequency : {0, 1, 2, 3, 4}) {
        PlayerData::MagicFrequency.Set(frequency);
        gm.SetupTarvoSequence();
        gm.TarvoCount.fill(1);
        gm.TarvosUsed = 0;
        const int spacing = GameManager::MagicSpacing[static_cast<std::size_t>(frequency)];
        if (frequency > 0) {
            EXPECT_LE(gm.MagicTarvoPoint[0], 2 * spacing);
            for (std::size_t j = 1; j < gm.MagicTarvoPoint.size(); ++j) {
                const int gap = gm.MagicTarvoPoint[j] - gm.MagicTarvoPoint[j - 1];
                EXPECT_GE(gap, 0);
                EXPECT_LE(gap, 2 * spacing);
            }
        }
        // After the hundredth point the points count again from the shot that reached it.
        int specials = 0;
        std::size_t point = 0;
        int wrap = 0;
        for (int shot = 0; shot < 1500; ++shot, ++gm.TarvosUsed) {
            const TarvoType kind = gm.NextTarvo();
            const bool special = kind == TARVO_ROWBUILDER || kind == TARVO_STONE || kind == TARVO_WILDCARD;
            const bool due = frequency > 0 && shot >= gm.MagicTarvoPoint[point] + wrap;
            ASSERT_EQ(special, due) << "frequency " << frequency << " shot " << shot;
            if (!special) {
                EXPECT_LT(kind, kTarvoColours);
                continue;
            }
            ++specials;
            if (++point == gm.MagicTarvoPoint.size()) {
                point = 0;
                wrap = shot;
            }
        }
        if (frequency == 0) {
            EXPECT_EQ(specials, 0);
        } else {
            // No gap is longer than twice the spacing.
            EXPECT_GE(specials, 1500 / (2 * spacing));
        }
    }

    // The game of the day has no special pieces.
    PlayerData::MagicFrequency.Set(4);
    PlayerData::RunGOTD.Set(true);
    gm.SetupTarvoSequence();
    for (gm.TarvosUsed = 0; gm.TarvosUsed < 200; ++gm.TarvosUsed) {
        EXPECT_LT(gm.NextTarvo(), kTarvoColours);
    }
}

TEST_F(NewGameTest, ColoursNoLongerInPlayAreNeverLoadedAgain)
{
    PlayerData::MagicFrequency.Set(0);
    gm.SetupTarvoSequence();
    gm.TarvoCount.fill(0);
    gm.TarvoCount[TARVO_GEJI] = 1;
    for (int shot = 0; shot < 50; ++shot) {
        EXPECT_EQ(gm.NextTarvo(), TARVO_GEJI);
    }
    EXPECT_EQ(gm.TarvoCount[TARVO_GEJI], 51);

    // With no colour left the whole sequence is passed over once and a Jake comes.
    gm.TarvoCount.fill(0);
    const int step = gm.SequenceStep;
    EXPECT_EQ(gm.NextTarvo(), TARVO_JAKE);
    EXPECT_EQ(gm.SequenceStep, step);
    EXPECT_EQ(gm.TarvoCount[TARVO_JAKE], 1);
}

struct WonCase {
    int skulls;
    int total;
    bool won;
};

TEST_F(NewGameTest, ABoardOfSkullsOnlyOrOfNothingIsWon)
{
    const WonCase cases[] = {{0, 0, true}, {4, 4, true}, {0, -1, true}, {4, 5, false}, {0, 1, false}};
    for (const auto& c : cases) {
        gm.TarvoCount.fill(0);
        gm.TarvoCount[TARVO_SKULL] = c.skulls;
        gm.TotalTarvos = c.total;
        EXPECT_EQ(gm.IsGameWon(), c.won) << c.skulls << " of " << c.total;
    }
}

} // namespace
