// The summary popup: its sums and count-up time, the bests it marks, the skip, the submit bar and
// the hand-over to the game-over check.
#include "flow/SummaryPopup.h"
#include "flow/GameManagerFixture.h"
#include "player/HighScores.h"
#include "tourney/ArenaGameController.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo {
namespace {

// The tournament platform, scripted: submissions count, the progression store fails (the check
// follows all the same).
struct ScriptedPlatform final : MatchPlatform {
    int submitted = 0;
    std::vector<UpdateDict> progression;

    bool InMatch() const override { return true; }
    void ReportMatchScore(int) override {}
    void AbortMatch() override {}
    void SubmitScore(int, Success ok, Failure) override
    {
        // The count goes up before the callback runs. The answer comes inside the call itself, so
        // a test can check the result straight after the press, without stepping a frame.
        ++submitted;
        ok();
    }
    void DisplayResults(int) override {}
    bool ReturnToArena() override { return true; }
    void UpdateProgression(const UpdateDict& update, Success, Failure failed) override
    {
        // The update is kept before the failure is reported, so a test can see what was sent even
        // though the store refuses it. The success callback is unnamed because it is never run.
        progression.push_back(update);
        failed("scripted failure");
    }
};

// The fixture's player is past the tutorial, on easy, with game type 6, the same 6 the tests use
// to seed and read the bests. A test shows the popup through `ShowPopup`, lets time pass with the
// two helpers below and presses through `OnSubmit_Clicked`.
class Summary : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    // The references bind in declaration order, so the scene has to stand above the manager, the
    // manager above its popup, and the platform above the two references into it.
    GameManager& gm = *s.gm;
    SummaryPopup& popup = gm.GetSummaryPopup();
    ScriptedPlatform platform;
    int& submitted = platform.submitted;
    std::vector<MatchPlatform::UpdateDict>& progression = platform.progression;

    void SetUp() override
    {
        PlayerData::TutorialCompleted.Set(true);
        PlayerData::difficulty.Set(DIFF_EASY);
        PlayerData::GameTypeId.Set(6);
        gm.seams.platform = &platform;
    }
    // The clock's frame limiter may stretch a frame: time is read from the clock, not counted.
    double Now() const { return s.time.RealtimeSinceStartup(); }
    // Whole frames are stepped, so the run may end up to a frame late. The checks that follow it
    // leave a margin for that.
    void RunSeconds(double seconds)
    {
        const double end = Now() + seconds;
        while (Now() < end) {
            s.Step();
        }
    }
    // Seconds from now until the popup's count-up is done.
    double SecondsToCounted()
    {
        const double start = Now();
        // The 60-second limit ends the loop when the popup never reaches Counted. The caller then
        // gets about 60, which a check of the duration rejects.
        while (popup.GetPhase() != SummaryPopup::Phase::Counted && Now() - start < 60.0) {
            s.Step();
        }
        return Now() - start;
    }
};

// With 1234, 1000 and 1700 all three parts count, for 3.0 seconds and a sum of 3934. With 0, 1000
// and 100 the zero base takes no time, which leaves 2.0 seconds and 1100.
TEST_F(Summary, TheFinalScoreIsTheSumAndEachNonZeroPartCountsForOneSecond)
{
    struct Case {
        int base, completion, shots;
        double countSeconds;
    };
    for (const Case c :
         {Case{1234, 1000, 1700, 3.0}, Case{1234, 0, 0, 1.0}, Case{0, 1000, 100, 2.0}, Case{0, 0, 0, 0.0}}) {
        SCOPED_TRACE(c.base);
        EXPECT_DOUBLE_EQ(SummaryPopup::CountUpSeconds(c.base, c.completion, c.shots), c.countSeconds);
        // The same popup is shown again for each case, so a new showing must start over from the
        // finished state of the one before.
        popup.ShowPopup(gm, c.base, c.completion, c.shots);
        EXPECT_EQ(popup.FinalScore, "0");
        const double seconds = SecondsToCounted();
        // The move and the delay come before the counting, so even the all-zero case takes that
        // long. The tolerance covers the frames' granularity.
        EXPECT_NEAR(seconds, SummaryPopup::kMoveSeconds + SummaryPopup::kDelaySeconds + c.countSeconds, 0.05);
        EXPECT_EQ(popup.BaseScore, std::to_string(c.base));
        EXPECT_EQ(popup.CompletionBonus, std::to_string(c.completion));
        EXPECT_EQ(popup.TarvoUsedBonus, std::to_string(c.shots));
        EXPECT_EQ(popup.FinalScore, std::to_string(c.base + c.completion + c.shots));
        EXPECT_TRUE(popup.animationDone);
    }
}

