// The pieces' steps by state: where each animation has taken a piece after a number of steps, and
// the state it ends in; the row builder's row, the sinks' whoosh and the skulls' wobble.
#include "play/ShotFixture.h"

#include "engine/render/MeshRenderer.h"
#include "play/MeshGLDraw.h"

#include <functional>

namespace {

using namespace tarvo;

// Pieces are driven here without the game loop. A test puts a piece into a state, calls Handle a
// known number of times and compares the result with hand-worked numbers. That only works while
// one call is worth exactly one time unit, which the constructor arranges.
class PieceSteps : public testsupport::ShotBoard {
protected:
    PieceSteps()
    {
        // Both values live outside the fixture and outlast a test, so they are set again for each
        // one. With the factor at 1, a timer that falls 4 per unit falls 4 per Handle call, and
        // the step counts below rest on that.
        Timing::Instance().timefactor = 1.0f;
        GlobalMembers::WhooshCounter = 0.0f;
    }
    // NoSinkers is static, so a value of true left by one test would still stand when the next one
    // starts.
    ~PieceSteps() override { TarvoSprite::NoSinkers = false; }

    void Steps(TarvoSprite& piece, int n)
    {
        for (int i = 0; i < n; ++i) {
            piece.Handle(gm);
        }
    }
};

// One row of the table: setup prepares a fresh piece, steps says how often Handle runs, and the
// rest is the exact state, cell kind, position and timer expected afterwards.
struct StepCase {
    const char* name;
    std::function<void(TarvoSprite&, GameManager&)> setup;
    // The count includes the step that ends an animation. With a timer of 100 falling by 4, step
    // 25 gives 0 and the piece is still there, while step 26 gives -4 and it is gone.
    int steps;
    TarvoState state;
    TarvoType type;
    double x;
    double y;
    float counter;
};

TEST_F(PieceSteps, EachAnimationMovesByTheTimingFactorAndEndsInItsState)
{
    const StepCase cases[] = {
        {"carried: 100 - 4 per unit, still in its box at 0",
         [](TarvoSprite& p, GameManager& g) {
             // The set-up takes the piece's kind from the board, so the cell has to be filled
             // first.
             g.MapValue[2][1] = TARVO_ZOD;
             p.SetupTransport(2, 1, g);
         },
         25, TARVO_TRANSPORTING, TARVO_ZOD, 2.5, 1.0, 0.0f},
        {"carried: gone once below 0",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[2][1] = TARVO_ZOD;
             p.SetupTransport(2, 1, g);
         },
         26, TARVO_DONOTHING, TARVO_EMPTY, 2.5, 1.0, -4.0f},
        {"flashing: pulses for 25 units",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[3][2] = TARVO_SUNNY;
             p.SetupFlashing(3, 2, g);
         },
         25, TARVO_FLASHING, TARVO_SUNNY, 3.0, 2.0, 0.0f},
        {"flashing: gone once below 0",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[3][2] = TARVO_SUNNY;
             p.SetupFlashing(3, 2, g);
         },
         26, TARVO_DONOTHING, TARVO_EMPTY, 3.0, 2.0, -4.0f},
        {"falling: moves with the old velocity, then gravity",
         [](TarvoSprite& p, GameManager&) {
             p.type = TARVO_GEJI;
             p.state = TARVO_FALLING;
             p.x = 1.0;
             p.y = 5.0;
             // A step moves the piece by 0.4 of its velocity, so x goes 1.0, 1.2, 1.4. The first
             // step leaves y at 5.0 because dy is still 0, and then gravity makes dy 0.04. The
             // second step adds 0.4 * 0.04 = 0.016, giving 5.016. Applying gravity before the move
             // would give a larger y.
             p.dx = 0.5;
             p.dy = 0.0;
         },
         2, TARVO_FALLING, TARVO_GEJI, 1.4, 5.016, 0.0f},
        {"falling: removed past y 20 whatever the board",
         [](TarvoSprite& p, GameManager&) {
             p.type = TARVO_GEJI;
             p.state = TARVO_FALLING;
             // One step adds 0.4 * 1.0, so y reaches 20.39 and passes the limit at once. The piece
             // keeps that last position although its kind and state are cleared.
             p.y = 19.99;
             p.dy = 1.0;
         },
         1, TARVO_DONOTHING, TARVO_EMPTY, 0.0, 20.39, 0.0f},
        {"sinking: waits while its timer is above 100",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[1][2] = TARVO_JAKE;
             // A sinking timer falls 20 a step, so two steps bring 160 to 120. That is still above
             // 100, and the piece stays on its start row, one above row 2.
             p.SetupSinking(1, 2, 160.0f, g);
         },
         2, TARVO_SINKING, TARVO_JAKE, 1.0, 1.0, 120.0f},
        {"sinking: eases down, 1 - t^2 of the row",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[1][2] = TARVO_JAKE;
             // From 100 the timer drops to 80, so t is 0.8 and 1 - 0.64 = 0.36 of the row is
             // covered: 1.0 + 0.36 = 1.36.
             p.SetupSinking(1, 2, 100.0f, g);
         },
         1, TARVO_SINKING, TARVO_JAKE, 1.0, 1.36, 80.0f},
        {"sinking: lands one row down and hands over to the cell",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[1][2] = TARVO_JAKE;
             // Six steps take the timer from 100 to -20. The y expected is exactly 2.0, so running
             // past zero must not carry the piece beyond its cell.
             p.SetupSinking(1, 2, 100.0f, g);
         },
         6, TARVO_DONOTHING, TARVO_EMPTY, 1.0, 2.0, -20.0f},
        {"rising: ends one row up from where it started",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[1][2] = TARVO_JAKE;
             // With no wall drops, row 2 raised by one level starts at y 4, which is 2 + 1 + 1,
             // and ends at 3.
             p.SetupUnSinking(1, 2, 100.0f, 1, g);
         },
         6, TARVO_DONOTHING, TARVO_EMPTY, 1.0, 3.0, -20.0f},
        {"Armageddon: the new top row drops three rows",
         [](TarvoSprite& p, GameManager& g) {
             // This setting stays in the shared game manager after the case, which is why the loop
             // puts the difficulty back before each set-up.
             g.LastDifficulty = DIFF_ARMAGEDDON;
             g.MapValue[2][0] = TARVO_MILDRED;
             // Row 0 starts three rows above its place in this difficulty, not one. At t = 0.8 it
             // has covered 0.36 of those three rows, so y is -3 + 1.08 = -1.92.
             p.SetupSinking(2, 0, 100.0f, g);
         },
         1, TARVO_SINKING, TARVO_MILDRED, 2.0, -3.0 + 3 * 0.36, 80.0f},
        {"Armageddon: a pushed row slides half a cell as it sinks",
         [](TarvoSprite& p, GameManager& g) {
             g.LastDifficulty = DIFF_ARMAGEDDON;
             g.MapValue[2][2] = TARVO_MILDRED;
             // The row above is offset by half a cell, so the piece starts at x 2.5 and has to
             // arrive at exactly 2.0 when it lands.
             p.SetupSinking(2, 2, 100.0f, g);
         },
         6, TARVO_DONOTHING, TARVO_EMPTY, 2.0, 2.0, -20.0f},
        {"game over: waits, then turns into a skull",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[4][1] = TARVO_SPIKE;
             // This timer also falls 20 a step: 30 becomes 10, and the piece keeps its kind while
             // the timer is positive.
             p.SetupGameOver(4, 1, 30.0f, g);
         },
         1, TARVO_GAMEOVER, TARVO_SPIKE, 4.5, 1.0, 10.0f},
        {"game over: a skull above the bottom stays still",
         [](TarvoSprite& p, GameManager& g) {
             g.MapValue[4][1] = TARVO_SPIKE;
             // The second step brings the timer to -10 and makes the skull. The three steps after
             // it change neither the timer nor the position, since row 1 is above the bottom. The
             // cell is filled again in this setup because SetupGameOver empties it.
             p.SetupGameOver(4, 1, 30.0f, g);
         },
         5, TARVO_JIGGLE, TARVO_SKULL, 4.5, 1.0, -10.0f},
        {"robot's piece waits at the launcher centre",
         [](TarvoSprite& p, GameManager&) {
             p.type = TARVO_SUNNY;
             // No position is set here, so the 3.0 and 8.0 expected must come from the step
             // itself.
             p.state = TARVO_ROBOTWAITING;
         },
         1, TARVO_ROBOTWAITING, TARVO_SUNNY, 3.0, 8.0, 0.0f},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        gm.LastDifficulty = DIFF_EASY;
        // A new piece per case keeps velocities and timers from leaking between rows. The board is
        // not cleared, but each setup that reads a cell writes it first.
        TarvoSprite piece;
        c.setup(piece, gm);
        Steps(piece, c.steps);
        EXPECT_EQ(piece.state, c.state);
        EXPECT_EQ(piece.type, c.type);
        EXPECT_NEAR(piece.x, c.x, 1e-6);
        EXPECT_NEAR(piece.y, c.y, 1e-6);
        EXPECT_NEAR(piece.counter, c.counter, 1e-4);
    }
}

