// Laying rich text out: words wrapped at the rectangle's width, runs of one style drawn as one,
// lines aligned and the block centred; the largest size that fits when none is set.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sizes beyond this are capped (the renderer caps them too).
constexpr float kLargestSize = 1024.0f;

// A line break is not a blank here, because LayOut handles it by itself.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

// A name takes precedence over an index, and an unknown name does not fall back to the index. On
// null, LayOut leaves the picture out and gives it no room.
std::shared_ptr<Texture> RichText::SpriteFor(const RichSpan& span) const
{
    if (!span.spriteName.empty()) {
        const auto found = std::find_if(m_sprites.begin(), m_sprites.end(), [&span](const RichTextSprite& sprite) {
            return sprite.name == span.spriteName;
        });
        return found != m_sprites.end() ? found->texture : nullptr;
    }
    if (span.spriteIndex >= 0 && static_cast<std::size_t>(span.spriteIndex) < m_sprites.size()) {
        return m_sprites[static_cast<std::size_t>(span.spriteIndex)].texture;
    }
    return nullptr;
}

// Changes no member, so UpdateLayout can try several sizes and keep one. The pieces come back with
// the first line's top at 0, and the caller centres the block.
RichText::Laid RichText::LayOut(float baseSize, float maxWidth, const TextMeasure& measure) const
{
    struct Line {
        std::vector<Item> items;
        float width = 0.0f; // up to the end of its last word (trailing blanks left out)
        float height = 0.0f;
    };
    // Starting with one line keeps lines.back() valid from the first piece on.
    std::vector<Line> lines(1);
    float x = 0.0f;
    // Tells a line begun by wrapping from one begun by a line break in the text, as only the first
    // drops its leading blanks.
    bool wrapped = false;
    auto breakLine = [&](bool wrap) {
        lines.emplace_back();
        x = 0.0f;
        wrapped = wrap;
    };
    // Adds a piece of text to the line: to the run it continues, or as a new run.
    auto place = [&](std::size_t spanIndex, const RichSpan& span, int pixels, std::string_view text, Vec2 size,
                     bool word) {
        Line& line = lines.back();
        // Words and blanks of one span join into one run and are drawn with one call. A new line
        // has no pieces yet, so it starts a new run, and so does text after a picture.
        const bool continues = !line.items.empty() && line.items.back().span == spanIndex && !line.items.back().texture;
        if (!continues) {
            line.items.push_back({{x, 0.0f, 0.0f, 0.0f},
                                  {},
                                  pixels,
                                  span.bold,
                                  span.underline,
                                  span.color,
                                  span.link,
                                  nullptr,
                                  spanIndex});
        }
        Item& item = line.items.back();
        item.text.append(text);
        x += size.x;
        item.box.height = std::max(item.box.height, size.y);
        // Blanks move x but not the widths. After a word of 40 and a blank of 5 the width is still
        // 40, and a next word of 30 makes it 75. If that word wraps instead, the blank counts for
        // neither alignment nor underline.
        if (word) {
            item.box.width = x - item.box.x;
            line.width = x;
            line.height = std::max(line.height, size.y);
        }
    };

    for (std::size_t s = 0; s < m_spans.size(); ++s) {
        const RichSpan& span = m_spans[s];
        // The clamp comes before the rounding, so a tiny base size still gives at least 1 pixel.
        const int pixels = static_cast<int>(std::lround(std::clamp(span.size.Pixels(baseSize), 1.0f, kLargestSize)));
        const TextStyle style{pixels, span.bold, {}, TextAlign::Left};
        if (span.sprite) {
            const auto texture = SpriteFor(span);
            // The height is a divisor below, so a picture without one is skipped as well.
            if (!texture || texture->Height() <= 0) {
                continue;
            }
            const float height = static_cast<float>(pixels);
            // The picture is as high as the text size and keeps its proportions: one of 64 by 32
            // at size 20 is 40 wide.
            const float width = height * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
            // At the start of a line a picture stays even if it is too wide, since a further break
            // would gain no room.
            if (x > 0.0f && x + width > maxWidth) {
                breakLine(true);
            }
            Line& line = lines.back();
            line.items.push_back({{x, 0.0f, width, height}, {}, pixels, false, false, {}, span.link, texture, s});
            x += width;
            line.width = x;
            line.height = std::max(line.height, height);
            continue;
        }
        const std::string_view text = span.text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // A line without words or pictures has no height yet, and empty lines would
                // collapse onto the next one. It takes the height of a space, or 1.2 times the
                // size when the measure gives none.
                if (lines.back().height <= 0.0f) {
                    const float blank = measure(" ", style).y;
                    lines.back().height = blank > 0.0f ? blank : static_cast<float>(pixels) * 1.2f;
                }
                // Blanks after a written line break are kept, so a text can indent its lines.
                breakLine(false);
                ++i;
                continue;
            }
            std::size_t end = i;
            const bool blank = IsBlank(text[i]);
            // Takes the longest stretch of one kind, so "a  b" is placed as "a", two blanks
            // together, and "b".
            while (end < text.size() && text[end] != '\n' && IsBlank(text[end]) == blank) {
                ++end;
            }
            const std::string_view piece = text.substr(i, end - i);
            i = end;
            if (blank) {
                // Blanks that a wrap left at the start of a line are not shown.
                if (!(x == 0.0f && wrapped)) {
                    place(s, span, pixels, piece, measure(piece, style), false);
                }
                continue;
            }
            const Vec2 size = measure(piece, style);
            // Half a pixel of slack keeps a word that just fits from wrapping through rounding. A
            // word wider than the whole line stays alone on it and sticks out, which the size
            // search in UpdateLayout then sees as not fitting.
            if (x > 0.0f && x + size.x > maxWidth + 0.5f) {
                breakLine(true);
            }
            place(s, span, pixels, piece, size, true);
        }
    }

    Laid laid;
    float y = 0.0f;
    for (Line& line : lines) {
        // With a width of 100, a line of 60 moves by 20 when centred and by 40 when aligned right.
        const float shift = m_align == TextAlign::Center  ? (maxWidth - line.width) * 0.5f
                            : m_align == TextAlign::Right ? maxWidth - line.width
                                                          : 0.0f;
        for (Item& item : line.items) {
            item.box.x += shift;
            // Runs of different sizes sit on a common bottom line.
            item.box.y = y + line.height - item.box.height;
            laid.items.push_back(std::move(item));
        }
        laid.width = std::max(laid.width, line.width);
        y += line.height;
    }
    laid.height = y;
    return laid;
}

