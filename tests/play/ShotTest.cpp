// Shot paths through the grid (walls, ceiling, graze, fallback), firing, flight and each lock-in.
#include "play/ShotFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

class ShotPath : public testsupport::ShotBoard {
protected:
    // Plans a path from the current Shot angles without launching or flying the piece. The result
    // is a reference to the launcher's own piece, so a second call overwrites what an earlier
    // reference shows.
    TarvoSprite& Fire()
    {
        Shot::SetPath(gm.CurrentTarvo, gm);
        return gm.CurrentTarvo;
    }
    // Entry 0 of the target arrays belongs to the start, so the points to check run from 1 to
    // maxsteps. The dx of a point is the direction after it, which is 0 at the last one. The
    // tolerance suits expected values written to four decimals.
    static void ExpectPoint(const TarvoSprite& piece, int index, double x, double y, double dx)
    {
        const auto i = static_cast<std::size_t>(index);
        EXPECT_NEAR(piece.targetx[i], x, 1e-4) << "point " << index;
        EXPECT_NEAR(piece.targety[i], y, 1e-4) << "point " << index;
        EXPECT_NEAR(piece.targetdx[i], dx, 1e-4) << "point " << index;
    }
};

// The launcher stands at (3, 8) and y shrinks going up. Row 0 is centred on y = 0, so the ceiling
// is its upper edge at -0.5. The last stop cell is the free one passed just before the stop cell.
TEST_F(ShotPath, StraightUpGoesToTheCeilingOrStopsUnderThePieceInItsWay)
{
    Shot::AngleX = 0.0;
    const TarvoSprite& free = Fire();
    EXPECT_FALSE(GlobalMembers::ShotGoneBad);
    EXPECT_EQ(free.maxsteps, 1);
    ExpectPoint(free, 1, 3.0, -0.5, 0.0);
    EXPECT_EQ(std::pair(free.stopx, free.stopy), std::pair(3, 0));
    EXPECT_EQ(std::pair(free.laststopx, free.laststopy), std::pair(3, 1));

    // The Zod in row 2 reaches down to y = 2.5. The path ends at 2.499, just inside that edge, and
    // the shot rests one row lower, in (3, 3).
    Put(3, 2, TARVO_ZOD);
    const TarvoSprite& blocked = Fire();
    EXPECT_EQ(blocked.maxsteps, 1);
    ExpectPoint(blocked, 1, 3.0, 2.499, 0.0);
    EXPECT_EQ(std::pair(blocked.stopx, blocked.stopy), std::pair(3, 3));
}

TEST_F(ShotPath, WallsReflectTheShotAtTheirLines)
{
    struct Case {
        double gunAngle;
        std::vector<std::array<double, 3>> points; // x, y, dx after the point
        std::pair<int, int> stop;
    };
    // Gun angles below 90 degrees go left. At 60 degrees the shot covers 3 columns in 6 units and
    // climbs 6 * 0.8660, meeting the left wall at y = 8 - 5.1962 = 2.8038. It then climbs 3.3038
    // to the ceiling while moving 1.9074 to the right, which rounds to column 2. The right wall at
    // 7.5 is the centre of the last piece in a shifted odd row.
    const Case cases[] = {
        {60.0, {{0.0, 2.8038, 0.5}, {1.9074, -0.5, 0.0}}, {2, 0}},
        {30.0, {{0.0, 6.2679, 0.8660}, {7.5, 1.9378, -0.8660}, {3.2777, -0.5, 0.0}}, {3, 0}},
        {15.0,
         {{0.0, 7.1961, 0.9659},
          {7.5, 5.1865, -0.9659},
          {0.0, 3.1769, 0.9659},
          {7.5, 1.1672, -0.9659},
          {1.2779, -0.5, 0.0}},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunAngle);
        Aim(c.gunAngle);
        const TarvoSprite& piece = Fire();
        ASSERT_EQ(piece.maxsteps, static_cast<int>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            ExpectPoint(piece, static_cast<int>(i) + 1, c.points[i][0], c.points[i][1], c.points[i][2]);
        }
        // Bounce points lie exactly on the wall lines.
        for (int i = 1; i < piece.maxsteps; ++i) {
            // The last point is left out because it lies on the ceiling. Equality is exact here,
            // so a bounce even a rounding error past the wall fails.
            const double x = piece.targetx[static_cast<std::size_t>(i)];
            EXPECT_TRUE(x == 0.0 || x == 7.5) << "point " << i << " at " << x;
        }
        EXPECT_EQ(std::pair(piece.stopx, piece.stopy), c.stop);
        // Planning leaves the piece at the start of its path, already heading in the first
        // direction.
        EXPECT_EQ(piece.targetstep, 0);
        EXPECT_DOUBLE_EQ(piece.dx, piece.targetdx[0]);
    }
}