TEST_F(PieceSteps, TheFlashScalesUpTwiceToOnePointTwo)
{
    gm.MapValue[3][2] = TARVO_SUNNY;
    TarvoSprite piece;
    piece.SetupFlashing(3, 2, gm);
    // The timer falls by 4 a step from 100: 84, 76, 56, 32, 12.
    const std::pair<int, float> expected[] = {{4, 1.0f + 0.2f * 1.0f / 21.25f},
                                              {6, 1.0f + 0.2f * 9.0f / 21.25f},
                                              {11, 1.2f - 0.2f * 7.75f / 21.25f},
                                              {17, 1.0f + 0.2f * 10.5f / 21.25f},
                                              {22, 1.2f - 0.2f * 9.25f / 21.25f}};
    int done = 0;
    for (const auto& [steps, scale] : expected) {
        // The table holds totals from the start, so only the difference is run: 4 steps, then 2,
        // then 5.
        Steps(piece, steps - done);
        done = steps;
        EXPECT_NEAR(piece.scale, scale, 1e-5) << "after " << steps;
    }
}

TEST_F(PieceSteps, ASinkingPieceClearsNoSinkersAndLandingsShareOneWhoosh)
{
    gm.MapValue[1][2] = TARVO_JAKE;
    gm.MapValue[2][2] = TARVO_ZOD;
    TarvoSprite first;
    TarvoSprite second;
    // A timer of 5 is less than the 20 one step takes, so each piece lands on its first Handle
    // call.
    first.SetupSinking(1, 2, 5.0f, gm);
    second.SetupSinking(2, 2, 5.0f, gm);
    GlobalMembers::WhooshCounter = 9.5f;
    // Set to true by hand so that the check after the first call proves the sinking piece itself
    // cleared it.
    TarvoSprite::NoSinkers = true;
    first.Handle(gm);
    EXPECT_FALSE(TarvoSprite::NoSinkers);
    second.Handle(gm);
    EXPECT_EQ(Played("SOUND_WHOOSH"), 1);
    EXPECT_EQ(first.state, TARVO_DONOTHING);
    EXPECT_EQ(second.state, TARVO_DONOTHING);
}

