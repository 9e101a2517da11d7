// The aim controls over a paused game: gyro aiming and the fire button switched on and off, and the
// wooden aim-sensitivity popup (a knob with plus, minus, reset and done) over the board, whose
// launcher the player turns meanwhile to try the sensitivity.
#pragma once

#include "engine/core/Component.h"
#include "play/GameSeams.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
class Label;
class RectTransform;
class Slider;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;
class UIButtonDownHandler;

class AimControlsScreen final : public engine::Component {
public:
    static constexpr std::string_view GYRO_BUTTON_TURN_OFF_TEXT = "Turn Off Gyro Aim";
    static constexpr std::string_view GYRO_BUTTON_TURN_ON_TEXT = "Turn On Gyro Aim";
    static constexpr std::string_view FIRE_ZONE_BUTTON_TURN_OFF_TEXT = "Turn Off Fire Button";
    static constexpr std::string_view FIRE_ZONE_BUTTON_TURN_ON_TEXT = "Turn On Fire Button";
    static constexpr std::string_view FIRE_ZONE_EXPLANATION =
        "Tap Fire Button to launch Tarvos.\nDrag Fire button to reposition button.";
    // One step of plus or minus, in shares of the whole range.
    static constexpr float AIM_SENSITIVITY_INCREMENT = 0.0033333332f;
    static constexpr float kLargestSensitivity = 3.0f;
    // The knob's track in its own units, the knob at p * 920 + 50 along it.
    static constexpr float kTrackUnits = 1020.0f;

    GameManager* gameManager = nullptr;
    engine::GameObject* AimControlsScreenPanel = nullptr;
    ButtonExt* GyroButton = nullptr;
    engine::Label* GyroButtonText = nullptr;
    ButtonExt* FireButton = nullptr;
    engine::Label* FireButtonText = nullptr;
    ButtonExt* AdjustSensitivityButton = nullptr;
    ButtonExt* DismissButton = nullptr;
    engine::RectTransform* AimSensitivityWoodPopUpRect = nullptr;
    std::array<float, 3> AimSensitivityWoodPopUpRectLocalPosition{};
    engine::GameObject* AimSensitivityContainer = nullptr;
    engine::Slider* AimSensitivitySlider = nullptr;
    engine::RectTransform* woodAimSensitivitySliderValue = nullptr;
    ButtonExt* AimSensitivityPlusButton = nullptr;
    ButtonExt* AimSensitivityMinusButton = nullptr;
    UIButtonDownHandler* AimSensitivityPlusButtonDownHandler = nullptr;
    UIButtonDownHandler* AimSensitivityMinusButtonDownHandler = nullptr;
    ButtonExt* CloseSensitivityButton = nullptr;
    ButtonExt* ResetSensitivityButton = nullptr;
    bool buttonsAttached = false;
    float lastGunAngle = 1.570795f;
    std::int64_t FrameAimScreenOpenedAt = 0;

    // The screen (hidden) over the controller's windows, made on first use; the popup's resting
    // place is kept as it is made.
    static AimControlsScreen& Of(GameManager& gm);

    void Start() override;

    bool Shown() const;
    void ShowAimControlsScreen();
    void HideAimControlsScreen();
    void OnDismissClicked();
    void OnGyroButtonClicked();
    void OnFireZoneButtonClicked();
    void OnAdjustSensitivityButtonClicked();
    void OnAimSensitivityDoneClicked();
    void OnAimSensitivityResetClicked();
    void InvokeAimSensitivityDoneClick();
    void InvokeAimSensitivityResetClick();
    // The slider's value is a hundred times the sensitivity.
    void OnAimSensitivityChanged(float sliderValue);
    void OnAimSensitivityChanged();
    void IncreaseAimSensitivity();
    void DecreaseAimSensitivity();
    void sensitivityPlus();
    void sensitivityMinus();
    void sensitivityIncrement(float d);
    // Moves the knob to p (kept within one step and the whole range); unless animationOnly, the
    // sensitivity becomes p's.
    void setAimSensitivityWithAnimation(float p, bool animationOnly, bool startAnimationFromZero);

    static float gameManagerAimSensitivityToPercent(float sensitivity) { return sensitivity / kLargestSensitivity; }
    static float aimSensitivityPercentToGameManagerAimSensitivity(float p) { return p * kLargestSensitivity; }
    static float getSliderPosition(float p) { return p * 920.0f + 50.0f; }

private:
    void ShowGyroText();
};

// The aim-controls seam: the screen of the controller that asks.
class GameAimControls final : public AimControls {
public:
    bool AimControlsShown(const GameManagerState& gm) const override;
    void ShowAimControls(GameManagerState& gm) override;
    void DismissAimControls(GameManagerState& gm) override;
    void AimSensitivityDone(GameManagerState& gm) override;
};

} // namespace tarvo
