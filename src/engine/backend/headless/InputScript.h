// Scripted input for headless runs: one event a line, "FRAME EVENT ARGS":
//   down X Y | move X Y | up X Y | tap X Y (down and up in the same frame)
//   key NAME (pressed and released) | focus lost | focus gained
//   gyro X Y Z (the gyroscope's turning rate from now on, radians per second)
//   size W H (the window takes this size; 0 x 0 is a minimised window)
// X and Y are window pixels. NAME is Escape, Return, Backspace, Space, Left, Right, Up or Down
// (any case), one letter or digit (that key), or a key code of two or more digits.
// '#' starts a comment; blank lines are skipped.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

class Input;

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Tap, Key, Focus, Gyro, Size };

    std::int64_t frame = 0;
    Kind kind = Kind::Down;
    Vec2 position;       // Down, Move, Up, Tap
    int key = 0;         // Key
    bool focused = true; // Focus
    float rate[3] = {};  // Gyro: about x, y and z
    int width = 0;       // Size
    int height = 0;

    friend bool operator==(const ScriptEvent& a, const ScriptEvent& b)
    {
        return a.frame == b.frame && a.kind == b.kind && a.position.x == b.position.x && a.position.y == b.position.y &&
               a.key == b.key && a.focused == b.focused && a.rate[0] == b.rate[0] && a.rate[1] == b.rate[1] &&
               a.rate[2] == b.rate[2] && a.width == b.width && a.height == b.height;
    }
};

// A line that is not an event; what() names the line number.
class InputScriptError final : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& message);
    int Line() const { return m_line; }

private:
    int m_line;
};

// The events in the order of their lines. Throws InputScriptError.
std::vector<ScriptEvent> ParseInputScript(std::string_view text);

// The events of a script, handed to the input frame by frame.
class InputScript final {
public:
    InputScript() = default;
    // Sorted by frame; events of one frame keep their order.
    explicit InputScript(std::vector<ScriptEvent> events);
    // Throws InputScriptError for a bad line, std::runtime_error for an unreadable file.
    static InputScript FromFile(const std::filesystem::path& path);

    // The window's new size in pixels, from a size event.
    using Resize = std::function<void(int width, int height)>;

    // Feeds every event of this frame (and any of earlier frames not yet fed) into input; size
    // events go to `resize`.
    void Apply(std::int64_t frame, Input& input, const Resize& resize = {});

private:
    std::vector<ScriptEvent> m_events;
    std::size_t m_next = 0;
};

} // namespace engine
