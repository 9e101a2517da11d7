// The robot's carry: the orbiter rows it hands on at each of its two arrivals, the pusher behind
// the rolling piece, and the turret's recoil down and back.
#include "play/Robot.h"
#include "flow/GameManagerFixture.h"
#include "play/KaboomSprite.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Drives the robot by hand, calling Send and then Handle until it changes its action, and compares
// the orbiter rows, the pusher and the turret with expected positions. Robot, KaboomSprite,
// PlayerData and Timing outlive a test, so the constructor brings them to a known state, and the
// destructor resets the first two and unbinds the store while it still exists. The screen must be
// laid out before a test reads positions from DrawingRoutines.
class RobotCarry : public ::testing::Test {
protected:
    RobotCarry()
    {
        PlayerData::Bind(store);
        Robot::Reset();
        KaboomSprite::Reset();
        s.screen.SetSize(720, 1280);
        gm.Mode = MODE_POPUP_BEFORE_MENU;
        s.Step(); // lays the screen out
        gm.SetupTarvoSequence();
        gm.RobotTarvo.type = TARVO_STONE;
        gm.RobotTarvo.SetState(TARVO_DONOTHING);
        gm.VatorTarvo.type = TARVO_EMPTY;
        Timing::Instance().timefactor = 0.5f;
    }
    ~RobotCarry() override
    {
        Robot::Reset();
        KaboomSprite::Reset();
        PlayerData::Unbind();
    }

    Robot& robot() { return Robot::Instance(gm); }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    // Initialised from the scene, so it has to stay declared after it.
    GameManager& gm = *s.gm;
};

TEST_F(RobotCarry, ArrivingAtAnEmptyLauncherHandsOnTheStonesOrbitersAndTheLiftsMoveUp)
{
    struct Case {
        const char* name;
        TarvoType launcher;
        TarvoState launcherState;
        int launcherRowFrom; // the row whose orbiters the launcher's row names afterwards
    };
    const Case cases[] = {
        {"shot locked in: the launcher takes the robot's orbiters", TARVO_EMPTY, TARVO_WAITING,
         KaboomSprite::ORBS_ROBOT},
        {"shot in flight: the launcher keeps its own", TARVO_ZOD, TARVO_FLYING, KaboomSprite::ORBS_LAUNCHER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KaboomSprite::Reset();
        // Copies taken before the run, since the carry rewrites the rows in place. They are
        // indexed by the ORBS_ constants below.
        const KaboomSprite::OrbiterRow before[] = {KaboomSprite::Instance().Orb[0], KaboomSprite::Instance().Orb[1],
                                                   KaboomSprite::Instance().Orb[2]};
        gm.RobotTarvo.type = TARVO_STONE;
        gm.RobotTarvo.SetState(TARVO_DONOTHING);
        gm.CurrentTarvo.type = c.launcher;
        gm.CurrentTarvo.SetState(c.launcherState);
        robot().Send();
        // The cap turns a robot that never comes to rest into a failed assertion instead of an
        // endless loop.
        for (int step = 0; step < 10000 && robot().action != ROBOT_WAIT; ++step) {
            robot().Handle(gm);
        }
        ASSERT_EQ(robot().action, ROBOT_WAIT);
        const KaboomSprite& kaboom = KaboomSprite::Instance();
        EXPECT_EQ(kaboom.Orb[KaboomSprite::ORBS_LAUNCHER], before[c.launcherRowFrom]);
        EXPECT_EQ(kaboom.Orb[KaboomSprite::ORBS_ROBOT], before[KaboomSprite::ORBS_VATOR]);
    }
}

TEST_F(RobotCarry, ThePusherPushesThePieceThenFallsBackToItsRest)
{
    robot().Send();
    const auto& layout = DrawingRoutines::Instance();
    const float rest = layout.vatorPusherPositionWhenOnLeft();
    // The pusher stays 0.5 behind the piece until the piece reaches this point. With a rest of 10
    // that is 12.5, so the pusher gets no further than 12, the rest + 2 checked below.
    const float g = rest + 2.5f;
    bool pushed = false;
    for (int step = 0; step < 10000 && robot().action == ROBOT_LEFT; ++step) {
        robot().Handle(gm);
        // The call that ends this leg may already have moved things on, so its positions are not
        // compared.
        if (robot().action != ROBOT_LEFT) {
            break;
        }
        const float px = static_cast<float>(gm.RobotTarvo.x);
        EXPECT_NEAR(px, robot().x + 1.5f, 1e-4);
        if (px < g) {
            EXPECT_NEAR(robot().pusherX, px - 0.5f, 1e-4);
            pushed = true;
        } else {
            EXPECT_LE(robot().pusherX, rest + 2.0f + 1e-4);
            EXPECT_GE(robot().pusherX, rest - 1e-4);
        }
    }
    // Without this the test would also pass if the piece were never seen in the pushing range.
    EXPECT_TRUE(pushed);
    EXPECT_FLOAT_EQ(robot().pusherX, rest);
}

TEST_F(RobotCarry, TheTurretRecoilsDownAndBackInHalfASecond)
{
    robot().turretContainerHeight = 100.0f;
    const float rest = -50.0f;
    // For a SCREEN_HEIGHT of 1280 the recoil is 88, from -50 down to -138, and half way is -94.
    const float back = rest - 0.06875f * DrawingRoutines::Instance().SCREEN_HEIGHT();
    robot().Send();
    float deepest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        s.Step();
        robot().Handle(gm);
        deepest = std::min(deepest, robot().turretY);
    }
    // Sampled at the frames' times: well past half way down, never beyond the deepest point.
    EXPECT_LT(deepest, rest + 0.5f * (back - rest));
    EXPECT_GE(deepest, back - 1e-3f);
    EXPECT_FLOAT_EQ(robot().turretY, rest);
}

} // namespace
