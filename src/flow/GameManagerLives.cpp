// Lives of time attack and puzzle, and the revive offer on its panel with its revive and dismissal.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/OfferPanel.h"
#include "flow/ReviveHandler.h"
#include "flow/TutorialManager.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AdNetworkManager.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// Handles lost lives in time attack and puzzle, and the revive offer after a lost game.
// handleLives takes a life and restarts the level while some remain. showReviveOffer pauses play,
// fills two offer buttons and notes in ReviveHandler what was offered; the game then continues
// through ReviveGame or ends through DismissReviveOffer. All three report to analytics through
// ReportedOffer, which reads that shared state, so where the report stands among the updates
// decides what it says.
bool HasLives(Difficulty diff)
{
    return diff == DIFF_TIME_ATTACK || diff == DIFF_PUZZLE;
}

// A revive after this many wall drops takes the ceiling back up; with fewer the launcher gets a stone.
constexpr int kRaiseCeilingAbove = 1;
// Used both for the rows the ceiling goes up and for the bottom rows blown away in Armageddon.
constexpr int kRevivedRows = 3;

AnalyticsComponent::ReviveOffer ReportedOffer()
{
    const ReviveHandler& revive = ReviveHandler::Instance();
    return {.freeOptionShowing = revive.ShowingFreeOption,
            .goldPrice = revive.GoldPrice(),
            .rewardedVideoOptionShowing = revive.ShowingRewardedVideoOption,
            .revivesInARow = revive.NumberOfRevivesInARow,
            .diedFromWall = revive.DiedFromWallDrop,
            .wallDrops = revive.WallDrops};
}

} // namespace

void GameManager::displayLives()
{
    if (HasLives(PlayerData::difficulty())) {
        LivesShown = true;
        HeartsShown = std::clamp(PlayerData::Lives(), 0, MAX_LIVES);
    } else {
        LivesShown = false;
        HeartsShown = 0;
    }
}

void GameManager::handleLives()
{
    if (!HasLives(PlayerData::difficulty())) {
        return;
    }
    // Going from 3 lives to 2 restarts the level. Going from 1 to 0 does not, and WeDied is left
    // as it was.
    PlayerData::Lives.Set(std::max(0, PlayerData::Lives() - 1));
    // Runs after the new count is stored, because the hearts are drawn from the stored value.
    displayLives();
    if (PlayerData::Lives() > 0) {
        // The level starts again; the score is kept.
        WeDied = false;
        SetMode(MODE_NEXTLEVEL, DONT_SET_OLD_MODE, MODE_NEXTLEVEL);
    }
}

void GameManager::showReviveOffer(int lockedInTarvox, int lockedInTarvoy)
{
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(false, *this);
    SetMode(MODE_PAUSE_GAME_PLAY, SET_OLD_MODE_TO_CURRENT_MODE, MODE_PAUSE_GAME_PLAY);
    ReviveHandler& revive = ReviveHandler::Instance();
    revive.ReviveOfferIsShowing = true;
    const bool tutorial = TutorialManager::IsInTutorialFlow();

    OfferPanelHandler& panel = *Dialogs().offerPanel;
    panel.setupOfferButtons(*this);
    panel.OfferTitleText->SetText(std::string(kReviveOfferTitle));
    panel.OfferLineText->SetText(std::string(kReviveOfferText));
    OfferButtonHandler& video = *panel.OfferButtonHandlers[0];
    video.SetOfferButton(OfferActionType::RewardedVideo, OfferRewardType::Revive, -1,
                         AdConstraintChecker::REWARDED_VIDEO_REVIVE, "");
    video.SetTarvoLockinPositionForRevive(lockedInTarvox, lockedInTarvoy);
    // The tutorial never offers a video; its second button is a free revive instead of one for
    // coins.
    const bool showVideo =
        !tutorial && revive.HasRewardedVideo() && AdNetworkManager::instance().IsRewardedVideoLoaded();
    video.ShowOption(showVideo);
    OfferButtonHandler& coins = *panel.OfferButtonHandlers[1];
    if (tutorial) {
        coins.SetOfferButton(OfferActionType::FREE, OfferRewardType::Revive, 1, 0, "");
    } else {
        coins.SetOfferButton(OfferActionType::Coins, OfferRewardType::Revive, 1, revive.GoldPrice(), "");
    }
    coins.SetTarvoLockinPositionForRevive(lockedInTarvox, lockedInTarvoy);
    // The stored action holds a pointer to this controller, which must therefore outlive it.
    panel.dismissAction = [this] { DismissReviveOffer(); };

    // These fields must be filled before ShowReviveOffer below, which reports them.
    revive.ShowingRewardedVideoOption = showVideo;
    revive.ShowingFreeOption = tutorial;
    revive.DiedFromWallDrop = didDieFromWallDrop(lockedInTarvox);
    revive.WallDrops = WallDrops;
    panel.OfferPanelContainer->SetActive(true);
    panel.OfferPanelContainer->SetAsLastSibling();
    OfferPanelState::EnableOfferPanel(*this);
    // The focus goes to the video button only when it is shown, otherwise to the second button.
    setSelectedUiObject((showVideo ? video : coins).OfferButton);
    TintIphoneXBackground(true, kPanelMarginTintAlpha);
    AnalyticsComponent::ShowReviveOffer(ReportedOffer());
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_REVIVE_OFFER);
}

