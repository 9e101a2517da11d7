// Tap recognition (duration and travel limits, taps counted on release, presses already down) and
// the fire-zone button's move and stored places.
#include "play/TouchGestures.h"

#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tarvo;

// Drives the tap tracker and the draggable fire-zone button with a simulated mouse on a 1000 by
// 500 screen. Time is a plain float that the tests pass in and advance by one frame of 1/60 s, so
// nothing waits for real time. The order within a frame matters: the tests change the input, let
// the tracker or button read it, and only then call BeginFrame, which ends that frame's press and
// release. The button tests also bind a memory store to PlayerData, through which the button keeps
// its place for each orientation.
constexpr engine::Vec2 kScreen{1000.0f, 500.0f}; // 5 % is 50 pixels across, 25 down
constexpr float kFrame = 1.0f / 60.0f;

bool AnyTap(const std::vector<Gesture>& gestures)
{
    return std::ranges::any_of(gestures, [](const Gesture& g) { return g.type == GestureType::Tap; });
}

// Presses at (100, 100), moves by (dx, dy) at once and releases after `seconds`; true when any
// frame saw a tap.
bool PressMoveRelease(float seconds, float dx, float dy, bool watchThePress = true)
{
    TouchGesturesSimplified tracker;
    engine::Input input;
    float now = 10.0f;
    bool tapped = false;
    // Reads the input before BeginFrame ends the frame; the other way round the tracker would miss
    // the press or release just made.
    const auto frame = [&] {
        const auto gestures = tracker.RecordAndCalculateGestures(input, now, kScreen);
        tapped = tapped || AnyTap(gestures);
        input.BeginFrame();
        now += kFrame;
    };
    input.PressMouse({100.0f, 100.0f});
    // When the press is not watched, its frame passes without the tracker being called, so the
    // tracker first meets a button that is already held.
    if (watchThePress) {
        frame();
    } else {
        input.BeginFrame();
        now += kFrame;
    }
    input.MoveMouse({100.0f + dx, 100.0f + dy});
    const float releaseAt = 10.0f + seconds;
    // Held frames run until the release time, and the release falls in the first frame at or after
    // it. The real press length can therefore exceed `seconds` by up to one frame, about 0.017 s.
    while (now < releaseAt) {
        frame();
    }
    input.ReleaseMouse({100.0f + dx, 100.0f + dy});
    frame();
    return tapped;
}

// One press: how long it lasts, how far it travels in pixels, and whether it should count as a
// tap.
struct TapCase {
    float seconds;
    float dx;
    float dy;
    bool tap;
};

TEST(TouchGestures, ATapIsAShortPressThatTravelsLessThanFivePercent)
{
    // Travel is judged on each axis against its own screen side: 49 / 1000 = 0.049 passes and 50 /
    // 1000 = 0.05 does not; downwards 24 / 500 = 0.048 passes and 25 / 500 = 0.05 does not. The
    // diagonal case has a combined length of about 0.069 and is still a tap, so the axes are not
    // added together. Negative travel counts by its size.
    const TapCase cases[] = {
        {0.05f, 0.0f, 0.0f, true},   {0.2f, 0.0f, 0.0f, true},   {0.3f, 0.0f, 0.0f, false},
        {1.0f, 0.0f, 0.0f, false},   {0.1f, 49.0f, 0.0f, true},  {0.1f, 50.0f, 0.0f, false},
        {0.1f, -49.0f, 24.0f, true}, {0.1f, 0.0f, 25.0f, false}, {0.1f, 0.0f, -25.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PressMoveRelease(c.seconds, c.dx, c.dy), c.tap) << c.seconds << " s, " << c.dx << ", " << c.dy;
    }
}

TEST(TouchGestures, APressAndReleaseInOneFrameIsATap)
{
    // With no BeginFrame between press and release, both reach the tracker in a single call. It
    // must report the tap and also let go of the touch, or a finished press would stay tracked.
    TouchGesturesSimplified tracker;
    engine::Input input;
    input.PressMouse({10.0f, 10.0f});
    input.ReleaseMouse({10.0f, 10.0f});
    const auto gestures = tracker.RecordAndCalculateGestures(input, 1.0f, kScreen);
    ASSERT_FALSE(gestures.empty());
    EXPECT_EQ(gestures.front().type, GestureType::Tap);
    EXPECT_EQ(gestures.front().start.x, 10.0f);
    EXPECT_TRUE(tracker.trackedTouches.empty());
}

TEST(TouchGestures, ATapCountsOnReleaseNotOnPress)
{
    TouchGesturesSimplified tracker;
    engine::Input input;
    input.PressMouse({10.0f, 10.0f});
    EXPECT_TRUE(tracker.RecordAndCalculateGestures(input, 1.0f, kScreen).empty());
    input.BeginFrame();
    EXPECT_TRUE(tracker.RecordAndCalculateGestures(input, 1.0f + kFrame, kScreen).empty());
    input.BeginFrame();
    input.ReleaseMouse({10.0f, 10.0f});
    EXPECT_TRUE(AnyTap(tracker.RecordAndCalculateGestures(input, 1.0f + 2 * kFrame, kScreen)));
}