TEST_F(Summary, DuringTheCountUpTheFinalTextIsTheSumOfThePartsShown)
{
    popup.ShowPopup(gm, 2000, 1000, 500);
    // One and a half seconds into the counting, the base has had its full second, the completion
    // bonus is partway through its own, and the shots' bonus has not begun.
    RunSeconds(SummaryPopup::kMoveSeconds + SummaryPopup::kDelaySeconds + 1.5);
    ASSERT_EQ(popup.GetPhase(), SummaryPopup::Phase::Counting);
    EXPECT_EQ(popup.BaseScore, "2000");
    const int completion = std::stoi(popup.CompletionBonus);
    // Where exactly the number stands depends on the frames, so only the open range is checked.
    // The sum below uses the number as it was read.
    EXPECT_GT(completion, 0);
    EXPECT_LT(completion, 1000);
    EXPECT_EQ(popup.TarvoUsedBonus, "0");
    EXPECT_EQ(std::stoi(popup.FinalScore), 2000 + completion);
}

TEST_F(Summary, APressDuringTheCountUpShowsTheFinalNumbersAndASecondPressSubmits)
{
    // The checked score is set to the sum the popup will show, 1000 + 1000 + 1700.
    gm.SetCheckedScore(3700);
    popup.ShowPopup(gm, 1000, 1000, 1700);
    // Three non-zero parts need three seconds of counting, so after 0.6 seconds the final numbers
    // can only come from the press.
    RunSeconds(0.6);
    popup.OnSubmit_Clicked();
    EXPECT_EQ(popup.FinalScore, "3700");
    EXPECT_TRUE(popup.animationDone);
    EXPECT_FALSE(popup.bannerShown) << "the skip shows balloons without the banner";
    EXPECT_EQ(submitted, 0);
    popup.OnSubmit_Clicked();
    EXPECT_TRUE(popup.timedOut);
    EXPECT_FALSE(popup.popupShown);
    EXPECT_EQ(submitted, 1);
    popup.OnSubmit_Clicked();
    EXPECT_EQ(submitted, 1) << "a press after the submission does nothing";
}

TEST_F(Summary, LeftAloneThePopupSubmitsFifteenSecondsAfterTheCountUp)
{
    gm.SetCheckedScore(500);
    popup.ShowPopup(gm, 500, 0, 0);
    SecondsToCounted();
    // Half a second before the timeout the bar is more than nine tenths full and nothing has been
    // sent. The next run ends half a second past it.
    RunSeconds(SummaryPopup::SUBMIT_TIMEOUT - 0.5);
    EXPECT_EQ(submitted, 0);
    EXPECT_GT(popup.submitFill, 0.9f);
    RunSeconds(1.0);
    EXPECT_EQ(submitted, 1);
    EXPECT_TRUE(popup.timedOut);
    // A second full timeout passes to show that the timer does not fire again after its
    // submission.
    RunSeconds(SummaryPopup::SUBMIT_TIMEOUT + 1.0);
    EXPECT_EQ(submitted, 1);
}

