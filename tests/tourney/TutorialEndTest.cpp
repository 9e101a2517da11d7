// The end of the tutorial game: a lost one asks whether to try again, a won one shows its closing
// popup, and their no and play go on to the tournament platform.
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "flow/GameDialogs.h"
#include "flow/GameManagerFixture.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"
#include "flow/SummaryPopup.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/WoodYesNoPopUp.h"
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

TEST(TutorialEnd, ALostTutorialAsksToTryAgainAndItsNoLeadsOnToThePlatform)
{
    TutorialEnd t;
    t.End(false);
    EXPECT_EQ(t.gm.Mode, MODE_DO_NOTHING);
    WoodUI_YesNoPopUp& popup = *t.gm.Dialogs().woodPopup;
    ASSERT_TRUE(popup.Shown());
    EXPECT_EQ(popup.MessageText->Text(), "Tutorial not complete.\n\nTry again?");
    EXPECT_FALSE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched());
    popup.NoButton->Invoke();
    EXPECT_TRUE(PlayerData::TutorialCompleted());
    EXPECT_TRUE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched());
    EXPECT_EQ(t.gm.GetSummaryPopup().GetPhase(), SummaryPopup::Phase::Hidden);
}

TEST(TutorialEnd, AWonTutorialShowsItsClosingPopupWhosePlayLeadsOnToThePlatform)
{
    TutorialEnd t;
    t.End(true);
    PreGamePopup& popup = *MainMenu::Objects(t.gm).preGamePopup;
    ASSERT_TRUE(popup.Shown());
    EXPECT_EQ(popup.PreGameMessageText->Text(), GameManager::TUTORIAL_DONE_POPUP_MSG);
    EXPECT_TRUE(t.gm.PreGamePopupShowing);
    EXPECT_FALSE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched());
    popup.PlayButton->Invoke();
    EXPECT_FALSE(t.gm.PreGamePopupShowing);
    EXPECT_TRUE(PlayerData::TutorialCompleted());
    EXPECT_TRUE(ArenaCrossPlatformTarvoBridge::WasArenaLaunched());
}

TEST(TutorialEnd, AWonTutorialSaysSoInItsPopup)
{
    TutorialEnd t;
    t.End(true);
    EXPECT_EQ(t.gm.PreGameMessage, GameManager::TUTORIAL_DONE_POPUP_MSG);
}

} // namespace
} // namespace tarvo