void GameManager::OnOfferDismissButtonPressed()
{
    PlayClickSound();
    // Works on a copy, so the action may replace dismissAction while it runs. An empty function is
    // skipped, since calling it would throw.
    const std::function<void()> action = Dialogs().offerPanel->dismissAction;
    if (action) {
        action();
    }
}

void GameManager::ReviveGame(int lockedInTarvox, int lockedInTarvoy, const std::string& source)
{
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
    // Reported before the count goes up, so the first revive in a row is reported with 0 earlier
    // ones.
    AnalyticsComponent::ReviveGame(ReportedOffer(), source);
    ShowAllPauseObjects(false);
    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    AnalyticsComponent::TrackScreenPlayGame(PlayerData::difficulty());
    ReviveHandler& revive = ReviveHandler::Instance();
    ++revive.NumberOfRevivesInARow;

    // The piece that lost the game falls off.
    const bool onBoard =
        lockedInTarvox >= 0 && lockedInTarvox < kGridSize && lockedInTarvoy >= 0 && lockedInTarvoy < kGridSize;
    // A position off the grid is accepted and removes nothing; the bounds test must come before
    // the cell is read.
    if (onBoard && MapValue[lockedInTarvox][lockedInTarvoy] != TARVO_EMPTY) {
        const TarvoType kind = MapValue[lockedInTarvox][lockedInTarvoy];
        --TotalTarvos;
        // Each removed piece lowers the total, but only counted kinds have an entry to lower in
        // TarvoCount.
        if (IsCountedKind(kind)) {
            --TarvoCount[kind];
        }
        AnimTarvo[lockedInTarvox][lockedInTarvoy].SetupFalling(lockedInTarvox, lockedInTarvoy, *this);
        MapValue[lockedInTarvox][lockedInTarvoy] = TARVO_EMPTY;
    }

    // Outside Armageddon the wall drops decide. With none, both waiting pieces turn to stone; with
    // one, the current piece turns to stone and the ceiling rises; with two or more, only the
    // ceiling rises.
    if (LastDifficulty == DIFF_ARMAGEDDON) {
        Timing::Instance().ArmageddonExplodeBottomRows(kRevivedRows, *this);
    } else if (WallDrops > kRaiseCeilingAbove) {
        SetupWallRaise(kRevivedRows);
    } else {
        TurnToStone(CurrentTarvo);
        if (WallDrops == 0) {
            TurnToStone(VatorTarvo);
        } else {
            SetupWallRaise(kRevivedRows);
        }
    }

    // Cleared so that danger built up before the loss does not carry over into the revived game.
    DrawingRoutines::Instance().CounterInterval = 0;
    Timing& clock = Timing::Instance();
    clock.DangerCreep = 0.0f;
    clock.DangerCreepTime = 0;
    revive.ReviveOfferIsShowing = false;
}

void GameManager::TurnToStone(TarvoSprite& piece)
{
    // The old kind has to be counted down before the type is overwritten, or its count would
    // include a ball that is gone.
    if (IsCountedKind(piece.type)) {
        --TarvoCount[piece.type];
    }
    piece.type = TARVO_STONE;
}

void GameManager::DismissReviveOffer()
{
    // Sent before the count of revives is reset below, so the report still holds the length of the
    // run.
    AnalyticsComponent::DismissReviveOffer(ReportedOffer());
    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    AnalyticsComponent::TrackScreenPlayGame(PlayerData::difficulty());
    ReviveHandler& revive = ReviveHandler::Instance();
    revive.ReviveOfferIsShowing = false;
    revive.NumberOfRevivesInARow = 0;
    Dialogs().offerPanel->OfferPanelContainer->SetActive(false);
    TintIphoneXBackground(false, kPanelMarginTintAlpha);
    WeDied = true;
    SetupSkullification();
}

} // namespace tarvo
