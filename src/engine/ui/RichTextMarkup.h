// The markup of rich text: <b> <u> <color=..> <size=..> <sprite ..> <link=..> and their closing
// tags, read into runs of one style; what stands between <noparse> and </noparse> is text as it
// is. Unknown tags are dropped; anything that is not a whole tag (a lone "<", a tag left open)
// stays as text.
#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text size: a share of the text's own size in percent, or pixels.
struct RichSize {
    bool percent = true;
    float value = 100.0f;

    float Pixels(float baseSize) const { return percent ? baseSize * value / 100.0f : value; }
    friend bool operator==(const RichSize&, const RichSize&) = default;
};

// One run of text in one style, or one inline picture.
struct RichSpan {
    std::string text;
    bool bold = false;
    bool underline = false;
    std::optional<Color> color; // the text's own colour when empty
    RichSize size;
    std::string link; // the id of the link it belongs to; empty outside links
    bool sprite = false;
    std::string spriteName; // by name, or else by index
    int spriteIndex = -1;
};

std::vector<RichSpan> ParseRichText(std::string_view markup);
// Markup that shows the text exactly as it is (a name the player typed, say), tags and all.
std::string EscapeRichText(std::string_view text);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue, green, orange, purple,
// red, white, yellow); empty when it is neither.
std::optional<Color> ParseRichColor(std::string_view value);

} // namespace engine
