// A line (or lines, split at newlines) of text in the world, DejaVu Sans, drawn unrotated.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class TextRenderer final : public RenderComponent {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // The font size in world units (before the object's vertical scale).
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    bool Bold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // The point of the text's box at the object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    // How lines line up inside the box.
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign align) { m_align = align; }

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::string m_text;
    float m_fontSize = 0.5f;
    bool m_bold = false;
    Color m_color;
    Vec2 m_pivot{0.5f, 0.5f};
    TextAlign m_align = TextAlign::Left;
};

} // namespace engine
