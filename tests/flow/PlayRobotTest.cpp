// The robot's errand after a shot: the lift's piece goes to the launcher at once when the shot has
// locked in, waits there while it is still flying, and the lift is refilled only on arrival.
#include "GameManagerFixture.h"

#include "engine/store/PreferenceStore.h"
#include "play/Robot.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

class PlayRobot : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlayerData::Bind(store);
        Robot::Reset();
        s.screen.SetSize(720, 1280);
        gm.Mode = MODE_POPUP_BEFORE_MENU;
        s.Step(); // lays the screen out
        gm.SetupTarvoSequence();
        gm.RobotTarvo.type = TARVO_SUNNY;
        gm.RobotTarvo.SetState(TARVO_DONOTHING);
        gm.VatorTarvo.type = TARVO_EMPTY;
        Robot::Instance(gm).Send();
    }
    void TearDown() override
    {
        Robot::Reset();
        PlayerData::Unbind();
    }

    // Steps the robot until it has delivered; false if it never arrives.
    bool WalkToTheLauncher()
    {
        Timing::Instance().timefactor = 0.5f;
        for (int step = 0; step < 10000; ++step) {
            Robot::Instance(gm).Handle(gm);
            if (Robot::Instance(gm).action == ROBOT_WAIT) {
                return true;
            }
            EXPECT_EQ(gm.VatorTarvo.type, TARVO_EMPTY);
        }
        return false;
    }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
};

TEST_F(PlayRobot, AnEmptyLauncherTakesThePieceOnArrival)
{
    gm.CurrentTarvo.type = TARVO_EMPTY;
    gm.CurrentTarvo.SetState(TARVO_WAITING);
    ASSERT_TRUE(WalkToTheLauncher());
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_SUNNY);
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_EMPTY);
    EXPECT_NE(gm.VatorTarvo.type, TARVO_EMPTY);
    EXPECT_EQ(Robot::Instance(gm).x, Robot::Instance(gm).RobotRightStop);
}

TEST_F(PlayRobot, WhileTheShotFliesThePieceWaitsAtTheLauncher)
{
    gm.CurrentTarvo.type = TARVO_ZOD;
    gm.CurrentTarvo.SetState(TARVO_FLYING);
    ASSERT_TRUE(WalkToTheLauncher());
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_ZOD);
    EXPECT_EQ(gm.RobotTarvo.type, TARVO_SUNNY);
    EXPECT_EQ(gm.RobotTarvo.state, TARVO_ROBOTWAITING);
    EXPECT_NE(gm.VatorTarvo.type, TARVO_EMPTY);
}

} // namespace
