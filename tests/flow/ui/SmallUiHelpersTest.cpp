// The small helpers of the windows: the hold handler's timing on a fake clock and its lost
// releases, the press from code, the cycling label, the column of rows and the older menus'
// records.
#include "engine/UiFixture.h"

#include "engine/ui/RichText.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "flow/ui/LegacyMenus.h"
#include "flow/ui/RichTextAnimator.h"
#include "flow/ui/UIButtonDownHandler.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// A button with a hold handler whose hold and click actions note the time they ran.
class HoldHandler : public uitest::UiFixture {
protected:
    HoldHandler()
    {
        auto& rect = Box("Plus", {0, 0}, {80, 40});
        button = &rect.GetGameObject().AddComponent<tarvo::ButtonExt>();
        handler = &rect.GetGameObject().AddComponent<tarvo::UIButtonDownHandler>();
        handler->SetMethodToRunWhenLongPressed([this] { holds.push_back(Now()); });
        handler->SetMethodToRunOcClick([this] { ++clicks; });
        Frame(); // starts the handler
    }

    double Now() const { return time.RealtimeSinceStartup(); }
    // One 1/60 s frame of the whole scene, with what the input holds.
    void Frame()
    {
        // Rounded up from 1/60 s, so sixty steps come to 1.00000002 s and do not fall short of the
        // second. The clock moves first, the time then takes it up, and the input moves on last,
        // so a press made before the call is still new to this update.
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        time.BeginFrame();
        scene.Update();
        input.BeginFrame();
    }
    // Presses and returns with the mouse still down; a test that wants the press to end calls
    // Release.
    void Hold(double seconds)
    {
        input.PressMouse(Pixel({0, 0}));
        const double until = Now() + seconds;
        // Runs whole frames until the time is reached: 0.5 s takes 30. The small tolerance keeps a
        // rounding error in the sum from adding one more frame.
        while (Now() < until - 1e-9) {
            Frame();
        }
    }
    void Release()
    {
        input.ReleaseMouse(Pixel({0, 0}));
        Frame();
    }

    tarvo::ButtonExt* button = nullptr;
    tarvo::UIButtonDownHandler* handler = nullptr;
    std::vector<double> holds;
    int clicks = 0;
};

TEST_F(HoldHandler, AShortPressClicksOnceAndALongOneRepeatsFasterAfterAWhileWithoutAClick)
{
    Hold(0.5);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(holds.empty());

    // Long enough for the repeat at 1.0 s and too short for the one at 1.2 s. The click count
    // stays at the 1 of the short press.
    Hold(1.1);
    Release();
    EXPECT_EQ(holds.size(), 1u);
    EXPECT_EQ(clicks, 1);

    holds.clear();
    const double longStart = Now();
    Hold(1.85);
    Release();
    std::vector<double> after;
    for (const double at : holds) {
        after.push_back(at - longStart);
    }
    // The first four are 0.2 s apart, the later ones 0.1 s. The hold of 1.85 s ends before the
    // next would fall due at 1.9 s.
    const std::vector<double> expected{1.0, 1.2, 1.4, 1.6, 1.7, 1.8};
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Actions run only on frames, so each may be off by a frame and a half, 0.025 s, still far
        // less than the shortest gap of 0.1 s.
        EXPECT_NEAR(after[i], expected[i], 1.5 / 60.0) << i;
    }
    EXPECT_EQ(clicks, 1);
}

enum class Lost { Deselected, Hidden, FocusLost };

class LostRelease : public HoldHandler, public ::testing::WithParamInterface<Lost> {};

TEST_P(LostRelease, EndsTheRepeatsAndClicksNothing)
{
    // One repeat has run at 1.0 s and the next is due at 1.2 s, so a hold that goes on shows up as
    // a second entry.
    Hold(1.05);
    ASSERT_EQ(holds.size(), 1u);
    switch (GetParam()) {
    case Lost::Deselected:
        events->SetSelected(nullptr);
        break;
    case Lost::Hidden:
        button->GetGameObject().SetActive(false);
        break;
    case Lost::FocusLost:
        input.SetFocus(false);
        scene.BroadcastApplicationFocus(false);
        break;
    }
    // Two seconds, time for many repeats if the hold were still running.
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    // Back in use and selected, still without the release it missed: no more repeats.
    button->GetGameObject().SetActive(true);
    input.SetFocus(true);
    events->SetSelected(button);
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_EQ(holds.size(), 1u);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(handler->isPressed);
    EXPECT_EQ(handler->numberOfContinuousInvokes, 0);
}

INSTANTIATE_TEST_SUITE_P(HoldHandler, LostRelease, ::testing::Values(Lost::Deselected, Lost::Hidden, Lost::FocusLost),
                         [](const auto& info) {
                             // These become part of the test names, as in
                             // HoldHandler/LostRelease.EndsTheRepeatsAndClicksNothing/Hidden, so
                             // they may hold only letters, digits and underscores.
                             return std::string(info.param == Lost::Deselected ? "Deselected"
                                                : info.param == Lost::Hidden   ? "Hidden"
                                                                               : "FocusLost");
                         });

