// The aim controls' buttons, the sensitivity popup's knob and steps, and the seam the pause screen
// and the keys reach them through.
#include "flow/AimControlsScreen.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tweener.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/UIButtonDownHandler.h"
#include "flow/ui/WoodSettingsPanel.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int kTintAlpha = 220;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// The sensitivity as a share of its range, kept within one step and the whole range: a share near
// zero would leave the launcher unable to turn.
float KeptShare(float p)
{
    // The lower bound is 1/300 of the range, which is a sensitivity of 0.01 and a slider value of
    // 1.
    return std::clamp(p, AimControlsScreen::AIM_SENSITIVITY_INCREMENT, 1.0f);
}

} // namespace

void AimControlsScreen::Start()
{
    if (gameManager == nullptr) {
        engine::Log::Warn("AimControlsScreen: gameManager is not set in scene!!!!!!!!!!!!!!!!!!!!!");
    }
}

bool AimControlsScreen::Shown() const
{
    // False while the sensitivity popup is open too, since opening it hides this panel.
    return AimControlsScreenPanel->ActiveInHierarchy();
}

void AimControlsScreen::ShowGyroText()
{
    const engine::Engine* services = GetScene().GetEngine();
    // A missing engine or screen service counts as having no gyroscope. The button is then hidden,
    // but the stored setting is left as it is.
    const bool hasGyro = services && services->screen && services->screen->HasGyroscope();
    GyroButton->GetGameObject().SetActive(hasGyro);
    if (hasGyro) {
        GyroButtonText->SetText(
            std::string(PlayerData::UseGyroToAim() ? GYRO_BUTTON_TURN_OFF_TEXT : GYRO_BUTTON_TURN_ON_TEXT));
    }
}

void AimControlsScreen::ShowAimControlsScreen()
{
    // Captions are set before the panel appears, as the stored settings may have changed since it
    // was last shown.
    ShowGyroText();
    FireButtonText->SetText(
        std::string(PlayerData::FirezoneEnabled() ? FIRE_ZONE_BUTTON_TURN_OFF_TEXT : FIRE_ZONE_BUTTON_TURN_ON_TEXT));
    AimControlsScreenPanel->SetActive(true);
    gameManager->TintIphoneXBackground(true, kTintAlpha);
    // The fire button takes the selection because it is there on every device, while the gyro
    // button may be hidden.
    gameManager->setSelectedUiObject(FireButton);
}

void AimControlsScreen::HideAimControlsScreen()
{
    AimControlsScreenPanel->SetActive(false);
    gameManager->TintIphoneXBackground(false, kTintAlpha);
}

void AimControlsScreen::OnDismissClicked()
{
    Click();
    HideAimControlsScreen();
}

void AimControlsScreen::OnGyroButtonClicked()
{
    Click();
    const bool on = !PlayerData::UseGyroToAim();
    PlayerData::UseGyroToAim.Set(on);
    AnalyticsComponent::ToggleGyro(on);
    ShowGyroText();
}

void AimControlsScreen::OnFireZoneButtonClicked()
{
    Click();
    const bool on = !PlayerData::FirezoneEnabled();
    PlayerData::FirezoneEnabled.Set(on);
    if (on) {
        FireButtonText->SetText(std::string(FIRE_ZONE_BUTTON_TURN_OFF_TEXT));
        // The explanation comes only with switching on, when the button it describes is about to
        // be used. Its closing callback has nothing to do.
        gameManager->ShowInfoWindow(FIRE_ZONE_EXPLANATION, [] {});
    } else {
        FireButtonText->SetText(std::string(FIRE_ZONE_BUTTON_TURN_ON_TEXT));
    }
    AnalyticsComponent::ToggleFireZone(on);
}

