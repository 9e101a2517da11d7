// Where an object is in the world: its transform combined with those of its parents.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

struct WorldPose {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotationDegrees = 0.0f; // counter-clockwise, y up

    // A point in the object's own space, in world space.
    Vec2 Apply(Vec2 local) const;
};

WorldPose WorldPoseOf(const GameObject& object);

} // namespace engine