TEST_F(PieceSteps, AfterALostGameALandedPieceWaitsToBecomeASkullInItsNewCell)
{
    gm.MapValue[1][2] = TARVO_JAKE;
    TarvoSprite piece;
    piece.SetupSinking(1, 2, 5.0f, gm);
    // The order matters: the piece took its start position before the ceiling count changed, so it
    // lands under a different count from the one it was set up with.
    gm.WallDrops = 1; // the drop that lost the game has already moved the ceiling
    gm.WeDied = true;
    piece.Handle(gm);
    EXPECT_EQ(piece.state, TARVO_GAMEOVER);
    // Merely counting on would leave 5 - 20 = -15. A timer of 3 shows that landing started a new
    // wait instead of ending the piece.
    EXPECT_FLOAT_EQ(piece.counter, 3.0f);
}

TEST_F(PieceSteps, ASkullBelowTheBottomWobblesAboutItsRestPosition)
{
    TarvoSprite piece;
    piece.type = TARVO_SPIKE;
    piece.state = TARVO_GAMEOVER;
    piece.counter = 1.0f;
    piece.x = 2.0;
    // One row past the bottom is what separates this skull from the one in the table above, which
    // must not move.
    piece.y = DrawingRoutines::Instance().kBallRows + 1.0;
    piece.Handle(gm);
    ASSERT_EQ(piece.state, TARVO_JIGGLE);
    EXPECT_GE(piece.rotspeed, 0.4f);
    EXPECT_LE(piece.rotspeed, 1.0f);
    double furthest = 0.0;
    for (int i = 0; i < 20; ++i) {
        piece.Handle(gm);
        // The sideways swing is limited to 0.05 around the starting x, and the small extra term
        // only absorbs rounding.
        EXPECT_LE(std::abs(piece.x - 2.0), 0.05 + 1e-9);
        // In this state dy serves as the resting height, not as a speed. The largest distance from
        // it is kept because a single step may fall near the middle of the swing.
        furthest = std::max(furthest, std::abs(piece.y - piece.dy));
    }
    EXPECT_GT(furthest, 0.01);
}

