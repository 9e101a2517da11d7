// The screen and device profile: pixel size, safe area, orientation and sensors.
#pragma once

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class Orientation { Portrait, Landscape };

class Screen final {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The part of the screen clear of notches and rounded corners, in pixels, origin top left.
    Rect SafeArea() const;
    Orientation GetOrientation() const { return m_height > m_width ? Orientation::Portrait : Orientation::Landscape; }
    bool HasGyroscope() const { return m_hasGyroscope; }
    float Dpi() const { return m_dpi; }

    // Set by the backend on start and on every resize; 0 x 0 while the window is minimised.
    void SetSize(int width, int height);
    // Insets of the safe area from each edge, in pixels (a device profile for tests).
    void SetInsets(float left, float top, float right, float bottom);
    void SetHasGyroscope(bool present) { m_hasGyroscope = present; }
    void SetDpi(float dpi) { m_dpi = dpi; }

private:
    int m_width = 1280;
    int m_height = 720;
    float m_insetLeft = 0.0f;
    float m_insetTop = 0.0f;
    float m_insetRight = 0.0f;
    float m_insetBottom = 0.0f;
    bool m_hasGyroscope = false;
    float m_dpi = 96.0f;
};

} // namespace engine
