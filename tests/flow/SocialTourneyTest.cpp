// The social tourney: refused starts, the rounds from the stored seed with the round panel before
// each game, the final counts of wins, losses and ties, and a tourney left with its scene.
#include "NewGameFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/GameDialogs.h"
#include "flow/SocialTourney.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace tarvo;

class SocialTourneyTest : public testsupport::NewGameTest {
protected:
    SocialTourney& tourney = s.wiring.SocialTourneyRecord();

    void StoreTourney(Difficulty diff, int seed, int games)
    {
        PlayerData::TourneySeeds.Set(diff, seed);
        PlayerData::TourneyNumberOfGames.Set(diff, games);
    }

    engine::GameObject* PanelPart(const std::string& name) const
    {
        engine::GameObject* panel = tourney.RoundPanel();
        return panel ? panel->FindChild(name) : nullptr;
    }

    std::string PanelText() const
    {
        engine::GameObject* text = PanelPart("TourneyText");
        return text ? text->GetComponent<engine::Label>()->Text() : std::string("(no panel)");
    }

    // The round panel as the dispatch opens it, and its Continue pressed; its text before.
    std::string ContinueFromPanel()
    {
        EXPECT_EQ(gm.Mode, MODE_TOURNEYROUNDSTART);
        s.Step();
        const std::string text = PanelText();
        if (engine::GameObject* button = PanelPart("TourneyContinueButton")) {
            button->GetComponent<engine::Button>()->Invoke();
        }
        return text;
    }

    // The text of the info window, when it is up.
    std::string InfoWindow()
    {
        GameDialogs& d = gm.Dialogs();
        return d.InfoContainer->ActiveSelf() ? d.InfoLabel->Text() : std::string("(no window)");
    }

    // The game just started ends with this score and the between-games step counts it.
    void EndGameWith(int score)
    {
        gm.Score = score;
        gm.SetMode(MODE_BETWEENGAMES, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        s.Step();
    }
};

TEST_F(SocialTourneyTest, AStartWithoutASeedOrWithACountTheTableCannotHoldIsRefused)
{
    struct Case {
        int seed;
        int games;
    };
    for (const Case c : {Case{0, 3}, Case{5, 0}, Case{5, 7}, Case{5, -1}}) {
        StoreTourney(DIFF_MEDIUM, c.seed, c.games);
        gm.Mode = MODE_BETWEENGAMES;
        tourney.StartTourney(DIFF_MEDIUM, gm);
        EXPECT_FALSE(tourney.TourneyRunning) << c.seed << " " << c.games;
        EXPECT_EQ(gm.Mode, MODE_BETWEENGAMES) << c.seed << " " << c.games;
        EXPECT_EQ(tourney.RoundPanel(), nullptr);
        EXPECT_EQ(InfoWindow(), SocialTourney::kStartRefused);
        gm.OnInfoButtonClick();
        // What the start stores before its check stays.
        EXPECT_EQ(PlayerData::difficulty(), DIFF_MEDIUM);
        EXPECT_EQ(PlayerData::GameNumber(), c.seed);
    }
}

TEST_F(SocialTourneyTest, ThreeGamesAtHardPlayTheSeedAndTheNextTwoWithTheirRoundPanelsThenTheFinal)
{
    StoreTourney(DIFF_HARD, 4242, 3);
    PlayerData::CurrentPlayer.Set(2);
    const int played = PlayerData::GamesPlayed();
    tourney.StartTourney(DIFF_HARD, gm);
    ASSERT_TRUE(tourney.TourneyRunning);
    EXPECT_EQ(tourney.TourneyDiff, DIFF_HARD);
    EXPECT_EQ(tourney.TourneyGames, 3);

    const int scores[] = {900, 1200, 300};
    for (int game = 0; game < 3; ++game) {
        if (game > 0) {
            ASSERT_EQ(gm.Mode, MODE_TOURNEYRESULTS);
            s.Step();
        }
        EXPECT_EQ(ContinueFromPanel(), "Game " + std::to_string(game + 1) + " of 3");
        EXPECT_EQ(tourney.RoundPanel(), nullptr) << "the panel goes with Continue";
        EXPECT_EQ(PlayerData::GameNumber(), 4242 + game);
        ASSERT_EQ(gm.Mode, MODE_NEWGAME);
        s.Step();
        EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
        EndGameWith(scores[game]);
        EXPECT_EQ(tourney.TScore[static_cast<std::size_t>(game)][0], scores[game]);
    }
    EXPECT_EQ(tourney.TTScore[0], 2400);
    // The tourney's games are not counted as played.
    EXPECT_EQ(PlayerData::GamesPlayed(), played);

    // After the last game the results end the tourney with the final window, made once; its
    // Finished leaves the tourney between games, the player restored.
    ASSERT_EQ(gm.Mode, MODE_TOURNEYRESULTS);
    s.Step();
    ASSERT_EQ(gm.Mode, MODE_TOURNEYFINAL);
    s.Step();
    EXPECT_EQ(InfoWindow(), SocialTourney::kFinalText);
    EXPECT_EQ(PlayerData::CurrentPlayer(), 2);
    gm.Dialogs().InfoLabel->SetText("seen");
    s.Step();
    EXPECT_EQ(InfoWindow(), "seen") << "the window is not made again each frame";
    gm.OnInfoButtonClick();
    EXPECT_FALSE(tourney.TourneyRunning);
    EXPECT_EQ(gm.Mode, MODE_BETWEENGAMES);
    // One player: nothing to count against.
    EXPECT_EQ(tourney.win, (std::array<int, 4>{}));
    EXPECT_EQ(tourney.tie, (std::array<int, 4>{}));
    EXPECT_EQ(PlayerData::TournWins(), std::vector<int>(8, 0));
}

TEST_F(SocialTourneyTest, ExitFromTheSecondRoundPanelAsksThenLeavesAndTheNextStartBeginsAtGameOne)
{
    StoreTourney(DIFF_EASY, 17, 2);
    PlayerData::CurrentPlayer.Set(4);
    tourney.StartTourney(DIFF_EASY, gm);
    ContinueFromPanel();
    s.Step();
    EndGameWith(700);
    s.Step();
    s.Step();
    engine::GameObject* panel = tourney.RoundPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PanelText(), "Game 2 of 2");
    EXPECT_EQ(panel->FindChild("TourneyImageText")->GetComponent<engine::Label>()->Text(), "Easy");
    s.Step();
    EXPECT_EQ(tourney.RoundPanel(), panel) << "made once";

