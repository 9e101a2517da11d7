// A background panel of any size from one picture cut in nine: its corners keep their size,
// its edges stretch along and its middle both ways (wood boards, popups, buttons).
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// The widths of the picture's borders in its own pixels.
struct PanelBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

class Panel final : public RenderComponent {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    PanelBorder Border() const { return m_border; }
    void SetBorder(PanelBorder border) { m_border = border; }

    // Drawn over the rectangle's box on screen (a turned panel is drawn upright); the borders
    // grow and shrink with the rectangle's scale, and share out a box too small for them.
    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::shared_ptr<Texture> m_texture;
    Color m_color;
    PanelBorder m_border;
};

} // namespace engine
