// The event system: clicks reach the topmost element only, keyboard selection and Return.
#include "UiFixture.h"

#include "engine/input/KeyCodes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickCatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

using EventSystem = uitest::UiFixture;

// Builds small canvases of boxes, feeds them mouse and key input, and checks which control is
// clicked, selected or told of an event. Most tests hand the input to the event system directly,
// one call standing for one frame; a few go through the scene's update instead. Clicks are counted
// by listeners that capture locals of the test, and a recording component writes the order of
// events into a log. A grid of named buttons serves the keyboard tests, where a name gives the
// column and row, so an expected move can be read as a direction.
enum class Setup {
    Plain,
    NotInteractable,
    CoveredByLaterSibling,
    CoveredByHigherOrder,
    CoverIgnoresPointer,
    ReleasedOutside,
    OnItsChildLabel,
    Inactive,
    HiddenCoverPicture,
};

// One arrangement and the number of clicks the button should have heard once all taps of the test
// are done.
struct ClickCase {
    const char* name;
    Setup setup;
    int clicks;
};

class ButtonClick : public uitest::UiFixture, public ::testing::WithParamInterface<ClickCase> {};

// The button spans x 0 to 100 and y -20 to 20 on the canvas. Each case changes one thing around
// it, then the shared taps at the end are counted.
TEST_P(ButtonClick, CallsItsListenersOnceOnlyWhenItIsTheTopmostUsableElement)
{
    const ClickCase& c = GetParam();
    // A container drawn before the button: what it holds lies below unless its order lifts it.
    auto& early = scene.CreateObject("Early", canvas);
    early.AddComponent<engine::RectTransform>().sizeDelta = {400, 300};
    auto& rect = Box("Button", {50, 0}, {100, 40});
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });
    Vec2 tapAt{50, 0};

    switch (c.setup) {
    case Setup::Plain:
        break;
    case Setup::NotInteractable:
        button.SetInteractable(false);
        break;
    case Setup::CoveredByLaterSibling:
        // Made after the button under the same parent, so it is drawn over it and takes the tap
        // although it has no handler of its own.
        Box("Tint", {0, 0}, {400, 300});
        break;
    case Setup::CoveredByHigherOrder:
        // Its parent comes before the button, so by tree order this cover would lie below. Only
        // the sorting order of 5 lifts it above.
        Box("Cover", {0, 0}, {400, 300}, &early).GetGameObject().GetComponent<engine::Image>()->SetSortingOrder(5);
        break;
    case Setup::CoverIgnoresPointer:
        Box("Glow", {0, 0}, {400, 300}).GetGameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
        break;
    case Setup::ReleasedOutside:
        // Press and release fall in the same frame, yet the release lands off the button, so no
        // click may follow. The case returns early because the shared tap below would add a real
        // click.
        PressAndRelease({50, 0}, {-150, 0});
        EXPECT_EQ(clicks, 0);
        return;
    case Setup::OnItsChildLabel: {
        auto& caption = scene.CreateObject("Caption", &rect.GetGameObject());
        caption.AddComponent<engine::RectTransform>().sizeDelta = {20, 20};
        caption.AddComponent<engine::Label>().SetText("OK");
        // The label covers x 40 to 60 and y -10 to 10, so this point is on the label and the
        // button alike. The click must still reach the button, its parent.
        tapAt = {50, 5};
        break;
    }
    case Setup::Inactive:
        rect.GetGameObject().SetActive(false);
        break;
    case Setup::HiddenCoverPicture:
        // The cover is active and in front, but with its picture switched off it must let the tap
        // through, unlike the plain sibling above.
        Box("Hidden", {0, 0}, {400, 300}).GetGameObject().GetComponent<engine::Image>()->SetPictureShown(false);
        break;
    }
    Tap(tapAt);
    // This point is outside the button but inside the full-size covers, so it would expose a click
    // that is sent to the button wherever the tap lands.
    Tap({-150, 100}); // far from it: never a click
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(EventSystem, ButtonClick,
                         ::testing::Values(ClickCase{"Plain", Setup::Plain, 1},
                                           ClickCase{"NotInteractable", Setup::NotInteractable, 0},
                                           ClickCase{"CoveredByLaterSibling", Setup::CoveredByLaterSibling, 0},
                                           ClickCase{"CoveredByHigherOrder", Setup::CoveredByHigherOrder, 0},
                                           ClickCase{"CoverIgnoresPointer", Setup::CoverIgnoresPointer, 1},
                                           ClickCase{"ReleasedOutside", Setup::ReleasedOutside, 0},
                                           ClickCase{"OnItsChildLabel", Setup::OnItsChildLabel, 1},
                                           ClickCase{"Inactive", Setup::Inactive, 0},
                                           ClickCase{"HiddenCoverPicture", Setup::HiddenCoverPicture, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystem, ASceneFindsItsOwnEventSystemTheFirstInItsTreeAndNoneOnceItIsGone)
{
    // The lookup is per scene: a second scene starts with none, and adding one there leaves the
    // answer for the first scene unchanged.
    EXPECT_EQ(engine::EventSystem::Of(scene), events);
    engine::Scene other(time);
    EXPECT_EQ(engine::EventSystem::Of(other), nullptr);
    auto& elsewhere = other.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    EXPECT_EQ(engine::EventSystem::Of(other), &elsewhere);
    EXPECT_EQ(engine::EventSystem::Of(scene), events);

    // A second one nested under an earlier root comes first in the tree.
    auto& earlier = scene.CreateObject("Inner", canvas).AddComponent<engine::EventSystem>();
    // The canvas was created before the fixture's event system, so walking the tree meets this
    // nested one first even though it was added last.
    EXPECT_EQ(engine::EventSystem::Of(scene), &earlier);
    scene.Destroy(earlier.GetGameObject());
    // Asked before any scene update: an object marked for destruction is already passed over by
    // the lookup.
    EXPECT_EQ(engine::EventSystem::Of(scene), events);
    scene.Destroy(events->GetGameObject());
    EXPECT_EQ(engine::EventSystem::Of(scene), nullptr);
    // The update gives the scene a chance to finish the destruction. From here on the fixture's
    // pointer is only a stale address and must not be used.
    scene.Update();
    EXPECT_EQ(engine::EventSystem::Of(scene), nullptr);
}

TEST_F(EventSystem, TheClickHookRunsBeforeTheListenersAlsoWhenPressedFromCode)
{
    std::vector<std::string> log;
    // The hook is set before the button exists, and it still runs for it: once for the tap and
    // once for the direct call, each time ahead of both listeners, which keep the order they were
    // added in.
    events->SetClickHook([&log] { log.push_back("click sound"); });
    auto& button = Box("Button", {0, 0}, {80, 40}).GetGameObject().AddComponent<engine::Button>();
    button.AddListener([&log] { log.push_back("first"); });
    button.AddListener([&log] { log.push_back("second"); });
    Tap({0, 0});
    button.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"click sound", "first", "second", "click sound", "first", "second"}));
}

