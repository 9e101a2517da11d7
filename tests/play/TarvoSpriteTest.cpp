// Pieces: a new piece, state changes and the parachute, the saved form, and the set-ups with
// their positions and decoration draws.
#include "play/TarvoSprite.h"
#include "flow/GameManagerFixture.h"
#include "play/RandomGenerator.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Each test calls one set-up on a piece that has no scene object and reads the fields it leaves
// behind. The random sequence starts from a fixed seed, so values built from draws can be
// recomputed and compared exactly.
class Piece : public ::testing::Test {
protected:
    Piece()
    {
        RandomGenerator::PutSeed(4711);
        // Cells are written directly because the set-ups only need a kind to read. One odd and one
        // even row are used, since odd rows stand half a cell to the right.
        gm.MapValue[2][3] = TARVO_SUNNY;
        gm.MapValue[5][4] = TARVO_STONE;
        // One drop makes a piece's y differ from its row: row 3 stands at 4. A set-up that ignored
        // the drops would show up in the position checks.
        gm.WallDrops = 1;
    }

    // The next two decoration draws, without disturbing the sequence the piece will see.
    std::pair<int, int> NextTwoDraws()
    {
        RandomGenerator::PutSeed(4711);
        const int r1 = RandomGenerator::NewRandNotArena();
        const int r2 = RandomGenerator::NewRandNotArena();
        RandomGenerator::PutSeed(4711);
        return {r1, r2};
    }

    // The order of these members matters, because gm is a reference into the scene and needs it
    // constructed first.
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    TarvoSprite piece;
};

TEST_F(Piece, ANewPieceIsAnIdleJake)
{
    EXPECT_EQ(piece.type, TARVO_JAKE);
    EXPECT_EQ(piece.state, TARVO_DONOTHING);
    EXPECT_EQ(piece.rotation, 0.0f);
    EXPECT_EQ(piece.x, 0.0);
    EXPECT_EQ(piece.instTarvo, nullptr);
    EXPECT_FLOAT_EQ(piece.trailF[0], -0.42f);
    EXPECT_FLOAT_EQ(piece.trailAbsF[4], 0.38f);
    EXPECT_EQ(piece.targetx.size(), 40u);
}

TEST_F(Piece, OnlyLeavingTheFallTakesTheParachuteAway)
{
    piece.state = TARVO_FALLING;
    piece.parachuting = true;
    piece.counter = 12.0f;
    // Setting the state it already has is not leaving it, so the parachute must survive this call.
    piece.SetState(TARVO_FALLING);
    EXPECT_TRUE(piece.parachuting);
    piece.SetState(TARVO_DONOTHING);
    EXPECT_FALSE(piece.parachuting);
    EXPECT_EQ(piece.counter, 12.0f);
}

TEST_F(Piece, TheSavedFormKeepsTheElevenFields)
{
    piece.state = TARVO_JIGGLE;
    piece.type = TARVO_SKULL;
    piece.pose = 4;
    piece.x = 3.5;
    piece.y = 6.0;
    piece.dx = -0.25;
    piece.dy = 0.125;
    piece.rotation = 33.0f;
    piece.rotspeed = -2.0f;
    piece.scale = 0.75f;
    piece.scalespeed = 1.5f;
    // The timer is not among the saved fields. It is given a value here so that the final check,
    // which expects 0, shows it was left out. The other numbers differ from one another, so two
    // swapped fields would be noticed.
    piece.counter = 9.0f;
    const SavedTarvoSprite saved(piece);

    TarvoSprite restored;
    restored.GetParametersFromSavedTarvoSprite(saved);
    EXPECT_EQ(restored.state, TARVO_JIGGLE);
    EXPECT_EQ(restored.type, TARVO_SKULL);
    EXPECT_EQ(restored.pose, 4);
    EXPECT_EQ(restored.x, 3.5);
    EXPECT_EQ(restored.y, 6.0);
    EXPECT_EQ(restored.dx, -0.25);
    EXPECT_EQ(restored.dy, 0.125);
    EXPECT_EQ(restored.rotation, 33.0f);
    EXPECT_EQ(restored.rotspeed, -2.0f);
    EXPECT_EQ(restored.scale, 0.75f);
    EXPECT_EQ(restored.scalespeed, 1.5f);
    EXPECT_EQ(restored.counter, 0.0f);
}

