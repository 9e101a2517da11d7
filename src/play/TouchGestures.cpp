// Tap recognition from the mouse and the touches, and the movable fire-zone button.
#include "play/TouchGestures.h"

#include "engine/input/Input.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// A pointer that moved less than this since its last recorded position has not moved.
constexpr float kSmallestMove = 0.01f;
// Compared with the squared length of the travel, so it stands for a distance of 0.00001.
constexpr float kNoTravel = 1e-10f;

} // namespace

engine::Vec2 TrackedTouch::Travel() const
{
    // A press that has recorded only its starting position has not travelled.
    if (positions.size() < 2) {
        return {};
    }
    return {End().x - Start().x, End().y - Start().y};
}

// Gives the travel as a share of the screen, so tap limits hold at any resolution: 50 across a
// width of 1000 is 0.05. A screen without size yields zero instead of a division by it.
engine::Vec2 TrackedTouch::NormalizedTravel(engine::Vec2 screenSize) const
{
    const engine::Vec2 travel = Travel();
    if (travel.x * travel.x + travel.y * travel.y < kNoTravel || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return {};
    }
    return {travel.x / screenSize.x, travel.y / screenSize.y};
}

// Tests each axis by itself, on the net travel from start to end: a pointer that wanders off and
// comes back can still be a tap.
bool TouchGesturesSimplified::IsTap(const TrackedTouch& touch, engine::Vec2 screenSize) const
{
    const engine::Vec2 travel = touch.NormalizedTravel(screenSize);
    return std::abs(travel.x) < maxTapScreenTravel && std::abs(travel.y) < maxTapScreenTravel;
}

void TouchGesturesSimplified::MouseRecord(const engine::Input& input, float now, engine::Vec2 screenSize,
                                          std::vector<Gesture>& gestures)
{
    // The mouse shares the map with the fingers, so its ID has to differ from any finger's.
    auto followed = trackedTouches.find(kMouseButtonID);
    // A press held too long is forgotten. It is not picked up again while the button stays down,
    // because following starts only on MouseDown.
    if (followed != trackedTouches.end() && now - followed->second.startTime > maxDuration) {
        trackedTouches.erase(followed);
        followed = trackedTouches.end();
    }
    // A press and its release can fall in one frame: the press is followed first, so such a
    // click still counts.
    if (followed == trackedTouches.end() && input.MouseDown()) {
        followed =
            trackedTouches.emplace(kMouseButtonID, TrackedTouch{kMouseButtonID, now, {input.MousePosition()}}).first;
        if (!input.MouseUp()) {
            return;
        }
    }
    if (followed == trackedTouches.end()) {
        return;
    }
    TrackedTouch& mouse = followed->second;
    // A mouse tap is limited in time only by maxDuration above; maxTapDuration applies to fingers.
    if (input.MouseUp()) {
        if (IsTap(mouse, screenSize)) {
            gestures.push_back({GestureType::Tap, mouse.Start(), mouse.Travel()});
        }
        // Erased after the gesture is built, because `mouse` refers to the entry in the map.
        trackedTouches.erase(followed);
        return;
    }
    if (input.MouseHeld()) {
        const engine::Vec2 at = input.MousePosition();
        // Measured from the last recorded position, so slow drift adds up: two steps of 0.006 on
        // one axis are recorded at the second, as 0.012.
        if (std::abs(at.x - mouse.End().x) > kSmallestMove || std::abs(at.y - mouse.End().y) > kSmallestMove) {
            mouse.positions.push_back(at);
        }
    }
}

