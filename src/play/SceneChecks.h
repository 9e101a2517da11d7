// Whether a scene of a given name is the one loaded.
#pragma once

#include "engine/core/Scene.h"

#include <string_view>

namespace tarvo {

inline bool IsSceneCurrentlyLoaded(const engine::Scene& scene, std::string_view sceneName)
{
    return scene.CurrentSceneName() == sceneName;
}

} // namespace tarvo
