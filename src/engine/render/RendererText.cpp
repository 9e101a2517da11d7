// The renderer's text: DejaVu fonts through SDL2_ttf, one cached picture per string and size.
#include "engine/core/Log.h"
#include "engine/render/RendererImpl.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Sizes are clamped to 1 through this, so a style asking for 2000 is drawn at 512 and shares that
// size's font and cached pictures.
constexpr int kLargestPixelSize = 512;

} // namespace

// Looks in the cache first and renders only on a miss. The result is null for an empty text,
// without SDL_ttf, or when the font or the rendering fails, so callers must check it.
std::shared_ptr<Texture> Renderer::Impl::TextTexture(std::string_view text, const TextStyle& style)
{
    if (text.empty() || !ttfReady) {
        return nullptr;
    }
    const int pixelSize = std::clamp(style.pixelSize, 1, kLargestPixelSize);
    const bool bold = style.bold;
    // Size 24 in bold starts the key with "24b", then come the alignment, a newline and the text.
    // The text goes last, so nothing in it can be mistaken for the style. Colour is left out
    // because the picture is white.
    std::string key = std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += static_cast<char>('0' + static_cast<int>(style.align));
    key += '\n';
    key += text;
    if (const auto found = texts.find(key); found != texts.end()) {
        found->second.lastUsedFrame = frame;
        return found->second.texture;
    }

    // One open font serves all alignments of a size and weight, so the alignment is set again
    // before each rendering. The reference points into the map: after the erase below it must not
    // be used. A failed open leaves no entry, so the next call tries again.
    TTF_Font*& font = fonts[{pixelSize, bold}];
    if (!font) {
        font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
        if (!font) {
            Log::Error("cannot open the font ", bold ? kBoldFont : kRegularFont, ": ", TTF_GetError());
            fonts.erase({pixelSize, bold});
            return nullptr;
        }
    }
    // White, so one picture serves every colour through the tint; wrap length 0 breaks at newlines only.
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
    // A string_view need not end in a zero byte, which SDL_ttf relies on to find the end.
    const std::string copy(text);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255}, 0), SDL_FreeSurface);
    std::shared_ptr<Texture> texture;
    if (rendered) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
            SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        if (argb && argb->w > 0 && argb->h > 0) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
            const auto* source = static_cast<const std::uint8_t*>(argb->pixels);
            // Copied row by row because a surface's pitch may exceed its width times 4, while the
            // vector is packed tightly.
            for (int y = 0; y < argb->h; ++y) {
                std::memcpy(&pixels[static_cast<std::size_t>(y) * argb->w],
                            source + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                            static_cast<std::size_t>(argb->w) * 4);
            }
            texture = Texture::FromArgbPixels(argb->w, argb->h, std::move(pixels));
        }
    } else {
        Log::Warn("cannot draw the text \"", text, "\": ", TTF_GetError());
    }
    // A text that failed is cached as nothing, so it is not retried every frame.
    texts[std::move(key)] = {texture, frame};
    return texture;
}

void Renderer::DrawText(std::string_view text, Vec2 position, const TextStyle& style)
{
    const auto texture = m_impl->TextTexture(text, style);
    if (!texture) {
        return;
    }
    // The destination takes the picture's own size, so the text is copied unscaled with its top
    // left at position.
    TextureDraw draw;
    draw.destination = {position.x, position.y, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height())};
    draw.tint = style.color;
    DrawTexture(*texture, draw);
}

// Measures by rendering, which leaves the picture cached for a later DrawText of the same text and
// style, whatever its colour.
Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style)
{
    const auto texture = m_impl->TextTexture(text, style);
    if (!texture) {
        return {};
    }
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

} // namespace engine
