// The main camera confined to the screen's safe area, with the full-screen camera behind it and
// the four tint panels fitted to the margins round the safe area.
#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"

namespace engine {
class Camera;
} // namespace engine

namespace tarvo {

class GameManagerState;

class CameraSizeHandle final : public engine::Component {
public:
    GameManagerState* gameManager = nullptr;

    // Fits the camera on its own object when it first runs.
    void Start() override;

    // The camera's viewport is the safe area; the margins' tints are fitted round it. On an empty
    // screen (a minimised window) everything stays as it was.
    static void ResizeCamera(engine::Camera& camera, GameManagerState& gm);
    // The platform's safe area in pixels from the bottom left corner.
    static engine::Rect GetSafeArea(const engine::Screen& screen);
};

// A cut scene's camera keeps its pictures' shape: on a screen narrower than 1.415 to 1 it shows a
// band of the full width, centred, as high as the width allows at 1.5 to 1.
class CutSceneCameraResizer final : public engine::Component {
public:
    static constexpr float kWidestUnchanged = 1.415f;
    static constexpr float kPictureAspect = 1.5f;

    void Start() override;
};

} // namespace tarvo
