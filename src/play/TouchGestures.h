// Taps told apart from the drags that aim, and the fire-zone button the player can move.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <map>
#include <vector>

namespace engine {
class Input;
}

namespace tarvo {

// Flags of what the recogniser looks for; only None and Tap are ever produced.
enum class GestureType : int {
    None = 0,
    Swipe = 1,
    DoubleSwipe = 2,
    TrippleSwipe = 4,
    Pinch = 8,
    Tap = 16,
};

struct Gesture {
    GestureType type = GestureType::None;
    engine::Vec2 start;     // screen pixels where the press began
    engine::Vec2 direction; // pixels from the first to the last recorded position
};

// One press being followed.
struct TrackedTouch {
    int fingerId = 0;
    float startTime = 0.0f;              // engine seconds at the press
    std::vector<engine::Vec2> positions; // the first is where the press began

    engine::Vec2 Start() const { return positions.front(); }
    engine::Vec2 End() const { return positions.back(); }
    engine::Vec2 Travel() const;
    // Travel as fractions of the screen's width and height; (0, 0) for no travel to speak of.
    engine::Vec2 NormalizedTravel(engine::Vec2 screenSize) const;
};

class TouchGesturesSimplified final {
public:
    static constexpr int kMouseButtonID = -1;

    float maxDuration = 0.25f;        // seconds a press is followed
    float maxTapScreenTravel = 0.05f; // largest normalised travel of a tap, in x and in y
    float maxTapDuration = 0.5f;
    GestureType trackingMask = GestureType::None;
    std::map<int, TrackedTouch> trackedTouches;

    // One frame: the mouse's tap first, when there is one, then the touches' taps in the order the
    // engine lists them. `now` is engine seconds; screenSize the screen in pixels.
    std::vector<Gesture> RecordAndCalculateGestures(const engine::Input& input, float now, engine::Vec2 screenSize);

private:
    void MouseRecord(const engine::Input& input, float now, engine::Vec2 screenSize, std::vector<Gesture>& gestures);
    bool IsTap(const TrackedTouch& touch, engine::Vec2 screenSize) const;
};

// The fire-zone button: while the player has it switched on, a press that starts on it does not
// steer and only a tap on it fires. Held long enough, it follows the pointer and its place is
// remembered per orientation. Positions are screen pixels; the anchored position is the button
// centre's offset from the screen centre.
class ClickAndDragTouchScript final {
public:
    // The button's side as a fraction of the screen's shorter side.
    static constexpr float kSizeFraction = 0.18f;

    bool isMouseButtonPressedOnObject = false;
    float startTime = 0.0f;
    bool shown = false;
    engine::Vec2 anchoredPosition;

    // The button's rectangle on a screen of this size.
    engine::Rect RectOn(engine::Vec2 screenSize) const;
    bool Contains(engine::Vec2 point, engine::Vec2 screenSize) const;
    // Puts the button where the player left it in this orientation.
    void adjustFirezonePosition(bool landscape);
    // Once per frame; holdSeconds is how long a press must rest on the button before it moves.
    void Update(const engine::Input& input, float now, engine::Vec2 screenSize, bool landscape, float holdSeconds);
};

} // namespace tarvo
