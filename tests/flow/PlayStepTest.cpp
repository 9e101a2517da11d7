// The step of play: steering limits, the launcher's angle range, the first tap of a level, the
// wait after a lost game, the pause on focus loss and the fire zone.
#include "GameManagerFixture.h"

#include "engine/store/PreferenceStore.h"
#include "play/Robot.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tarvo;

class PlayStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlayerData::Bind(store);
        Robot::Reset();
        s.screen.SetSize(1000, 600);
        gm.Mode = MODE_PLAYGAME;
        s.Step(); // lays the screen out
    }
    void TearDown() override
    {
        Robot::Reset();
        PlayerData::Unbind();
    }

    // A press held from the middle of the screen, with a first small move so later moves are not
    // clamped as a finger's landing jump.
    void PressAndStartDragging()
    {
        pointerX = 500.0f;
        s.input.PressMouse({pointerX, 300.0f});
        s.Step();
        DragBy(1.0f);
    }
    void DragBy(float dx)
    {
        pointerX += dx;
        s.input.MoveMouse({pointerX, 300.0f});
        s.Step();
    }
    void Tap()
    {
        s.input.PressMouse({500.0f, 300.0f});
        s.input.ReleaseMouse({500.0f, 300.0f});
        s.Step();
    }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    float pointerX = 0.0f;
};

struct SteerCase {
    float dragPixels; // on a 1000 pixel wide screen: the steering value is pixels / 500
    bool turns;
};

TEST_F(PlayStep, ASteeringValueOfExactlyOneTurnsButAboveOneOrBelowTheNoiseFloorDoesNot)
{
    const SteerCase cases[] = {
        {500.0f, true},  // exactly 1
        {-500.0f, true}, // exactly -1
        {505.0f, false}, // 1.01
        {0.1f, false},   // 0.0002
        {0.2f, true},    // 0.0004
    };
    gm.AimSensitivity = 0.1f;
    for (const auto& c : cases) {
        PressAndStartDragging();
        gm.GunAngle = 1.570795f;
        DragBy(c.dragPixels);
        EXPECT_EQ(gm.GunAngle != 1.570795f, c.turns) << c.dragPixels;
        if (c.turns) {
            EXPECT_NEAR(gm.GunAngle - 1.570795f, 2.0f * c.dragPixels / 500.0f * 0.1f, 1e-5f) << c.dragPixels;
        }
        s.input.ReleaseMouse({pointerX, 300.0f});
        s.Step();
    }
}

TEST_F(PlayStep, OnlyTheFirstMovementOfAPressIsClampedToOnePixel)
{
    // Each pixel dragged turns the launcher by 2 / 500 at this sensitivity on this screen.
    constexpr float kPerPixel = 2.0f / 500.0f;
    gm.AimSensitivity = 1.0f;
    s.input.PressMouse({500.0f, 300.0f});
    s.Step();
    const float before = gm.GunAngle;
    s.input.MoveMouse({600.0f, 300.0f});
    s.Step();
    EXPECT_NEAR(gm.GunAngle - before, kPerPixel, 1e-6f);
    EXPECT_EQ(gm.lastTouchDeltaX, 100.0f);

    // A still frame in the middle of a slow drag is no new landing: the next movement counts whole.
    s.Step();
    s.input.MoveMouse({700.0f, 300.0f});
    s.Step();
    EXPECT_NEAR(gm.GunAngle - before, 101.0f * kPerPixel, 1e-5f);

    // A new press lands again.
    s.input.ReleaseMouse({700.0f, 300.0f});
    s.Step();
    const float second = gm.GunAngle;
    s.input.PressMouse({500.0f, 300.0f});
    s.Step();
    s.input.MoveMouse({450.0f, 300.0f});
    s.Step();
    EXPECT_NEAR(gm.GunAngle - second, -kPerPixel, 1e-6f);
}

struct ClampCase {
    float start;
    float a;
    float sensitivity;
    float expected;
};

