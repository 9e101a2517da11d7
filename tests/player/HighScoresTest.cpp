// The top-ten tables: where a new score lands, what the record keeps, and the game-over check's entry.
#include "player/HighScores.h"
#include "flow/GameManagerFixture.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo {
namespace {

// Ten scores 100 down to 10, named by their score.
std::vector<HighScores::Entry> TenDownTo10()
{
    std::vector<HighScores::Entry> table;
    for (int score = 100; score >= 10; score -= 10) {
        // The last field is the cheese mark, left off here so that a marked new entry stands out
        // among the old ones.
        table.push_back({score, "old" + std::to_string(score), false});
    }
    return table;
}

// One insertion: the table before it, the score to enter, the place it should get and the ten
// scores afterwards.
struct InsertCase {
    const char* name;
    std::vector<HighScores::Entry> table;
    int score;
    // Places count from 0, so 5 is the sixth line; kNoRank means the score did not get in.
    int expectedRank;
    std::vector<int> expectedScores;
};

// The table keeps its ten lines: 55 goes in behind 60 at place 5, the scores 50 to 20 move down by
// one and 10 drops out. A score must beat the tenth to enter, so 10 stays out and 11 takes place
// 9.
TEST(HighScoresInsert, NewScoresTakeTheirPlaceAndTiesStayBelowTheOlderScore)
{
    // An empty table is ten lines of 0, not a list without entries, which is why a score of 0 only
    // ties with the tenth and is refused.
    const std::vector<HighScores::Entry> empty(10, HighScores::Entry{0, "Nobody", false});
    const std::vector<InsertCase> cases{
        {"between 60 and 50", TenDownTo10(), 55, 5, {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
        {"equal to place 3", TenDownTo10(), 70, 4, {100, 90, 80, 70, 70, 60, 50, 40, 30, 20}},
        {"equal to the tenth", TenDownTo10(), 10, HighScores::kNoRank, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
        {"below the tenth", TenDownTo10(), 5, HighScores::kNoRank, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
        {"above the best", TenDownTo10(), 1000, 0, {1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}},
        {"just above the tenth", TenDownTo10(), 11, 9, {100, 90, 80, 70, 60, 50, 40, 30, 20, 11}},
        {"into an empty table", empty, 40, 0, {40, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"zero into an empty table", empty, 0, HighScores::kNoRank, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Insert changes the table it is given, so each case works on a copy.
        std::vector<HighScores::Entry> table = c.table;
        EXPECT_EQ(HighScores::Insert(table, {c.score, "new", true}), c.expectedRank);
        std::vector<int> scores;
        for (const auto& entry : table) {
            scores.push_back(entry.score);
        }
        EXPECT_EQ(scores, c.expectedScores);
        if (c.expectedRank != HighScores::kNoRank) {
            // Name and cheese mark travel with their score.
            EXPECT_EQ(table[static_cast<std::size_t>(c.expectedRank)], (HighScores::Entry{c.score, "new", true}));
        }
    }
}

TEST(HighScoresInsert, TheOlderOfTwoEqualScoresKeepsTheHigherPlace)
{
    std::vector<HighScores::Entry> table = TenDownTo10();
    // Two scores of 70 look alike in a list of numbers; only the names show that the new one went
    // in behind the old one.
    EXPECT_EQ(HighScores::Insert(table, {70, "new", false}), 4);
    EXPECT_EQ(table[3].name, "old70");
    EXPECT_EQ(table[4].name, "new");
}

class HighScoresRecord : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;

    void SetUp() override
    {
        // A game counts for the table only once the tutorial is completed, so the fixture sets
        // this for the tests that expect an entry.
        PlayerData::TutorialCompleted.Set(true);
        PlayerData::difficulty.Set(DIFF_MEDIUM);
        HighScores::Write(DIFF_MEDIUM, TenDownTo10());
        Prefs::Reset();
    }
};

TEST_F(HighScoresRecord, ANameWithABarStaysOneEntryAndTheTableKeepsTenNames)
{
    // Names are stored in one text joined by bars. A bar kept inside a name would split it in two
    // and push each later name one place away from its score.
    EXPECT_EQ(HighScores::Enter(DIFF_MEDIUM, 55, "a|b|c", false), 5);
    const std::vector<std::string> names = PlayerData::scoreName.Row(DIFF_MEDIUM);
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[5].find('|'), std::string::npos);
    EXPECT_EQ(names[6], "old50");
    // The old tenth score, 10, has dropped out, so 20 is now the last one.
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 9), 20);
}

TEST_F(HighScoresRecord, TheGameOverCheckEntersTheScoreWithItsCheeseMark)
{
    gm.SetCheckedScore(55);
    gm.CheesyScore = true;
    // The check takes the name for the new entry from the last name used.
    PlayerData::LastScoreName.Set("Ann");
    gm.CheckHighScore();
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 5), 55);
    EXPECT_EQ(PlayerData::scoreName.Get(DIFF_MEDIUM, 5), "Ann");
    EXPECT_TRUE(PlayerData::ScoreCheeseGet(DIFF_MEDIUM, 5));
    // The line above, the old 60, must not pick up the mark of the new entry.
    EXPECT_FALSE(PlayerData::ScoreCheeseGet(DIFF_MEDIUM, 4));
    EXPECT_EQ(PlayerData::LastRank(), 5);
    EXPECT_EQ(Prefs::LastRanks[DIFF_MEDIUM], 5);
    EXPECT_EQ(PlayerData::LastHighScoreDifficultyIndex(), DIFF_MEDIUM);
    EXPECT_EQ(gm.TextEntryTitle, "EXCELLENT SCORE!");
    EXPECT_EQ(gm.TextTarget, "Ann");
    EXPECT_EQ(PlayerData::CurrScoreEntry(), 99);
    // A cancelled name entry can put the old table back.
    PlayerData::LoadTmpSavedLocalHighScoreData();
    // Place 5 holds 50 again, as before the insertion, so the copy being loaded dates from before
    // the new score went in.
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 5), 50);
}

