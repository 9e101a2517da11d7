// The clock in play: the creeping danger meter of the timed difficulties and their drops.
#include "play/ShotFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace tarvo;

// Time comes from the scene's clock and moves only when Frames advances it, so a creep of several
// seconds runs at once and gives the same result each time.
class TimedDrops : public testsupport::ShotBoard {
public:
    TimedDrops()
    {
        TarvoSprite::NoSinkers = true;
        gm.LastDifficulty = DIFF_ARMAGEDDON;
        auto& clock = Timing::Instance();
        // With this divisor the meter gains one count per second of playing time: 20 frames of 50
        // ms make one count.
        clock.DangerCreepDivisor = 1000.0f;
        clock.ReadyToLaunch = true;
        // The first cycle gives the clock its starting point, so the frames that follow are
        // measured from here.
        clock.TimerCycle(gm); // starts the creep
    }
    void Frames(int count, std::chrono::milliseconds length)
    {
        for (int i = 0; i < count; ++i) {
            s.clock.Advance(length);
            Timing::Instance().TimerCycle(gm);
        }
    }
    int Counter() const { return DrawingRoutines::Instance().CounterInterval; }
};

TEST_F(TimedDrops, TheControllersModeSetsTheFramePeriodAndTheSpeed)
{
    struct Case {
        GameMode mode;
        bool died;
        std::int64_t lastCycle;
        float timefactor;
    };
    // These settings make the cases differ. A 15 ms frame at speed 2 gives 15 * 2 / 30 = 1, but
    // after a lost game the speed is left out and the result is 0.5. The menu and pause cases
    // report 100 ms for the same frame and leave the speed out too, giving 100 / 30.
    PlayerData::MinimumFramePeriod.Set(0);
    PlayerData::GameSpeed.Set(2.0f);
    for (const Case c : {Case{MODE_PLAYGAME, false, 15, 1.0f}, Case{MODE_PLAYGAME, true, 15, 0.5f},
                         Case{MODE_BONUS, false, 15, 1.0f}, Case{MODE_POPUP_BEFORE_MENU, false, 100, 100.0f / 30.0f},
                         Case{MODE_PAUSE_GAME_PLAY, false, 100, 100.0f / 30.0f}}) {
        SCOPED_TRACE(c.mode);
        gm.Mode = c.mode;
        gm.WeDied = c.died;
        Frames(1, 15ms);
        EXPECT_EQ(Timing::Instance().LastCycle, c.lastCycle);
        EXPECT_FLOAT_EQ(Timing::Instance().timefactor, c.timefactor);
    }
}

TEST_F(TimedDrops, TheMeterCreepsOnlyWhileThePlayerCouldShoot)
{
    Put(0, 0, TARVO_JAKE);
    Frames(20, 50ms); // one second
    EXPECT_EQ(Counter(), 1);
    Timing::Instance().ReadyToLaunch = false; // a shot in flight
    Frames(40, 50ms);
    EXPECT_EQ(Counter(), 1);
    Timing::Instance().ReadyToLaunch = true;
    TarvoSprite::NoSinkers = false; // the ceiling moves
    Frames(40, 50ms);
    EXPECT_EQ(Counter(), 1);
    TarvoSprite::NoSinkers = true;
    Frames(20, 50ms);
    // One more second adds exactly one count. If the four blocked seconds had been saved up, the
    // meter would read 6 here.
    EXPECT_EQ(Counter(), 2);
}

TEST_F(TimedDrops, TimeAttackWaitsForThePreGamePopupButArmageddonDoesNot)
{
    Put(0, 0, TARVO_JAKE);
    gm.FirstTimeWait = true;
    Frames(20, 50ms);
    EXPECT_EQ(Counter(), 1);
    gm.LastDifficulty = DIFF_TIME_ATTACK;
    // Twice the earlier time passes without a change, so the wait holds the meter still rather
    // than slowing it.
    Frames(40, 50ms);
    EXPECT_EQ(Counter(), 1);
}

TEST_F(TimedDrops, AFullMeterDropsTheCeilingInTimeAttack)
{
    gm.LastDifficulty = DIFF_TIME_ATTACK;
    Put(0, 0, TARVO_JAKE);
    // The meter is full at 2 counts, and 40 frames of 50 ms bring just those two seconds. The drop
    // therefore happens and empties both the count and the fraction behind it.
    DrawingRoutines::Instance().DangerIncrements = 2;
    Frames(40, 50ms);
    EXPECT_EQ(gm.WallDrops, 1);
    EXPECT_GT(gm.SinkTimer, 0.0f) << "the board sinks with the ceiling";
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(Timing::Instance().DangerCreep, 0.0f);
}

