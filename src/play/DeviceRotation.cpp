// The device's tilt from the engine's gyroscope.
#include "play/DeviceRotation.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace tarvo {

namespace {

// Turns the gyroscope's turning rate into the angle turned during the last frame. The three
// readings differ only in axis and sign; they share Turn, which initialises the gyroscope on first
// use and multiplies the rate by the frame time. Bind comes before the first reading: the
// initialised flag is set even when unbound, and a later Bind leaves it set.
struct Bound {
    const engine::Engine* engine = nullptr;
    bool initialised = false;
};

Bound& State()
{
    static Bound state;
    return state;
}

// The turning rate about one axis times the last frame's duration; 0 without a gyroscope.
template <class Axis> float Turn(Axis axis)
{
    if (!DeviceRotation::Initialised()) {
        DeviceRotation::InitGyro();
    }
    const engine::Engine* engine = State().engine;
    // HasGyroscope goes first because it is also the null check for engine, which the other two
    // tests dereference.
    if (!DeviceRotation::HasGyroscope() || !engine->input || !engine->time) {
        return 0.0f;
    }
    // A rate of 2 radians a second over a frame of 0.02 seconds gives 0.04 radians.
    return axis(engine->input->Gyro().rotationRateUnbiased) * engine->time->DeltaTime();
}

} // namespace

void DeviceRotation::Bind(const engine::Engine* engine)
{
    State().engine = engine;
}

void DeviceRotation::Reset()
{
    State() = {};
}

bool DeviceRotation::HasGyroscope()
{
    const engine::Engine* engine = State().engine;
    return engine && engine->screen && engine->screen->HasGyroscope();
}

void DeviceRotation::InitGyro()
{
    if (HasGyroscope() && State().engine->input) {
        engine::Gyroscope& gyro = State().engine->input->Gyro();
        gyro.enabled = true;
        gyro.updateInterval = kUpdateInterval;
    }
    // Set without a gyroscope too, so Turn doesn't try again at every reading.
    State().initialised = true;
}

bool DeviceRotation::Initialised()
{
    return State().initialised;
}

float DeviceRotation::GetLandscapeSteeringWheelRotation()
{
    return -Turn([](const engine::Vec3& rate) { return rate.z; });
}

float DeviceRotation::GetLandscapeTiltForwardAndBackRotation()
{
    return Turn([](const engine::Vec3& rate) { return rate.x; });
}

float DeviceRotation::GetLandscapeTwist()
{
    return Turn([](const engine::Vec3& rate) { return rate.y; });
}

} // namespace tarvo