TEST_F(HighScoresRecord, AScoreNotAboveTheTenthOrATutorialGameEntersNothing)
{
    // A rank left from an earlier game shows that the check writes 99 for "no place" and that this
    // is not just the default of a missing key.
    PlayerData::LastRank.Set(3);
    gm.SetCheckedScore(10);
    gm.CheckHighScore();
    EXPECT_EQ(PlayerData::LastRank(), 99);
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 9), 10);

    PlayerData::difficulty.Set(DIFF_HARD);
    // 5000 would easily be the best score, so only the unfinished tutorial can keep it out.
    PlayerData::TutorialCompleted.Set(false);
    HighScores::Write(DIFF_HARD, TenDownTo10());
    gm.SetCheckedScore(5000);
    gm.CheckHighScore();
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_HARD, 0), 100);
    EXPECT_EQ(PlayerData::LastRank(), 99);
}

TEST_F(HighScoresRecord, TheCheckUsesTheTableOfTheCurrentDifficultyAndReportsTheLevelEnd)
{
    PlayerData::difficulty.Set(DIFF_PUZZLE);
    PlayerData::RunGOTD.Set(true);
    gm.SetCheckedScore(70);
    gm.GameNumber = 4242;
    gm.CheckHighScore();
    // The puzzle table is still empty, so 70 becomes its best score.
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_PUZZLE, 0), 70);
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 3), 70);
    // If 70 had also gone into the medium table, place 4 would hold a second 70 and not 60.
    EXPECT_EQ(PlayerData::HighScore.Get(DIFF_MEDIUM, 4), 60);
    EXPECT_FALSE(PlayerData::RunGOTD());
    const auto ends = s.analytics.Named(engine::analytics_names::kEventLevelEnd);
    // One check reports the end of the level exactly once.
    ASSERT_EQ(ends.size(), 1u);
}

} // namespace
} // namespace tarvo
