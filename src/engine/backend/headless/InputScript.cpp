// Reading input scripts and feeding them to the input frame by frame.
#include "engine/backend/headless/InputScript.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

// Turns the text of a script into events and replays them by frame number. ParseInputScript cuts
// the text into lines and words, ParseLine makes one event of each line that has words, and the
// first bad line ends the parse with an InputScriptError carrying its number. InputScript then
// sorts the events by frame, and Apply moves a cursor through them, sending what is due to the
// input or the resize callback. The cursor does not go back, so Apply is meant to be called with
// rising frame numbers.
struct NamedKey {
    std::string_view name;
    int code;
};

// Names are in lower case because ParseKey lowers the word before comparing.
constexpr std::array<NamedKey, 8> kNamedKeys{{
    {"escape", key::Escape},
    {"return", key::Return},
    {"backspace", key::Backspace},
    {"space", key::Space},
    {"left", key::Left},
    {"right", key::Right},
    {"up", key::Up},
    {"down", key::Down},
}};

// The end, not included, of the key codes that also type a character.
constexpr int kDelete = 127;
// Codes beyond this are no key the game knows of.
constexpr int kLargestKeyCode = 65535;
// The largest window side a script may ask for.
constexpr int kLargestSide = 16384;

// The words are views into the line, so the script's text must outlive them. A carriage return
// counts as space, so lines ending in CR LF parse like others.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // The cast matters: std::isspace is undefined for negative values, which a plain char may
        // hold.
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Takes digits alone. from_chars would accept a minus sign for signed types, so the characters are
// checked first; a number too large for the type is reported as an error and gives false. Leading
// zeros are fine: 007 is 7.
template <class Number> bool ParseWhole(std::string_view word, Number& value)
{
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::string Lower(std::string_view word)
{
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

float ParseCoordinate(std::string_view word, int line)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 12px is refused. from_chars also reads inf and nan, which
    // the finite check turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw InputScriptError(line, "bad coordinate '" + std::string(word) + "'");
    }
    return value;
}

// Tries a single letter or digit first, then a name, then a numeric code. Letters map to their
// lower-case code, so A and a are both 97.
int ParseKey(std::string_view word, int line)
{
    if (word.size() == 1) {
        const auto c = static_cast<unsigned char>(word[0]);
        if (std::isalpha(c)) {
            return std::tolower(c);
        }
        // A lone digit means the key with that character, not a code: 5 gives 53, the same key as
        // the word 53.
        if (std::isdigit(c)) {
            return c;
        }
    }
    const std::string lower = Lower(word);
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == lower) {
            return named.code;
        }
    }
    int code = 0;
    // Codes need two digits or more, since a single digit was taken as a key above; code 5 can be
    // written 05.
    if (word.size() >= 2 && ParseWhole(word, code) && code <= kLargestKeyCode) {
        return code;
    }
    throw InputScriptError(line, "unknown key '" + std::string(word) + "'");
}

// The first word is the frame and the second the event, and the rest are its arguments. Event
// names must match in case, unlike key names.
ScriptEvent ParseLine(const std::vector<std::string_view>& words, int line)
{
    if (words.size() < 2) {
        throw InputScriptError(line, "expected 'FRAME EVENT ARGS'");
    }
    ScriptEvent event;
    if (!ParseWhole(words[0], event.frame)) {
        throw InputScriptError(line, "bad frame number '" + std::string(words[0]) + "'");
    }
    const std::string_view name = words[1];
    const auto expectArguments = [&](std::size_t count, const char* what) {
        // The count leaves out the frame and the event name, so a tap with its X and Y has four
        // words, as in 120 tap 40 60.
        if (words.size() != count + 2) {
            throw InputScriptError(line, "'" + std::string(name) + "' takes " + what);
        }
    };
    static constexpr std::array<std::pair<std::string_view, ScriptEvent::Kind>, 4> kPointerEvents{{
        {"down", ScriptEvent::Kind::Down},
        {"move", ScriptEvent::Kind::Move},
        {"up", ScriptEvent::Kind::Up},
        {"tap", ScriptEvent::Kind::Tap},
    }};
    for (const auto& [pointerName, kind] : kPointerEvents) {
        if (name == pointerName) {
            expectArguments(2, "X Y");
            event.kind = kind;
            event.position = {ParseCoordinate(words[2], line), ParseCoordinate(words[3], line)};
            return event;
        }
    }
    if (name == "key") {
        expectArguments(1, "a key name or code");
        event.kind = ScriptEvent::Kind::Key;
        event.key = ParseKey(words[2], line);
        return event;
    }
    if (name == "focus") {
        expectArguments(1, "'lost' or 'gained'");
        event.kind = ScriptEvent::Kind::Focus;
        if (words[2] == "lost") {
            event.focused = false;
        } else if (words[2] == "gained") {
            event.focused = true;
        } else {
            throw InputScriptError(line, "'focus' takes 'lost' or 'gained', not '" + std::string(words[2]) + "'");
        }
        return event;
    }
    if (name == "gyro") {
        expectArguments(3, "X Y Z");
        event.kind = ScriptEvent::Kind::Gyro;
        // The arguments start at the third word, so axes 0, 1 and 2 come from words 2, 3 and 4.
        for (int axis = 0; axis < 3; ++axis) {
            event.rate[axis] = ParseCoordinate(words[2 + static_cast<std::size_t>(axis)], line);
        }
        return event;
    }
    if (name == "size") {
        expectArguments(2, "W H");
        event.kind = ScriptEvent::Kind::Size;
        // ParseWhole already refuses negative sides. The last test lets 0 0 through but refuses a
        // single zero, such as 800 0.
        if (!ParseWhole(words[2], event.width) || !ParseWhole(words[3], event.height) || event.width > kLargestSide ||
            event.height > kLargestSide || (event.width == 0) != (event.height == 0)) {
            throw InputScriptError(line, "'size' takes a width and a height of 1 to " + std::to_string(kLargestSide) +
                                             " pixels, or 0 0");
        }
        return event;
    }
    throw InputScriptError(line, "unknown event '" + std::string(name) + "'");
}

} // namespace

