// Toggles, sliders and text fields: set with or without their change event, clamping, presses,
// drags and typing.
#include "UiFixture.h"

#include "engine/input/KeyCodes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Widgets = uitest::UiFixture;

// Drives toggles, sliders and text fields through a canvas fixture and compares what their
// listeners heard with the state left behind. The two table suites set a starting value quietly,
// add a listener and run a single action, so the recorded list holds what that action raised. The
// remaining tests send input as a player would: begin a frame, queue mouse, key or text input,
// then let the event system process it. Text tests share a fixture that records changes and
// submits in separate lists.
struct ToggleCase {
    const char* name;
    bool start;
    // Takes the toggle as an argument because the table is built before a fixture, and so a
    // toggle, exists to be captured.
    std::function<void(engine::Toggle&)> act;
    std::vector<bool> events;
    bool end;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one the fixture already has.
class ToggleSet : public Widgets, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleSet, RaisesItsChangeEventOnlyWhenNotifiedOfAChange)
{
    const ToggleCase& c = GetParam();
    auto& rect = Box("Toggle", {0, 0}, {40, 40});
    auto& toggle = rect.GetGameObject().AddComponent<engine::Toggle>();
    auto& mark = scene.CreateObject("Checkmark", &rect.GetGameObject());
    toggle.SetCheckmark(&mark);
    // Set after the checkmark is attached and before the listener is added, so the start value
    // cannot show up in the recorded events.
    toggle.SetIsOnWithoutNotify(c.start);
    std::vector<bool> raised;
    toggle.AddListener([&raised](bool on) { raised.push_back(on); });
    c.act(toggle);
    // Comparing the whole list catches a missing event, a repeated one and a wrong value at once.
    EXPECT_EQ(raised, c.events);
    EXPECT_EQ(toggle.IsOn(), c.end);
    // The checkmark has to follow the state even when no event is raised: in WithoutNotify the
    // list stays empty, yet the mark must be active.
    EXPECT_EQ(mark.ActiveSelf(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, ToggleSet,
    ::testing::Values(
        ToggleCase{"WithoutNotify", false, [](engine::Toggle& t) { t.SetIsOnWithoutNotify(true); }, {}, true},
        ToggleCase{"WithNotify", false, [](engine::Toggle& t) { t.SetIsOn(true); }, {true}, true},
        ToggleCase{"ToTheSameValue", true, [](engine::Toggle& t) { t.SetIsOn(true); }, {}, true},
        ToggleCase{"SubmitFlips", true, [](engine::Toggle& t) { t.OnSubmit(); }, {false}, false},
        ToggleCase{"NotInteractableSubmit",
                   true,
                   [](engine::Toggle& t) {
                       // The order matters: the toggle is switched off for input first, so the
                       // submit that follows must neither flip it nor raise an event.
                       t.SetInteractable(false);
                       t.OnSubmit();
                   },
                   {},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Widgets, ATapOnAToggleFlipsItAndRaisesOneEvent)
{
    auto& toggle = Box("Toggle", {0, 0}, {40, 40}).GetGameObject().AddComponent<engine::Toggle>();
    std::vector<bool> raised;
    toggle.AddListener([&raised](bool on) { raised.push_back(on); });
    // The canvas origin is the middle of the 40 by 40 box. The first tap turns the toggle on and
    // the second off; reacting to both press and release would leave four entries instead of two.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

struct SliderCase {
    const char* name;
    bool wholeNumbers;
    std::function<void(engine::Slider&)> act;
    // The values the listener received, in order; empty where the value did not change or was set
    // quietly.
    std::vector<float> events;
    float end;
};

class SliderSet : public Widgets, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderSet, ClampsAndRaisesItsChangeEventOnlyWhenNotifiedOfAChange)
{
    const SliderCase& c = GetParam();
    auto& slider = Box("Slider", {0, 0}, {200, 20}).GetGameObject().AddComponent<engine::Slider>();
    // The range comes before the value. Set the other way round, 5 would be clamped to the default
    // range, which the drag test below shows to end at 1.
    slider.SetRange(0.0f, 10.0f);
    slider.SetWholeNumbers(c.wholeNumbers);
    // The cases count on this start: ToTheSameValue sets 5 again and expects no event, and the
    // narrower range 0 to 2 has to pull 5 down to 2.
    slider.SetValueWithoutNotify(5.0f);
    std::vector<float> raised;
    slider.AddListener([&raised](float value) { raised.push_back(value); });
    c.act(slider);
    EXPECT_EQ(raised, c.events);
    // Exact comparison works here because the expected results, such as 7.5 and 10, are exact as
    // floats.
    EXPECT_EQ(slider.Value(), c.end);
}

// An event carries the value after clamping and rounding, not the one asked for: 99 is heard as 10
// and 6.6 as 7. NaN has to end at the minimum; if it were stored, both checks would fail, since
// NaN equals nothing, itself included.
INSTANTIATE_TEST_SUITE_P(
    Widgets, SliderSet,
    ::testing::Values(
        SliderCase{"WithoutNotify", false, [](engine::Slider& s) { s.SetValueWithoutNotify(7.5f); }, {}, 7.5f},
        SliderCase{"WithNotify", false, [](engine::Slider& s) { s.SetValue(7.5f); }, {7.5f}, 7.5f},
        SliderCase{"ToTheSameValue", false, [](engine::Slider& s) { s.SetValue(5.0f); }, {}, 5.0f},
        SliderCase{"ClampedAboveTheMaximum", false, [](engine::Slider& s) { s.SetValue(99.0f); }, {10.0f}, 10.0f},
        SliderCase{"ClampedBelowTheMinimum", false, [](engine::Slider& s) { s.SetValue(-3.0f); }, {0.0f}, 0.0f},
        SliderCase{"ClampedWithoutNotify", false, [](engine::Slider& s) { s.SetValueWithoutNotify(-3.0f); }, {}, 0.0f},
        SliderCase{"NotANumber", false, [](engine::Slider& s) { s.SetValue(std::nanf("")); }, {0.0f}, 0.0f},
        SliderCase{"WholeNumbersRound", true, [](engine::Slider& s) { s.SetValue(6.6f); }, {7.0f}, 7.0f},
        SliderCase{"ANarrowerRangeClampsQuietly", false, [](engine::Slider& s) { s.SetRange(0.0f, 2.0f); }, {}, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Widgets, DraggingAlongTheTrackSetsTheValueAndMovesTheFillAndHandle)
{
    auto& track = Box("Track", {0, 0}, {200, 20});
    // No range is set, so the values below are shares of the track from 0 to 1.
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    auto& fill = scene.CreateObject("Fill", &track.GetGameObject()).AddComponent<engine::RectTransform>();
    auto& handle = scene.CreateObject("Handle", &track.GetGameObject()).AddComponent<engine::RectTransform>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> raised;
    slider.AddListener([&raised](float value) { raised.push_back(value); });

    // The track runs from canvas x -100 to 100.
    input.BeginFrame();
    // The press alone already sets the value: x -50 lies 50 units from the left end of a track 200
    // wide, so 50 / 200 = 0.25.
    input.PressMouse(Pixel({-50, 0}));
    events->Process(input);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    input.BeginFrame();
    // Unclamped this would be (300 + 100) / 200 = 2. The y of 40 is outside the track's height of
    // 20, so the drag must stay with the slider that was pressed, not with what lies under the
    // pointer.
    input.MoveMouse(Pixel({300, 40})); // far past the end, and off the track
    events->Process(input);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.0f);
    // The left anchor is read here and the right one at the end of the test; both are expected to
    // sit at the value.
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 1.0f);
    input.BeginFrame();
    input.ReleaseMouse(Pixel({300, 40}));
    events->Process(input);
    // The release happens where the pointer already was, so it must not add a third event.
    EXPECT_EQ(raised, (std::vector<float>{0.25f, 1.0f}));

    // A quiet change still has to move the fill and the handle, or the picture would disagree with
    // the value.
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.5f);
}

} // namespace

namespace {

// Builds a field with its label in a child object. The listeners append to the fixture's own
// lists, so a test sees the full history since construction, not just the latest text.
class TextField : public Widgets {
protected:
    TextField()
    {
        auto& rect = Box("Field", {0, 0}, {200, 40});
        field = &rect.GetGameObject().AddComponent<engine::InputField>();
        auto& shown = scene.CreateObject("Text", &rect.GetGameObject());
        shown.AddComponent<engine::RectTransform>();
        label = &shown.AddComponent<engine::Label>();
        field->SetTextComponent(label);
        field->AddValueChangedListener([this](const std::string& text) { changes.push_back(text); });
        field->AddSubmitListener([this](const std::string& text) { submitted.push_back(text); });
    }
    // One frame in which the keys are released and the text typed.
    void Type(const std::string& typed, std::vector<int> keys = {})
    {
        input.BeginFrame();
        // Keys and text are queued into the same frame and handled by one Process call, so a
        // single key stroke can arrive both as a key and as a character.
        for (const int key : keys) {
            input.PressKey(key);
            input.ReleaseKey(key);
        }
        input.TypeText(typed);
        events->Process(input);
    }

    // The scene's objects hold these components; the fixture just points at them.
    engine::InputField* field = nullptr;
    engine::Label* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_F(TextField, TakesTypedTextOnlyWhileSelectedAndEditsItByCharacters)
{
    // No field is selected yet. The later check of the change list, which starts with the first
    // name typed, also proves that this text raised no event.
    Type("ignored");
    EXPECT_EQ(field->Text(), "");
    events->SetSelected(field);
    // Three characters typed in one frame make one change event, not three.
    Type("J\u00f6r");
    Type("\xf0\x9f\x8e\xb2\t"); // a die, then a tab, which is no character of a name
    EXPECT_EQ(field->Text(), "J\u00f6r\xf0\x9f\x8e\xb2");
    // The first Backspace has to take the die's four bytes together, the second the r. Removing
    // single bytes would leave broken UTF-8 behind.
    Type("", {engine::key::Backspace});
    Type("", {engine::key::Backspace});
    EXPECT_EQ(field->Text(), "J\u00f6");
    EXPECT_EQ(changes, (std::vector<std::string>{"J\u00f6r", "J\u00f6r\xf0\x9f\x8e\xb2", "J\u00f6r", "J\u00f6"}));
    Type(" x", {engine::key::Space});
    EXPECT_EQ(field->Text(), "J\u00f6 x");
    EXPECT_TRUE(submitted.empty()) << "Space is a character here, not a press";
    // Return submits the text as it stands at that moment, including the space typed just before.
    Type("", {engine::key::Return});
    EXPECT_EQ(submitted, (std::vector<std::string>{"J\u00f6 x"}));
    events->SetSelected(nullptr);
    EXPECT_EQ(label->Text(), "J\u00f6 x") << "no caret once the field is left";
}

TEST_F(TextField, ALimitCountsCharactersAndCodeSetsTheTextWithOrWithoutItsEvent)
{
    field->SetCharacterLimit(3);
    // Four characters of two bytes each. The limit keeps three of them, six bytes; a limit counted
    // in bytes would cut the second character in half.
    field->SetTextWithoutNotify("\u00e9\u00e9\u00e9\u00e9");
    EXPECT_EQ(field->Text(), "\u00e9\u00e9\u00e9");
    EXPECT_TRUE(changes.empty());
    events->SetSelected(field);
    // The field is full, so the letter is refused rather than pushing out an older one.
    Type("z");
    EXPECT_EQ(field->Text(), "\u00e9\u00e9\u00e9");
    field->SetText("ab");
    // A single entry shows that SetText raised its event and that the refused letter before it
    // raised none.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));
    // Two characters leave room for a third under the limit, so it is the switched-off field that
    // must refuse both the letter and the submit.
    field->SetInteractable(false);
    Type("c", {engine::key::Return});
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_TRUE(submitted.empty());
}

} // namespace