TEST_F(EventSystem, ClicksAndKeysReachTheEventSystemThroughTheSceneFrame)
{
    auto& button = Box("Button", {0, 0}, {80, 40}).GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });
    // Press and release are put in separate frames, with the scene update in place of a direct
    // call. This proves that the event system finds the input through the engine the fixture gave
    // the scene.
    input.BeginFrame();
    input.PressMouse(Pixel({0, 0}));
    scene.Update();
    input.BeginFrame();
    input.ReleaseMouse(Pixel({0, 0}));
    scene.Update();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->Selected(), &button);
    input.BeginFrame();
    // No key press comes before this release, so the click that follows shows that the selected
    // button answers to Return going up.
    input.ReleaseKey(engine::key::Return);
    scene.Update();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystem, APressOnAUsableControlSelectsItAndAPressOnAnythingElseSelectsNothing)
{
    auto& button = Box("Button", {-100, 0}, {60, 40}).GetGameObject().AddComponent<engine::Button>();
    auto& off = Box("Off", {100, 0}, {60, 40}).GetGameObject().AddComponent<engine::Button>();
    off.SetInteractable(false);
    Box("Picture", {0, 100}, {60, 40});
    const Vec2 elsewhere[] = {
        {0, 100},  // a picture that takes no press
        {100, 0},  // a button out of use
        {0, -100}, // nothing at all
    };
    for (const Vec2 at : elsewhere) {
        // Selecting the button again at the start of each pass matters: without it the second and
        // third points would find the selection already empty and prove nothing.
        Tap({-100, 0});
        EXPECT_EQ(events->Selected(), &button);
        Tap(at);
        EXPECT_EQ(events->Selected(), nullptr) << at.x << "," << at.y;
    }
}

