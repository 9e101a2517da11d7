// Pictures of the user interface: an Image (a texture filled over its rectangle, optionally only
// part of it from the left) and a RawImage (a texture repeated by a rectangle of texture coordinates).
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>

namespace engine {

class Image final : public RenderComponent {
public:
    // The picture; one left to be painted is painted now.
    const std::shared_ptr<Texture>& GetTexture() const;
    void SetTexture(std::shared_ptr<Texture> texture)
    {
        m_texture = std::move(texture);
        m_paint = nullptr;
    }
    // A picture painted only once it is first drawn or asked for: one made at start-up but shown
    // later (a panel) costs neither the time to paint it nor its memory until then.
    void SetTexturePainter(std::function<std::shared_ptr<Texture>()> paint)
    {
        m_texture.reset();
        m_paint = std::move(paint);
    }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // The part shown, from the left edge: 1 the whole picture, 0 nothing.
    float FillAmount() const { return m_fill; }
    void SetFillAmount(float fill);
    // Whether the picture is drawn; a hidden picture keeps its rectangle and its children.
    bool PictureShown() const { return m_pictureShown; }
    void SetPictureShown(bool shown) { m_pictureShown = shown; }

    // The picture's pixel size on screen now (what a texture made for it should measure).
    Vec2 PixelSize() const;
    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    mutable std::shared_ptr<Texture> m_texture;
    mutable std::function<std::shared_ptr<Texture>()> m_paint;
    Color m_color;
    float m_fill = 1.0f;
    bool m_pictureShown = true;
};

class RawImage final : public RenderComponent {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Texture coordinates across the rectangle, y up: (0, 0, 3, 2) repeats it 3 times across, twice down.
    Rect UvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { m_uv = uv; }

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::shared_ptr<Texture> m_texture;
    Color m_color;
    Rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
