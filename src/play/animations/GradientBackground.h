// A picture filled with a vertical blend from its bottom colour up to its top colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <memory>

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace tarvo {

// Sits beside an Image. The blend is a texture of two pixels (bottom and top) read clamped and
// bilinear, drawn anew at the size the picture is shown at.
class GradientBackground final : public engine::Component {
public:
    engine::Color bottomColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color topColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Makes the two-pixel texture from the colours as they are set now.
    void Start() override;
    // Keeps the picture's texture at the pixel size it is drawn at.
    void Update() override;

    const std::shared_ptr<engine::Texture>& GradientTexture() const { return m_gradient; }

private:
    engine::Image* m_image = nullptr;
    std::shared_ptr<engine::Texture> m_gradient;
};

} // namespace tarvo