TEST_F(HoldHandler, APressFromCodeClicksAtOnceAndLooksPressedForTwoFrames)
{
    int listened = 0;
    button->AddListener([&listened] { ++listened; });
    button->InvokeClick();
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(button->IsPressed());
    Frame();
    EXPECT_TRUE(button->IsPressed());
    // What holds after the second frame is left open; the check comes after the third.
    Frame();
    Frame();
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(HoldHandler, ARichTextAnimatorShowsItsTextsInTurnAndIgnoresEntriesOutsideItsList)
{
    auto& object = scene.CreateObject("Animated", canvas);
    object.AddComponent<engine::RectTransform>();
    auto& text = object.AddComponent<engine::RichText>();
    auto& animator = object.AddComponent<tarvo::RichTextAnimator>();
    Frame(); // nothing in the list: nothing to show, nothing divided by it
    EXPECT_EQ(text.Text(), "");
    animator.stringList = {"Loading", "Loading.", "Loading.."};
    // With three entries the valid places are 0 to 2, so -1 and 3 are the nearest ones outside.
    animator.SetStringListValue(-1, "x");
    animator.SetStringListValue(3, "x");
    animator.SetStringListValue(2, "Loading...");
    std::vector<std::string> shown;
    for (int i = 0; i < 70; ++i) {
        Frame();
        // Notes a text only when it changes. The first frame already moves on from entry 0, so the
        // turn starts at entry 1 and wraps after entry 2.
        if (shown.empty() || shown.back() != text.Text()) {
            shown.push_back(text.Text());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading...", "Loading"}));
}

class Column : public uitest::UiFixture {};

TEST_F(Column, StacksItsShownRowsFromTheTopEachExactlyItsShare)
{
    auto& column = Box("Column", {0, 0}, {200, 300});
    auto& stack = column.GetGameObject().AddComponent<tarvo::VerticalStack>();
    stack.rows = 3;
    stack.gap = 0.0f;
    std::vector<engine::RectTransform*> rows;
    for (const char* name : {"First", "Hidden", "Second"}) {
        // Made as a template makes them: a rectangle of the default size.
        rows.push_back(&scene.CreateObject(name, &column.GetGameObject()).AddComponent<engine::RectTransform>());
    }
    rows[1]->GetGameObject().SetActive(false);
    // A height of 300 over rows = 3 gives each row 100, though only two are shown; sharing by the
    // shown count would give 150.
    stack.LayOut();
    const engine::Rect first = rows[0]->WindowBounds();
    const engine::Rect second = rows[2]->WindowBounds();
    const engine::Rect whole = column.WindowBounds();
    EXPECT_NEAR(first.width, whole.width, 0.01f);
    EXPECT_NEAR(first.height, 100.0f, 0.01f);
    EXPECT_NEAR(first.y, whole.y, 0.01f);
    EXPECT_NEAR(second.y, whole.y + 100.0f, 0.01f) << "the hidden row takes no place";
    EXPECT_NEAR(second.height, 100.0f, 0.01f);
}

TEST(LegacyMenus, RegionsAreInPerCentOfTheScreenAndMenusEnableOnlyTheirItems)
{
    tarvo::UserControlItem region;
    // The arguments are edges on a 400 by 300 screen: x is 100 / 400 = 25 %, width is (300 - 100)
    // / 400 = 50 %, height is (150 - 30) / 300 = 40 %.
    region.SetupRegion(100, 30, 300, 150);
    EXPECT_FLOAT_EQ(region.x, 25.0f);
    EXPECT_FLOAT_EQ(region.y, 10.0f);
    EXPECT_FLOAT_EQ(region.width, 50.0f);
    EXPECT_FLOAT_EQ(region.height, 40.0f);
    EXPECT_EQ(region.type, tarvo::UserControlItem::TYPE_REGION);

    tarvo::VaskMenu& menu = tarvo::VaskMenu::Instance();
    menu.Init(std::string(50, 'h'), 10.0f, 20.0f);
    EXPECT_EQ(menu.Heading.Get().size(), 35u);
    EXPECT_FLOAT_EQ(menu.y, 20.0f);
    menu.Value = {3, 4, 3};
    menu.NumItems = 99; // more than it holds: it goes to its end and no further
    // Goes by value, not by place: items 0 and 2 hold 3.
    menu.Disable(3);
    EXPECT_TRUE(menu.Disabled[0]);
    EXPECT_FALSE(menu.Disabled[1]);
    EXPECT_TRUE(menu.Disabled[2]);
    // With one item in use Enable reaches item 0 only, and item 2 keeps its flag though its value
    // matches.
    menu.NumItems = 1;
    menu.Enable(3);
    EXPECT_FALSE(menu.Disabled[0]);
    EXPECT_TRUE(menu.Disabled[2]);
    tarvo::VaskMenu::ScoreComment.Set(std::string(100, 'c'));
    EXPECT_EQ(tarvo::VaskMenu::ScoreComment.Get().size(), 81u);
    // The menu is one shared object, so its changes would otherwise reach later tests.
    tarvo::VaskMenu::ResetInstance();
}

} // namespace