void AimControlsScreen::OnAdjustSensitivityButtonClicked()
{
    Click();
    AnalyticsComponent::OpenAimSensitivity();
    // Only the panel is hidden here. HideAimControlsScreen would also take away the background
    // tint, which stays until Done removes it.
    AimControlsScreenPanel->SetActive(false);
    GameManager& gm = *gameManager;
    // Kept before the player turns the launcher to try the sensitivity. Done puts this angle back.
    lastGunAngle = gm.GunAngle;
    if (gm.TarvoContainer) {
        gm.TarvoContainer->SetActive(false);
    }
    gm.SetMode(MODE_ADJUST_AIM_SENSITIVITY, DONT_SET_OLD_MODE, MODE_ADJUST_AIM_SENSITIVITY);
    FrameAimScreenOpenedAt = GetScene().GetTime().FrameCount();
    gm.setSelectedUiObject(CloseSensitivityButton);
    gm.ShowAllPauseObjects(false);
    GameBoardUIElementCanvasInstance(gm).ShowGoodieBar(false, gm);
    // Set quietly, because a notification would run OnAimSensitivityChanged and write the
    // sensitivity back from the slider. A sensitivity of 1.5 shows as 150.
    AimSensitivitySlider->SetValueWithoutNotify(gm.AimSensitivity * 100.0f);
    // Done on the first opening only: adding the listeners again would run Done and Reset several
    // times for one click.
    if (!buttonsAttached) {
        buttonsAttached = true;
        AimSensitivityPlusButtonDownHandler =
            &woodUI_SettingsPanel::HoldHandler(*AimSensitivityPlusButton, [this] { sensitivityPlus(); });
        AimSensitivityMinusButtonDownHandler =
            &woodUI_SettingsPanel::HoldHandler(*AimSensitivityMinusButton, [this] { sensitivityMinus(); });
        // Plus and minus work through their hold handlers alone. Click listeners left on them
        // would act on the same press as well.
        AimSensitivityPlusButton->RemoveAllListeners();
        AimSensitivityMinusButton->RemoveAllListeners();
        CloseSensitivityButton->AddListener([this] { OnAimSensitivityDoneClicked(); });
        ResetSensitivityButton->AddListener([this] { OnAimSensitivityResetClicked(); });
        // A sensitivity of 1 is a third of the range, so the knob stands at 920 / 3 + 50, about
        // 356.7.
        woodAimSensitivitySliderValue->anchoredPosition.x =
            getSliderPosition(gameManagerAimSensitivityToPercent(gm.AimSensitivity));
    }
    DrawingRoutines::Instance().AnimatePopupIn(*AimSensitivityWoodPopUpRect, gm,
                                               AimSensitivityWoodPopUpRectLocalPosition[0],
                                               AimSensitivityWoodPopUpRectLocalPosition[1], 0.0f,
                                               {AimSensitivityContainer});
}

void AimControlsScreen::sensitivityIncrement(float d)
{
    // Steps from the stored sensitivity and not from the knob, which may still be moving, so quick
    // repeats add up in full. From 1.0 one plus goes from a share of 0.3333 to 0.3367, a
    // sensitivity of 1.01.
    setAimSensitivityWithAnimation(gameManagerAimSensitivityToPercent(gameManager->AimSensitivity) + d, false, false);
}

void AimControlsScreen::sensitivityPlus()
{
    sensitivityIncrement(AIM_SENSITIVITY_INCREMENT);
}

void AimControlsScreen::sensitivityMinus()
{
    sensitivityIncrement(-AIM_SENSITIVITY_INCREMENT);
}

void AimControlsScreen::setAimSensitivityWithAnimation(float p, bool animationOnly, bool startAnimationFromZero)
{
    const float kept = KeptShare(p);
    // Read before the new sensitivity is stored below, since the length of the move is the
    // distance between the two. Going from a share of 0.5 to 0.8 takes 0.3 seconds, and a run from
    // zero to 0.8 takes 1.6.
    const float current = gameManagerAimSensitivityToPercent(gameManager->AimSensitivity);
    const float seconds = startAnimationFromZero ? 2.0f * kept : std::abs(kept - current);
    engine::RectTransform& knob = *woodAimSensitivitySliderValue;
    if (startAnimationFromZero) {
        knob.anchoredPosition.x = getSliderPosition(0.0f);
    }
    // A new move replaces the one still playing on the knob's x, so held buttons don't pile up
    // tweens. It sets out from wherever the knob is when it starts, which is why a run from zero
    // first puts the knob at 50.
    engine::Tweener::Of(GetScene()).MoveX(knob, getSliderPosition(kept), seconds).SetTarget(knob.GetGameObject());
    if (!animationOnly) {
        gameManager->AimSensitivity = aimSensitivityPercentToGameManagerAimSensitivity(kept);
        // Quiet again, so that the slider doesn't answer by calling back into the sensitivity just
        // set.
        AimSensitivitySlider->SetValueWithoutNotify(gameManager->AimSensitivity * 100.0f);
    }
}