// The number goes into the message and is also kept on its own.
InputScriptError::InputScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), m_line(line)
{
}

std::vector<ScriptEvent> ParseInputScript(std::string_view text)
{
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a line break; it then runs to the end of the text.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted from 1 and before blank lines and comments are skipped, so errors name the line
        // an editor shows.
        ++lineNumber;
        // Cut before the words are split, so a comment may follow an event on the same line.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        const auto words = Words(line);
        if (!words.empty()) {
            events.push_back(ParseLine(words, lineNumber));
        }
    }
    return events;
}

InputScript::InputScript(std::vector<ScriptEvent> events) : m_events(std::move(events))
{
    // The sort must be stable: a down and an up on the same frame have to keep the order in which
    // they were written.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

InputScript InputScript::FromFile(const std::filesystem::path& path)
{
    // Opened in binary, so the bytes arrive unchanged; Words drops any carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the input script " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lasts until the end of this statement, which covers the parse that
    // reads it through views.
    return InputScript(ParseInputScript(text.str()));
}

void InputScript::Apply(std::int64_t frame, Input& input, const Resize& resize)
{
    // Takes everything up to and including this frame, so events on skipped frames are caught up
    // rather than lost. The cursor is kept between calls, so each event is applied once; a call
    // with an earlier frame finds nothing new.
    for (; m_next < m_events.size() && m_events[m_next].frame <= frame; ++m_next) {
        const ScriptEvent& event = m_events[m_next];
        switch (event.kind) {
        case ScriptEvent::Kind::Down:
            input.PressMouse(event.position);
            break;
        case ScriptEvent::Kind::Move:
            input.MoveMouse(event.position);
            break;
        case ScriptEvent::Kind::Up:
            input.ReleaseMouse(event.position);
            break;
        case ScriptEvent::Kind::Tap:
            // Press and release reach the input within the same call, so a tap spans no frames.
            input.PressMouse(event.position);
            input.ReleaseMouse(event.position);
            break;
        case ScriptEvent::Kind::Key:
            input.PressKey(event.key);
            input.ReleaseKey(event.key);
            // A printable key also types its character, as on a keyboard.
            if (event.key >= key::Space && event.key < kDelete) {
                // The character is the key code itself, so a script's A, stored as 97, types a
                // small a.
                input.TypeText(std::string(1, static_cast<char>(event.key)));
            }
            break;
        case ScriptEvent::Kind::Focus:
            input.SetFocus(event.focused);
            break;
        case ScriptEvent::Kind::Gyro:
            // Replaces the rate rather than adding to it, and no other event here resets it, so a
            // script ends a turn with a line of zeros.
            input.Gyro().rotationRateUnbiased = {event.rate[0], event.rate[1], event.rate[2]};
            break;
        case ScriptEvent::Kind::Size:
            // Without a callback the event is used up with no effect.
            if (resize) {
                resize(event.width, event.height);
            }
            break;
        }
    }
}

} // namespace engine
