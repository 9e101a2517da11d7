// A user-interface text with markup (bold, underline, colours, sizes, inline pictures and
// links), wrapped at its rectangle's width and centred in it vertically. A tap on a link tells
// the link listeners its id.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RichTextMarkup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An inline picture, found by its name (<sprite name=..>) or its place in the list (<sprite=..>).
struct RichTextSprite {
    std::string name;
    std::shared_ptr<Texture> texture;
};

// The pixel size of a text as it would be drawn.
using TextMeasure = std::function<Vec2(std::string_view, const TextStyle&)>;

class RichText final : public RenderComponent, public PointerHandler {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string markup);
    // The colour of text without a colour tag; its alpha fades everything.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Pixels; 0 takes the largest size at which the text fits its rectangle.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float pixels);
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign align);
    void SetSprites(std::vector<RichTextSprite> sprites);

    void AddLinkListener(std::function<void(const std::string&)> listener)
    {
        m_linkListeners.push_back(std::move(listener));
    }
    void RemoveAllLinkListeners() { m_linkListeners.clear(); }
    bool HasLinks() const { return m_hasLinks; }
    // The id of the link drawn at a window pixel, as last laid out.
    std::optional<std::string> LinkAt(Vec2 windowPixel) const;

    // Lays the text out for its rectangle's size (drawing does it with the renderer's measure;
    // nothing is redone while the text, size and rectangle stay the same).
    void UpdateLayout(const TextMeasure& measure);

    // Only a text with links takes presses; any other lets them through to its parents.
    bool TakesPointer() const override { return m_hasLinks; }
    void OnPointerClick(const PointerEvent& event) override;
    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    // One piece laid out, placed from the top left of the rectangle.
    struct Item {
        Rect box;
        std::string text; // empty for a picture
        int pixels = 0;
        bool bold = false;
        bool underline = false;
        std::optional<Color> color;
        std::string link;
        std::shared_ptr<Texture> texture;
        std::size_t span = 0;
    };
    struct Laid {
        std::vector<Item> items;
        float width = 0.0f;
        float height = 0.0f;
    };
    Laid LayOut(float baseSize, float maxWidth, const TextMeasure& measure) const;
    std::shared_ptr<Texture> SpriteFor(const RichSpan& span) const;
    std::optional<Rect> WindowBox() const;

    std::string m_text;
    std::vector<RichSpan> m_spans;
    bool m_hasLinks = false;
    Color m_color;
    float m_fontSize = 0.0f;
    TextAlign m_align = TextAlign::Left;
    std::vector<RichTextSprite> m_sprites;
    std::vector<std::function<void(const std::string&)>> m_linkListeners;

    std::vector<Item> m_items;
    bool m_dirty = true;
    Vec2 m_laidSize{-1.0f, -1.0f};
};

} // namespace engine