// Each wall drop moves the ceiling down one row: -0.5 + 2 = 1.5. The grid moves with it, so the
// shot still stops in row 0.
TEST_F(ShotPath, UnderALowerCeilingTheShotEndsAtItsLine)
{
    gm.WallDrops = 2;
    Shot::AngleX = 0.0;
    const TarvoSprite& piece = Fire();
    ExpectPoint(piece, piece.maxsteps, 3.0, 1.5, 0.0);
    EXPECT_EQ(std::pair(piece.stopx, piece.stopy), std::pair(3, 0));
}

// At 96.4 degrees the shot drifts right by 0.112 a row. It reaches x = 3.5, the left edge of the
// piece at (4, 4), only at y = 3.54, just below that cell's top at 3.5, so it clips the corner and
// flies on to x = 3.95, column 4. At 22.6 degrees it bounces off the left wall and clips the lower
// right corner of (5, 4) in the same way.
TEST_F(ShotPath, AShotGrazesPastTheEdgeOfAPiece)
{
    struct Case {
        double gunAngle;
        std::pair<int, int> occupied;
        std::pair<int, int> stop;
        int points;
    };
    // A steep shot through a piece's upper part, and a flat one past its lower edge.
    for (const Case& c : {Case{96.4, {4, 4}, {4, 0}, 1}, Case{22.6, {5, 4}, {2, 0}, 4}}) {
        SCOPED_TRACE(c.gunAngle);
        // Both cases share one board, so the piece of the first must go before the second is
        // fired.
        gm.MapValue = {};
        for (auto& column : gm.MapValue) {
            column.fill(TARVO_EMPTY);
        }
        // Written straight to the grid because the clearing above does not touch the counts that
        // Put would raise.
        gm.MapValue[c.occupied.first][c.occupied.second] = TARVO_GEJI;
        Aim(c.gunAngle);
        const TarvoSprite& piece = Fire();
        EXPECT_FALSE(GlobalMembers::ShotGoneBad);
        EXPECT_EQ(piece.maxsteps, c.points);
        // An end on the ceiling line shows that the piece did not stop the shot.
        EXPECT_NEAR(piece.targety[static_cast<std::size_t>(piece.maxsteps)], -0.5, 1e-9);
        EXPECT_EQ(std::pair(piece.stopx, piece.stopy), c.stop);
    }
}

TEST_F(ShotPath, ATakenStopCellFallsBackOneColumnAgainstTheLastDirection)
{
    // The shot grazes (5, 0) under the ceiling; it moves right, so it takes (4, 0).
    Put(5, 0, TARVO_SUNNY);
    // The shot bounces off the left wall at y = 4.67 and reaches the ceiling at x = 4.65, which
    // rounds to the taken column 5.
    Aim(48.0);
    const TarvoSprite& piece = Fire();
    EXPECT_FALSE(GlobalMembers::ShotGoneBad);
    EXPECT_EQ(std::pair(piece.stopx, piece.stopy), std::pair(4, 0));
}

// The launcher's height, y = 8, lies inside the filled rows 7 and 8, so the path has no free cell
// to end in. The tap is used up all the same, but the piece stays loaded and no shot is counted.
TEST_F(ShotPath, ALauncherBuriedInPiecesHasNoFreeCellAndDoesNotFire)
{
    for (int column = 0; column < 8; ++column) {
        Put(column, 7, TARVO_JAKE);
        Put(column, 8, TARVO_JAKE);
    }
    Shot::AngleX = 0.0;
    gm.CurrentTarvo.type = TARVO_ZOD;
    gm.CurrentTarvo.SetState(TARVO_WAITING);
    // The lift needs a piece here: an empty one holds the shot and leaves the tap pending, so the
    // failed path would not be what is tested.
    gm.VatorTarvo.type = TARVO_MILDRED;
    gm.MouseClick = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_TRUE(GlobalMembers::ShotGoneBad);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_FALSE(gm.MouseClick);
    EXPECT_FALSE(Timing::Instance().ReadyToLaunch);
    EXPECT_EQ(gm.TarvosUsed, 0);
}

