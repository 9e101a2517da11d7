// Lives of time attack and puzzle, and the revive offer, the revive and its dismissal.
#include "NewGameFixture.h"

#include "flow/GameDialogs.h"
#include "flow/OfferPanel.h"
#include "flow/ReviveHandler.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;
using testsupport::NewGameTest;

// A game lost and waited out, as the end of play hands it over.
void LoseGame(GameManager& gm)
{
    // The loss is set by hand instead of being played out. handleLives() clears this flag again
    // while a life is left, and leaves it set, with the popup mode, once the last life is gone.
    gm.WeDied = true;
    gm.SetupSkullification();
    gm.SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    gm.handleLives();
}

class Lives : public NewGameTest {};

TEST_F(Lives, LostLivesRestartTheLevelWithTheScoreKeptUntilTheLastOne)
{
    // The second difficulty starts with no lives left over from the first, so the three hearts
    // checked after StartGame also show that a new game fills them up again.
    for (Difficulty diff : {DIFF_TIME_ATTACK, DIFF_PUZZLE}) {
        // Starting above the first level makes the restart visible: the mode on the way is
        // MODE_NEXTLEVEL, yet CurrLevel has to stay 3 and not go on to 4.
        PlayerData::StartingLevel.Set(3);
        StartGame(diff);
        EXPECT_TRUE(gm.LivesShown);
        EXPECT_EQ(gm.HeartsShown, 3);
        gm.AddScore(1200);

        // Two of the three lives are spent here, 3 to 2 and 2 to 1, and each loss leads back into
        // play. The third loss follows the loop because it ends differently.
        for (int livesLeft : {2, 1}) {
            LoseGame(gm);
            EXPECT_EQ(PlayerData::Lives(), livesLeft) << diff;
            EXPECT_EQ(gm.HeartsShown, livesLeft);
            EXPECT_FALSE(gm.WeDied);
            // handleLives() leaves the restart to the next display() call, so the rest of the
            // round makes sense with this mode alone.
            ASSERT_EQ(gm.Mode, MODE_NEXTLEVEL) << diff;
            gm.display();
            EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
            EXPECT_EQ(gm.Score, 1200);
            EXPECT_EQ(LoadLevs::Instance().CurrLevel, 3);
            // The restart deals the level again, with pieces on the board and none counted as
            // used, while the score of 1200 is carried over.
            EXPECT_GT(gm.TotalTarvos, 0);
            EXPECT_EQ(gm.TarvosUsed, 0);
        }

        LoseGame(gm);
        EXPECT_EQ(PlayerData::Lives(), 0);
        EXPECT_EQ(gm.HeartsShown, 0);
        // With no life left the flag stays set and the mode is still the one LoseGame chose, so
        // the game goes on to its end and not to a restart.
        EXPECT_TRUE(gm.WeDied);
        EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU) << diff;
    }
}