TEST_F(PlayStep, TheLauncherAngleStaysWithinItsRange)
{
    const ClampCase cases[] = {
        {1.5f, 1.0f, 10.0f, GameManager::kMaxGunAngle},
        {1.5f, -1.0f, 10.0f, GameManager::kMinGunAngle},
        {2.9f, 0.1f, 1.0f, GameManager::kMaxGunAngle},
        {0.2f, -0.1f, 1.0f, GameManager::kMinGunAngle},
        {1.0f, 0.25f, 1.0f, 1.5f},
        {1.0f, -0.25f, 1.0f, 0.5f},
        {GameManager::kMaxGunAngle, 0.5f, 0.001f, GameManager::kMaxGunAngle},
    };
    for (const auto& c : cases) {
        gm.GunAngle = c.start;
        gm.AimSensitivity = c.sensitivity;
        gm.SteerLauncher(c.a, true);
        EXPECT_FLOAT_EQ(gm.GunAngle, c.expected) << c.start << " " << c.a << " " << c.sensitivity;
    }
}

TEST_F(PlayStep, WithoutAPressOrATiltTheLauncherDoesNotTurn)
{
    gm.SteerLauncher(0.5f, false);
    EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);

    // A tilt steers without a press, but only on a device with a gyroscope.
    PlayerData::UseGyroToAim.Set(true);
    // Turning at 3 radians a second: over a frame of dt seconds a wheel's turn of 3 dt, which
    // steers by four times that.
    s.input.Gyro().rotationRateUnbiased = {0.0f, 0.0f, -3.0f};
    s.Step();
    EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);
    s.screen.SetHasGyroscope(true);
    s.Step();
    EXPECT_NEAR(gm.GunAngle, 1.570795f + 2.0f * 4.0f * 3.0f * s.time.DeltaTime(), 1e-5f);
}

TEST_F(PlayStep, WhileTheLevelWaitsForItsFirstTapDraggingDoesNotTurnTheLauncher)
{
    gm.FirstTimeWait = true;
    PressAndStartDragging();
    DragBy(100.0f);
    EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);

    // On the aim-sensitivity screen the drag turns it all the same.
    gm.Mode = MODE_ADJUST_AIM_SENSITIVITY;
    gm.SteerLauncher(0.1f, true);
    EXPECT_NEAR(gm.GunAngle, 1.570795f + 0.2f, 1e-5f);
}

TEST_F(PlayStep, ATapRaisesTheClickAndADragDoesNot)
{
    Tap();
    EXPECT_TRUE(gm.MouseClick);

    gm.MouseClick = false;
    PressAndStartDragging();
    DragBy(200.0f);
    s.input.ReleaseMouse({pointerX, 300.0f});
    s.Step();
    EXPECT_FALSE(gm.MouseClick);

    // Held too long: the clock does not rate it as a tap.
    s.input.PressMouse({500.0f, 300.0f});
    for (int frame = 0; frame < 20; ++frame) {
        s.Step();
    }
    s.input.ReleaseMouse({500.0f, 300.0f});
    s.Step();
    EXPECT_FALSE(gm.MouseClick);
}

TEST_F(PlayStep, TheFirstTapOfALevelOnlyDismissesThePreGamePopupAndTheNextOneFires)
{
    gm.CurrentTarvo.type = TARVO_ZOD;
    gm.CurrentTarvo.SetState(TARVO_WAITING);
    gm.VatorTarvo.type = TARVO_JAKE;
    gm.VatorTarvo.SetState(TARVO_VATOR);
    gm.FirstTimeWait = true;
    gm.PreGamePopupShowing = true;
    gm.LevelSignShown = true;

    Tap();
    EXPECT_FALSE(gm.FirstTimeWait);
    EXPECT_FALSE(gm.PreGamePopupShowing);
    EXPECT_FALSE(gm.LevelSignShown);
    EXPECT_FALSE(gm.MouseClick);
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_WAITING);
    EXPECT_EQ(gm.TarvosUsed, 0);

    Tap();
    EXPECT_EQ(gm.CurrentTarvo.state, TARVO_FLYING);
    EXPECT_EQ(gm.TarvosUsed, 1);
    // The robot carries the lift's piece over to the launcher.
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_JAKE);
    EXPECT_EQ(gm.VatorTarvo.type, TARVO_EMPTY);
    EXPECT_EQ(Robot::Instance(gm).action, ROBOT_LEFT);
}

