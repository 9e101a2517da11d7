// The end of the tutorial game: with its question window or pre-game popup the player's answer
// decides; without them it goes on as their default answer would, on to the tournament platform.
#include "flow/GameManagerFixture.h"
#include "flow/SummaryPopup.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo {
namespace {

struct TutorialEnd {
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
    int plays = 0;
    int tutorials = 0;
    std::string shownText;
    std::function<void()> yes;
    std::function<void()> no;
    std::function<void()> onPlay;

    TutorialEnd()
    {
        PlayerData::TutorialCompleted.Set(false);
        PlayerData::difficulty.Set(DIFF_HARD);
        gm.arena.Play = [this] { ++plays; };
        gm.arena.PlayTutorial = [this] { ++tutorials; };
    }
    void WithItsWindows()
    {
        gm.arena.AskPlayer = [this](std::string_view text, std::function<void()> onYes, std::function<void()> onNo) {
            shownText = text;
            yes = std::move(onYes);
            no = std::move(onNo);
        };
        gm.arena.ShowPreGamePopup = [this](std::string_view text, std::function<void()> play) {
            shownText = text;
            onPlay = std::move(play);
        };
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
        EXPECT_EQ(t.plays, 1) << won;
        EXPECT_EQ(t.tutorials, 0) << won;
        EXPECT_FALSE(t.gm.PreGamePopupShowing) << won;
        EXPECT_EQ(t.gm.GetSummaryPopup().GetPhase(), SummaryPopup::Phase::Hidden) << won;
    }
}

TEST(TutorialEnd, ALostTutorialAsksToTryAgainWhenTheQuestionWindowIsThere)
{
    for (const bool again : {false, true}) {
        TutorialEnd t;
        t.WithItsWindows();
        t.End(false);
        EXPECT_EQ(t.shownText, "Tutorial not complete.\n\nTry again?");
        EXPECT_EQ(t.plays + t.tutorials, 0) << "nothing before the answer";
        ASSERT_TRUE(t.yes && t.no);
        (again ? t.yes : t.no)();
        EXPECT_EQ(t.tutorials, again ? 1 : 0);
        EXPECT_EQ(t.plays, again ? 0 : 1);
    }
}

TEST(TutorialEnd, AWonTutorialWaitsForThePreGamePopupsPlayButtonWhenThePopupIsThere)
{
    TutorialEnd t;
    t.WithItsWindows();
    t.End(true);
    EXPECT_EQ(t.shownText, GameManager::TUTORIAL_DONE_POPUP_MSG);
    EXPECT_TRUE(t.gm.PreGamePopupShowing);
    EXPECT_EQ(t.plays, 0);
    ASSERT_TRUE(t.onPlay);
    t.onPlay();
    EXPECT_FALSE(t.gm.PreGamePopupShowing);
    EXPECT_EQ(t.plays, 1);
    EXPECT_EQ(t.tutorials, 0);
}

} // namespace
} // namespace tarvo
