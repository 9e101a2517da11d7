// The cut-scene scene ("cutScenes"): the opening, losing and winning animations, each a container
// with its player, timeline, characters and sounds, all made by our own code.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/PixelImage.h"

#include <memory>

namespace engine {
class Scene;
class Texture;
} // namespace engine

namespace tarvo {

class OpeningAnimation;

namespace CutScenes {

// The stage every cut scene is laid out on; it is fitted to the screen, keeping its proportions.
constexpr float kStageWidth = 1280.0f;
constexpr float kStageHeight = 720.0f;
// The cut scenes' own render group, drawn by their camera over everything.
constexpr std::uint32_t kRenderGroup = 4;
// Seconds of each cut scene.
constexpr double kDuration = 4.5;

// The builder of the scene, registered under its name by the game's bootstrap.
void Build(engine::Scene& scene);
// The players of a built scene, in the order opening, losing, winning.
std::vector<OpeningAnimation*> Players(const engine::Scene& scene);

// The pictures and sounds.
engine::PixelImage PaintSplat(int side);
engine::AudioClipPtr Jingle(int cutSceneType);
engine::AudioClipPtr Voice(int character);

} // namespace CutScenes

// Keeps the stage's rectangle at the largest scale that fits the canvas.
class CutSceneStage final : public engine::Component {
public:
    void Update() override;
};

} // namespace tarvo