TEST_F(Lives, OtherDifficultiesHaveNoLives)
{
    StartGame(DIFF_MEDIUM);
    EXPECT_FALSE(gm.LivesShown);
    LoseGame(gm);
    // The loss goes through the same handleLives() call as in time attack, but neither the lives
    // nor the mode and flag set by LoseGame change.
    EXPECT_EQ(PlayerData::Lives(), GameManager::MAX_LIVES);
    EXPECT_TRUE(gm.WeDied);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

class Revive : public NewGameTest {
protected:
    Revive()
    {
        // This is set before StartGame so that the game already begins with it.
        PlayerData::MagicFrequency.Set(0);
        StartGame(DIFF_EVIL);
        // Starting the game may record events of its own. They are dropped here so that Events()
        // counts from the start of the test.
        s.analytics.events.clear();
    }

    // The piece that locked in below the line and lost the game.
    void LoseByLockInAt(int column, int row)
    {
        // The cell must hold a piece before the offer is made, since the revive later takes the
        // piece out of this same column and row.
        Put(column, row, TARVO_ZOD);
        gm.showReviveOffer(column, row);
    }

    int Events(const char* name) const { return static_cast<int>(s.analytics.Named(name).size()); }
    static ReviveHandler& Handler() { return ReviveHandler::Instance(); }
    // The offer panel's options: 0 the video, 1 coins (or free).
    OfferButtonHandler& Option(std::size_t index) { return *gm.Dialogs().offerPanel->OfferButtonHandlers.at(index); }
    bool Shown(std::size_t index) { return Option(index).OfferOption->ActiveSelf(); }
};

TEST_F(Revive, TheOfferPausesPlayAndPricesTheRevivesInARow)
{
    // The price follows the number of revives already made in a row: 0 gives 10, 1 gives 20 and 2
    // gives 30.
    const int prices[] = {10, 20, 30};
    PlayerData::FirezoneEnabled.Set(true);
    for (int revives = 0; revives < 3; ++revives) {
        // The cell -1, -1 stands for no piece at all, so the handler takes the loss for one by
        // wall drop. A real cell gives the opposite, as the test of the falling piece shows.
        gm.showReviveOffer(-1, -1);
        EXPECT_EQ(gm.Mode, MODE_PAUSE_GAME_PLAY);
        EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
        EXPECT_TRUE(Handler().ReviveOfferIsShowing);
        EXPECT_TRUE(Handler().DiedFromWallDrop);
        // The fire zone is enabled above, so it is the open offer that hides it here. The revive
        // brings it back.
        EXPECT_FALSE(gm.Firezone.shown);
        EXPECT_EQ(Option(1).ActionType, OfferActionType::Coins);
        EXPECT_EQ(Option(1).Price, prices[revives]);
        EXPECT_TRUE(Shown(1));
        // No advertisement network: never a video.
        EXPECT_FALSE(Shown(0));
        EXPECT_FALSE(Handler().ShowingRewardedVideoOption);
        EXPECT_EQ(AnalyticsComponent::CurrentScreen(), AnalyticsComponent::SCREEN_REVIVE_OFFER);
        // This raises the count that the next round's offer is priced from, and the text passed in
        // comes back as the checkout option of the recorded event.
        gm.ReviveGame(-1, -1, "Coins");
        EXPECT_EQ(Handler().NumberOfRevivesInARow, revives + 1);
    }
    EXPECT_EQ(Events(AnalyticsComponent::EVT_REVIVE_SHOW), 3);
    EXPECT_EQ(Events(AnalyticsComponent::EVT_REVIVE_GAME), 3);
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_REVIVE_GAME)[0].Text(
                  AnalyticsComponent::BackendAnalyticsEventAndParameterNames::ParameterCheckoutOption()),
              "Coins");
}

TEST_F(Revive, TheTutorialOffersAFreeRevive)
{
    // The unfinished tutorial turns option 1 from coins at 10 into a free one at price 0. It stays
    // in the same place on the panel.
    PlayerData::TutorialCompleted.Set(false);
    PlayerData::difficulty.Set(DIFF_HARD);
    gm.showReviveOffer(-1, -1);
    EXPECT_EQ(Option(1).ActionType, OfferActionType::FREE);
    EXPECT_EQ(Option(1).Price, 0);
    EXPECT_TRUE(Handler().ShowingFreeOption);
    EXPECT_FALSE(Shown(0));
}

// One starting number of wall drops with what the revive makes of it: the drops that remain, and
// whether the launcher's and the lift's piece become stones.
struct ReviveCase {
    int wallDrops;
    int wallDropsAfter;
    bool launcherStone;
    bool liftStone;
};

