// The game screen's pictures at the size they are shown at: the art library's, and the two plain
// ones only this screen uses (the wood posts round the board and the floor under the launcher).
#include "play/GameScreenArt.h"

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::GameScreenArt {

namespace {

struct Rgb {
    float r;
    float g;
    float b;
};

// A picture being painted: float colour with coverage, turned into a texture at the end.
class Canvas final {
public:
    Canvas(int width, int height)
        : m_width(std::max(1, width)), m_height(std::max(1, height)),
          m_pixels(static_cast<std::size_t>(m_width) * m_height, engine::Color{0.0f, 0.0f, 0.0f, 0.0f})
    {
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Blends colour over pixel (x, y) with coverage a.
    void Blend(int x, int y, Rgb c, float a)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height || a <= 0.0f) {
            return;
        }
        a = std::min(a, 1.0f);
        engine::Color& p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
        const float outA = a + p.a * (1.0f - a);
        if (outA <= 0.0f) {
            return;
        }
        p.r = (c.r * a + p.r * p.a * (1.0f - a)) / outA;
        p.g = (c.g * a + p.g * p.a * (1.0f - a)) / outA;
        p.b = (c.b * a + p.b * p.a * (1.0f - a)) / outA;
        p.a = outA;
    }
    template <class Shader> void Each(Shader shade)
    {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                shade(x, y);
            }
        }
    }
    void FillRect(float x0, float y0, float x1, float y1, Rgb c, float a = 1.0f)
    {
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(m_height, static_cast<int>(std::ceil(y1))); ++y) {
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(m_width, static_cast<int>(std::ceil(x1))); ++x) {
                Blend(x, y, c, a);
            }
        }
    }
    std::shared_ptr<engine::Texture> Make() const
    {
        engine::PixelImage image;
        image.width = m_width;
        image.height = m_height;
        image.pixels.reserve(m_pixels.size());
        for (const engine::Color& p : m_pixels) {
            image.pixels.push_back(engine::ToColor32(p));
        }
        return engine::Texture::FromImage(image);
    }

private:
    int m_width;
    int m_height;
    std::vector<engine::Color> m_pixels;
};

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float k)
{
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k)};
}

// A cheap repeatable noise in 0..1.
float Hash(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return static_cast<float>((n ^ (n >> 16)) & 0xffff) / 65535.0f;
}

constexpr Rgb kWood{0.55f, 0.34f, 0.17f};

void Wood(Canvas& canvas, Rgb wood)
{
    const int h = canvas.Height();
    canvas.Each([&](int x, int y) {
        const float v = static_cast<float>(y) / std::max(1, h);
        const float grain = 0.5f + 0.5f * std::sin(x * 0.05f + std::sin(y * 0.3f) * 2.0f + v * 20.0f);
        const float edge = std::min(v, 1.0f - v) * h;
        Rgb c = Mix(Scale(wood, 0.8f), Scale(wood, 1.15f), grain * 0.6f + 0.2f * Hash(x / 3, y));
        c = Mix(c, Scale(wood, 0.45f), std::clamp(1.0f - edge / std::max(2.0f, h * 0.08f), 0.0f, 1.0f));
        canvas.Blend(x, y, c, 1.0f);
    });
}

// The art library's picture for each of the screen's pictures it paints.
std::optional<ArtId> LibraryArt(ScreenPicture picture)
{
    switch (picture) {
    case ScreenPicture::Background:
        return ArtId::Background;
    case ScreenPicture::DarkBricks:
        return ArtId::DarkBricks;
    case ScreenPicture::Ceiling:
        return ArtId::Ceiling;
    case ScreenPicture::CeilingRim:
        return ArtId::CeilingRim;
    case ScreenPicture::KillLine:
        return ArtId::KillLine;
    case ScreenPicture::LauncherBase:
        return ArtId::LauncherBase;
    case ScreenPicture::LauncherBottom:
        return ArtId::BaseBottom;
    case ScreenPicture::Turret:
        return ArtId::Turret;
    case ScreenPicture::DangerBarBg:
        return ArtId::DangerBarBg;
    case ScreenPicture::DangerSign:
        return ArtId::DangerSign;
    case ScreenPicture::DangerLiquid:
        return ArtId::DangerLiquid;
    case ScreenPicture::Heart:
        return ArtId::Heart;
    case ScreenPicture::WoodBar:
        return ArtId::TopBar;
    case ScreenPicture::WoodButtonPause:
        return ArtId::PauseButton;
    case ScreenPicture::WoodButtonHelp:
        return ArtId::HelpButton;
    case ScreenPicture::Pusher:
        return ArtId::Pusher;
    case ScreenPicture::GameFrame:
    case ScreenPicture::Floor:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::shared_ptr<engine::Texture>> PieceFrames(TarvoType kind, int side)
{
    ArtLibrary& art = ArtLibrary::Instance();
    side = std::max(1, side);
    std::vector<std::shared_ptr<engine::Texture>> frames;
    if (const std::optional<ArtId> character = CharacterArt(kind)) {
        for (int frame = 0; frame < kFramesPerPoseList; ++frame) {
            frames.push_back(art.Texture(*character, frame, side));
        }
    } else if (kind == TARVO_STONE) {
        frames = {art.Texture(ArtId::Stone, 0, side), art.Texture(ArtId::Stone1, 0, side)};
    } else if (kind == TARVO_ROWBUILDER) {
        frames = {art.Texture(ArtId::RowBuilder, 0, side), art.Texture(ArtId::RowBuilder1, 0, side)};
    } else {
        frames = {art.Texture(ArtId::Wildcard, 0, side)};
    }
    return frames;
}

std::shared_ptr<engine::Texture> Picture(ScreenPicture picture, int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    if (const std::optional<ArtId> id = LibraryArt(picture)) {
        return ArtLibrary::Instance().Texture(*id, 0, ArtSize{width, height});
    }
    Canvas canvas(width, height);
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    if (picture == ScreenPicture::GameFrame) {
        Wood(canvas, Scale(kWood, 0.9f));
    } else {
        // The floor under the launcher: dark stone with a lit front edge.
        canvas.Each([&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            canvas.Blend(x, y, Scale(Rgb{0.2f, 0.13f, 0.11f}, 1.1f - 0.5f * v + 0.1f * Hash(x / 3, y / 3)), 1.0f);
        });
        canvas.FillRect(0, 0, w, std::max(1.0f, h * 0.04f), {0.45f, 0.3f, 0.2f});
    }
    return canvas.Make();
}

} // namespace tarvo::GameScreenArt