TEST_F(Piece, OnlyTheGameOverSetUpEmptiesItsCell)
{
    // One piece goes through the set-ups in turn without being reset. They read the same cell, so
    // it has to keep its kind up to the last of them.
    piece.SetupTransport(2, 3, gm);
    EXPECT_EQ(piece.state, TARVO_TRANSPORTING);
    piece.SetupFlashing(2, 3, gm);
    EXPECT_EQ(piece.state, TARVO_FLASHING);
    piece.SetupFalling(2, 3, gm);
    piece.SetupExplosionFalling(2, 3, 2, 4, gm);
    piece.SetupSinking(2, 3, 5.0f, gm);
    piece.SetupUnSinking(2, 3, 5.0f, 1, gm);
    EXPECT_EQ(gm.MapValue[2][3], TARVO_SUNNY);

    piece.SetupGameOver(2, 3, 40.0f, gm);
    EXPECT_EQ(gm.MapValue[2][3], TARVO_EMPTY);
    // The kind is still known although the cell is now empty, so it must be read before the cell
    // is cleared.
    EXPECT_EQ(piece.type, TARVO_SUNNY);
    EXPECT_EQ(piece.state, TARVO_GAMEOVER);
    EXPECT_EQ(piece.counter, 40.0f);
    EXPECT_DOUBLE_EQ(piece.x, 2.5);
    EXPECT_DOUBLE_EQ(piece.y, 4.0);
}

TEST_F(Piece, TransportTiltsByTheNextDraw)
{
    const int r = NextTwoDraws().first;
    piece.SetupTransport(5, 4, gm);
    EXPECT_EQ(piece.type, TARVO_STONE);
    EXPECT_EQ(piece.counter, 100.0f);
    // The remainder gives a whole number of degrees from -35 to 35. A draw of 100, for example,
    // leaves 29 and tilts the piece by -6.
    EXPECT_EQ(piece.rotation, static_cast<float>(r % 71 - 35));
    EXPECT_DOUBLE_EQ(piece.x, 5.0);
    EXPECT_DOUBLE_EQ(piece.y, 5.0);
}

TEST_F(Piece, AFallDriftsByTwoDrawsAndKeepsItsSpin)
{
    const auto [r1, r2] = NextTwoDraws();
    // Both are given values beforehand to tell them apart: the set-up resets the angle to 0 but
    // leaves the spin at 7.
    piece.rotspeed = 7.0f;
    piece.rotation = 90.0f;
    piece.SetupFalling(2, 3, gm);
    // The first draw gives a sideways speed from -0.25 to 0.25 and the second a downward one from
    // 0 to 0.05. Taking the draws in the other order would change both.
    EXPECT_DOUBLE_EQ(piece.dx, (r1 % 101 - 50) / 200.0);
    EXPECT_DOUBLE_EQ(piece.dy, (r2 % 11) / 200.0);
    EXPECT_EQ(piece.rotation, 0.0f);
    EXPECT_EQ(piece.rotspeed, 7.0f);
    EXPECT_EQ(piece.state, TARVO_FALLING);
    EXPECT_FALSE(piece.parachuting);
}

TEST_F(Piece, ParachutesOnlyWhileTheDropStillHasOne)
{
    struct Case {
        tarvo::DropType dropType;
        int parachutes;
        bool parachuting;
    };
    const Case cases[] = {
        {DropType_OpenParachute, 1, true},  {DropType_ParachuteOpening, 1, true},
        {DropType_OpenParachute, 0, false}, {DropType_ParachuteOpening, 0, false},
        {DropType_Wee, 1, false},           {DropType_Whistle, 1, false},
    };
    for (const auto& c : cases) {
        TarvoSprite falling;
        // A spin is set first, so finding 0 under a parachute proves it was stopped and not just
        // never started.
        falling.rotspeed = 3.0f;
        gm.DropType = c.dropType;
        gm.NumOfParachutesAllowed = c.parachutes;
        falling.SetupFalling(2, 3, gm);
        EXPECT_EQ(falling.parachuting, c.parachuting) << c.dropType << " " << c.parachutes;
        // A parachute is used up only by a piece that gets one. With none left, or with another
        // kind of drop, the number must stay as it was and never fall below zero.
        EXPECT_EQ(gm.NumOfParachutesAllowed, c.parachuting ? c.parachutes - 1 : c.parachutes);
        if (c.parachuting) {
            EXPECT_EQ(falling.dx, 0.0);
            EXPECT_EQ(falling.rotspeed, 0.0f);
        }
    }
}