TEST_F(EventSystem, APressHeldWhileItsButtonIsDestroyedIsDropped)
{
    auto& rect = Box("Button", {0, 0}, {80, 40});
    int clicks = 0;
    rect.GetGameObject().AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
    input.BeginFrame();
    input.PressMouse(Pixel({0, 0}));
    events->Process(input);
    // The press is still held here. The update then removes the object, so the event system must
    // forget both the pressed object and the selection.
    scene.Destroy(rect.GetGameObject());
    scene.Update();
    // Put in the same place, so the release does hit a button. It must not complete a press that
    // began on another object, nor become selected by it.
    Box("Replacement", {0, 0}, {80, 40}).GetGameObject().AddComponent<engine::Button>();
    input.BeginFrame();
    input.ReleaseMouse(Pixel({0, 0}));
    events->Process(input);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->Selected(), nullptr);
}

TEST_F(EventSystem, AClickCatcherKeepsPressesFromTheControlsUnderItAndLeavesNothingSelected)
{
    auto& button = Box("Pause", {0, 0}, {80, 40}).GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });
    // Selecting by hand first makes the later check meaningful, since the tap has to clear a
    // selection that exists.
    events->SetSelected(&button);
    auto& cover = Box("Catcher", {0, 0}, {400, 300});
    // Zero alpha makes the cover invisible, but it still catches the pointer. That differs from
    // switching the picture off, which lets taps through.
    cover.GetGameObject().GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    cover.GetGameObject().AddComponent<engine::ClickCatcher>();

    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->Selected(), nullptr) << "a selected control would keep the tap from the game";
    EXPECT_TRUE(input.MouseUp()) << "the game still reads the tap";

    // With the catcher inactive, the same tap reaches the button again, so the earlier zero came
    // from the cover and not from the button.
    cover.GetGameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