    // No closes the question only.
    PanelPart("TourneyExitButton")->GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(InfoWindow(), SocialTourney::kExitQuestion);
    gm.OnInfoNoButtonClick();
    EXPECT_TRUE(tourney.TourneyRunning);
    EXPECT_EQ(tourney.RoundPanel(), panel);
    EXPECT_EQ(gm.Mode, MODE_TOURNEYROUNDSTART);

    // Yes leaves at once, and gives the record its player back.
    PanelPart("TourneyExitButton")->GetComponent<engine::Button>()->Invoke();
    gm.OnInfoButtonClick();
    EXPECT_FALSE(tourney.TourneyRunning);
    EXPECT_EQ(tourney.RoundPanel(), nullptr);
    EXPECT_EQ(gm.Mode, MODE_BETWEENGAMES);
    EXPECT_EQ(PlayerData::CurrentPlayer(), 4);

    tourney.StartTourney(DIFF_EASY, gm);
    EXPECT_EQ(ContinueFromPanel(), "Game 1 of 2");
    EXPECT_EQ(tourney.TScore[0][0], 0);
    EXPECT_EQ(PlayerData::GameNumber(), 17);
}

TEST_F(SocialTourneyTest, TheRoundsCountEachGameAndTheSecondPlayerReplaysTheSameBoard)
{
    // Fixture rounds driven directly: two players, two games.
    tourney.TourneyGames = 2;
    tourney.TourneyNumPlayers = 2;
    tourney.TourneyDiff = DIFF_MEDIUM;
    tourney.InitTournament(gm);
    tourney.TourneyRunning = true;
    struct Round {
        int score;
        GameMode after;
        int whoseTurn;
        int whichGame;
    };
    const Round rounds[] = {{100, MODE_TOURNEYROUNDSTART, 1, 0},
                            {300, MODE_TOURNEYRESULTS, 0, 1},
                            {500, MODE_TOURNEYROUNDSTART, 1, 1},
                            {500, MODE_TOURNEYRESULTS, 0, 2}};
    for (const Round& r : rounds) {
        gm.Score = r.score;
        tourney.EndRound(gm);
        EXPECT_EQ(gm.Mode, r.after) << r.score;
        EXPECT_EQ(tourney.WhoseTurn, r.whoseTurn);
        EXPECT_EQ(tourney.WhichGame, r.whichGame);
    }
    // Slot 1 leads after the first game, so it plays first in the second.
    EXPECT_EQ(tourney.TScore[0], (std::array<int, 4>{100, 300, 0, 0}));
    EXPECT_EQ(tourney.TScore[1], (std::array<int, 4>{500, 500, 0, 0}));
    EXPECT_EQ(tourney.TTScore, (std::array<int, 4>{600, 800, 0, 0}));

    // The second player's Continue replays the same board.
    tourney.WhoseTurn = 1;
    tourney.OnContinue(gm);
    EXPECT_EQ(gm.Mode, MODE_STARTREPLAY);
}

