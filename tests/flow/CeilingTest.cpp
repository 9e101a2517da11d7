// The ceiling coming down and going up, the loss at the bottom line, the skull change of a lost
// board, the danger bar and the debug drops.
#include "NewGameFixture.h"

#include "play/DrawingRoutines.h"
#include "play/Tarvo.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Puts known pieces on an emptied board, moves the ceiling and checks each piece's state, the
// board map and the timers. The map says what occupies a cell, while the animation array holds
// what is drawn there, and the two part ways when a game is lost. A drop either sinks the pieces
// or, once the lowest one reaches the bottom line, turns them to skulls. The tests share one board
// shape, and the state check relies on that same shape.
class Ceiling : public testsupport::NewGameTest {
protected:
    Ceiling()
    {
        DrawingRoutines::Instance().SetBoardShape(6, Tarvo::SMALL_TARVO_SIZE);
        gm.ClearBoard();
    }

    // A column of pieces from row 0 down to `lowest` in column 2, and a second piece in row 0.
    void BoardDownTo(int lowest, TarvoType kind = TARVO_SUNNY)
    {
        // The row given is included, so 9 puts ten pieces in the column, eleven with the one in
        // column 4.
        for (int row = 0; row <= lowest; ++row) {
            Put(2, row, kind);
        }
        Put(4, 0, kind);
    }

    // Each occupied cell of the board in its piece's state.
    bool EveryPieceIs(TarvoState state) const
    {
        for (int column = 0; column < kGridSize; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                // Repeats the shape BoardDownTo builds, so the two have to change together. A
                // piece put elsewhere by a test is not looked at.
                const bool occupied = column == 2 || (column == 4 && row == 0);
                if (occupied && row <= lowestPlaced && gm.AnimTarvo[column][row].state != state) {
                    return false;
                }
            }
        }
        return true;
    }

    // Has to match the row given to BoardDownTo; a larger number would make the state check read
    // cells that hold no piece.
    int lowestPlaced = 9;
};

struct DropCase {
    int wallDropsAfter; // WallDrops once the caller increased it
    int boardRows;
    bool lost;
};

TEST_F(Ceiling, ADropMovesEveryPieceDownAndLosesAtTheBottomLine)
{
    // The lowest piece at row 9 of a board of 12 rows: the third drop reaches the line.
    const DropCase cases[] = {{2, 12, false}, {3, 12, true}, {4, 14, false}, {5, 14, true}};
    // The loss comes when row plus drops equals the number of rows: with 14 rows, 9 + 4 = 13 still
    // misses the line and 9 + 5 = 14 reaches it.
    for (const auto& c : cases) {
        gm.ClearBoard();
        // Cleared each time, because a game already lost ignores the drop and the next case would
        // test nothing.
        gm.WeDied = false;
        BoardDownTo(lowestPlaced);
        DrawingRoutines::Instance().kBallRows = c.boardRows;
        gm.WallDrops = c.wallDropsAfter;
        gm.SetupWallDrop();

        EXPECT_EQ(gm.WeDied, c.lost) << c.wallDropsAfter;
        EXPECT_FLOAT_EQ(gm.SinkTimer, c.lost ? 500.0f : 1000.0f) << c.wallDropsAfter;
        if (c.lost) {
            // The board empties as its pieces turn to skulls.
            EXPECT_TRUE(EveryPieceIs(TARVO_GAMEOVER));
            // The map is emptied at once, while the animation array still holds the pieces that
            // are turning.
            EXPECT_EQ(gm.MapValue[2][lowestPlaced], TARVO_EMPTY);
            continue;
        }
        EXPECT_TRUE(EveryPieceIs(TARVO_SINKING));
        // The piece keeps its row in the map; the ceiling's offset shows only in the drawn
        // position, which starts at 9 + 2 - 1 = 10 in the first case.
        EXPECT_EQ(gm.MapValue[2][lowestPlaced], TARVO_SUNNY);
        // Each piece comes from the row above; the top row waits longest.
        EXPECT_DOUBLE_EQ(gm.AnimTarvo[2][lowestPlaced].y, lowestPlaced + c.wallDropsAfter - 1);
        // The bounds fit a delay of about 100 per row counted from the bottom: row 9 waits at
        // least 100, row 0 at least 1000, so the lower pieces move out of the way first.
        EXPECT_GE(gm.AnimTarvo[2][lowestPlaced].counter, 100.0f);
        EXPECT_LT(gm.AnimTarvo[2][lowestPlaced].counter, 200.0f);
        EXPECT_GE(gm.AnimTarvo[2][0].counter, 1000.0f);
    }
}

TEST_F(Ceiling, ABoardOfSkullsNeverLosesAndALostGameDropsNoMore)
{
    BoardDownTo(lowestPlaced, TARVO_SKULL);
    DrawingRoutines::Instance().kBallRows = 12;
    // 9 + 8 = 17 is far past the line at 12, so only the rule about skulls can prevent the loss
    // here.
    gm.WallDrops = 8;
    gm.SetupWallDrop();
    EXPECT_FALSE(gm.WeDied);
    EXPECT_TRUE(gm.IsGameWon());

    gm.ClearBoard();
    BoardDownTo(lowestPlaced);
    gm.WeDied = true;
    // Zeroed so that a drop, which would set the timer, cannot go unnoticed.
    gm.SinkTimer = 0.0f;
    gm.SetupWallDrop();
    EXPECT_TRUE(EveryPieceIs(TARVO_DONOTHING));
    EXPECT_EQ(gm.SinkTimer, 0.0f);
}

struct RaiseCase {
    int wallDrops;
    int rows;
    int wallDropsAfter;
};

