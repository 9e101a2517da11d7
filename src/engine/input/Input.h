// Input of one frame: released and held keys, typed text, the mouse, touches, focus changes and the
// gyroscope.
// Positions are in window pixels, origin at the top left, y growing downwards.
#pragma once

#include "engine/core/GameObject.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The device's gyroscope, where the device profile has one: its turning rate about each axis in
// radians per second, bias removed. The rate holds until the device reports another.
struct Gyroscope {
    bool enabled = false;
    float updateInterval = 0.0f; // seconds between readings the game asks for
    Vec3 rotationRateUnbiased;
};

class Input final {
public:
    // Clears what belongs to one frame only; held keys and the mouse position carry over.
    void BeginFrame();

    // Fed by a backend (window events or an input script).
    void PressKey(int code);
    void ReleaseKey(int code);
    void PressMouse(Vec2 position);
    void MoveMouse(Vec2 position);
    void ReleaseMouse(Vec2 position);
    void SetFocus(bool focused);
    // Text typed in this frame, UTF-8 (what the keys wrote, in the keyboard's layout).
    void TypeText(std::string_view utf8) { m_typed += utf8; }

    const std::vector<int>& KeysReleased() const { return m_released; }
    const std::string& TypedText() const { return m_typed; }
    bool GetKeyUp(int code) const;
    bool GetKey(int code) const { return m_held.contains(code); }

    bool MouseDown() const { return m_mouseDown; }
    bool MouseHeld() const { return m_mouseHeld; }
    bool MouseUp() const { return m_mouseUp; }
    Vec2 MousePosition() const { return m_mousePosition; }

    // The mouse acts as finger 0; events of the frame in the order they happened.
    const std::vector<Touch>& Touches() const { return m_touches; }

    // A focus change in this frame: false lost, true regained.
    std::optional<bool> FocusChange() const { return m_focusChange; }
    bool HasFocus() const { return m_focused; }

    Gyroscope& Gyro() { return m_gyro; }
    const Gyroscope& Gyro() const { return m_gyro; }

private:
    std::vector<int> m_released;
    std::string m_typed;
    std::set<int> m_held;
    bool m_mouseDown = false;
    bool m_mouseHeld = false;
    bool m_mouseUp = false;
    Vec2 m_mousePosition;
    std::vector<Touch> m_touches;
    std::optional<bool> m_focusChange;
    bool m_focused = true;
    Gyroscope m_gyro;
};

} // namespace engine
