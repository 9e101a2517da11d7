// A text of the user interface, drawn inside its rectangle: aligned left, centre or right and
// centred vertically; without a font size it takes the largest size that fits the rectangle.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {

class Label final : public RenderComponent {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Pixels; 0 fits the text to its rectangle (as large as its height allows, smaller if too wide
    // or if its lines are too many).
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float pixels) { m_fontSize = pixels; }
    bool Bold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign align) { m_align = align; }
    // A dark copy drawn this many pixels down and right, for text over busy pictures; 0 for none.
    float ShadowOffset() const { return m_shadow; }
    void SetShadowOffset(float pixels) { m_shadow = pixels; }

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    std::string m_text;
    Color m_color;
    float m_fontSize = 0.0f;
    bool m_bold = false;
    TextAlign m_align = TextAlign::Left;
    float m_shadow = 0.0f;
};

} // namespace engine
