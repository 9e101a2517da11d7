// Input of one frame.
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

// Gathers the events of one frame and presents the mouse as a single finger with id 0. BeginFrame
// has to run before the frame's events are fed in, since it clears what was reported for the last
// frame; held keys, the held button, the position and the focus carry over.
void Input::BeginFrame()
{
    m_released.clear();
    m_typed.clear();
    m_mouseDown = false;
    m_mouseUp = false;
    m_touches.clear();
    m_focusChange.reset();
    if (m_mouseHeld) {
        // A held finger that does not move is still reported in each frame.
        m_touches.push_back({0, TouchPhase::Stationary, m_mousePosition, {}});
    }
}

void Input::PressKey(int code)
{
    m_held.insert(code);
}

void Input::ReleaseKey(int code)
{
    m_held.erase(code);
    // Kept apart from the held keys, so a key pressed and released within one frame still shows as
    // released.
    m_released.push_back(code);
}

bool Input::GetKeyUp(int code) const
{
    return std::find(m_released.begin(), m_released.end(), code) != m_released.end();
}

void Input::PressMouse(Vec2 position)
{
    m_mouseDown = true;
    m_mouseHeld = true;
    m_mousePosition = position;
    m_touches.push_back({0, TouchPhase::Began, position, {}});
}

void Input::MoveMouse(Vec2 position)
{
    // Worked out before the stored position is overwritten. Two moves in one frame are reported as
    // two touches, each with its own step.
    const Vec2 delta{position.x - m_mousePosition.x, position.y - m_mousePosition.y};
    m_mousePosition = position;
    if (!m_mouseHeld) {
        return;
    }
    // A move replaces this frame's stationary report of the held finger.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Stationary; });
    m_touches.push_back({0, TouchPhase::Moved, position, delta});
}

void Input::ReleaseMouse(Vec2 position)
{
    const Vec2 delta{position.x - m_mousePosition.x, position.y - m_mousePosition.y};
    m_mouseUp = true;
    m_mouseHeld = false;
    m_mousePosition = position;
    // Moves of this frame stay in the list, so a finger can be reported as moved and then ended in
    // the same frame.
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Stationary; });
    m_touches.push_back({0, TouchPhase::Ended, position, delta});
}

void Input::SetFocus(bool focused)
{
    // Repeating the same state reports no change.
    if (focused == m_focused) {
        return;
    }
    m_focused = focused;
    m_focusChange = focused;
}

} // namespace engine
