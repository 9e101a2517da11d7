// The frame animation of a picture on a value tween, and its opacity.
#include "play/animations/ImageDOCrossfade.h"

#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweener.h"

#include <cmath>

namespace tarvo {

// Plays a picture's frames by counting a number up on a tween and turning each value into an index
// that wraps round the list. The tween's functions keep their own copy of the sprites but only a
// reference to the image, so the tween is tied to the image's object.
std::size_t ImageDOCrossfade::FrameIndex(float value, std::size_t count)
{
    if (count == 0 || !std::isfinite(value)) {
        return 0;
    }
    const auto n = static_cast<long long>(count);
    const long long index = static_cast<long long>(std::floor(value)) % n;
    return static_cast<std::size_t>(index < 0 ? index + n : index);
}

engine::Tween ImageDOCrossfade::DOFrameAnimationImage(engine::Image& image, const Sprites& animationSprites,
                                                      std::shared_ptr<engine::Texture> toFinalSprite,
                                                      float timeToShowEachSprite, float duration,
                                                      std::function<void()> OnComplete)
{
    engine::Tweener& tweener = engine::Tweener::Of(image.GetScene());
    // Shared by the empty case and the tween's end; the final sprite is set before the caller is
    // told.
    const auto finish = [&image, toFinalSprite, OnComplete] {
        image.SetTexture(toFinalSprite);
        if (OnComplete) {
            OnComplete();
        }
    };
    const std::size_t count = animationSprites.size();
    if (count == 0) {
        // Nothing to step through: the end shows at once.
        finish();
        return {};
    }
    // Rounds up to whole steps: 1 second at 0.3 each gives 4 steps of 0.25, and three sprites show
    // as 0, 1, 2, 0.
    const float end =
        timeToShowEachSprite != 0.0f ? std::ceil(duration / timeToShowEachSprite) : static_cast<float>(count);
    return tweener
        .Count(0.0f, end, std::max(duration, 0.0f),
               [&image, animationSprites](float value) {
                   image.SetTexture(animationSprites[FrameIndex(value, animationSprites.size())]);
               })
        .SetEase(engine::Ease::Linear)
        .SetTarget(image.GetGameObject())
        .OnComplete(finish);
}

float ImageDOCrossfade::GetAlpha(const engine::Image& image)
{
    return image.GetColor().a;
}

void ImageDOCrossfade::SetAlpha(engine::Image& image, float alpha)
{
    // Works on a copy so that red, green and blue stay as they were.
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace tarvo
