// The score texts, the level bonus of a cleared board and its way past the score's plausibility check.
#include "flow/GameManagerFixture.h"
#include "flow/SummaryPopup.h"
#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo {
namespace {

// Sets scores, shots and modes directly on a controller, then calls ShowScore, DrawGameScreen or
// DoBonus and compares the texts, colours and totals that result. ShowScore works out the text and
// colour of an increment, and DrawGameScreen carries them to the label on screen. DoBonus adds the
// bonus and ends the game in the summary, or in a message for the tutorial. SetUp marks the
// tutorial as completed, so tests that need it running must undo that themselves.
class ScoreDisplay : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;

    void SetUp() override { PlayerData::TutorialCompleted.Set(true); }
};

TEST_F(ScoreDisplay, TheScoreHasSevenDigitsInTheLongGamesAndFiveElsewhere)
{
    struct Case {
        Difficulty difficulty;
        const char* text;
    };
    for (const Case c :
         {Case{DIFF_PUZZLE, "0001234"}, Case{DIFF_ARMAGEDDON, "0001234"}, Case{DIFF_TIME_ATTACK, "0001234"},
          Case{DIFF_JOURNEY, "0001234"}, Case{DIFF_EASY, "01234"}, Case{DIFF_EVIL, "01234"}}) {
        EXPECT_EQ(GameManager::ScoreDigits(1234, c.difficulty), c.text) << c.difficulty;
    }
}

TEST_F(ScoreDisplay, AnIncrementLightsUpThenGoesDarkAfterItsPhase)
{
    gm.Mode = MODE_PLAYGAME;
    gm.AddScore(50);
    gm.ShowScore();
    EXPECT_TRUE(gm.IncScoreShown);
    EXPECT_EQ(gm.IncScoreText, "50");
    float brightest = 0.0f;
    int steps = 0;
    // The cap on steps turns an increment that never runs out into a failed check instead of an
    // endless loop. The timing factor is set on each pass to keep the phase moving at a steady
    // rate; about 170 steps are expected.
    while (gm.IncScore > 0 && steps < 100000) {
        Timing::Instance().timefactor = 1.0f;
        gm.ShowScore();
        brightest = std::max(brightest, gm.IncScoreShownColor[1]);
        ++steps;
    }
    EXPECT_NEAR(brightest, 1.0f, 0.01f);
    // (pi - 0.3) * 60 steps at a timing factor of 1.
    EXPECT_NEAR(steps, (3.14159 - 0.3) * 60.0, 2.0);
    EXPECT_LT(gm.IncScoreShownColor[1], 0.05f) << "the label keeps its last, dark colour";
}

TEST_F(ScoreDisplay, TheGameScreenDrawsTheIncrementInItsColour)
{
    gm.Mode = MODE_PLAYGAME;
    DrawingRoutines::Instance().DrawGameScreen(gm);
    const ScreenText& label = GameScreen::Objects(gm).IncScoreTMP;
    EXPECT_FALSE(label.object->ActiveSelf()) << "no increment yet";
    gm.AddScore(50);
    for (int step = 0; step < 30; ++step) {
        gm.ShowScore();
    }
    DrawingRoutines::Instance().DrawGameScreen(gm);
    EXPECT_TRUE(label.object->ActiveSelf());
    EXPECT_EQ(label.label->Text(), "50");
    EXPECT_FLOAT_EQ(label.label->GetColor().g, gm.IncScoreShownColor[1]);
    EXPECT_FLOAT_EQ(label.label->GetColor().b, gm.IncScoreShownColor[2]);
}

TEST_F(ScoreDisplay, TheShotsUsedAreNotUpdatedWhileAMessageIsUp)
{
    gm.Mode = MODE_PLAYGAME;
    gm.TarvosUsed = 7;
    gm.ShowScore();
    // The text written by the first call stays at "7" because the second call finds the message
    // mode.
    gm.Mode = MODE_MESSAGE;
    gm.TarvosUsed = 8;
    gm.ShowScore();
    EXPECT_EQ(gm.TarvosUsedDisplayText, "7");
}

// The expected bonus is 1000 for the cleared board plus 100 for each unused shot: 20 - 3 = 17
// shots give 1700, and 500 - 2 = 498 give 49800. With 25 used of 20 nothing is left over, yet 100
// is still paid.
struct BonusCase {
    const char* name;
    bool tutorial;
    int allowed;
    int used;
    int bonus; // on top of the score
};

TEST_F(ScoreDisplay, TheLevelBonusIsAddedAndNoLegitimateBonusTripsThePlausibilityCheck)
{
    const BonusCase cases[] = {
        {"3 of 20 shots", false, 20, 3, 1000 + 1700},
        {"over the allowance", false, 20, 25, 1000 + 100},
        {"a match's 500 shots, 2 used", false, 500, 2, 1000 + 49800},
        {"the tutorial's 500 shots, 1 used", true, 500, 1, 1000 + 49900},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tutorial rows need both the hard difficulty and an uncompleted tutorial.
        PlayerData::difficulty.Set(c.tutorial ? DIFF_HARD : DIFF_EASY);
        PlayerData::TutorialCompleted.Set(!c.tutorial);
        // Sets the score together with what the plausibility check compares it to. Each case so
        // starts from a consistent 500, and the check afterwards judges the bonus alone.
        gm.SetCheckedScore(500);
        gm.TarvosAllowed = c.allowed;
        gm.TarvosUsed = c.used;
        gm.Mode = MODE_BONUS;
        gm.DoBonus();
        EXPECT_EQ(gm.Score, 500 + c.bonus);
        EXPECT_TRUE(gm.ConfirmScoreValidity());
        EXPECT_NE(gm.Mode, MODE_BADSCORE);
        EXPECT_FLOAT_EQ(gm.GunAngle, 1.570795f);
    }
}

TEST_F(ScoreDisplay, AClearedBoardShowsTheSummaryWithTheScoreBeforeTheBonus)
{
    PlayerData::difficulty.Set(DIFF_EASY);
    gm.SetCheckedScore(700);
    gm.TarvosAllowed = 20;
    gm.TarvosUsed = 3;
    // The total is compared by its difference, so it doesn't matter what the record held before.
    const int wonBefore = PlayerData::GamesWon();
    gm.Mode = MODE_BONUS;
    gm.DoBonus();
    const SummaryPopup& popup = gm.GetSummaryPopup();
    // The summary gets the 700 from before the bonus, with the 1000 and 1700 listed separately, so
    // it must not read the score after they were added.
    EXPECT_EQ(popup.lastBaseScore, 700);
    EXPECT_EQ(popup.lastCompletionBonus, 1000);
    EXPECT_EQ(popup.lastTarvoUsedBonus, 1700);
    EXPECT_EQ(PlayerData::GamesWon(), wonBefore + 1);
    EXPECT_EQ(PlayerData::GamesWonDiff.Get(DIFF_EASY), 1);
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
}

TEST_F(ScoreDisplay, AWonTutorialGameEndsWithItsMessageInsteadOfTheSummary)
{
    PlayerData::difficulty.Set(DIFF_HARD);
    PlayerData::TutorialCompleted.Set(false);
    gm.Mode = MODE_BONUS;
    gm.DoBonus();
    // The tutorial's win leaves the mode at MODE_DO_NOTHING with its message set, and the summary
    // stays hidden.
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    EXPECT_EQ(gm.PreGameMessage, GameManager::TUTORIAL_DONE_POPUP_MSG);
    EXPECT_EQ(gm.GetSummaryPopup().GetPhase(), SummaryPopup::Phase::Hidden);
}

} // namespace
} // namespace tarvo