// Writes down every pointer and selection event its object gets.
class Recorder final : public engine::Component, public engine::PointerHandler, public engine::SelectionHandler {
public:
    // The log is kept by reference, so it has to outlive every event that is delivered to this
    // component.
    explicit Recorder(std::vector<std::string>& log) : m_log(log) {}
    void OnPointerDown(const engine::PointerEvent&) override { m_log.push_back("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { m_log.push_back("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { m_log.push_back("click"); }
    void OnUpdateSelected() override { m_log.push_back("selected"); }
    void OnDeselect() override { m_log.push_back("deselected"); }

private:
    std::vector<std::string>& m_log;
};

TEST_F(EventSystem, EveryHandlerOnThePressedObjectFollowsThePressAndALostFocusCancelsIt)
{
    std::vector<std::string> log;
    auto& object = Box("Button", {0, 0}, {80, 40}).GetGameObject();
    object.AddComponent<engine::Button>().AddListener([&log] { log.push_back("button"); });
    // Added after the button, and handlers on an object run in the order they were added: the log
    // shows "button" ahead of this component's "click".
    object.AddComponent<Recorder>(log);
    Tap({0, 0});
    // Pointer events come first within a frame; the selected object is told last, and already in
    // the frame whose press selected it.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "button", "click", "selected"}));

    log.clear();
    input.BeginFrame();
    input.PressMouse(Pixel({0, 0}));
    events->Process(input);
    input.BeginFrame();
    // Losing focus ends the held press: the handlers get "up" so they can drop their pressed
    // state, but neither "click" nor the button's listener follows.
    input.SetFocus(false);
    events->Process(input);
    // The release after the focus came back belongs to no press.
    input.BeginFrame();
    input.SetFocus(true);
    input.ReleaseMouse(Pixel({0, 0}));
    events->Process(input);
    // By frame: the press gives "down" and "selected", the lost focus "up" and "selected", and the
    // late release only "selected". The selection survives the loss of focus.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "selected", "up", "selected", "selected"}));
}

TEST_F(EventSystem, TheSelectedObjectIsToldEachFrameAndOnceWhenTheSelectionLeavesIt)
{
    std::vector<std::string> log;
    auto& first = Box("First", {0, 0}, {80, 40}).GetGameObject();
    auto& button = first.AddComponent<engine::Button>();
    first.AddComponent<Recorder>(log);
    auto& other = Box("Other", {0, 100}, {80, 40}).GetGameObject().AddComponent<engine::Button>();
    // Selecting alone writes nothing to the log; the two entries come from the two frames after
    // it.
    events->SetSelected(&button);
    events->Process(input);
    events->Process(input);
    first.SetActive(false);
    events->Process(input); // an inactive selection is not told
    first.SetActive(true);
    // The old selection hears of its loss from this call or the next frame, once. The new one has
    // no recorder, so the log ends there.
    events->SetSelected(&other);
    events->Process(input);
    EXPECT_EQ(log, (std::vector<std::string>{"selected", "selected", "deselected"}));
}

TEST_F(EventSystem, WhileSomethingInFrontTakesTheInputNoButtonAnswersAndAHeldPressIsLetGo)
{
    std::vector<std::string> log;
    auto& object = Box("Button", {0, 0}, {80, 40}).GetGameObject();
    auto& button = object.AddComponent<engine::Button>();
    button.AddListener([&log] { log.push_back("button"); });
    object.AddComponent<Recorder>(log);
    bool inFront = false;
    // The blocker is a question the event system puts again as frames go by, so flipping the local
    // is enough to turn input off and on.
    events->SetInputBlocker([&inFront] { return inFront; });
    input.BeginFrame();
    input.PressMouse(Pixel({0, 0}));
    events->Process(input);
    inFront = true;
    input.BeginFrame();
    input.ReleaseMouse(Pixel({0, 0}));
    events->Process(input);
    Tap({0, 0});
    Key(engine::key::Return);
    // The blocked release gives "up" without a click. The tap and the Return after it leave no
    // trace, and the selected object is not told while blocked.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "selected", "up"}));
    inFront = false;
    // Nothing was selected anew, so Return finding the button shows that the selection outlasted
    // the block. The button's entry is the last one, after any "selected" of that frame.
    Key(engine::key::Return);
    EXPECT_EQ(log.back(), "button");
}

TEST_F(EventSystem, AnElementBroughtInFrontOfItsSiblingsTakesThePointer)
{
    auto& under = Box("Under", {0, 0}, {80, 40}).GetGameObject();
    int clicks = 0;
    under.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
    Box("Cover", {0, 0}, {400, 300});
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // The cover was the later sibling and took the first tap. Moving the button's object to the
    // end of its parent's children reverses the drawing order, and with it who is hit.
    under.SetAsLastSibling();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(canvas->Children().back().get(), &under);
}

TEST_F(EventSystem, RaycastListsWhatLiesUnderThePointerTopmostFirst)
{
    Box("Back", {0, 0}, {200, 200});
    auto& middle = Box("Middle", {0, 0}, {100, 100});
    Box("Front", {0, 0}, {50, 50}, &middle.GetGameObject());
    std::vector<std::string> names;
    // The point lies within all three boxes, which reach 100, 50 and 25 from the centre. A child
    // is above its parent, and a later sibling above an earlier one, hence Front, Middle, Back.
    for (const engine::GameObject* object : events->RaycastAll(Pixel({10, 10}))) {
        names.push_back(object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Front", "Middle", "Back"}));
    // At (-90, 90) only the largest box is hit. At (150, 0) no box is, though the point is still
    // on the canvas, so the canvas itself does not count.
    EXPECT_TRUE(events->IsPointerOverUi(Pixel({-90, 90})));
    EXPECT_FALSE(events->IsPointerOverUi(Pixel({150, 0})));
}

TEST_F(EventSystem, ATurnedRectangleCatchesThePointerWhereItIsDrawn)
{
    auto& bar = Box("Bar", {0, 0}, {200, 20});
    // Turned by 90 degrees the bar reaches 10 sideways and 100 up and down. Tested as if unturned,
    // both results below would be swapped.
    bar.rotationDegrees = 90.0f;
    EXPECT_TRUE(events->IsPointerOverUi(Pixel({0, 90})));
    EXPECT_FALSE(events->IsPointerOverUi(Pixel({90, 0})));
}

// A 3 x 3 grid of buttons 100 apart, the centre one selected.
class Navigation : public uitest::UiFixture {
protected:
    Navigation()
    {
        // Rows run from the top down and columns from left to right, so "-1,1", the top left
        // button, is the first control in the tree. The test with no selection depends on that.
        for (int row = 1; row >= -1; --row) {
            for (int column = -1; column <= 1; ++column) {
                const std::string name = std::to_string(column) + "," + std::to_string(row);
                auto& rect = Box(name, {column * 100.0f, row * 100.0f}, {60, 30});
                auto& button = rect.GetGameObject().AddComponent<engine::Button>();
                // The name is captured by value because the loop's string is gone by the time the
                // button is pressed.
                button.AddListener([this, name] { pressed.push_back(name); });
            }
        }
        Select("0,0");
    }

    // Both lookups are dereferenced unchecked, so the name must belong to an object in the scene
    // that carries a button.
    engine::Button& Named(const std::string& name) { return *scene.Find(name)->GetComponent<engine::Button>(); }
    void Select(const std::string& name) { events->SetSelected(&Named(name)); }
    std::string SelectedName() const
    {
        return events->Selected() ? events->Selected()->GetGameObject().Name() : "none";
    }

    std::vector<std::string> pressed;
};

// A start, one key, and the name that should be selected afterwards. For a move with nowhere to go
// the expected name is the start itself.
struct MoveCase {
    const char* name;
    const char* from;
    int key;
    const char* expected;
};

class NavigationMove : public Navigation, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NavigationMove, PicksTheNearestSelectableThatWay)
{
    const MoveCase& c = GetParam();
    Select(c.from);
    Key(c.key);
    EXPECT_EQ(SelectedName(), c.expected);
}

// From the corner "-1,1", Down has "-1,0" at a distance of 100 and "0,0" at about 141, so the
// straight neighbour wins. From "1,1" nothing lies further right, and the selection stays instead
// of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    EventSystem, NavigationMove,
    ::testing::Values(MoveCase{"Right", "0,0", engine::key::Right, "1,0"},
                      MoveCase{"Left", "0,0", engine::key::Left, "-1,0"}, MoveCase{"Up", "0,0", engine::key::Up, "0,1"},
                      MoveCase{"Down", "0,0", engine::key::Down, "0,-1"},
                      MoveCase{"RightFromTheEdgeStays", "1,1", engine::key::Right, "1,1"},
                      MoveCase{"DownFromTheCornerGoesStraight", "-1,1", engine::key::Down, "-1,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, SkipsControlsThatCannotBeUsedAndReturnOrSpacePressesTheSelection)
{
    Named("1,0").SetInteractable(false);
    Named("1,1").GetGameObject().SetActive(false);
    Key(engine::key::Right);
    // Straight right is out of use; of the rest that way the lower diagonal is the one left.
    EXPECT_EQ(SelectedName(), "1,-1");
    Key(engine::key::Return);
    Key(engine::key::Space);
    // Return and Space each pressed the button once, and both went to the newly selected one.
    EXPECT_EQ(pressed, (std::vector<std::string>{"1,-1", "1,-1"}));
    // A selected button that falls out of use no longer answers to Return, so the count stays at
    // two.
    Named("1,-1").SetInteractable(false);
    Key(engine::key::Return);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(Navigation, WithNothingSelectedAnArrowPicksTheFirstControl)
{
    events->SetSelected(nullptr);
    Key(engine::key::Down);
    // The arrow only picks a control. It does not also move on from it, which would have given
    // "-1,0".
    EXPECT_EQ(SelectedName(), "-1,1");
}

TEST_F(Navigation, ASelectedSliderTakesLeftAndRightButNotUpAndDown)
{
    // This lies below the visible canvas, whose lower edge is at -150. Keyboard moves go by
    // position, so it can still be selected and left.
    auto& rect = Box("Slider", {0, -200}, {100, 20});
    auto& slider = rect.GetGameObject().AddComponent<engine::Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(5);
    events->SetSelected(&slider);
    Key(engine::key::Right);
    Key(engine::key::Right);
    Key(engine::key::Left);
    // With whole numbers one key press is a step of 1: 5, 6, 7 and back to 6. The selection stays
    // on the slider meanwhile.
    EXPECT_EQ(slider.Value(), 6.0f);
    EXPECT_EQ(SelectedName(), "Slider");
    Key(engine::key::Up);
    EXPECT_EQ(SelectedName(), "0,-1");
}

TEST_F(Navigation, TheSelectionShowsItsLookOnItsGraphic)
{
    auto& button = Named("0,1");
    auto* image = button.GetGameObject().GetComponent<engine::Image>();
    image->SetColor({1, 1, 1, 0.5f});
    engine::SelectableColors colors;
    colors.selected = {1, 0, 0, 1};
    colors.disabled = {0, 0, 1, 1};
    button.SetColors(colors);
    button.SetTargetGraphic(image);
    // The button is not selected yet, so its colours leave the white picture as it was.
    EXPECT_EQ(image->GetColor().g, 1.0f);
    // The grid starts on "0,0", so Up selects this button and its red look replaces the white.
    Key(engine::key::Up);
    EXPECT_EQ(image->GetColor().r, 1.0f);
    EXPECT_EQ(image->GetColor().g, 0.0f);
    EXPECT_EQ(image->GetColor().a, 0.5f); // the picture's own alpha stays
    button.SetInteractable(false);
    // The disabled look shows at once, with no event frame in between, and takes the place of the
    // selected one.
    EXPECT_EQ(image->GetColor().b, 1.0f);
    EXPECT_EQ(image->GetColor().r, 0.0f);
}

} // namespace