// Up is negative y, so an AngleY of 0 points along the row and never climbs. ShotGoneBad is the
// only sign of it, and must be read before the path is used.
TEST_F(ShotPath, ADirectionThatIsNotUpTheBoardMakesNoPath)
{
    Shot::AngleX = 1.0;
    Shot::AngleY = 0.0;
    Fire();
    EXPECT_TRUE(GlobalMembers::ShotGoneBad);
}

// A launcher ready to fire straight up, with a piece waiting and another in the lift. LastSeen
// starts at 4 so that a reset to 0 and a step to 5 can be told apart.
class Launcher : public testsupport::ShotBoard {
protected:
    Launcher()
    {
        gm.CurrentTarvo.type = TARVO_ZOD;
        gm.CurrentTarvo.SetState(TARVO_WAITING);
        gm.VatorTarvo.type = TARVO_MILDRED;
        gm.LastSeen.fill(4);
        Shot::AngleX = 0.0;
    }
};

TEST_F(Launcher, ATapFiresThePieceAndPassesTheLiftPieceToTheRobot)
{
    // A step without a tap only reports that the launcher is ready; the piece stays where it is.
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_TRUE(Timing::Instance().ReadyToLaunch);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);

    gm.MouseClick = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_FLYING);
    EXPECT_FALSE(gm.MouseClick);
    EXPECT_FALSE(Timing::Instance().ReadyToLaunch);
    EXPECT_EQ(Played("SOUND_VXR_LAUNCH"), 1);
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_MILDRED);
    EXPECT_EQ(gm.RobotTarvo.state, TARVO_DONOTHING);
    EXPECT_EQ(gm.VatorTarvo.type, TARVO_EMPTY);
    EXPECT_DOUBLE_EQ(gm.VatorTarvo.dy, 0.5);
    EXPECT_EQ(gm.TarvosUsed, 1);
    // Firing resets the count of the fired kind and raises that of a kind not fired, from 4 to 5.
    EXPECT_EQ(gm.LastSeen[TARVO_ZOD], 0);
    EXPECT_EQ(gm.LastSeen[TARVO_JAKE], 5);
    EXPECT_GE(gm.CurrentTarvo.rotation, -3.0f);
    EXPECT_LE(gm.CurrentTarvo.rotation, 3.0f);
}

TEST_F(Launcher, NothingFiresWhileThePreGamePopupWaitsButTheTapDismissesIt)
{
    // The goodie bar is expected only with this preference on. It is written to the in-memory
    // store the fixture binds.
    PlayerData::FirezoneEnabled.Set(true);
    gm.FirstTimeWait = true;
    gm.MouseClick = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_FALSE(gm.FirstTimeWait) << "the pre-game popup went";
    EXPECT_TRUE(gm.Firezone.shown) << "the goodie bar came";

    gm.FirstTimeWait = false;
    gm.WeDied = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_EQ(gm.TarvosUsed, 0);
}

TEST_F(Launcher, AnEmptyLiftHoldsTheShot)
{
    gm.VatorTarvo.type = TARVO_EMPTY;
    gm.MouseClick = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    // The tap is kept, unlike after a failed path, so a later step can still act on it once the
    // lift is filled.
    EXPECT_TRUE(gm.MouseClick);
}

