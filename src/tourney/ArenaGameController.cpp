// The match delegate: a match's start (rules into the player record, the game begun) and the exit.
#include "tourney/ArenaGameController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "play/CutSceneManager.h"
#include "play/GameManagerState.h"
#include "player/PlayerData.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

#include <cmath>

namespace tarvo {

namespace {

bool IsVolume(float volume)
{
    return std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f;
}

} // namespace

void ArenaGameController::OnMatchWillBegin(const engine::TournamentMatch& match)
{
    updatePlayerDataVolume(false);
    CutSceneManager::GameScene = GameSceneName;
    const ArenaMatchRules rules = ReadMatchRules(match.name, match.parameters);
    engine::Log::Info("match '", match.name, "' is game type ", rules.gameTypeId);

    PlayerData::difficulty.Set(DIFF_ARMAGEDDON);
    PlayerData::SelectedCharacter.Set(rules.character);
    PlayerData::DangerCreepDivisor.Set(rules.dangerCreepDivisor);
    PlayerData::NumOfSkulls.Set(rules.skulls);
    PlayerData::NumOfRows.Set(rules.rows);
    PlayerData::DangerIncrements.Set(rules.dangerIncrements);
    PlayerData::TarvosAllowed.Set(rules.tarvosAllowed);
    PlayerData::GameTypeId.Set(rules.gameTypeId);

    RequestProgression();

    // The controller found in the running scene starts the new game at once; without one the
    // game scene is loaded and its controller starts the game on its own start-up.
    engine::Scene& scene = GetScene();
    if (auto* gm = scene.FindComponent<GameManagerState>()) {
        gm->SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    } else {
        scene.LoadScene(GameSceneName);
    }
}

void ArenaGameController::OnArenaWillExit()
{
    updatePlayerDataVolume(true);
    GetScene().LoadScene(StartSceneName);
}

void ArenaGameController::updatePlayerDataVolume(bool /*forced*/)
{
    if (!ArenaCrossPlatformTarvoBridge::WasArenaLaunched()) {
        return;
    }
    const float sfx = ArenaCrossPlatformTarvoBridge::getSFXVolume();
    const float music = ArenaCrossPlatformTarvoBridge::getArenaMusicVolume();
    if (IsVolume(sfx)) {
        PlayerData::SfxVolume.Set(sfx);
    } else {
        engine::Log::Warn("the platform's effects volume ", sfx, " is outside 0 to 1; kept ", PlayerData::SfxVolume());
    }
    if (IsVolume(music)) {
        PlayerData::MusicVolume.Set(music);
    } else {
        engine::Log::Warn("the platform's music volume ", music, " is outside 0 to 1; kept ",
                          PlayerData::MusicVolume());
    }
}

} // namespace tarvo
