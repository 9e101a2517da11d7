// The device's tilt: the gyroscope's turning rate over the last frame, as a steering wheel's turn
// and the two other turns of a device held in landscape. A desktop has no gyroscope unless the
// device profile gives one (--gyroscope).
#pragma once

namespace engine {
struct Engine;
} // namespace engine

namespace tarvo {

class DeviceRotation final {
public:
    DeviceRotation() = delete;

    static constexpr float kUpdateInterval = 0.0167f;

    // Reads the engine's gyroscope, screen and clock from now on (the controller binds them).
    static void Bind(const engine::Engine* engine);
    // Unbound and not initialised (tests).
    static void Reset();

    static bool HasGyroscope();
    // Switches the gyroscope on when there is one; either way it counts as initialised.
    static void InitGyro();
    static bool Initialised();
    // Radians over the last frame; each reading first initialises the gyroscope once.
    static float GetLandscapeSteeringWheelRotation();
    static float GetLandscapeTiltForwardAndBackRotation();
    static float GetLandscapeTwist();
};

} // namespace tarvo