TEST_F(SocialTourneyTest, RoundsDrivenFromFixtureSeedsAndCountsStoreEachGameAndEndAfterTheLast)
{
    struct Case {
        int seed;
        int games;
    };
    for (const Case c : {Case{77, 0}, Case{77, 1}, Case{-5, 6}}) {
        tourney.TourneyGames = c.games;
        tourney.TourneyNumPlayers = 1;
        tourney.TourneyDiff = DIFF_EASY;
        PlayerData::GameNumber.Set(c.seed);
        tourney.InitTournament(gm);
        // One game more than the count: the one past the last ends the tourney, and a count of 0
        // with a seed ends it at its first round, storing nothing.
        for (int game = 0; game <= c.games; ++game) {
            tourney.OnContinue(gm);
            EXPECT_EQ(PlayerData::GameNumber(), c.seed + game) << c.games;
            gm.Score = 10 * (game + 1);
            tourney.EndRound(gm);
            if (game < c.games) {
                EXPECT_EQ(tourney.TScore[static_cast<std::size_t>(game)][0], gm.Score);
                ASSERT_EQ(gm.Mode, MODE_TOURNEYRESULTS) << c.games << " " << game;
                tourney.ShowTourneyResults(gm);
            }
            if (gm.Mode == MODE_TOURNEYFINAL) {
                break;
            }
        }
        EXPECT_EQ(gm.Mode, MODE_TOURNEYFINAL) << c.games;
        EXPECT_EQ(tourney.TTScore[0], 5 * c.games * (c.games + 1)) << c.games;
        EXPECT_EQ(tourney.WhichGame, c.games);
    }
}

TEST_F(SocialTourneyTest, TheFinalCountsWinsLossesAndTiesGameByGameForTheRecordsPlayers)
{
    tourney.TourneyGames = 2;
    tourney.TourneyNumPlayers = 3;
    // Slot 0 is player 1, slot 1 a guest, slot 2 an index the record has no player for.
    tourney.TourneyPlayer = {1, 0, 9, 0};
    tourney.TScore[0] = {500, 300, 500, 0};
    tourney.TScore[1] = {100, 200, 300, 0};
    tourney.order = {0, 1, 2, 3};
    tourney.TourneyWinLoss(gm);
    EXPECT_EQ(tourney.win, (std::array<int, 4>{1, 1, 3, 0}));
    EXPECT_EQ(tourney.loss, (std::array<int, 4>{2, 3, 0, 0}));
    EXPECT_EQ(tourney.tie, (std::array<int, 4>{1, 0, 1, 0}));
    // Points 3, 2, 7: slot 2, then 0, then 1; the unused slot last.
    EXPECT_EQ(tourney.order, (std::array<int, 4>{2, 0, 1, 3}));
    EXPECT_EQ(PlayerData::TournWins.Get(0), 1);
    EXPECT_EQ(PlayerData::TournLosses.Get(0), 2);
    EXPECT_EQ(PlayerData::TournTies.Get(0), 1);
    EXPECT_EQ(PlayerData::TournWins(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gm.Mode, MODE_TOURNEYFINAL);
}

TEST_F(SocialTourneyTest, EqualTotalsKeepTheirPlayingOrder)
{
    tourney.order = {3, 1, 0, 2};
    tourney.TTScore = {50, 80, 50, 50};
    tourney.InitTourneyRound();
    EXPECT_EQ(tourney.order, (std::array<int, 4>{1, 3, 0, 2}));
}

TEST_F(SocialTourneyTest, TheNextSeedAfterTheLargestGoesRoundDefined)
{
    StoreTourney(DIFF_HARD, INT_MAX, 2);
    tourney.StartTourney(DIFF_HARD, gm);
    tourney.WhichGame = 1;
    tourney.OnContinue(gm);
    EXPECT_EQ(PlayerData::GameNumber(), INT_MIN);
}

TEST_F(SocialTourneyTest, ATourneyLeftWithItsSceneIsOverAndLaterGamesCountAgain)
{
    StoreTourney(DIFF_HARD, 99, 3);
    PlayerData::CurrentPlayer.Set(3);
    tourney.StartTourney(DIFF_HARD, gm);
    ASSERT_TRUE(tourney.TourneyRunning);
    s.Step();
    ASSERT_NE(tourney.RoundPanel(), nullptr);

    // The next game scene's controller is wired as the game wires every one.
    auto& next = s.scene.CreateObject("GameManager2").AddComponent<GameManager>();
    s.wiring.Wire(next);
    EXPECT_FALSE(tourney.TourneyRunning);
    EXPECT_EQ(tourney.RoundPanel(), nullptr);
    EXPECT_EQ(PlayerData::CurrentPlayer(), 3);
    const int played = PlayerData::GamesPlayed();
    PlayerData::difficulty.Set(DIFF_HARD);
    next.Mode = MODE_NEWGAME;
    next.display();
    EXPECT_EQ(PlayerData::GamesPlayed(), played + 1);
}

} // namespace
