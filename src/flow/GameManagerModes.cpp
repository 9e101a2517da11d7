// The controller's mode: the one operation that changes it, and the questions asked of it.
#include "flow/GameManager.h"

#include "play/DrawingRoutines.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/core/Scene.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

void GameManager::SetMode(GameMode mode, SetGameModeType setGameModeType, GameMode newOldMode)
{
    const GameMode previousMode = Mode;
    const GameMode previousOldMode = OldMode;
    // The bonus phase may only lead to the next level or back to the menu; anything else is
    // carried out all the same and only reported.
    const bool invalid = Mode == MODE_BONUS && mode != MODE_NEXTLEVEL && mode != MODE_POPUP_BEFORE_MENU;

    if (mode == MODE_PLAYGAME) {
        // Play has no selection: Return and Space are the game's, not a window's button's.
        setSelectedUiObject(nullptr);
        framePlayGameModeWasSet = static_cast<int>(GetScene().GetTime().FrameCount());
    } else if (mode == MODE_POPUP_BEFORE_MENU) {
        DrawingRoutines::Instance().HideVxrLevelSignTMP(*this);
        SetCurrentMenu(MenuScreen_Main);
    }

    if (setGameModeType == SET_OLD_MODE_TO_CURRENT_MODE) {
        OldMode = Mode;
    } else if (setGameModeType == SET_OLD_MODE_TO_NEW_MODE) {
        OldMode = newOldMode;
    }

    Mode = mode;
    RemoteConfigSettings& remote = RemoteConfigSettings::Instance();
    AnalyticsComponent::SetMode(
        previousMode, mode, previousOldMode, OldMode, setGameModeType, invalid,
        {.everyChange = remote.ReportSetModeToAnalytics(), .invalidChange = remote.ReportInvalidSetModeToAnalytics()});
}

void GameManager::SetModeToOldMode()
{
    SetMode(OldMode, Set_MODE_TO_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

bool GameManager::TarvoInGunReadyToBeFiredAndNotDead() const
{
    return !WeDied && CurrentTarvo.state == TARVO_WAITING;
}

} // namespace tarvo
