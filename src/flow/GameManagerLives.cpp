// Lives of time attack and puzzle, and the revive offer with its revive and dismissal.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "economy/RemoteConfigSettings.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

bool HasLives(Difficulty diff)
{
    return diff == DIFF_TIME_ATTACK || diff == DIFF_PUZZLE;
}

// The coin price of the next revive: the first three in a row are priced remotely.
int ReviveGoldPrice(int revivesInARow)
{
    RemoteConfigSettings& remote = RemoteConfigSettings::Instance();
    switch (revivesInARow) {
    case 0:
        return remote.Revive1Price();
    case 1:
        return remote.Revive2Price();
    case 2:
        return remote.Revive3Price();
    default:
        return 10;
    }
}

// Only the first two revives in a row may be paid for with a video.
bool ReviveHasRewardedVideo(int revivesInARow)
{
    return revivesInARow == 0 || revivesInARow == 1;
}

// The advertisement manager has no network behind it: no rewarded video is ever loaded.
constexpr bool kRewardedVideoLoaded = false;

// A revive after this many wall drops takes the ceiling back up; with fewer the launcher gets a stone.
constexpr int kRaiseCeilingAbove = 1;
constexpr int kRevivedRows = 3;

AnalyticsComponent::ReviveOffer ReportedOffer(const GameManager::ReviveOfferState& revive)
{
    return {.freeOptionShowing = revive.ShowingFreeOption,
            .goldPrice = revive.coins.price,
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
    PlayerData::Lives.Set(std::max(0, PlayerData::Lives() - 1));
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
    const int revives = Revive.NumberOfRevivesInARow;
    const bool tutorial = TutorialManager::IsInTutorialFlow();
    Revive.ReviveOfferIsShowing = true;
    Revive.lockedInTarvoX = lockedInTarvox;
    Revive.lockedInTarvoY = lockedInTarvoy;
    Revive.video = {.action = OfferActionType::RewardedVideo,
                    .count = -1,
                    .price = 1,
                    .shown = !tutorial && ReviveHasRewardedVideo(revives) && kRewardedVideoLoaded};
    if (tutorial) {
        Revive.coins = {.action = OfferActionType::FREE, .count = 1, .price = 0, .shown = true};
    } else {
        Revive.coins = {.action = OfferActionType::Coins, .count = 1, .price = ReviveGoldPrice(revives), .shown = true};
    }
    Revive.ShowingRewardedVideoOption = Revive.video.shown;
    Revive.ShowingFreeOption = tutorial;
    Revive.DiedFromWallDrop = didDieFromWallDrop(lockedInTarvox);
    Revive.WallDrops = WallDrops;
    AnalyticsComponent::ShowReviveOffer(ReportedOffer(Revive));
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_REVIVE_OFFER);
}

void GameManager::ReviveGame(int lockedInTarvox, int lockedInTarvoy, const std::string& source)
{
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
    AnalyticsComponent::ReviveGame(ReportedOffer(Revive), source);
    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    AnalyticsComponent::TrackScreenPlayGame(PlayerData::difficulty());
    ++Revive.NumberOfRevivesInARow;

    // The piece that lost the game falls off.
    const bool onBoard =
        lockedInTarvox >= 0 && lockedInTarvox < kGridSize && lockedInTarvoy >= 0 && lockedInTarvoy < kGridSize;
    if (onBoard && MapValue[lockedInTarvox][lockedInTarvoy] != TARVO_EMPTY) {
        const TarvoType kind = MapValue[lockedInTarvox][lockedInTarvoy];
        --TotalTarvos;
        if (IsCountedKind(kind)) {
            --TarvoCount[kind];
        }
        AnimTarvo[lockedInTarvox][lockedInTarvoy].SetupFalling(lockedInTarvox, lockedInTarvoy, *this);
        MapValue[lockedInTarvox][lockedInTarvoy] = TARVO_EMPTY;
    }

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

    DrawingRoutines::Instance().CounterInterval = 0;
    Timing& clock = Timing::Instance();
    clock.DangerCreep = 0.0f;
    clock.DangerCreepTime = 0;
    Revive.ReviveOfferIsShowing = false;
}

void GameManager::TurnToStone(TarvoSprite& piece)
{
    if (IsCountedKind(piece.type)) {
        --TarvoCount[piece.type];
    }
    piece.type = TARVO_STONE;
}

void GameManager::DismissReviveOffer()
{
    AnalyticsComponent::DismissReviveOffer(ReportedOffer(Revive));
    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    AnalyticsComponent::TrackScreenPlayGame(PlayerData::difficulty());
    Revive.ReviveOfferIsShowing = false;
    Revive.NumberOfRevivesInARow = 0;
    WeDied = true;
    SetupSkullification();
}

} // namespace tarvo