TEST_F(Ceiling, TheCeilingGoesBackUpButNeverAboveTheTop)
{
    // Raising by 3 turns 5 into 2, while 2 and 0 both stop at 0. Even with nothing left to raise,
    // the pieces are set moving and the timer starts.
    const RaiseCase cases[] = {{5, 3, 2}, {2, 3, 0}, {0, 3, 0}};
    for (const auto& c : cases) {
        gm.ClearBoard();
        BoardDownTo(lowestPlaced);
        gm.WallDrops = c.wallDrops;
        gm.SetupWallRaise(c.rows);
        EXPECT_EQ(gm.WallDrops, c.wallDropsAfter) << c.wallDrops;
        EXPECT_TRUE(EveryPieceIs(TARVO_UNSINKING)) << c.wallDrops;
        EXPECT_FLOAT_EQ(gm.SinkTimer, 1000.0f);
    }
}

TEST_F(Ceiling, TheLossTurnsTheWholeBoardToSkullsTopRowLast)
{
    BoardDownTo(lowestPlaced);
    PlayerData::FirezoneEnabled.Set(true);
    gm.Firezone.shown = true;
    // The end timer, the fire zone and the danger bar are all made active first, so the checks at
    // the end prove that the loss cleared them.
    gm.EndTimer = 40.0f;
    gm.FlashDangerBar(true);
    // Called twice to show that repeated flashing is still stopped by the one loss.
    gm.FlashDangerBar(true);
    EXPECT_TRUE(gm.DangerBarFlashing);

    gm.SetupSkullification();

    EXPECT_TRUE(EveryPieceIs(TARVO_GAMEOVER));
    for (int row = 0; row <= lowestPlaced; ++row) {
        EXPECT_EQ(gm.MapValue[2][row], TARVO_EMPTY);
        // The drawn piece keeps its old type although its cell in the map is already empty, so it
        // can still be shown while it changes.
        EXPECT_EQ(gm.AnimTarvo[2][row].type, TARVO_SUNNY);
    }
    // Half the delay of a normal drop: about 50 per row, so row 9 waits from 50 and row 0 from
    // 500.
    EXPECT_GE(gm.AnimTarvo[2][lowestPlaced].counter, 50.0f);
    EXPECT_LT(gm.AnimTarvo[2][lowestPlaced].counter, 100.0f);
    EXPECT_GE(gm.AnimTarvo[2][0].counter, 500.0f);
    EXPECT_EQ(gm.EndTimer, 0.0f);
    EXPECT_FALSE(gm.Firezone.shown);
    EXPECT_FALSE(gm.DangerBarFlashing);
}

TEST_F(Ceiling, ScoringsCeilingDropReachesTheBoard)
{
    BoardDownTo(3);
    lowestPlaced = 3;
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    gm.LastDifficulty = DIFF_EVIL;
    drawing.DangerIncrements = 2;
    // With the counter equal to the increments, the next step has to drop the ceiling once and
    // start the counter again from 0.
    drawing.CounterInterval = 2;
    gm.DangerStep(false);
    EXPECT_EQ(gm.WallDrops, 1);
    EXPECT_EQ(drawing.CounterInterval, 0);
    EXPECT_TRUE(EveryPieceIs(TARVO_SINKING));
}

TEST_F(Ceiling, EachTestDropRunsOnceAndClearsItsFlag)
{
    BoardDownTo(3);
    Put(3, 3, TARVO_SKULL);
    lowestPlaced = 3;
    // Six pieces: four in column 2, one in column 4 and the skull. Row 3 loses one sunny piece and
    // the skull, so the four left are all sunny.
    const int before = gm.TotalTarvos;
    gm.testRemoveLastRow = true;
    gm.checkForTests();
    EXPECT_FALSE(gm.testRemoveLastRow);
    EXPECT_EQ(gm.MapValue[2][3], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[3][3], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[2][2], TARVO_SUNNY);
    EXPECT_EQ(gm.TotalTarvos, before - 2);
    EXPECT_EQ(gm.TarvoCount[TARVO_SKULL], 0);
    EXPECT_EQ(gm.TarvoCount[TARVO_SUNNY], before - 2);

    // Row 3 is gone, so the column now ends a row higher and the state check must follow.
    lowestPlaced = 2;
    gm.testClassicDrop = true;
    gm.checkForTests();
    // The second call finds the flag already cleared; if it did not, the ceiling would stand at 2
    // drops.
    gm.checkForTests();
    EXPECT_FALSE(gm.testClassicDrop);
    EXPECT_EQ(gm.WallDrops, 1);
    EXPECT_TRUE(EveryPieceIs(TARVO_SINKING));

    // An empty board has no row to remove.
    gm.ClearBoard();
    gm.testRemoveLastRow = true;
    gm.checkForTests();
    EXPECT_EQ(gm.TotalTarvos, 0);
}

TEST_F(Ceiling, TheDangerBarShowsThePlayersCharacterOrJake)
{
    // The first three choices appear as they are; the stone must fall back to Jake.
    const std::pair<TarvoType, TarvoType> cases[] = {
        {TARVO_ZOD, TARVO_ZOD}, {TARVO_SPIKE, TARVO_SPIKE}, {TARVO_SKULL, TARVO_SKULL}, {TARVO_STONE, TARVO_JAKE}};
    for (const auto& [chosen, shown] : cases) {
        PlayerData::SelectedCharacter.Set(chosen);
        gm.SetDangerbarTarvoSprite();
        EXPECT_EQ(gm.DangerBarCharacter, shown) << chosen;
    }
}

} // namespace
