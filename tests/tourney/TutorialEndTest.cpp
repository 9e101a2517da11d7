// The end of the tutorial game: without its question window or pre-game popup it goes on as their
// default answer would, on to the tournament platform.
#include "flow/GameManagerFixture.h"
#include "flow/SummaryPopup.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

struct TutorialEnd {
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;

    TutorialEnd()
    {
        PlayerData::TutorialCompleted.Set(false);
        PlayerData::difficulty.Set(DIFF_HARD);
    }
    // As the play step and the bonus end the tutorial game.
    void End(bool won)
    {
        if (won) {
            gm.Mode = MODE_BONUS;
            gm.DoBonus();
        } else {
            gm.Mode = MODE_PAUSE_GAMEPLAY_CONT_ANIM;
            gm.ShowLostGameSummary();
        }
    }
};

TEST(TutorialEnd, WithoutItsWindowsTheTutorialGameLeadsOnToThePlatform)
{
    for (const bool won : {false, true}) {
        TutorialEnd t;
        t.End(won);
        EXPECT_EQ(t.gm.Mode, MODE_DO_NOTHING) << won;
        EXPECT_TRUE(PlayerData::TutorialCompleted()) << won;
        EXPECT_TRUE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched()) << won;
        EXPECT_FALSE(t.gm.PreGamePopupShowing) << won;
        EXPECT_EQ(t.gm.GetSummaryPopup().GetPhase(), SummaryPopup::Phase::Hidden) << won;
    }
}

TEST(TutorialEnd, AWonTutorialSaysSoInItsPopup)
{
    TutorialEnd t;
    t.End(true);
    EXPECT_EQ(t.gm.PreGameMessage, GameManager::TUTORIAL_DONE_POPUP_MSG);
}

} // namespace
} // namespace tarvo
