// World poses through the object tree.
#include "engine/render/WorldPose.h"

#include <cmath>
#include <numbers>

namespace engine {

// Builds world poses by climbing to the root and applying each parent's pose to its child's
// position. A point is scaled, then turned, then moved: with scale 2 and a 90 degree turn, (1, 0)
// lands about (0, 2) away from the position.
Vec2 WorldPose::Apply(Vec2 local) const
{
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = local.x * scale.x;
    const float y = local.y * scale.y;
    return {position.x + c * x - s * y, position.y + s * x + c * y};
}

WorldPose WorldPoseOf(const GameObject& object)
{
    const Transform& local = object.transform;
    if (object.Parent() == nullptr) {
        return {local.position, local.scale, local.rotationDegrees};
    }
    const WorldPose parent = WorldPoseOf(*object.Parent());
    return {parent.Apply(local.position),
            {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y},
            parent.rotationDegrees + local.rotationDegrees};
}

} // namespace engine
