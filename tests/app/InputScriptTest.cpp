// Reading input scripts: each kind of line, the errors with their line numbers, and feeding.
#include "engine/backend/headless/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

using engine::ScriptEvent;
using Kind = engine::ScriptEvent::Kind;

// Checks the script reader in two tables and the feeding of events in two tests. Each good line
// must parse to exactly one event, compared with one built by the small helper functions; each bad
// line must throw an error that carries its line number and a telling message. The feeding tests
// then pass parsed events to an Input frame by frame with InputScript::Apply. There the caller
// begins each input frame before applying the events that belong to it.
struct GoodLine {
    const char* text;
    ScriptEvent expected;

    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const GoodLine& c, std::ostream* out) { *out << c.text; }
};

class InputScriptReads : public ::testing::TestWithParam<GoodLine> {};

TEST_P(InputScriptReads, OneEvent)
{
    const auto events = engine::ParseInputScript(GetParam().text);
    // Stops the test when the count is wrong, since reading the first of no events would be out of
    // bounds.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], GetParam().expected);
}

// The last two values are the key code and the focus flag. A pointer event uses neither, but they
// must still match the parsed event: code 0, and true, which only "focus lost" changes.
ScriptEvent Pointer(std::int64_t frame, Kind kind, float x, float y)
{
    return {frame, kind, {x, y}, 0, true};
}

ScriptEvent Key(std::int64_t frame, int code)
{
    return {frame, Kind::Key, {}, code, true};
}

// The rate is filled in afterwards, and the position stays zero: a gyro line's three numbers are
// not a place on the screen.
ScriptEvent Gyro(std::int64_t frame, float x, float y, float z)
{
    ScriptEvent event{frame, Kind::Gyro, {}, 0, true};
    event.rate[0] = x;
    event.rate[1] = y;
    event.rate[2] = z;
    return event;
}

ScriptEvent Size(std::int64_t frame, int width, int height)
{
    ScriptEvent event{frame, Kind::Size, {}, 0, true};
    event.width = width;
    event.height = height;
    return event;
}

// Blanks and tabs around the words, a trailing comment and a carriage return are all tolerated.
// Key names ignore case, so "return" and "BACKSPACE" work, and "Q" gives the lower-case 'q'. A
// single digit means its character, so "5" is '5' and not code 5, whereas "257" is read as a code.
// A size of 0 0 is valid.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptReads,
    ::testing::Values(
        GoodLine{"0 down 10 20", Pointer(0, Kind::Down, 10, 20)},
        GoodLine{"  7\tmove 1.5 -2  ", Pointer(7, Kind::Move, 1.5f, -2)},
        GoodLine{"8 up 3 4 # let go", Pointer(8, Kind::Up, 3, 4)},
        GoodLine{"9 tap 640 360\r", Pointer(9, Kind::Tap, 640, 360)},
        GoodLine{"1 key Escape", Key(1, engine::key::Escape)}, GoodLine{"1 key return", Key(1, engine::key::Return)},
        GoodLine{"1 key BACKSPACE", Key(1, engine::key::Backspace)},
        GoodLine{"1 key Space", Key(1, engine::key::Space)}, GoodLine{"1 key Left", Key(1, engine::key::Left)},
        GoodLine{"1 key Up", Key(1, engine::key::Up)}, GoodLine{"1 key a", Key(1, 'a')},
        GoodLine{"1 key Q", Key(1, 'q')}, GoodLine{"1 key 5", Key(1, '5')},
        GoodLine{"1 key 257", Key(1, engine::key::Keypad1)}, GoodLine{"3 focus lost", {3, Kind::Focus, {}, 0, false}},
        GoodLine{"4 focus gained", {4, Kind::Focus, {}, 0, true}}, GoodLine{"5 gyro 0.5 -1 3", Gyro(5, 0.5f, -1, 3)},
        GoodLine{"6 size 1024 768", Size(6, 1024, 768)}, GoodLine{"7 size 0 0", Size(7, 0, 0)}));

struct BadLine {
    const char* text;
    int line;
    const char* message;

    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const BadLine& c, std::ostream* out) { *out << c.text; }
};

class InputScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, NamingTheLine)
{
    try {
        engine::ParseInputScript(GetParam().text);
        // Reached only when the line was accepted, as a refused one leaves the try block by its
        // exception.
        FAIL() << "accepted: " << GetParam().text;
    } catch (const engine::InputScriptError& error) {
        EXPECT_EQ(error.Line(), GetParam().line);
        const std::string what = error.what();
        // The message has to begin with the line number, not merely contain it somewhere.
        EXPECT_EQ(what.rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// Comments and blank lines are counted, so "# fine", an empty line and the bad line give 3. Twenty
// nines do not fit a 64-bit frame number, and 1e99 does not fit a float coordinate; both are
// refused rather than clamped, as is nan. Event names, unlike key names, are case-sensitive, so
// "Tap" is unknown. Too many arguments are as wrong as too few, and a size may have zero sides
// only when both are zero.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRejects,
    ::testing::Values(
        BadLine{"tap 1 2", 1, "bad frame number 'tap'"}, BadLine{"# fine\n\n-1 tap 1 2", 3, "bad frame number '-1'"},
        BadLine{"0 tap 1 2\n1", 2, "expected 'FRAME EVENT ARGS'"},
        BadLine{"99999999999999999999 tap 1 2", 1, "bad frame number"},
        BadLine{"0 jump 1 2", 1, "unknown event 'jump'"}, BadLine{"0 tap 1", 1, "'tap' takes X Y"},
        BadLine{"0 down 1 2 3", 1, "'down' takes X Y"}, BadLine{"0 move 1 x", 1, "bad coordinate 'x'"},
        BadLine{"0 move nan 1", 1, "bad coordinate 'nan'"}, BadLine{"0 move 1e99 1", 1, "bad coordinate"},
        BadLine{"0 key", 1, "'key' takes a key name or code"}, BadLine{"0 key Esc", 1, "unknown key 'Esc'"},
        BadLine{"0 key 99999", 1, "unknown key '99999'"}, BadLine{"0 key !", 1, "unknown key '!'"},
        BadLine{"0 focus maybe", 1, "'focus' takes 'lost' or 'gained'"}, BadLine{"0 Tap 1 2", 1, "unknown event 'Tap'"},
        BadLine{"0 gyro 1 2", 1, "'gyro' takes X Y Z"}, BadLine{"0 gyro 1 nan 2", 1, "bad coordinate"},
        BadLine{"0 size 0 480", 1, "or 0 0"}, BadLine{"0 size -5 5", 1, "'size' takes"},
        BadLine{"0 size 99999 5", 1, "'size' takes"}, BadLine{"0 size 10", 1, "'size' takes W H"}));

TEST(InputScript, HandsTheGyroscopesRateToTheInputAndASizeToTheWindow)
{
    engine::InputScript script(engine::ParseInputScript("1 gyro 0 0 2\n3 size 0 0\n3 size 640 480\n"));
    engine::Input input;
    std::vector<std::pair<int, int>> sizes;
    const auto resize = [&sizes](int width, int height) { sizes.emplace_back(width, height); };
    script.Apply(0, input, resize);
    EXPECT_EQ(input.Gyro().rotationRateUnbiased.z, 0.0f);
    // The gyro event of frame 1 arrives with frame 2, as frame 1 was never fed. The sizes wait,
    // since frame 3 has not come.
    script.Apply(2, input, resize);
    EXPECT_EQ(input.Gyro().rotationRateUnbiased.z, 2.0f);
    EXPECT_TRUE(sizes.empty());
    script.Apply(3, input, resize);
    // Both sizes of one frame are handed on, in line order; the earlier one is not dropped in
    // favour of the later.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{0, 0}, {640, 480}}));
    // The rate holds until the device reports another.
    input.BeginFrame();
    EXPECT_EQ(input.Gyro().rotationRateUnbiased.z, 2.0f);
}

TEST(InputScript, FeedsEachFrameItsEventsInLineOrder)
{
    // The lines are deliberately out of frame order. Events go out by frame, and those of one
    // frame keep the order of their lines.
    engine::InputScript script(
        engine::ParseInputScript("2 key a\n0 down 1 1\n2 tap 5 6\n0 move 3 3\n2 key Return\n2 key 7\n9 key b\n"));
    engine::Input input;

    input.BeginFrame();
    script.Apply(0, input);
    EXPECT_TRUE(input.MouseDown());
    EXPECT_TRUE(input.MouseHeld());
    // The move stands after the press in frame 0, so its position is the one that remains.
    EXPECT_FLOAT_EQ(input.MousePosition().x, 3.0f);

    input.BeginFrame();
    script.Apply(1, input);
    // Nothing is scripted for frame 1, and the press reported in frame 0 must not be reported
    // again.
    EXPECT_FALSE(input.MouseDown());
    EXPECT_TRUE(input.KeysReleased().empty());

    input.BeginFrame();
    script.Apply(2, input);
    // A key line is a whole stroke, so its release is seen in the same frame.
    EXPECT_TRUE(input.GetKeyUp('a'));
    EXPECT_EQ(input.TypedText(), "a7") << "a printable key types its character, Return types nothing";
    // A tap presses and releases within one frame: both edges are reported, yet the pointer is not
    // held afterwards.
    EXPECT_TRUE(input.MouseDown());
    EXPECT_TRUE(input.MouseUp());
    EXPECT_FALSE(input.MouseHeld());
    EXPECT_FLOAT_EQ(input.MousePosition().y, 6.0f);

    // A frame that was skipped still gets its events at the next frame fed.
    input.BeginFrame();
    // The event for frame 9 is overdue by frame 12 and is delivered now, once the calls have
    // jumped past its own frame.
    script.Apply(12, input);
    EXPECT_TRUE(input.GetKeyUp('b'));
}

} // namespace
