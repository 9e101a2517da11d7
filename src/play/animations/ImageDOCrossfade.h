// Frame-by-frame animation of a picture, and reading and setting a picture's opacity.
#pragma once

#include "engine/ui/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace tarvo {

struct ImageDOCrossfade {
    using Sprites = std::vector<std::shared_ptr<engine::Texture>>;

    // Shows the sprites one after another over `duration` seconds, each for timeToShowEachSprite
    // seconds (0: each once over the duration), then toFinalSprite, then onComplete. The tween is
    // bound to the image's object. With no sprites it shows the final one and completes at once.
    static engine::Tween DOFrameAnimationImage(engine::Image& image, const Sprites& animationSprites,
                                               std::shared_ptr<engine::Texture> toFinalSprite,
                                               float timeToShowEachSprite, float duration,
                                               std::function<void()> OnComplete);
    // Which sprite of `count` a running value shows: floor(value) modulo count, never negative.
    static std::size_t FrameIndex(float value, std::size_t count);

    static float GetAlpha(const engine::Image& image);
    static void SetAlpha(engine::Image& image, float alpha);
};

} // namespace tarvo
