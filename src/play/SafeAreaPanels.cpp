// Panels fitted to the safe area, a portrait panel turned on a landscape screen, the menu's bars.
#include "play/SafeAreaPanels.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Null when the scene has no engine or the engine no screen; the components here then leave their
// panels untouched.
const engine::Screen* ScreenOf(const engine::Component& component)
{
    const engine::Engine* services = component.GetScene().GetEngine();
    return services ? services->screen : nullptr;
}

// The comparison is exact. The stored rectangles start at -1 in every field, so the first real
// safe area counts as a change.
bool SameRect(const engine::Rect& a, const engine::Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The span [low, high] of a side `length` long keeps its minimum paddings, and when symmetric the
// same margin on both ends (the larger one).
void Pad(float& low, float& high, float length, float paddingLow, float paddingHigh, bool symmetric)
{
    const float start = low;
    const float end = high;
    low = std::max(start, paddingLow);
    // The length is capped at what both paddings leave: a side from 0 to 100 with paddings 10 and
    // 20 becomes 10 to 80.
    high = std::min(end, low + (length - paddingLow - paddingHigh));
    if (symmetric) {
        // The margin at the high end is compared with the one at the low end, and the smaller
        // grows to match. A span of 10 to 95 in 100 has margins 10 and 5 and becomes 10 to 90.
        const float margin = length - high;
        if (margin != low) {
            if (low < margin) {
                low = margin;
            } else {
                high -= low - margin;
            }
        }
    }
}

// Clearing the size and position offsets leaves the anchors alone to set the panel's edges,
// whatever offsets it had before.
void AnchorTo(engine::RectTransform& rect, engine::Vec2 min, engine::Vec2 max)
{
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = {};
    rect.anchoredPosition = {};
}

} // namespace

void SafeAreaWithPadding::Start()
{
    m_panel = GetGameObject().GetComponent<engine::RectTransform>();
    if (!m_panel) {
        SetEnabled(false);
        return;
    }
    Refresh();
}

void SafeAreaWithPadding::Update()
{
    Refresh();
}

void SafeAreaWithPadding::Refresh()
{
    if (const engine::Screen* screen = ScreenOf(*this); screen && m_panel) {
        if (const engine::Rect safe = screen->SafeArea(); !SameRect(safe, m_lastSafeArea)) {
            ApplySafeArea(safe);
        }
    }
}

// Works in canvas units and ends in fractions of the screen, so the scale matters just for the
// paddings. On a height of 1000, a safe area starting at 50 and 900 high gives vertical anchors of
// 0.05 and 0.95.
void SafeAreaWithPadding::ApplySafeArea(engine::Rect r)
{
    const engine::Screen* screen = ScreenOf(*this);
    if (!screen || !m_panel) {
        return;
    }
    // Stored before the checks, so Refresh does not call again for the same rectangle even when a
    // check below returns.
    m_lastSafeArea = r;
    float w = static_cast<float>(screen->Width());
    float h = static_cast<float>(screen->Height());
    const float s = CalculateScaleFactor(canvasScaler, *screen);
    if (s == 0.0f || !std::isfinite(s) || !(w > 0.0f) || !(h > 0.0f)) {
        return;
    }
    // Pixels become canvas units, the units the paddings are compared in: with a factor of 2, 2400
    // pixels are 1200 units.
    r = {r.x / s, r.y / s, r.width / s, r.height / s};
    w /= s;
    h /= s;
    // An axis that does not conform spans the whole screen; the horizontal paddings still apply to
    // it.
    if (!ConformX) {
        r.x = 0.0f;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0.0f;
        r.height = h;
    }
    float left = r.x;
    float right = r.x + r.width;
    Pad(left, right, w, safeAreaMinimumPaddingLeft, safeAreaMinimumPaddingRight, keepSafeAreaSymetrical);
    // r.y is from the top; anchors are from the bottom.
    AnchorTo(*m_panel, {left / w, 1.0f - (r.y + r.height) / h}, {right / w, 1.0f - r.y / h});
}

// The two landscape sides are half a turn apart, so one device pose gives turns 180 degrees apart
// for them. A screen that is not landscape gets 90 and leaves shown as it was.
float LandscapeAsPortrait::TurnFor(ScreenOrientation screen, DeviceOrientation device, float previous,
                                   ScreenOrientation& shown)
{
    const bool right = screen == ScreenOrientation::LandscapeRight;
    if (!right && screen != ScreenOrientation::LandscapeLeft) {
        return 90.0f;
    }
    if (device == DeviceOrientation::PortraitUpsideDown) {
        shown = ScreenOrientation::PortraitUpsideDown;
        return right ? 90.0f : 270.0f;
    }
    if (device == DeviceOrientation::Portrait) {
        shown = ScreenOrientation::Portrait;
        return right ? 270.0f : 90.0f;
    }
    // Other device orientations, such as lying flat or unknown, say nothing about which way is up,
    // so the last turn is kept.
    return previous;
}