TEST_F(PieceSteps, ThePauseHintGrowsByTheGameSpeedAndStopsPast23)
{
    TarvoSprite hint;
    hint.state = TARVO_PAUSEHINT;
    // One step adds 0.075, so 22.95 becomes 23.025. The hint ends in the same step that passes 23
    // and keeps the larger scale.
    hint.scale = 22.95f;
    hint.Handle(gm);
    EXPECT_NEAR(hint.scale, 23.025f, 1e-4);
    EXPECT_EQ(hint.state, TARVO_DONOTHING);
}

struct RowCase {
    int column;
    // The builder reaches two cells to either side of its stop column. Column 3 covers 1 to 5,
    // which is five cells, column 0 keeps only 0 to 2, column 7 only 5 to 7, and column 1 keeps 0
    // to 3.
    int filled; // cells of the row that exist
};

TEST_F(PieceSteps, TheRowBuilderFillsTheCellsOfItsRowThatExistAndReloadsTheLauncher)
{
    const RowCase cases[] = {{3, 5}, {0, 3}, {7, 3}, {1, 4}};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.column);
        gm.ClearBoard();
        const int row = 2;
        // The occupied neighbour lies inside the builder's reach for each case. Skipping it would
        // leave the total one short, and overwriting it without correcting the tallies would fail
        // the count check.
        Put(c.column + (c.column < 7 ? 1 : -1), row, TARVO_SKULL); // one overwritten cell
        TarvoSprite& builder = gm.CurrentTarvo;
        builder.state = TARVO_ROWBUILDING;
        builder.type = TARVO_GEJI;
        builder.stopx = c.column;
        builder.stopy = row;
        builder.x = GlobalMembers::GetX(c.column, row);
        builder.y = GlobalMembers::GetY(row, gm);
        builder.counter = 0.0f;
        gm.RobotTarvo.type = TARVO_ZOD;
        gm.RobotTarvo.state = TARVO_ROBOTWAITING;

        // The timer rises 5 a step, so 20 steps reach exactly 100 and nothing is placed yet. The
        // next call passes 100 and fills the row.
        Steps(builder, 20);
        EXPECT_EQ(builder.state, TARVO_ROWBUILDING) << "still fanning out at 100";
        EXPECT_EQ(gm.MapValue[c.column][row], TARVO_EMPTY);
        builder.Handle(gm);

        int geji = 0;
        for (int column = 0; column < 8; ++column) {
            geji += gm.MapValue[column][row] == TARVO_GEJI ? 1 : 0;
        }
        EXPECT_EQ(geji, c.filled);
        EXPECT_EQ(gm.MapValue[8][row], TARVO_EMPTY);
        ExpectCountsMatchTheBoard();
        EXPECT_EQ(builder.state, TARVO_WAITING);
        // The builder is a reference to the launcher's piece, so after the last step it already
        // shows what the robot handed over.
        EXPECT_EQ(builder.type, TARVO_ZOD);
        EXPECT_EQ(gm.RobotTarvo.type, TARVO_EMPTY);
        for (const TarvoSprite& fan : gm.AnimRowBuilder) {
            EXPECT_EQ(fan.type, TARVO_EMPTY);
        }
    }
}

TEST_F(PieceSteps, TheRowBuildersFanOutFromTheStopCellWhileTheyStraighten)
{
    TarvoSprite& builder = gm.CurrentTarvo;
    builder.state = TARVO_ROWBUILDING;
    builder.type = TARVO_SUNNY;
    builder.stopx = 3;
    builder.stopy = 1;
    builder.x = 3.5;
    builder.y = 1.0;
    // One step makes this 50, halfway through the fan. The outer pieces are two cells from the
    // middle, so each stands 2 * 0.5 = 1 away, at 2.5 and 4.5, while the middle one neither shifts
    // nor turns.
    builder.counter = 45.0f;
    builder.Handle(gm);
    EXPECT_DOUBLE_EQ(builder.x, 3.5);
    EXPECT_NEAR(gm.AnimRowBuilder[0].x, 3.5 - 2 * 0.5, 1e-9);
    EXPECT_NEAR(gm.AnimRowBuilder[4].x, 3.5 + 2 * 0.5, 1e-9);
    EXPECT_NEAR(gm.AnimRowBuilder[0].rotation, 50.0f * 90.0f * 0.05f, 1e-3);
    EXPECT_NEAR(gm.AnimRowBuilder[2].rotation, 0.0f, 1e-3);
    EXPECT_EQ(gm.AnimRowBuilder[1].type, TARVO_SUNNY);
}

