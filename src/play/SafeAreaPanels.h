// Panels fitted to the screen's safe area: a panel kept inside it with minimum paddings (and
// symmetric if asked), a portrait panel shown turned on a landscape screen, and the main menu's
// top and bottom bars grown by the insets.
#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"
#include "play/CanvasScale.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace tarvo {

// On a panel of a canvas that covers the whole screen.
class SafeAreaWithPadding final : public engine::Component {
public:
    bool ConformX = true;
    bool ConformY = true;
    bool keepSafeAreaSymetrical = false;
    float safeAreaMinimumPaddingLeft = 0.0f;
    float safeAreaMinimumPaddingRight = 0.0f;
    CanvasScaler canvasScaler;

    // Takes its own rectangle as the panel (without one it switches itself off) and fits it.
    void Start() override;
    // Fits the panel again whenever the safe area changes.
    void Update() override;
    void Refresh();
    // The panel's anchors from the safe area r (pixels, from the top left); an empty screen or a
    // scale factor of 0 leaves the panel as it is.
    void ApplySafeArea(engine::Rect r);

private:
    engine::RectTransform* m_panel = nullptr;
    engine::Rect m_lastSafeArea{-1.0f, -1.0f, -1.0f, -1.0f};
};

// The device's orientation and the screen's, as a phone reports them. A desktop has no device
// orientation (Unknown) and its screen is landscape left when wider than tall.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// A portrait-shaped panel turned into a landscape screen, with a safe-area panel fitted inside it.
class LandscapeAsPortrait final : public engine::Component {
public:
    CanvasScaler canvasScaler;
    engine::RectTransform* panel = nullptr;
    bool fitSafeAreaPanel = false;
    engine::RectTransform* safeAreaPanel = nullptr;
    bool keepSafeAreaSymetrical = false;
    float safeAreaMinimumPaddingTop = 0.0f;
    float safeAreaMinimumPaddingBottom = 0.0f;

    float PreviousZRotation() const { return m_previousZRotation; }
    ScreenOrientation ScreenOrientationBeingShown() const { return m_shown; }
    DeviceOrientation LastDeviceOrientation() const { return m_deviceOrientation; }

    void Update() override;

    // The panel's turn in degrees for the screen's and the device's orientation.
    static float TurnFor(ScreenOrientation screen, DeviceOrientation device, float previous, ScreenOrientation& shown);

private:
    engine::Rect m_lastSafeArea{-1.0f, -1.0f, -1.0f, -1.0f};
    float m_previousAspect = 0.0f;
    DeviceOrientation m_deviceOrientation = DeviceOrientation::Unknown;
    ScreenOrientation m_screenOrientation = ScreenOrientation::AutoRotation;
    float m_previousZRotation = 90.0f;
    ScreenOrientation m_shown = ScreenOrientation::Portrait;
};

// The main menu's navigation bars, each grown by its side's inset plus 20 reference units.
class MobileMainMenuSafeAreaContainer final : public engine::Component {
public:
    engine::RectTransform* topBar = nullptr;
    engine::RectTransform* bottomBar = nullptr;
    // The menu canvas's scaler.
    CanvasScaler canvasScaler;

    // At start-up; a reference size of 0 or an empty screen leaves the bars as they are.
    void AdjustMainMenuSafeAreaScreenOrientation();
};

} // namespace tarvo