void LandscapeAsPortrait::Update()
{
    const engine::Screen* screen = ScreenOf(*this);
    if (!screen) {
        return;
    }
    const engine::Rect safe = screen->SafeArea();
    // The comparison must come before the next line overwrites the stored area.
    const bool changed = fitSafeAreaPanel && !SameRect(safe, m_lastSafeArea);
    m_lastSafeArea = safe;
    const float w = static_cast<float>(screen->Width());
    const float h = static_cast<float>(screen->Height());
    if (!(w > 0.0f) || !(h > 0.0f)) {
        return;
    }
    const float aspect = w / h;
    const ScreenOrientation screenOrientation = screen->GetOrientation() == engine::Orientation::Landscape
                                                    ? ScreenOrientation::LandscapeLeft
                                                    : ScreenOrientation::Portrait;
    // With an unknown device TurnFor never reaches its portrait cases, so the turn stays at its
    // starting 90 degrees.
    const DeviceOrientation device = DeviceOrientation::Unknown;
    // The small tolerance ignores rounding in the aspect. The stored aspect starts at 0, so the
    // first valid screen counts as turned.
    const bool turned = std::abs(aspect - m_previousAspect) > 1e-4f || device != m_deviceOrientation ||
                        screenOrientation != m_screenOrientation;
    if ((!changed && !turned) || !panel) {
        return;
    }
    // Recorded before the portrait return below, so going back from portrait to landscape is
    // noticed as a change.
    m_previousAspect = aspect;
    m_deviceOrientation = device;
    m_screenOrientation = screenOrientation;
    if (aspect < 1.0f) {
        return;
    }
    const float s = CalculateScaleFactor(canvasScaler, *screen);
    if (s == 0.0f || !std::isfinite(s)) {
        return;
    }
    const float across = h / s; // the turned panel's width is the screen's height
    const float down = w / s;
    panel->anchorMin = {0.5f, 0.5f};
    panel->anchorMax = {0.5f, 0.5f};
    // With both anchors at the centre this is the panel's full size: 1920 x 1080 at scale 1 gives
    // 1080 x 1920, which covers the screen once turned by 90 degrees.
    panel->sizeDelta = {across, down};
    m_previousZRotation = TurnFor(screenOrientation, device, m_previousZRotation, m_shown);
    panel->rotationDegrees = m_previousZRotation;

    if (fitSafeAreaPanel && safeAreaPanel) {
        // The axes are swapped because the panel lies on its side: the screen's y and height
        // become the panel's x and width.
        const engine::Rect turnedSafe{safe.y / s, safe.x / s, safe.height / s, safe.width / s};
        float top = turnedSafe.x;
        float bottom = turnedSafe.x + turnedSafe.width;
        // The top and bottom paddings act on the panel's width, since the screen's top and bottom
        // are the panel's sides.
        Pad(top, bottom, across, safeAreaMinimumPaddingTop, safeAreaMinimumPaddingBottom, keepSafeAreaSymetrical);
        AnchorTo(*safeAreaPanel, {top / across, 1.0f - (turnedSafe.y + turnedSafe.height) / down},
                 {bottom / across, 1.0f - turnedSafe.y / down});
    }
}

void MobileMainMenuSafeAreaContainer::AdjustMainMenuSafeAreaScreenOrientation()
{
    const engine::Screen* screen = ScreenOf(*this);
    if (!screen || !topBar || !bottomBar) {
        return;
    }
    // A match of exactly 1 scales by height; any other value is treated as scaling by width.
    const bool byHeight = canvasScaler.matchWidthOrHeight == 1.0f;
    const float reference = byHeight ? canvasScaler.referenceHeight : canvasScaler.referenceWidth;
    const float size = static_cast<float>(byHeight ? screen->Height() : screen->Width());
    if (!(reference > 0.0f) || !(size > 0.0f)) {
        return;
    }
    // 20 reference units in pixels: a reference of 1080 on a size of 2160 gives 40, and an inset
    // of 100 then makes the bar 140 high.
    const float u = 20.0f / reference * size;
    const engine::Rect safe = screen->SafeArea();
    const float topInset = safe.y;
    // The safe area is measured from the top, so the bottom inset is what remains below it: 2400 -
    // (100 + 2250) = 50.
    const float bottomInset = static_cast<float>(screen->Height()) - (safe.y + safe.height);
    // The heights are assigned, not added to, so calling this again does not make the bars grow
    // further.
    topBar->sizeDelta.y = u + topInset;
    bottomBar->sizeDelta.y = u + bottomInset;
}

} // namespace tarvo
