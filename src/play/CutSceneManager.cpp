// The cut scenes' shared state.
#include "play/CutSceneManager.h"

#include "player/PlayerData.h"

namespace tarvo {

::tarvo::TarvoType CutSceneManager::TarvoType()
{
    // Asked of the player record on every call; no copy is kept here.
    return PlayerData::SelectedCharacter();
}

void CutSceneManager::Reset()
{
    cutSceneType = OPENING;
    // Assigning an empty function also releases whatever the old action had captured.
    OpeningAnimationDismissAction = {};
    LosingAnimationDismissAction = {};
    WinningAnimationDismissAction = {};
    GameScene = "GameScene";
    AnimationTriggered = false;
    AnimationEnded = false;
}

} // namespace tarvo
