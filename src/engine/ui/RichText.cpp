// Rich text as a component: its settings, drawing, and the links under the pointer.
#include "engine/ui/RichText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RichText::SetText(std::string markup)
{
    // Setting the same text again costs neither a parse nor a new layout, so callers may do it
    // each frame.
    if (markup == m_text) {
        return;
    }
    m_text = std::move(markup);
    m_spans = ParseRichText(m_text);
    // Kept for TakesPointer, which thus follows a new text at once. The laid out pieces, and with
    // them LinkAt, change only at the next UpdateLayout.
    m_hasLinks = std::any_of(m_spans.begin(), m_spans.end(), [](const RichSpan& span) { return !span.link.empty(); });
    m_dirty = true;
}

void RichText::SetFontSize(float pixels)
{
    // A negative size becomes 0, which asks for the largest size that fits.
    m_fontSize = std::max(0.0f, pixels);
    m_dirty = true;
}

void RichText::SetAlignment(TextAlign align)
{
    m_align = align;
    m_dirty = true;
}

void RichText::SetSprites(std::vector<RichTextSprite> sprites)
{
    m_sprites = std::move(sprites);
    m_dirty = true;
}

std::optional<Rect> RichText::WindowBox() const
{
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    return rect->WindowBounds();
}

std::optional<std::string> RichText::LinkAt(Vec2 windowPixel) const
{
    const auto box = WindowBox();
    if (!box) {
        return std::nullopt;
    }
    // Pieces are stored relative to the top left of the box, so a text that only moves needs no
    // new layout, here or in Draw.
    const Vec2 local{windowPixel.x - box->x, windowPixel.y - box->y};
    for (const Item& item : m_items) {
        if (!item.link.empty() && local.x >= item.box.x && local.x <= item.box.x + item.box.width &&
            local.y >= item.box.y && local.y <= item.box.y + item.box.height) {
            return item.link;
        }
    }
    return std::nullopt;
}

void RichText::OnPointerClick(const PointerEvent& event)
{
    const auto link = LinkAt(event.position);
    if (!link) {
        return;
    }
    // The listeners are called from a copy, because one of them may add listeners or clear the
    // list, which would upset a loop over the member itself.
    const auto listeners = m_linkListeners;
    for (const auto& listener : listeners) {
        if (listener) {
            listener(*link);
        }
    }
}

void RichText::Draw(Renderer& renderer, const CameraView& /*view*/)
{
    const auto box = WindowBox();
    if (!box || m_spans.empty()) {
        return;
    }
    // This must come before the loop, which draws the pieces it leaves in m_items.
    UpdateLayout(
        [&renderer](std::string_view text, const TextStyle& style) { return renderer.MeasureText(text, style); });
    for (const Item& item : m_items) {
        const Rect at{box->x + item.box.x, box->y + item.box.y, item.box.width, item.box.height};
        if (item.texture) {
            TextureDraw draw;
            draw.destination = at;
            // White keeps a picture's own colours, so only the fade of the whole text reaches it.
            draw.tint = {1.0f, 1.0f, 1.0f, m_color.a};
            renderer.DrawTexture(*item.texture, draw);
            continue;
        }
        // Colour is looked up while drawing, which is why SetColor needs no new layout. A tag with
        // alpha 0.5 in a text of alpha 0.5 is drawn at 0.25, while untagged text takes the text's
        // alpha just once.
        Color color = item.color.value_or(m_color);
        color.a = (item.color ? item.color->a : 1.0f) * m_color.a;
        // The layout has already shifted each piece for its alignment, so it is drawn from its
        // left edge.
        renderer.DrawText(item.text, {at.x, at.y}, TextStyle{item.pixels, item.bold, color, TextAlign::Left});
        if (item.underline) {
            // One pixel at least, and 2 at a size of 28. The bar starts two thicknesses above the
            // bottom of the piece, which leaves one thickness free below it.
            const float thickness = std::max(1.0f, std::round(static_cast<float>(item.pixels) / 14.0f));
            renderer.FillRect({at.x, at.y + at.height - thickness * 2.0f, at.width, thickness}, color);
        }
    }
}

} // namespace engine
