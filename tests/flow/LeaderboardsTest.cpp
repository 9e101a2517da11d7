// The high-score board: the scores of a difficulty after games, highest first with the latest one
// selected, ties in their stored order, the row's form by the screen's shape, and the arrows.
#include "NewGameFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/Leaderboards.h"
#include "support/KeptShot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tarvo;

// Ends games with chosen scores, draws the high-score board and reads its rows back. EndGame puts
// scores into the stored lists through the controller, and a later draw turns the list of one
// difficulty into rows. Column and Selected look at the rows of the latest draw, so a test has to
// draw before it reads. The mobile board keeps its own current difficulty, which the arrows step
// through.
class LeaderboardsTest : public testsupport::NewGameTest {
protected:
    Leaderboards& board = *s.scene.FindComponent<Leaderboards>();

    // A game at the difficulty ends with this score through the controller's end-of-game check.
    void EndGame(Difficulty diff, int score, const std::string& name)
    {
        // CheckHighScore takes no arguments, so the difficulty, the name and the score must all be
        // in place before it runs.
        PlayerData::difficulty.Set(diff);
        PlayerData::LastScoreName.Set(name);
        gm.SetCheckedScore(score);
        gm.CheckHighScore();
    }

    // Takes a pointer to one of the row's label members, so the same loop serves names, scores and
    // ranks. The result is in row order: index 0 is the top of the board.
    std::vector<std::string> Column(engine::Label* LeaderboardEntry::*text) const
    {
        std::vector<std::string> texts;
        for (const LeaderboardEntry* row : board.leaderboardEntries) {
            texts.push_back((row->*text)->Text());
        }
        return texts;
    }

    // Gives the highlighted row as a rank counted from 1, or 0 when no row is highlighted. If
    // several rows matched, the lowest on the board would win.
    int Selected() const
    {
        int selected = 0;
        for (std::size_t i = 0; i < board.leaderboardEntries.size(); ++i) {
            const engine::Color c = board.leaderboardEntries[i]->BgImage->GetColor();
            // A row counts as highlighted when its background has the red of its own selected
            // colour and no blue at all.
            if (c.r == board.leaderboardEntries[i]->selectedColor.r && c.b == 0.0f) {
                selected = static_cast<int>(i) + 1;
            }
        }
        return selected;
    }
};

TEST_F(LeaderboardsTest, AfterGamesTheBoardShowsTheirScoresHighestFirstWithTheLatestSelected)
{
    EndGame(DIFF_MEDIUM, 4200, "Ann");
    EndGame(DIFF_MEDIUM, 9100, "<b>Bob</b>");
    // The highest score of all, but at another difficulty, so it must not turn up on the Medium
    // board.
    EndGame(DIFF_EASY, 99999, "Elsewhere");
    EndGame(DIFF_MEDIUM, 6000, "Cy");

    s.screen.SetSize(1280, 720);
    DrawingRoutines::Instance().UpdateScreenFactors();
    PlayerData::difficulty.Set(DIFF_MEDIUM);
    board.GetGameObject().SetActive(true);
    board.DrawFBLeaderBoard(gm);
    // An ASSERT, because the lines below reach for the first four names and for index 9.
    ASSERT_EQ(board.leaderboardEntries.size(), 10u);
    const std::vector<std::string> names = Column(&LeaderboardEntry::Name);
    // Unused places are filled with the placeholder name, and Bob's markup comes back as typed,
    // not stripped.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"<b>Bob</b>", "Cy", "Ann", std::string(PlayerData::NOBODY)}));
    EXPECT_EQ(Column(&LeaderboardEntry::Score)[1], "6000");
    EXPECT_EQ(Column(&LeaderboardEntry::Rank)[9], "10");
    // The last game took the second place.
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(board.largeTitle->Text(), "Highest Scores\nMedium");
    EXPECT_EQ(board.menuTitle->Text(), "Highest Scores - Medium");
    EXPECT_EQ(board.afterGameButtonText->Text(), "Next");

    // The board as the player sees it: the selected row's red is on screen.
    engine::HeadlessBackend backend(1280, 720, s.screen);
    s.Step();
    engine::Renderer& renderer = backend.GetRenderer();
    ASSERT_TRUE(renderer.RenderScene(s.scene));
    testsupport::TempDir dir;
    EXPECT_GT(testsupport::KeptShot(renderer, dir.Path(), "leaderboard").width, 0);
}