// Has to run every frame, since presses are followed from one call to the next in trackedTouches.
// A mouse tap comes before the finger taps in the result.
std::vector<Gesture> TouchGesturesSimplified::RecordAndCalculateGestures(const engine::Input& input, float now,
                                                                         engine::Vec2 screenSize)
{
    std::vector<Gesture> gestures;
    MouseRecord(input, now, screenSize, gestures);

    for (const engine::Touch& touch : input.Touches()) {
        const auto followed = trackedTouches.find(touch.fingerId);
        if (followed == trackedTouches.end()) {
            // A finger already down when following would start is never followed.
            if (touch.phase == engine::TouchPhase::Began) {
                trackedTouches.emplace(touch.fingerId, TrackedTouch{touch.fingerId, now, {touch.position}});
            }
            continue;
        }
        TrackedTouch& tracked = followed->second;
        // Checked before the phase, so a finger lifted too late gives no tap, and one still down
        // is ignored until it begins a new touch.
        if (now - tracked.startTime > maxDuration) {
            trackedTouches.erase(followed);
            continue;
        }
        switch (touch.phase) {
        case engine::TouchPhase::Moved:
            tracked.positions.push_back(touch.position);
            break;
        case engine::TouchPhase::Ended:
            // A finger has to pass both limits, time and travel. The entry goes either way, which
            // frees the finger's ID for its next touch.
            if (now - tracked.startTime < maxTapDuration && IsTap(tracked, screenSize)) {
                gestures.push_back({GestureType::Tap, tracked.Start(), tracked.Travel()});
            }
            trackedTouches.erase(followed);
            break;
        case engine::TouchPhase::Canceled:
            trackedTouches.erase(followed);
            break;
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Stationary:
            break;
        }
    }
    return gestures;
}

// anchoredPosition is the button's centre, measured from the middle of the screen. On a 1080 by
// 1920 screen, (0, -500) puts the centre at (540, 460), and the side is taken from the 1080.
engine::Rect ClickAndDragTouchScript::RectOn(engine::Vec2 screenSize) const
{
    const float side = std::min(screenSize.x, screenSize.y) * kSizeFraction;
    const float centreX = screenSize.x / 2.0f + anchoredPosition.x;
    const float centreY = screenSize.y / 2.0f + anchoredPosition.y;
    return {centreX - side / 2.0f, centreY - side / 2.0f, side, side};
}

bool ClickAndDragTouchScript::Contains(engine::Vec2 point, engine::Vec2 screenSize) const
{
    const engine::Rect rect = RectOn(screenSize);
    // The near edges belong to the button and the far ones do not: from x = 100 with a width of
    // 50, 100 is inside and 150 is outside.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

// Each orientation has its own saved position. Call it when the orientation changes, because
// Update moves and saves anchoredPosition under whichever orientation it is given.
void ClickAndDragTouchScript::adjustFirezonePosition(bool landscape)
{
    if (landscape) {
        anchoredPosition = {PlayerData::FirezoneXLandscape(), PlayerData::FirezoneYLandscape()};
    } else {
        anchoredPosition = {PlayerData::FirezoneXPortrait(), PlayerData::FirezoneYPortrait()};
    }
}

void ClickAndDragTouchScript::Update(const engine::Input& input, float now, engine::Vec2 screenSize, bool landscape,
                                     float holdSeconds)
{
    if (input.MouseHeld()) {
        const engine::Vec2 pointer = input.MousePosition();
        // The button follows only after a long press. With holdSeconds at 1 and a press at 5.0, it
        // starts moving once now passes 6.0, wherever the pointer is by then.
        if (isMouseButtonPressedOnObject && now - startTime > holdSeconds) {
            // The reverse of the sum in RectOn, so the button's centre lands exactly on the
            // pointer. The position is stored on each frame of the drag, not just at release.
            anchoredPosition = {pointer.x - screenSize.x / 2.0f, pointer.y - screenSize.y / 2.0f};
            if (landscape) {
                PlayerData::FirezoneXLandscape.Set(anchoredPosition.x);
                PlayerData::FirezoneYLandscape.Set(anchoredPosition.y);
            } else {
                PlayerData::FirezoneXPortrait.Set(anchoredPosition.x);
                PlayerData::FirezoneYPortrait.Set(anchoredPosition.y);
            }
        } else if (shown && input.MouseDown() && Contains(pointer, screenSize)) {
            // Only a press that begins on the shown button gets here; a pointer that slides onto
            // it while held does not pick it up.
            isMouseButtonPressedOnObject = true;
            startTime = now;
        }
    }
    // Comes after the press handling, so a press and release in one frame leave the button unheld.
    if (input.MouseUp()) {
        isMouseButtonPressedOnObject = false;
        startTime = 0.0f;
    }
}

} // namespace tarvo