void RichText::UpdateLayout(const TextMeasure& measure)
{
    const auto box = WindowBox();
    if (!box) {
        return;
    }
    // Only the box's size is compared, not its place, so a moving text keeps its layout. The
    // setters that affect the layout set m_dirty.
    if (!m_dirty && m_laidSize.x == box->width && m_laidSize.y == box->height) {
        return;
    }
    Laid laid;
    if (m_fontSize > 0.0f) {
        laid = LayOut(m_fontSize, box->width, measure);
    } else {
        // The largest whole size whose lines fit both ways.
        auto fits = [&](const Laid& candidate) {
            return candidate.height <= box->height + 0.5f && candidate.width <= box->width + 0.5f;
        };
        // Halves the range until one size is left, taking it that a larger size needs more room.
        // With high at 8 it tries 5; if that fits, 7; if that does not, 6. laid holds the layout
        // for low throughout, and size 1 is accepted even when it does not fit.
        int low = 1;
        int high = static_cast<int>(std::clamp(std::floor(box->height), 1.0f, kLargestSize));
        laid = LayOut(static_cast<float>(low), box->width, measure);
        while (low < high) {
            // Rounded up so that each step narrows the range. With low 4 and high 5, rounding down
            // would give 4 again, and the loop would not end when 4 fits.
            const int middle = (low + high + 1) / 2;
            Laid trial = LayOut(static_cast<float>(middle), box->width, measure);
            if (fits(trial)) {
                low = middle;
                laid = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
    }
    // Negative when the text is higher than the box, so it then sticks out equally above and
    // below.
    const float top = (box->height - laid.height) * 0.5f;
    for (Item& item : laid.items) {
        item.box.y += top;
    }
    m_items = std::move(laid.items);
    // Recorded together with the pieces, so that the next call with the same size returns early.
    m_laidSize = {box->width, box->height};
    m_dirty = false;
}

} // namespace engine
