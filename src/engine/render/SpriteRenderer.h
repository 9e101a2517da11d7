// A picture in the world at its object's pose, optionally repeated (tiled) over its size.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>

namespace engine {

class SpriteRenderer final : public RenderComponent {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    // The part of the texture shown, in texels; the whole texture when empty.
    const std::optional<Rect>& Source() const { return m_source; }
    void SetSource(std::optional<Rect> source) { m_source = source; }

    // Width and height in world units (before the object's scale). Without a size the picture
    // is drawn one texel to one pixel, the cheapest copy there is.
    const std::optional<Vec2>& Size() const { return m_size; }
    void SetSize(std::optional<Vec2> size) { m_size = size; }
    // The point of the picture at the object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlip(bool flipX, bool flipY)
    {
        m_flipX = flipX;
        m_flipY = flipY;
    }

    // Texture coordinates shown over the size; (0, 0, 1, 1) draws the picture once. Any other
    // rectangle repeats it (see Renderer::DrawTiled); tiled pictures are drawn unrotated.
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uv) { m_uvRect = uv; }

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::shared_ptr<Texture> m_texture;
    std::optional<Rect> m_source;
    std::optional<Vec2> m_size;
    Vec2 m_pivot{0.5f, 0.5f};
    Color m_color;
    bool m_flipX = false;
    bool m_flipY = false;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