TEST_F(PlayStep, AfterALossATapEndsTheWaitAtOnce)
{
    PlayerData::difficulty.Set(DIFF_EASY);
    gm.WeDied = true;
    s.Step();
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    Tap();
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_FALSE(gm.MouseClick);
    EXPECT_LT(gm.EndTimer, GameManager::kEndWait);
}

TEST_F(PlayStep, AfterALossWithoutATapTheWaitLastsUntilTheEndTimerPassesItsLimit)
{
    PlayerData::difficulty.Set(DIFF_HARD);
    PlayerData::TutorialCompleted.Set(true); // a lost tutorial game ends with its own message
    gm.WeDied = true;
    float before = gm.EndTimer;
    int frames = 0;
    while (gm.Mode == MODE_PLAYGAME && frames < 100000) {
        before = gm.EndTimer;
        s.Step();
        ++frames;
    }
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_LE(before, GameManager::kEndWait);
    EXPECT_GT(gm.EndTimer, GameManager::kEndWait);
    EXPECT_GT(frames, 1);
}

TEST_F(PlayStep, AfterALossInTimeAttackALifeLeftPlaysTheLevelAgain)
{
    PlayerData::difficulty.Set(DIFF_TIME_ATTACK);
    PlayerData::Lives.Set(2);
    gm.WeDied = true;
    Tap();
    EXPECT_FALSE(gm.WeDied);
    EXPECT_EQ(PlayerData::Lives(), 1);
    EXPECT_NE(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
}

TEST_F(PlayStep, LosingFocusWhileSteeringPausesTheGame)
{
    PressAndStartDragging();
    s.input.SetFocus(false);
    DragBy(10.0f);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    EXPECT_EQ(gm.PauseMode, MODE_PLAYGAME);
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_PAUSE_GAME).size(), 1u);
    EXPECT_EQ(AnalyticsComponent::CurrentScreen(), AnalyticsComponent::SCREEN_PAUSED);
}

TEST_F(PlayStep, APressThatStartsOnTheFireZoneDoesNotSteerAndFiresOnlyAsATap)
{
    PlayerData::FirezoneEnabled.Set(true);
    gm.Firezone.shown = true;
    // The zone sits at the screen centre, where the presses land.
    PressAndStartDragging();
    EXPECT_FALSE(gm.mouseButtonDown);
    DragBy(20.0f);
    EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);
    // Held too long for a tap, still on the zone.
    for (int frame = 0; frame < 20; ++frame) {
        s.Step();
    }
    s.input.ReleaseMouse({pointerX, 300.0f});
    s.Step();
    EXPECT_FALSE(gm.MouseClick);

    Tap();
    EXPECT_TRUE(gm.MouseClick);

    // Off the zone a press steers, and its release never fires.
    gm.MouseClick = false;
    s.input.PressMouse({50.0f, 50.0f});
    s.input.ReleaseMouse({50.0f, 50.0f});
    s.Step();
    EXPECT_FALSE(gm.MouseClick);
}

TEST_F(PlayStep, ABoardPieceBlinksOnlyOneAtATimeAndNotBeforeTheFirstTap)
{
    for (auto& column : gm.MapValue) {
        column.fill(TARVO_JAKE);
    }
    gm.FirstTimeWait = true;
    Timing::Instance().timefactor = 1e9f; // every draw starts a blink
    gm.DrawBoardTarvos();
    EXPECT_EQ(gm.numOfChangesAllowed, 1);

    gm.FirstTimeWait = false;
    gm.DrawBoardTarvos();
    int blinking = 0;
    for (const auto& column : gm.Pose) {
        for (int pose : column) {
            blinking += pose % 2;
        }
    }
    EXPECT_EQ(blinking, 1);
    EXPECT_EQ(gm.numOfChangesAllowed, 0);

    // A cell whose picture is hidden stops blinking at once and frees the blink.
    for (int col = 0; col < kGridSize; ++col) {
        for (int row = 0; row < kGridSize; ++row) {
            if (gm.Pose[col][row] % 2 == 1) {
                gm.UpdateBoardTarvoPose(col, row, false);
                EXPECT_EQ(gm.Pose[col][row], 0);
            }
        }
    }
    EXPECT_EQ(gm.numOfChangesAllowed, 1);
}

} // namespace
