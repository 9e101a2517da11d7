// Degrees to radians, for angles given in degrees.
#pragma once

namespace tarvo {

constexpr double ToRadians(double degrees)
{
    return degrees * 0.017453292519943295;
}

constexpr float ToRadians(float degrees)
{
    return static_cast<float>(degrees * 0.017453292519943295);
}

} // namespace tarvo