TEST(TouchGestures, APressAlreadyDownWhenFollowingStartsNeverTaps)
{
    EXPECT_FALSE(PressMoveRelease(0.1f, 0.0f, 0.0f, false));
}

TEST(TouchGestures, TravelIsMeasuredToTheLastRecordedPosition)
{
    // Travel is the last position minus the first, so a single position gives zero. Adding (110,
    // 35) to (10, 10) gives (100, 25), which is 0.1 of the width and 0.05 of the height.
    TrackedTouch touch{0, 0.0f, {{10.0f, 10.0f}}};
    EXPECT_EQ(touch.Travel().x, 0.0f);
    touch.positions.push_back({110.0f, 35.0f});
    EXPECT_EQ(touch.Travel().x, 100.0f);
    EXPECT_FLOAT_EQ(touch.NormalizedTravel(kScreen).x, 0.1f);
    EXPECT_FLOAT_EQ(touch.NormalizedTravel(kScreen).y, 0.05f);
}

class FireZone : public ::testing::Test {
protected:
    // The button reads and writes its place through PlayerData, so the store has to be bound
    // before the first Update and unbound before the fixture's store goes away.
    void SetUp() override { PlayerData::Bind(store); }
    void TearDown() override { PlayerData::Unbind(); }

    // One frame of the button with the pointer at `at`.
    void Frame(bool landscape, float holdSeconds = 0.3f)
    {
        button.Update(input, now, kScreen, landscape, holdSeconds);
        input.BeginFrame();
        now += kFrame;
    }

    engine::MemoryPreferenceStore store;
    ClickAndDragTouchScript button;
    engine::Input input;
    float now = 5.0f;
};

TEST_F(FireZone, TheButtonMovesOnlyAfterBeingHeldLongerThanTheConfiguredTime)
{
    button.shown = true;
    // An unmoved button sits at the middle of the screen, (500, 250), where anchoredPosition is
    // (0, 0).
    input.PressMouse({500.0f, 250.0f});
    Frame(true);
    EXPECT_TRUE(button.isMouseButtonPressedOnObject);
    input.MoveMouse({800.0f, 100.0f});
    // These frames end before the 0.3 s hold is over, so the pointer has already moved but the
    // button must not follow yet.
    while (now < 5.0f + 0.29f) {
        Frame(true);
        EXPECT_EQ(button.anchoredPosition.x, 0.0f);
    }
    // Three more frames carry the time from about 5.30 to 5.33, past the hold, with a margin for
    // float rounding.
    for (int i = 0; i < 3; ++i) {
        Frame(true);
    }
    // The place is the pointer's offset from the middle: 800 - 500 = 300 and 100 - 250 = -150.
    EXPECT_EQ(button.anchoredPosition.x, 300.0f);
    EXPECT_EQ(button.anchoredPosition.y, -150.0f);
    EXPECT_TRUE(button.Contains({800.0f, 100.0f}, kScreen));
    input.ReleaseMouse({800.0f, 100.0f});
    Frame(true);
    EXPECT_FALSE(button.isMouseButtonPressedOnObject);
}

TEST_F(FireZone, ItsPlaceIsRememberedPerOrientation)
{
    button.shown = true;
    input.PressMouse({500.0f, 250.0f});
    Frame(false);
    input.MoveMouse({520.0f, 300.0f});
    for (int i = 0; i < 30; ++i) {
        Frame(false);
    }
    // The mouse is still down here, so the place is stored while the button is being moved and not
    // only on release.
    EXPECT_FLOAT_EQ(PlayerData::FirezoneXPortrait(), 20.0f);
    EXPECT_FLOAT_EQ(PlayerData::FirezoneYPortrait(), 50.0f);
    EXPECT_FALSE(store.HasKey(PlayerData::FirezoneXLandscape.Key(PlayerData::firezoneDifficulty())));

    // A second button shares nothing with the first but the store, so its 20 can only come from
    // there. Landscape was never stored and falls back to 0.
    ClickAndDragTouchScript other;
    other.adjustFirezonePosition(false);
    EXPECT_FLOAT_EQ(other.anchoredPosition.x, 20.0f);
    other.adjustFirezonePosition(true);
    EXPECT_FLOAT_EQ(other.anchoredPosition.x, 0.0f);
}

TEST_F(FireZone, APressOffTheButtonOrOnAHiddenButtonDoesNotTakeIt)
{
    button.shown = true;
    input.PressMouse({10.0f, 10.0f});
    Frame(true);
    EXPECT_FALSE(button.isMouseButtonPressedOnObject);
    // Releasing first makes the next press a new one, so the second half fails only because the
    // button is hidden and not because a press was already going on.
    input.ReleaseMouse({10.0f, 10.0f});
    Frame(true);

    button.shown = false;
    input.PressMouse({500.0f, 250.0f});
    Frame(true);
    EXPECT_FALSE(button.isMouseButtonPressedOnObject);
}

} // namespace
