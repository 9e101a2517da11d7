// The mulligan: the player's request with its refusals, and the last shot taken back to the
// snapshot the launcher took as it fired.
#include "flow/GameManager.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/GameInventory.h"
#include "play/DrawingRoutines.h"
#include "play/ShotUndo.h"
#include "services/AnalyticsComponent.h"
#include "tourney/Tourney.h"

#include <string>

namespace tarvo {

namespace {

// The message screen over the game (the message windows show it in MODE_MESSAGE), which returns
// to play.
void Refuse(GameManager& gm, std::string_view reason)
{
    gm.SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_NEW_MODE, MODE_PLAYGAME);
    gm.LastChar = 0;
    gm.MessageText = {std::string(GameManager::MULLIGAN_REFUSED), std::string(reason)};
}

} // namespace

void GameManager::RunMulliganOrShowProperMsg()
{
    // A shot still under way cannot be taken back: its snapshot would be applied under it.
    if (!TarvoInGunReadyToBeFiredAndNotDead() || ShotInProgress() || TotalTarvos <= 0) {
        return;
    }
    if (Tourney::TourneyRunning) {
        Refuse(*this, MULLIGAN_IN_TOURNEY);
    } else if (JustMulliganed) {
        Refuse(*this, TarvosUsed <= 0 ? MULLIGAN_NO_SHOT_YET : MULLIGAN_ONLY_ONE);
    } else if (GameInventory::productBalance(Mulligan) <= 0) {
        Refuse(*this, MULLIGAN_NONE_LEFT);
    } else {
        // No cheese question first: the player's AskAboutCheese always reads off.
        RunMulligan();
    }
}

void GameManager::RunMulligan()
{
    // Taking from an empty balance would leave it at 0: the mulligan would be free.
    if (GameInventory::productBalance(Mulligan) <= 0) {
        Refuse(*this, MULLIGAN_NONE_LEFT);
        return;
    }
    GameInventory::take(Mulligan, 1);
    AnalyticsComponent::RunMulligan();
    JustMulliganed = true;
    CheesyScore = true;
    mulliganLogic();
    AudioManager* audio = AudioManager::Existing();
    if (audio) {
        AudioClipExtension::StopLoop(audio->SOUND_STONESOUND);
        AudioClipExtension::StopLoop(audio->SOUND_DANGER_ALARM);
    }
    FlashDangerBar(false);
    if (audio && (VatorTarvo.type == TARVO_STONE || CurrentTarvo.type == TARVO_STONE)) {
        AudioClipExtension::PlayLoop(audio->SOUND_STONESOUND);
    }
}

void GameManager::mulliganLogic()
{
    ShotUndo{.TarvosUsed = TarvosUsed,
             .SequenceStep = SequenceStep,
             .MapValue = MapValue,
             .launcher = CurrentTarvo.type,
             .lift = VatorTarvo.type,
             .CounterInterval = DrawingRoutines::Instance().CounterInterval,
             .Score = Score,
             .CryptScore = CryptScore,
             .OldScore = OldScore,
             .WallDrops = WallDrops,
             .TotalTarvos = TotalTarvos,
             .TarvoCount = TarvoCount,
             .MulliganMap = MulliganMap,
             .OldCurrentTarvo = OldCurrentTarvo,
             .OldNextTarvo = OldNextTarvo,
             .OldCounter = OldCounter,
             .OldMullScore = OldMullScore,
             .OldCryptScore = OldCryptScore,
             .OldWallDrops = OldWallDrops,
             .OldTotalTarvos = OldTotalTarvos,
             .OldTarvoCount = OldTarvoCount}
        .Apply();
    IncScore = 0;
}

} // namespace tarvo