TEST_F(Launcher, TheFlightFollowsItsPointsAndLocksInAfterTheLast)
{
    Aim(30.0);
    gm.MouseClick = true;
    Shot::LauncherStep(gm.CurrentTarvo, gm);
    // This is the launcher slot itself, so after the lock-in the same reference shows the reloaded
    // piece. That ends the loop below, since the new piece is waiting, not flying.
    TarvoSprite& piece = gm.CurrentTarvo;
    ASSERT_EQ(piece.state, TARVO_FLYING);
    // Firing passed the lift's Mildred to the robot. With the robot already waiting, the lock-in
    // can load it at once.
    gm.RobotTarvo.SetState(TARVO_ROBOTWAITING);
    // The frame count below depends on this fixed time factor. The limit of 200 frames keeps a
    // flight that does not end from hanging the test.
    Timing::Instance().timefactor = 1.0f;
    int frames = 0;
    while (piece.state == TARVO_FLYING && frames < 200) {
        Shot::FlightStep(piece, gm);
        ++frames;
    }
    EXPECT_EQ(Played("SOUND_VXR_DOING"), 2); // two bounces
    EXPECT_EQ(gm.MapValue[3][0], TARVO_ZOD);
    // Reloaded from the robot, which had its piece waiting.
    EXPECT_EQ(piece.state, TARVO_WAITING);
    EXPECT_EQ(piece.type, TARVO_MILDRED);
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_EMPTY);
    // The path is about 17 units long, flown at 0.8 units a frame.
    EXPECT_NEAR(frames, 22, 2);
}

// Lock-ins are tested without a path or a flight: the stop cell is set by hand and HandleLockin is
// called directly, so each test chooses the exact cell.
class Lockin : public testsupport::ShotBoard {
protected:
    // A piece of this kind arrives at cell (x, y).
    void LockIn(TarvoType kind, int x, int y)
    {
        TarvoSprite& piece = gm.CurrentTarvo;
        piece.type = kind;
        piece.SetState(TARVO_FLYING);
        piece.stopx = x;
        piece.stopy = y;
        Shot::HandleLockin(piece, gm);
    }
};

TEST_F(Lockin, APlainPieceLocksInAndReloadsEmptyUntilTheRobotArrives)
{
    Put(2, 0, TARVO_JAKE);
    // The robot has a piece but is not in its waiting state, so the launcher goes back to waiting
    // with an empty slot and the Spike stays with the robot.
    gm.RobotTarvo.type = TARVO_SPIKE;
    LockIn(TARVO_GEJI, 2, 1);
    EXPECT_EQ(gm.MapValue[2][1], TARVO_GEJI);
    EXPECT_EQ(gm.TotalTarvos, 2);
    EXPECT_EQ(Played("SOUND_LOCKIN_VXR"), 1);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_EMPTY);
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_SPIKE);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Lockin, TheRowBuilderTakesARandomColourAndLosesAtTheBottom)
{
    LockIn(TARVO_ROWBUILDER, 4, 3);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_ROWBUILDING);
    EXPECT_LT(gm.CurrentTarvo.type, kTarvoColours);
    // Row 3 is odd, so column 4 is centred half a cell to the right, at 4.5.
    EXPECT_DOUBLE_EQ(gm.CurrentTarvo.x, 4.5);
    EXPECT_DOUBLE_EQ(gm.CurrentTarvo.y, 3.0);
    EXPECT_EQ(gm.MapValue[4][3], TARVO_EMPTY); // its animation lays the row
    EXPECT_FALSE(gm.WeDied);

    gm.WallDrops = 1;
    LockIn(TARVO_ROWBUILDER, 4, 6); // 6 + 1 rows down: the bottom line of 7 rows
    EXPECT_TRUE(gm.WeDied);
    EXPECT_EQ(Skullifications(), 1);
}

TEST_F(Lockin, AWildCardScoresEveryKindItCompletesFromJakeUp)
{
    // Two Zods and two Jakes meet at (3, 1).
    Put(2, 0, TARVO_ZOD);
    Put(3, 0, TARVO_ZOD);
    Put(2, 1, TARVO_JAKE);
    Put(2, 2, TARVO_JAKE);
    Put(5, 0, TARVO_SPIKE); // keeps the board from being cleared
    // The wild card completes three Jakes and three Zods, each worth 10. It counts in both groups,
    // so the four pieces and the card make 6 matches.
    LockIn(TARVO_WILDCARD, 3, 1);
    EXPECT_EQ(gm.Score, 20); // 10 for the Jakes, then 10 for the Zods
    EXPECT_EQ(gm.MapValue[3][1], TARVO_EMPTY);
    EXPECT_EQ(gm.TotalMatches, 6);
    ExpectCountsMatchTheBoard();
    EXPECT_EQ(Played("SOUND_LOCKIN_VXR"), 0);
    EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 1);
    // The flag is static, so one left set would carry over into later lock-ins.
    EXPECT_FALSE(GameManager::NoLockin);
}