TEST_F(TimedDrops, ABoardOfSkullsOnlyNeverDropsByTime)
{
    Put(0, 0, TARVO_SKULL);
    Put(1, 0, TARVO_SKULL);
    DrawingRoutines::Instance().DangerIncrements = 1;
    // Five seconds against a meter that fills in one would allow several drops, so an idle board
    // here means the skulls prevented them.
    Frames(100, 50ms);
    EXPECT_EQ(gm.SinkTimer, 0.0f);
    EXPECT_EQ(gm.AnimTarvo[0][0].state, TARVO_DONOTHING);
}

TEST_F(TimedDrops, ArmageddonPushesTheBoardDownUnderANewRowOfColoursStillThere)
{
    DrawingRoutines::Instance().SetBoardShape(8, 24); // rows enough for eight drops
    for (int column = 0; column < 8; ++column) {
        Put(column, 0, column % 2 == 0 ? TARVO_ZOD : TARVO_SUNNY);
    }
    Put(3, 1, TARVO_ZOD);
    Put(3, 2, TARVO_ZOD);
    const float divisor = Timing::Instance().DangerCreepDivisor;
    for (int drop = 1; drop <= 8; ++drop) {
        // Cleared before each drop, so a positive value afterwards must come from that drop and
        // not from the one before.
        gm.SinkTimer = 0.0f;
        Timing::Instance().ArmageddonDrop(gm);
        EXPECT_GT(gm.SinkTimer, 0.0f) << drop;
        for (int column = 0; column < 8; ++column) {
            const TarvoType kind = gm.MapValue[column][0];
            EXPECT_TRUE(kind == TARVO_ZOD || kind == TARVO_SUNNY || kind == TARVO_SKULL) << kind;
        }
    }
    // The piece began in row 2 and was pushed down one row by each of eight drops. The ceiling
    // itself has not moved, so the wall drops stay at 0.
    EXPECT_EQ(gm.MapValue[3][10], TARVO_ZOD);
    EXPECT_EQ(gm.WallDrops, 0);
    // Each drop multiplies the divisor by 0.9, so after eight it has gone from 1000 to about
    // 430.5.
    EXPECT_NEAR(Timing::Instance().DangerCreepDivisor, divisor * std::pow(0.9f, 8.0f), 1e-2);
    ExpectCountsMatchTheBoard();
}

TEST_F(TimedDrops, ArmageddonOverOnlySkullsDrawsAnyColourAndOverNothingDoesNothing)
{
    // The board is still empty at this point, so the call has to return without adding a row or
    // starting to sink.
    Timing::Instance().ArmageddonDrop(gm);
    EXPECT_EQ(gm.SinkTimer, 0.0f);
    EXPECT_EQ(gm.MapValue[0][0], TARVO_EMPTY);

    Put(2, 0, TARVO_SKULL);
    Timing::Instance().ArmageddonDrop(gm);
    EXPECT_GT(gm.SinkTimer, 0.0f);
    EXPECT_EQ(gm.MapValue[2][1], TARVO_SKULL);
    for (int column = 0; column < 8; ++column) {
        EXPECT_NE(gm.MapValue[column][0], TARVO_EMPTY);
    }
    ExpectCountsMatchTheBoard();
}

TEST_F(TimedDrops, ExplodingThreeBottomRowsClearsFour)
{
    for (int row = 0; row < 6; ++row) {
        Put(row % 8, row, TARVO_GEJI);
        // The second piece sits three columns along, wrapping round at 8, so each row holds two
        // different pieces and clearing must cover the whole row.
        Put((row + 3) % 8, row, TARVO_STONE);
    }
    // The lowest filled row is 5, and the band reaches three rows above it: 5, 4, 3 and 2 go,
    // while 0 and 1 stay.
    Timing::Instance().ArmageddonExplodeBottomRows(3, gm);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(gm.MapValue[row % 8][row], row < 2 ? TARVO_GEJI : TARVO_EMPTY) << "row " << row;
    }
    EXPECT_EQ(gm.AnimTarvo[5][5].state, TARVO_FALLING);
    ExpectCountsMatchTheBoard();
    // Near the top the band stops at row 0.
    Timing::Instance().ArmageddonExplodeBottomRows(3, gm);
    EXPECT_EQ(gm.TotalTarvos, 0);
}

} // namespace