void AimControlsScreen::OnAimSensitivityChanged(float sliderValue)
{
    // Zero and negative values are ignored and leave both the sensitivity and the knob as they
    // were. A value of 150 means 1.5, half the range, and puts the knob at 510 at once, without a
    // tween, so that it keeps up with a drag.
    if (sliderValue > 0.0f) {
        gameManager->AimSensitivity = aimSensitivityPercentToGameManagerAimSensitivity(
            KeptShare(gameManagerAimSensitivityToPercent(sliderValue / 100.0f)));
        woodAimSensitivitySliderValue->anchoredPosition.x =
            getSliderPosition(gameManagerAimSensitivityToPercent(gameManager->AimSensitivity));
    }
}

void AimControlsScreen::OnAimSensitivityChanged()
{
    OnAimSensitivityChanged(AimSensitivitySlider->Value());
}

void AimControlsScreen::IncreaseAimSensitivity()
{
    // One slider unit is 0.01 of sensitivity, the same amount as one press of plus: 1/300 of the
    // range times 3.
    AimSensitivitySlider->SetValue(AimSensitivitySlider->Value() + 1.0f);
}

void AimControlsScreen::DecreaseAimSensitivity()
{
    AimSensitivitySlider->SetValue(AimSensitivitySlider->Value() - 1.0f);
}

void AimControlsScreen::OnAimSensitivityResetClicked()
{
    Click();
    // The slider's 100 and the sensitivity's 1.0 are the same value in two scales. Both are
    // written here, so the call below is asked for the knob alone.
    AimSensitivitySlider->SetValueWithoutNotify(100.0f);
    gameManager->AimSensitivity = 1.0f;
    setAimSensitivityWithAnimation(gameManagerAimSensitivityToPercent(1.0f), true, false);
    AnalyticsComponent::ResetAimSensitivity();
}

void AimControlsScreen::OnAimSensitivityDoneClicked()
{
    Click();
    GameManager& gm = *gameManager;
    // Steps, drags and resets change only the running game's sensitivity. This is where it is
    // stored in the player's data.
    PlayerData::AimSensitivity.Set(gm.AimSensitivity);
    gm.GunAngle = lastGunAngle;
    if (gm.TarvoContainer) {
        gm.TarvoContainer->SetActive(true);
    }
    DrawingRoutines::Instance().AnimatePopupOut(*AimSensitivityWoodPopUpRect, gm, {AimSensitivityContainer});
    gm.TintIphoneXBackground(false, kTintAlpha);
    // Done goes straight back to the game, not to the aim controls panel the popup was opened
    // from.
    gm.ResumePausedGame();
    AnalyticsComponent::SetAimSensitivity(gm.AimSensitivity);
}

void AimControlsScreen::InvokeAimSensitivityDoneClick()
{
    // Goes through the button so that a key press takes the same way as a click. Its listener is
    // added when the popup first opens.
    CloseSensitivityButton->InvokeClick();
}

void AimControlsScreen::InvokeAimSensitivityResetClick()
{
    gameManager->setSelectedUiObject(ResetSensitivityButton);
    ResetSensitivityButton->InvokeClick();
}

bool GameAimControls::AimControlsShown(const GameManagerState& gm) const
{
    // Looks the screen up without Of, so that merely asking doesn't build it. No screen yet means
    // not shown.
    const auto* screen = gm.GetScene().FindComponent<AimControlsScreen>();
    return screen && screen->Shown();
}

void GameAimControls::ShowAimControls(GameManagerState& gm)
{
    // The cast is unchecked: the state passed in has to be a GameManager. The first call also
    // builds the screen.
    AimControlsScreen::Of(static_cast<GameManager&>(gm)).ShowAimControlsScreen();
}

void GameAimControls::DismissAimControls(GameManagerState& gm)
{
    AimControlsScreen::Of(static_cast<GameManager&>(gm)).OnDismissClicked();
}

void GameAimControls::AimSensitivityDone(GameManagerState& gm)
{
    AimControlsScreen::Of(static_cast<GameManager&>(gm)).InvokeAimSensitivityDoneClick();
}

} // namespace tarvo