TEST_F(Lockin, AWildCardThatCompletesNothingFallsAndStillCountsOnTheMeter)
{
    Put(3, 0, TARVO_ZOD);
    // With a single Zod beside it, the wild card makes only a pair. It leaves the grid and falls
    // as an animated piece in the same cell, so the counts still match the board.
    LockIn(TARVO_WILDCARD, 3, 1);
    EXPECT_EQ(gm.Score, 0);
    EXPECT_EQ(gm.MapValue[3][1], TARVO_EMPTY);
    EXPECT_EQ(gm.AnimTarvo[3][1].state, TARVO_FALLING);
    EXPECT_EQ(gm.AnimTarvo[3][1].type, TARVO_WILDCARD);
    EXPECT_EQ(Played("SOUND_DOH"), 1);
    EXPECT_EQ(Played("SOUND_LOCKIN_VXR"), 0);
    EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 1);
    ExpectCountsMatchTheBoard();
}

TEST_F(Lockin, AStoneSetsUpItsExplosionWithoutBeingCounted)
{
    Put(3, 0, TARVO_ZOD);
    LockIn(TARVO_STONE, 3, 1);
    EXPECT_EQ(gm.MapValue[3][1], TARVO_STONE);
    EXPECT_EQ(gm.TotalTarvos, 1);
    // Stops the test here if no explosion was set up, since the checks below read its cell.
    ASSERT_TRUE(KaboomSprite::ExplosionActive());
    EXPECT_EQ(KaboomSprite::Instance().mapx, 3);
    EXPECT_EQ(KaboomSprite::Instance().mapy, 1);
    EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 1);
}

TEST_F(Lockin, ClearingTheBoardWinsTheGame)
{
    Put(2, 0, TARVO_ZOD);
    Put(3, 0, TARVO_ZOD);
    // The skull hangs only from (4, 0), where the third Zod lands, so it falls once the match goes
    // and nothing is left on the board.
    Put(4, 1, TARVO_SKULL);
    LockIn(TARVO_ZOD, 4, 0);
    EXPECT_EQ(gm.Mode, MODE_BONUS);
    const auto screens = s.analytics.Named(engine::analytics_names::kEventScreenView);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Text(engine::analytics_names::kParameterScreenName), "bonus");
    EXPECT_EQ(Played("SOUND_GAMEWON_VXR"), 1);
}

TEST(ShotDeterminism, TheSameSeedBoardSequenceAndShotGiveTheSameOutcome)
{
    struct Outcome {
        BoardGrid<TarvoType> board;
        int score;
        std::vector<TarvoState> states;
        bool operator==(const Outcome&) const = default;
    };
    const auto play = [](int seed) {
        // A plain TEST that builds its own fixture, so each play starts from a new board and its
        // destructor clears the static state before the next. TestBody is pure virtual in the base
        // class and must be defined to create one.
        struct Game : testsupport::ShotBoard {
            void TestBody() override {}
        } game;
        // Must come after the fixture is built, because its constructor puts a seed of its own.
        RandomGenerator::PutSeed(seed);
        // A random board of three rows, then a row builder and two plain shots.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 8; ++column) {
                game.Put(column, row, static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours));
            }
        }
        for (const double angle : {60.0, 100.0, 140.0}) {
            game.gm.CurrentTarvo.type = static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours);
            game.Aim(angle);
            Shot::SetPath(game.gm.CurrentTarvo, game.gm);
            // Locks in straight at the planned stop cell, leaving out the launch and the flight.
            Shot::HandleLockin(game.gm.CurrentTarvo, game.gm);
        }
        Outcome outcome{game.gm.MapValue, game.gm.Score, {}};
        // The animation states are compared too, so two games that end on equal boards must also
        // agree on what is falling or still moving.
        for (const auto& column : game.gm.AnimTarvo) {
            for (const auto& piece : column) {
                outcome.states.push_back(piece.state);
            }
        }
        return outcome;
    };
    EXPECT_EQ(play(77), play(77));
    // Guards the check above: if the seed had no effect, equal outcomes would prove nothing.
    EXPECT_NE(play(77).board, play(78).board);
}

} // namespace