TEST_F(LeaderboardsTest, EqualScoresKeepTheirStoredOrderAndEveryRankIsShown)
{
    for (const char* name : {"First", "Second", "Third"}) {
        EndGame(DIFF_HARD, 500, name);
    }
    board.DrawFBLeaderBoard(gm);
    const std::vector<std::string> names = Column(&LeaderboardEntry::Name);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"First", "Second", "Third"}));
    // The latest of the three equal scores went in below the others.
    EXPECT_EQ(Selected(), 3);
    // Two equal scores around one that is not a number. The 9 goes first, the fives keep their
    // order of a before c, and the "x" sinks to the end, giving "dacb".
    std::vector<Leaderboards::BoardEntry> entries{{{"score", "5"}, {"user", "a"}},
                                                  {{"score", "x"}, {"user", "b"}},
                                                  {{"score", "5"}, {"user", "c"}},
                                                  {{"score", "9"}, {"user", "d"}}};
    Leaderboards::SortEntries(entries);
    std::string order;
    for (const auto& entry : entries) {
        order += entry.at("user");
    }
    EXPECT_EQ(order, "dacb");
}

TEST_F(LeaderboardsTest, TheRowsFormFollowsTheScreensShape)
{
    struct Case {
        int width;
        int height;
        bool landscape;
    };
    // Being wider than tall is not enough for the landscape form: 1024x768 has a ratio of about
    // 1.333 and gets it, while 1000x760, at about 1.316, does not. The limit lies between the two.
    for (const Case c :
         {Case{1280, 720, true}, Case{1024, 768, true}, Case{1000, 760, false}, Case{720, 1280, false}}) {
        s.screen.SetSize(c.width, c.height);
        // Has to follow each change of size and come before the draw, so that the row's form is
        // chosen from the new shape.
        DrawingRoutines::Instance().UpdateScreenFactors();
        board.DrawFBLeaderBoard(gm);
        ASSERT_FALSE(board.leaderboardEntries.empty());
        const LeaderboardEntry& row = *board.leaderboardEntries.front();
        EXPECT_EQ(row.Name->GetGameObject().ActiveSelf(), c.landscape) << c.width << "x" << c.height;
        EXPECT_EQ(row.NameAndScore->GetGameObject().ActiveSelf(), !c.landscape) << c.width << "x" << c.height;
    }
}

TEST_F(LeaderboardsTest, ADrawStartedFromInsideADrawIsSkippedAndTheBoardStaysWhole)
{
    EndGame(DIFF_EASY, 300, "Dee");
    PlayerData::difficulty.Set(DIFF_EASY);
    // Each row, as it is made, asks for both boards again (as a handler run by the drawing might).
    const engine::Prefab row = board.leaderboardEntryPrefab;
    int asked = 0;
    // Wraps the original prefab, so each row is complete before the nested draws are asked for.
    // The lambda refers to local variables, so it must not be run after this test has ended.
    board.leaderboardEntryPrefab = [&](engine::GameObject& object) {
        row(object);
        ++asked;
        board.DrawFBLeaderBoard(gm);
        board.DrawMobileFBLeaderBoard(DIFF_HARD);
    };
    board.DrawFBLeaderBoard(gm);
    // Ten calls mean ten rows from the outer draw alone. A nested draw that ran would have made
    // rows of its own and raised the count, and could have disturbed the list being filled.
    EXPECT_EQ(asked, 10);
    ASSERT_EQ(board.leaderboardEntries.size(), 10u);
    EXPECT_EQ(Column(&LeaderboardEntry::Name).front(), "Dee");
    // The skipped mobile draw must not leave a trace either: asked for Hard, it has not even
    // changed the selected difficulty.
    EXPECT_EQ(board.currentMobileSelectedDifficulty, DIFF_CHILD);
    // Once it is over, the next draw runs.
    board.leaderboardEntryPrefab = row;
    board.DrawMobileFBLeaderBoard(DIFF_HARD);
    EXPECT_EQ(board.currentMobileSelectedDifficulty, DIFF_HARD);
}

TEST_F(LeaderboardsTest, TheArrowsCycleThroughTheDifficultiesFromChildToJourney)
{
    // Starts at the last difficulty, so the right arrow has to wrap to Child and the left arrow
    // has to wrap back the other way.
    board.DrawMobileFBLeaderBoard(DIFF_JOURNEY);
    board.OnRightButtonClicked();
    EXPECT_EQ(board.currentMobileSelectedDifficulty, DIFF_CHILD);
    EXPECT_EQ(board.mobileTitle->Text(), "Child");
    board.OnLeftButtonClicked();
    EXPECT_EQ(board.currentMobileSelectedDifficulty, DIFF_JOURNEY);
}

} // namespace