TEST_F(Piece, ABlastThrowsAwayFromItsCentreWithASpinFromTwoDraws)
{
    const auto [r1, r2] = NextTwoDraws();
    piece.SetupExplosionFalling(2, 3, 4, 5, gm);
    // The speed is the piece's position minus the blast's. Cell (2, 3) is at (2.5, 4) and cell (4,
    // 5) at (4.5, 6), so the piece flies off by -2 in both directions.
    EXPECT_DOUBLE_EQ(piece.dx, 2.5 - 4.5);
    EXPECT_DOUBLE_EQ(piece.dy, -2.0);
    // The first draw picks a factor of -1 or 3 and the second a number from -50 to 50. After
    // dividing by 5, an even first draw spins by at most 10 and an odd one by at most 30.
    EXPECT_FLOAT_EQ(piece.rotspeed, static_cast<float>((r2 % 101 - 50) * ((r1 % 2) * 4 - 1)) / 5.0f);
    EXPECT_EQ(piece.state, TARVO_FALLING);
}

TEST_F(Piece, SinkingAndRisingStartRowsAndTheArmageddonSlide)
{
    struct Case {
        Difficulty difficulty;
        int row;
        int unsinkLevels; // 0: sinking
        double x;
        // Sinking starts one row above the target: row 3 plus 1 drop minus 1 is 3. A new top row
        // in Armageddon starts three above, at 0 + 1 - 3 = -2. Rising by 2 levels from row 3
        // starts at 3 + 1 + 2 + 1 = 7.
        double startY;
        // The slide is the target x minus the start x. In Armageddon a row takes over from one
        // with the other offset, so row 2 goes from 2.5 to 2.0, which is -0.5. The new top row has
        // no row to come from and does not slide.
        double dx;
    };
    const Case cases[] = {
        {DIFF_EASY, 3, 0, 2.5, 3.0, 0.0},        {DIFF_EASY, 2, 0, 2.0, 2.0, 0.0},
        {DIFF_ARMAGEDDON, 2, 0, 2.5, 2.0, -0.5}, {DIFF_ARMAGEDDON, 3, 0, 2.0, 3.0, 0.5},
        {DIFF_ARMAGEDDON, 0, 0, 2.0, -2.0, 0.0}, {DIFF_EASY, 0, 0, 2.0, 0.0, 0.0},
        {DIFF_EASY, 3, 2, 2.5, 7.0, 0.0},        {DIFF_ARMAGEDDON, 2, 1, 2.5, 5.0, -0.5},
    };
    for (const auto& c : cases) {
        gm.LastDifficulty = c.difficulty;
        const auto [r1, r2] = NextTwoDraws();
        TarvoSprite sinking;
        if (c.unsinkLevels == 0) {
            sinking.SetupSinking(2, c.row, 30.0f, gm);
            EXPECT_EQ(sinking.state, TARVO_SINKING);
        } else {
            sinking.SetupUnSinking(2, c.row, 30.0f, c.unsinkLevels, gm);
            EXPECT_EQ(sinking.state, TARVO_UNSINKING);
        }
        EXPECT_DOUBLE_EQ(sinking.x, c.x) << c.difficulty << " row " << c.row;
        EXPECT_DOUBLE_EQ(sinking.y, c.startY) << c.difficulty << " row " << c.row;
        // While a piece sinks or rises, dy holds the row it started from instead of a speed, so it
        // must equal y at the beginning.
        EXPECT_DOUBLE_EQ(sinking.dy, c.startY);
        EXPECT_DOUBLE_EQ(sinking.dx, c.dx);
        EXPECT_EQ(sinking.counter, 30.0f);
        // Here the factor is -1 or 1, unlike the blast's, so the first draw only decides the
        // direction.
        EXPECT_FLOAT_EQ(sinking.rotspeed, static_cast<float>((r2 % 101 - 50) * ((r1 % 2) * 2 - 1)) / 5.0f);
    }
}

} // namespace
