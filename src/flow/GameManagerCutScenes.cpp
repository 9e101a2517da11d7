// The controller's answers to the cut scenes: none is put into the game's flow, and what each
// one's end does.
#include "flow/GameManager.h"

#include "play/CutSceneManager.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

bool GameManager::handleCutSceneFlags()
{
    if (!CutSceneManager::AnimationEnded) {
        return true;
    }
    CutSceneManager::AnimationTriggered = false;
    CutSceneManager::AnimationEnded = false;
    return false;
}

void GameManager::OnOpeningAnimationDismiss()
{
    handleCutSceneFlags();
    nextLevel();
}

void GameManager::OnLosingAnimationDismiss()
{
    // Cleared here too, so that a later cut scene does not start out ended.
    handleCutSceneFlags();
    SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

void GameManager::OnWinningAnimationDismiss()
{
    handleCutSceneFlags();
    SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_POPUP_BEFORE_MENU);
    CheckHighScore();
}

void GameManager::OnRotationAnimationDismiss()
{
    handleCutSceneFlags();
    PlayerData::LandscapeAnimationShown.Set(true);
    nextLevel();
}

void GameManager::BindCutSceneDismissActions()
{
    CutSceneManager::OpeningAnimationDismissAction = [this] { OnOpeningAnimationDismiss(); };
    CutSceneManager::LosingAnimationDismissAction = [this] { OnLosingAnimationDismiss(); };
    CutSceneManager::WinningAnimationDismissAction = [this] { OnWinningAnimationDismiss(); };
}

void GameManager::UnbindCutSceneDismissActions()
{
    // Gone with its scene: nothing calls back into it.
    for (auto* action :
         {&CutSceneManager::OpeningAnimationDismissAction, &CutSceneManager::LosingAnimationDismissAction,
          &CutSceneManager::WinningAnimationDismissAction}) {
        *action = {};
    }
}

} // namespace tarvo
