// What the game scene and the cut-scene scene share: which cut scene plays, what its dismissal
// does, the scene to go back to and the players' progress flags.
#pragma once

#include "base/TarvoType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tarvo {

enum CutSceneType : std::int32_t {
    OPENING = 0,
    LOSE = 1,
    WIN = 2,
};

class CutSceneManager final {
public:
    CutSceneManager() = delete;

    static constexpr const char* SCENE_NAME = "cutScenes";

    static inline CutSceneType cutSceneType = OPENING;
    static inline std::function<void()> OpeningAnimationDismissAction;
    static inline std::function<void()> LosingAnimationDismissAction;
    static inline std::function<void()> WinningAnimationDismissAction;
    // "GameScene", or the tournament controller's game scene.
    static inline std::string GameScene = "GameScene";
    static inline bool AnimationTriggered = false;
    static inline bool AnimationEnded = false;

    // The player's character, who plays in the cut scenes.
    static ::tarvo::TarvoType TarvoType();

    // Back to the values of a fresh start (tests).
    static void Reset();
};

} // namespace tarvo