TEST_F(PieceSteps, TheLauncherAndTheFlightRunThroughTheStep)
{
    Put(3, 0, TARVO_JAKE);
    gm.CurrentTarvo.type = TARVO_GEJI;
    gm.CurrentTarvo.state = TARVO_WAITING;
    gm.VatorTarvo.type = TARVO_SUNNY;
    gm.MouseClick = true;
    Aim(90.0);
    gm.CurrentTarvo.Handle(gm);
    ASSERT_EQ(gm.CurrentTarvo.state, TARVO_FLYING);
    // The limit makes a shot that never locks fail the checks below instead of hanging the test.
    for (int i = 0; i < 100 && gm.CurrentTarvo.state == TARVO_FLYING; ++i) {
        gm.CurrentTarvo.Handle(gm);
    }
    int locked = 0;
    for (int column = 0; column < 8; ++column) {
        // The shot rises at x 3, midway between the row 1 cells at 2.5 and 3.5. Either may take
        // it, so the whole row is counted rather than one fixed cell.
        locked += gm.MapValue[column][1] == TARVO_GEJI ? 1 : 0;
    }
    EXPECT_EQ(locked, 1) << "under the piece in its way";
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_EMPTY) << "until the robot brings the next";
}

} // namespace

namespace {

using namespace tarvo;

// The meshes a piece draws beside its picture.
class PieceMeshes : public PieceSteps {
protected:
    // Empty slots and entries without an object count as hidden, so a list can be checked whether
    // or not its meshes have been made.
    static int Shown(const std::vector<MeshGLDraw*>& meshes)
    {
        return static_cast<int>(std::ranges::count_if(
            meshes, [](const MeshGLDraw* mesh) { return mesh && mesh->instMesh && mesh->instMesh->ActiveSelf(); }));
    }
};

TEST_F(PieceMeshes, ACarriedPiecesBoxAndSpokesShowWhileItShrinksAndGoWithIt)
{
    gm.MapValue[2][1] = TARVO_ZOD;
    TarvoSprite piece;
    piece.SetupTransport(2, 1, gm);
    piece.Handle(gm);
    // The pointers are copied while the box is showing, so the later check looks at the same
    // meshes even if the piece changes its own lists. They must therefore outlive the animation.
    std::vector<MeshGLDraw*> meshes(piece.middleSpokes.begin(), piece.middleSpokes.end());
    for (const auto& sides : piece.boxAroundTransportingTarvo) {
        meshes.insert(meshes.end(), sides.begin(), sides.end());
    }
    EXPECT_EQ(Shown(meshes), 16);
    // With the one call above this makes 31 steps, beyond the 26 after which a carried piece is
    // gone.
    Steps(piece, 30);
    EXPECT_EQ(piece.state, TARVO_DONOTHING);
    EXPECT_EQ(Shown(meshes), 0);
}

TEST_F(PieceMeshes, TheAimingGuideDrawsItsRisingSegmentsAndCrosshairsAndGoesInTheBonus)
{
    Put(3, 0, TARVO_JAKE);
    TarvoSprite& aimer = gm.Aimer;
    aimer.state = TARVO_AIMER;
    Aim(60.0); // one bounce off the right wall
    aimer.Handle(gm);
    ASSERT_GE(aimer.maxsteps, 2);
    EXPECT_EQ(aimer.AimerStrutsMesh.size(), static_cast<std::size_t>(aimer.maxsteps));
    // The guide uses one strut and one joint per segment, so both counts have to follow maxsteps,
    // which is at least 2 with a bounce.
    EXPECT_EQ(Shown(aimer.AimerStrutsMesh), aimer.maxsteps);
    EXPECT_EQ(Shown(aimer.AimerballAtJointsMesh), aimer.maxsteps);
    ASSERT_NE(aimer.aimerCrosshairs, nullptr);
    EXPECT_EQ(aimer.aimerCrosshairs->renderer->GetMesh().triangles.size(), 108u);
    // The first guide point lies 2.6 units from the launcher centre at (3, 8), measured along the
    // aim and so independent of the angle.
    EXPECT_NEAR(std::hypot(aimer.targetx[0] - 3.0, aimer.targety[0] - 8.0), 2.6, 1e-5);

    // The same aimer is handled again, so this checks that meshes already on show are hidden, not
    // merely that none are created.
    gm.Mode = MODE_BONUS;
    aimer.Handle(gm);
    EXPECT_EQ(Shown(aimer.AimerStrutsMesh), 0);
    EXPECT_FALSE(aimer.aimerCrosshairs->instMesh->ActiveSelf());
}

} // namespace