TEST_F(Summary, BeatingTheDaysBestButNotTheWeeksMarksOnlyTheDay)
{
    // The score of 300 lies above the day's 100 but below the week's 5000 and the all-time 9000.
    // The four count bests of 50 keep the counts out of the update.
    PlayerData::SetWeeklyScoreIfHigher(6, 5000);
    PlayerData::SetAllTimeScoreIfHigher(6, 9000);
    PlayerData::TodayScore.Set(6, 100);
    PlayerData::TodayScoreDate.Set(6, PlayerData::GetTodayScoreDate());
    PlayerData::BestTotalTransported.Set(6, 50);
    PlayerData::BestTotalDropped.Set(6, 50);
    PlayerData::BestMaxTransported.Set(6, 50);
    PlayerData::BestMaxDropped.Set(6, 50);
    gm.TotalMatches = 10;
    popup.ShowPopup(gm, 300, 0, 0);
    EXPECT_TRUE(popup.personalBest);
    EXPECT_TRUE(popup.isTodayBest);
    EXPECT_FALSE(popup.isWeekBest);
    EXPECT_FALSE(popup.isAllTimeBest);
    // One day value, and nothing else.
    ASSERT_EQ(popup.updateDict.size(), 1u);
    EXPECT_TRUE(popup.updateDict.contains(ArenaGameController::getTodayDateAndScoreKey(6)));
    EXPECT_EQ(PlayerData::GetTodayScore(6), 300);
    // The flags and the stored score are already set when the popup is shown. The texts, pulses,
    // banner and balloons are checked once the count-up is over.
    SecondsToCounted();
    EXPECT_EQ(popup.TodaysBest, "300");
    EXPECT_EQ(popup.WeeklyBest, "5000");
    EXPECT_TRUE(popup.pulsing[SummaryPopup::TodaysBestText]);
    EXPECT_FALSE(popup.pulsing[SummaryPopup::WeeklyBestText]);
    EXPECT_TRUE(popup.bannerShown);
    EXPECT_TRUE(popup.congrats->Balloons.front().shown);
    // The count-up is done, so this single press submits.
    popup.OnSubmit_Clicked();
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(submitted, 1) << "the check follows the progression store's answer, a failure too";
}

TEST_F(Summary, ACountAboveItsBestIsStoredPulsedAndSent)
{
    PlayerData::BestMaxDropped.Set(6, 4);
    gm.MaxDrops = 9;
    popup.ShowPopup(gm, 0, 0, 0);
    EXPECT_EQ(PlayerData::BestMaxDropped.Get(6), 9);
    EXPECT_EQ(popup.MaxDroppedBest, "9");
    EXPECT_TRUE(popup.pulsing[SummaryPopup::MaxDroppedBestText]);
    // The update holds its values as text, under the same key the best is stored with for this
    // game type.
    EXPECT_EQ(popup.updateDict.at(PlayerData::BestMaxDropped.Key(6)), "9");
    EXPECT_FLOAT_EQ(popup.PulseScale(SummaryPopup::MaxDroppedBestText), 1.0f);
    RunSeconds(1.0);
    EXPECT_NEAR(popup.PulseScale(SummaryPopup::MaxDroppedBestText), SummaryPopup::SCALE_END_VALUE, 0.05f);
}

TEST_F(Summary, ATutorialGameShowsNoBestsSendsNothingAndGoesStraightToTheCheck)
{
    // Hard difficulty together with an unfinished tutorial makes this the tutorial game, so both
    // of the fixture's settings are replaced before the popup is shown.
    PlayerData::difficulty.Set(DIFF_HARD);
    PlayerData::TutorialCompleted.Set(false);
    gm.TotalMatches = 40;
    popup.ShowPopup(gm, 800, 0, 0);
    for (const std::string* best : {&popup.TotalTransportedBest, &popup.TotalDroppedBest, &popup.MaxTransportedBest,
                                    &popup.MaxDroppedBest, &popup.TodaysBest, &popup.WeeklyBest, &popup.AllTimeBest}) {
        EXPECT_EQ(*best, "-");
    }
    EXPECT_FALSE(popup.personalBest);
    EXPECT_TRUE(popup.updateDict.empty());
    // The first press comes during the count-up and only ends it. The second one goes on to the
    // check.
    popup.OnSubmit_Clicked();
    popup.OnSubmit_Clicked();
    EXPECT_TRUE(progression.empty());
    EXPECT_EQ(submitted, 0) << "the tutorial game is not submitted";
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_HARD, 0), 0);
}

} // namespace
} // namespace tarvo
