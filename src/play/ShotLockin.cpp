// The shot's lock-in by kind (plain, row builder, wild card, stone), the reload and the won game.
#include "play/Shot.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Log.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

// A wild card tries every counted kind in turn, from TARVO_JAKE to the skull, scoring each that
// completes a group; one that completes none falls off the board.
void LockInWildCard(TarvoSprite& piece, GameManagerState& controller)
{
    const int x = piece.stopx;
    const int y = piece.stopy;
    bool matched = false;
    for (int kind = TARVO_JAKE; kind <= TARVO_SKULL; ++kind) {
        GameManagerState::NoLockin = true;
        ++controller.TotalTarvos;
        controller.MapValue[x][y] = static_cast<TarvoType>(kind);
        const int scoreBefore = controller.Score;
        controller.CheckForScore(x, y, 100 + kind);
        if (controller.Score == scoreBefore) {
            --controller.TotalTarvos;
        } else {
            ++controller.TarvoCount[static_cast<std::size_t>(kind)];
            matched = true;
        }
    }
    controller.MapValue[x][y] = TARVO_EMPTY;
    if (!matched) {
        PlayEffect(&AudioManager::SOUND_DOH);
        TarvoSprite& falling = controller.AnimTarvo[x][y];
        falling.SetupFalling(x, y, controller);
        falling.type = TARVO_WILDCARD;
    }
    GameManagerState::NoLockin = false;
    // The wild card's shot counts on the danger meter whatever it did.
    controller.DangerStep(false);
}

} // namespace

void Shot::HandleLockin(TarvoSprite& piece, GameManagerState& controller)
{
    const int x = piece.stopx;
    const int y = piece.stopy;
    if (!GameManagerState::LegalSpace(x, y)) {
        engine::Log::Error("a shot locked in outside the board at ", x, ",", y);
        ReloadLauncher(piece, controller);
        return;
    }
    switch (piece.type) {
    case TARVO_ROWBUILDER:
        piece.SetState(TARVO_ROWBUILDING);
        PlayEffect(&AudioManager::SOUND_ROWBUILD);
        piece.x = GlobalMembers::GetX(x, y);
        piece.y = GlobalMembers::GetY(y, controller);
        piece.type = static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours);
        piece.counter = 0.0f;
        if (y + controller.WallDrops >= DrawingRoutines::Instance().kBallRows) {
            controller.LoseGameByLockIn();
        }
        // The row builder's own animation lays its row and reloads the launcher.
        return;
    case TARVO_WILDCARD:
        LockInWildCard(piece, controller);
        break;
    case TARVO_STONE:
        // The stone is not counted among the pieces; its explosion does the matching.
        controller.MapValue[x][y] = TARVO_STONE;
        KaboomSprite::Instance().Setup(x, y, piece, controller);
        ++DrawingRoutines::Instance().CounterInterval;
        break;
    default:
        ++controller.TotalTarvos;
        controller.MapValue[x][y] = piece.type;
        controller.CheckForScore(x, y, piece.type);
        break;
    }
    ReloadLauncher(piece, controller);
}

void Shot::ReloadLauncher(TarvoSprite& piece, GameManagerState& controller)
{
    const auto& drawing = DrawingRoutines::Instance();
    TarvoSprite& robot = controller.RobotTarvo;
    piece.SetState(TARVO_WAITING);
    piece.x = drawing.CenterX;
    piece.y = drawing.CenterY;
    if (robot.state == TARVO_ROBOTWAITING) {
        piece.type = robot.type;
        KaboomSprite::Instance().CopyOrbiterRow(KaboomSprite::ORBS_ROBOT, KaboomSprite::ORBS_LAUNCHER);
        robot.type = TARVO_EMPTY;
        robot.SetState(TARVO_DONOTHING);
    } else {
        // The robot is still on its way; it fills the launcher when it arrives.
        piece.type = TARVO_EMPTY;
    }
    if (controller.IsGameWon()) {
        EnterWonGame(controller);
    }
}

void Shot::EnterWonGame(GameManagerState& controller)
{
    StopEndOfGameLoops();
    controller.FlashDangerBar(false);
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_BONUS);
    GameBoardUIElementCanvasInstance(controller).ShowGoodieBar(false, controller);
    controller.seams.tutorial->HideTutorial(controller);
    controller.SetMode(MODE_BONUS, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopAllMusic();
    }
    PlayEffect(&AudioManager::SOUND_GAMEWON_VXR);
    controller.seams.background->SpinBackground(controller);
    controller.BonusTimer = 0.0f;
    controller.BonusStep = 0;
}

} // namespace tarvo
