// The vertical blend of a picture, remade at its drawn size.
#include "play/animations/GradientBackground.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

namespace tarvo {

void GradientBackground::Start()
{
    m_image = GetGameObject().GetComponent<engine::Image>();
    // Rows from the top: the upper pixel is the top colour.
    const std::array<engine::Color32, 2> pixels{engine::ToColor32(topColor), engine::ToColor32(bottomColor)};
    m_gradient = engine::Texture::FromPixels(
        1, 2, pixels, {.wrap = engine::TextureWrap::Clamp, .filter = engine::TextureFilter::Bilinear});
    Update();
}

void GradientBackground::Update()
{
    if (!m_image || !m_gradient) {
        return;
    }
    const engine::Vec2 size = m_image->PixelSize();
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    const auto& shown = m_image->GetTexture();
    if (!shown || shown->Width() != width || shown->Height() != height) {
        m_image->SetTexture(m_gradient->Resampled(width, height));
    }
}

} // namespace tarvo