TEST_F(Revive, ARevivalRaisesTheCeilingOrHandsOutStones)
{
    // A revive takes back up to three wall drops, so 5 leaves 2, and 2 or 1 leave 0. Where there
    // is little to take back, stones make up for it: one drop gives a stone in the launcher, none
    // gives one in the launcher and one in the lift.
    const ReviveCase cases[] = {{5, 2, false, false}, {2, 0, false, false}, {1, 0, true, false}, {0, 0, true, true}};
    PlayerData::FirezoneEnabled.Set(true);
    for (const auto& c : cases) {
        // The pieces are set anew in each round because an earlier one may have turned them into
        // stones. Two different kinds let the counts tell which of them was exchanged.
        gm.CurrentTarvo.type = TARVO_GEJI;
        gm.VatorTarvo.type = TARVO_SUNNY;
        gm.TarvoCount[TARVO_GEJI] = 5;
        gm.TarvoCount[TARVO_SUNNY] = 5;
        gm.WallDrops = c.wallDrops;
        // The counter and the creep start away from zero so that their reset by the revive can be
        // seen.
        DrawingRoutines::Instance().CounterInterval = 6;
        Timing::Instance().DangerCreep = 0.5f;
        gm.WeDied = true;
        gm.showReviveOffer(-1, -1);
        gm.ReviveGame(-1, -1, "Coins");

        EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
        EXPECT_EQ(gm.WallDrops, c.wallDropsAfter) << c.wallDrops;
        EXPECT_EQ(gm.CurrentTarvo.type == TARVO_STONE, c.launcherStone) << c.wallDrops;
        EXPECT_EQ(gm.VatorTarvo.type == TARVO_STONE, c.liftStone) << c.wallDrops;
        // A piece that becomes a stone leaves the count of its old kind, 5 to 4, so the counts
        // keep matching the pieces in play.
        EXPECT_EQ(gm.TarvoCount[TARVO_GEJI], c.launcherStone ? 4 : 5);
        EXPECT_EQ(gm.TarvoCount[TARVO_SUNNY], c.liftStone ? 4 : 5);
        EXPECT_EQ(DrawingRoutines::Instance().CounterInterval, 0);
        EXPECT_EQ(Timing::Instance().DangerCreep, 0.0f);
        EXPECT_FALSE(Handler().ReviveOfferIsShowing);
        EXPECT_TRUE(gm.Firezone.shown);
    }
}

TEST_F(Revive, ThePieceThatLostTheGameFallsOff)
{
    // Four drops lie between the cases 5 and 2 above, which hand out no stones, so the piece
    // counts below change by the fallen piece alone.
    gm.WallDrops = 4;
    LoseByLockInAt(3, 12);
    EXPECT_FALSE(Handler().DiedFromWallDrop);
    // The counts are taken after the lost piece was put on the board, so they include it and must
    // drop by exactly one.
    const int total = gm.TotalTarvos;
    const int zods = gm.TarvoCount[TARVO_ZOD];
    gm.ReviveGame(3, 12, "Coins");
    EXPECT_EQ(gm.MapValue[3][12], TARVO_EMPTY);
    EXPECT_EQ(gm.TotalTarvos, total - 1);
    EXPECT_EQ(gm.TarvoCount[TARVO_ZOD], zods - 1);
    // The map cell is empty at once, while the animation entry of the same cell still carries the
    // piece as it falls.
    EXPECT_EQ(gm.AnimTarvo[3][12].state, TARVO_FALLING);

    // A cell off the board changes nothing.
    gm.ReviveGame(25, -4, "Coins");
    EXPECT_EQ(gm.TotalTarvos, total - 1);
}

TEST_F(Revive, DismissingTheOfferEndsTheGame)
{
    // A count other than zero is needed to see that dismissing the offer ends the row of revives.
    Handler().NumberOfRevivesInARow = 2;
    gm.showReviveOffer(-1, -1);
    gm.Dialogs().offerPanel->OfferDismissButton->InvokeClick();
    // The mode goes back to play although the game is lost. The loss shows in WeDied and in the
    // cells, which are empty in the map but in the game-over state in the animation.
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_FALSE(Handler().ReviveOfferIsShowing);
    EXPECT_FALSE(OfferPanelState::IsOfferPanelShowing(gm));
    EXPECT_EQ(Handler().NumberOfRevivesInARow, 0);
    EXPECT_TRUE(gm.WeDied);
    EXPECT_EQ(gm.AnimTarvo[0][0].state, TARVO_GAMEOVER);
    EXPECT_EQ(gm.MapValue[0][0], TARVO_EMPTY);
    EXPECT_EQ(Events(AnalyticsComponent::EVT_REVIVE_DISMISSED), 1);
}

} // namespace
