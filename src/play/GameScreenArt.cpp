// The game screen's pictures, drawn by code into images of the size they are shown at.
#include "play/GameScreenArt.h"

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    // An ellipse with a soft one-pixel edge.
    void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float a = 1.0f)
    {
        if (rx <= 0.0f || ry <= 0.0f) {
            return;
        }
        for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y) {
            for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
                const float dx = (x + 0.5f - cx) / rx;
                const float dy = (y + 0.5f - cy) / ry;
                const float d = std::sqrt(dx * dx + dy * dy);
                Blend(x, y, c, a * std::clamp((1.0f - d) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f));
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

constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kInk{0.08f, 0.06f, 0.1f};
constexpr Rgb kWood{0.55f, 0.34f, 0.17f};
constexpr Rgb kSteel{0.52f, 0.56f, 0.62f};

constexpr std::array<Rgb, 7> kCharacterColours{{
    {0.93f, 0.22f, 0.2f},  // Jake
    {0.22f, 0.45f, 0.95f}, // Zod
    {0.25f, 0.8f, 0.3f},   // Midoribe
    {0.98f, 0.85f, 0.18f}, // Geji
    {1.0f, 0.55f, 0.12f},  // Sunny
    {0.68f, 0.32f, 0.88f}, // Mildred
    {0.2f, 0.85f, 0.86f},  // Spike
}};

// A lit ball filling the picture, its colour from base (by height on the ball when banded).
template <class BaseAt> void Ball(Canvas& canvas, BaseAt baseAt)
{
    const float r = canvas.Width() * 0.47f;
    const float cx = canvas.Width() * 0.5f;
    const float cy = canvas.Height() * 0.5f;
    canvas.Each([&](int x, int y) {
        const float nx = (x + 0.5f - cx) / r;
        const float ny = (y + 0.5f - cy) / r;
        const float d2 = nx * nx + ny * ny;
        const float d = std::sqrt(d2);
        if (d > 1.0f + 1.0f / r) {
            return;
        }
        const float nz = std::sqrt(std::max(0.0f, 1.0f - d2));
        const float light = std::max(0.0f, -0.42f * nx - 0.5f * ny + 0.76f * nz);
        const float spec = std::pow(light, 24.0f);
        const Rgb base = baseAt(nx, ny);
        const Rgb lit = Mix(Scale(base, 0.35f + 0.8f * light), kWhite, spec * 0.85f);
        // A dark rim keeps neighbouring balls apart.
        const Rgb shaded = Mix(lit, Scale(base, 0.25f), std::clamp((d - 0.9f) * 6.0f, 0.0f, 0.6f));
        canvas.Blend(x, y, shaded, std::clamp((1.0f - d) * r + 0.5f, 0.0f, 1.0f));
    });
}

// Eyes and mouth of a character: pose 0 open, 1 and 3 blinking, 2 looking aside.
void Face(Canvas& canvas, int pose, bool skull)
{
    const float s = static_cast<float>(canvas.Width());
    const float eyeY = s * 0.42f;
    const float look = pose == 2 ? s * 0.05f : 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = s * 0.5f + side * s * 0.16f;
        if (skull) {
            canvas.Ellipse(ex, eyeY, s * 0.11f, s * 0.12f, kInk);
            continue;
        }
        if (pose == 1 || pose == 3) {
            canvas.FillRect(ex - s * 0.1f, eyeY - s * 0.015f, ex + s * 0.1f, eyeY + std::max(1.0f, s * 0.03f), kInk);
            continue;
        }
        canvas.Ellipse(ex, eyeY, s * 0.1f, s * 0.12f, kWhite);
        canvas.Ellipse(ex + look, eyeY + s * 0.02f, s * 0.05f, s * 0.06f, kInk);
        canvas.Ellipse(ex + look - s * 0.015f, eyeY, s * 0.015f, s * 0.015f, kWhite);
    }
    if (skull) {
        canvas.Ellipse(s * 0.5f, s * 0.58f, s * 0.04f, s * 0.05f, kInk);
        for (int t = 0; t < 4; ++t) {
            const float tx = s * (0.34f + 0.09f * t);
            canvas.FillRect(tx, s * 0.7f, tx + s * 0.06f, s * 0.8f, {0.95f, 0.93f, 0.85f});
        }
        return;
    }
    // A smile: a thick arc under the eyes.
    const float mx = s * 0.5f;
    const float my = s * 0.56f;
    const float mr = s * 0.16f;
    canvas.Each([&](int x, int y) {
        const float dx = x + 0.5f - mx;
        const float dy = y + 0.5f - my;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (dy > mr * 0.35f && std::abs(d - mr) < std::max(0.8f, s * 0.025f)) {
            canvas.Blend(x, y, kInk, 0.9f);
        }
    });
}

std::shared_ptr<engine::Texture> Character(TarvoType kind, int pose, int side)
{
    Canvas canvas(side, side);
    const bool skull = kind == TARVO_SKULL;
    const Rgb base = skull ? Rgb{0.88f, 0.86f, 0.78f} : kCharacterColours[static_cast<std::size_t>(kind)];
    Ball(canvas, [&](float, float) { return base; });
    Face(canvas, pose, skull);
    return canvas.Make();
}

std::shared_ptr<engine::Texture> Special(TarvoType kind, int pose, int side)
{
    Canvas canvas(side, side);
    const float s = static_cast<float>(side);
    switch (kind) {
    case TARVO_STONE: {
        Ball(canvas, [&](float nx, float ny) {
            const float grain = Hash(static_cast<int>((nx + 2.0f) * 9.0f), static_cast<int>((ny + 2.0f) * 9.0f));
            return Mix(Rgb{0.42f, 0.4f, 0.38f}, Rgb{0.6f, 0.58f, 0.55f}, grain);
        });
        if (pose != 0) {
            canvas.Ellipse(s * 0.5f, s * 0.5f, s * 0.2f, s * 0.2f, {1.0f, 0.6f, 0.15f}, 0.85f);
            canvas.Ellipse(s * 0.5f, s * 0.5f, s * 0.1f, s * 0.1f, {1.0f, 0.95f, 0.6f});
        }
        break;
    }
    case TARVO_WILDCARD:
        Ball(canvas, [](float nx, float ny) {
            const float turn = (std::atan2(ny, nx) + 3.14159f) / 6.28318f * 7.0f;
            return kCharacterColours[static_cast<std::size_t>(std::clamp(static_cast<int>(turn), 0, 6))];
        });
        canvas.Ellipse(s * 0.5f, s * 0.5f, s * 0.14f, s * 0.14f, kWhite);
        break;
    case TARVO_ROWBUILDER:
    default:
        Ball(canvas, [](float, float ny) { return ny < 0.0f ? Rgb{0.75f, 0.3f, 0.2f} : Rgb{0.6f, 0.22f, 0.15f}; });
        for (int row = 0; row < 3; ++row) {
            const float y = s * (0.32f + 0.14f * row);
            canvas.FillRect(s * 0.25f, y, s * 0.75f, y + std::max(1.0f, s * 0.03f), {0.9f, 0.85f, 0.8f},
                            pose != 0 ? 1.0f : 0.6f);
        }
        break;
    }
    return canvas.Make();
}

void Bricks(Canvas& canvas, Rgb brick, Rgb mortar)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    canvas.Each([&](int x, int y) {
        const int row = y * 2 / std::max(1, h);
        const int shifted = (x + (row % 2) * w / 2) % std::max(1, w);
        const bool joint = y % std::max(1, h / 2) < std::max(1, h / 24) || shifted < std::max(1, w / 24);
        const float grain = 0.85f + 0.25f * Hash(x / 2, y / 2);
        canvas.Blend(x, y, joint ? mortar : Scale(brick, grain), 1.0f);
    });
}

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

void Button(Canvas& canvas, bool pause)
{
    const float s = static_cast<float>(std::min(canvas.Width(), canvas.Height()));
    canvas.Ellipse(s * 0.5f, s * 0.5f, s * 0.48f, s * 0.48f, Scale(kWood, 0.5f));
    canvas.Ellipse(s * 0.5f, s * 0.48f, s * 0.43f, s * 0.43f, Scale(kWood, 1.2f));
    const Rgb mark{0.98f, 0.92f, 0.75f};
    if (pause) {
        canvas.FillRect(s * 0.35f, s * 0.3f, s * 0.45f, s * 0.68f, mark);
        canvas.FillRect(s * 0.55f, s * 0.3f, s * 0.65f, s * 0.68f, mark);
        return;
    }
    // A question mark: a hook and a dot.
    canvas.Ellipse(s * 0.5f, s * 0.38f, s * 0.14f, s * 0.12f, mark);
    canvas.Ellipse(s * 0.5f, s * 0.38f, s * 0.06f, s * 0.05f, Scale(kWood, 1.2f));
    canvas.FillRect(s * 0.3f, s * 0.38f, s * 0.5f, s * 0.5f, Scale(kWood, 1.2f));
    canvas.FillRect(s * 0.46f, s * 0.46f, s * 0.55f, s * 0.6f, mark);
    canvas.Ellipse(s * 0.5f, s * 0.7f, s * 0.05f, s * 0.05f, mark);
}

} // namespace

std::vector<std::shared_ptr<engine::Texture>> PieceFrames(TarvoType kind, int side)
{
    side = std::max(1, side);
    std::vector<std::shared_ptr<engine::Texture>> frames;
    if (kind >= TARVO_JAKE && kind <= TARVO_SKULL) {
        for (int pose = 0; pose < 4; ++pose) {
            frames.push_back(Character(kind, pose, side));
        }
    } else if (kind == TARVO_STONE) {
        frames = {Special(kind, 0, side), Special(kind, 1, side)};
    } else if (kind == TARVO_ROWBUILDER) {
        frames = {Special(kind, 0, side), Special(kind, 1, side)};
    } else {
        frames = {Special(kind, 0, side)};
    }
    return frames;
}

std::shared_ptr<engine::Texture> Picture(ScreenPicture picture, int width, int height)
{
    Canvas canvas(width, height);
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    switch (picture) {
    case ScreenPicture::Background:
        // Dusk blue with soft bubbles on a grid that divides the tile, so the repeats meet without a seam.
        canvas.Each([&](int x, int y) {
            const float u = (x + 0.5f) / w * 2.0f;
            const float v = (y + 0.5f) / h * 2.0f;
            const float du = u - std::floor(u) - 0.5f;
            const float dv = v - std::floor(v) - 0.5f;
            const float ring = std::sqrt(du * du + dv * dv);
            const float glow = std::clamp(1.0f - std::abs(ring - 0.3f) * 30.0f, 0.0f, 1.0f);
            const float wave = 0.5f + 0.5f * std::sin(u * 3.14159f) * std::sin(v * 3.14159f);
            const Rgb base = Mix(Rgb{0.13f, 0.17f, 0.38f}, Rgb{0.17f, 0.23f, 0.48f}, wave);
            canvas.Blend(x, y, Mix(base, Rgb{0.35f, 0.45f, 0.75f}, glow * 0.25f), 1.0f);
        });
        break;
    case ScreenPicture::DarkBricks:
        Bricks(canvas, {0.24f, 0.14f, 0.12f}, {0.1f, 0.07f, 0.07f});
        break;
    case ScreenPicture::Ceiling:
        canvas.Each([&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            canvas.Blend(x, y, Scale(kSteel, 0.55f + 0.35f * v + 0.08f * Hash(x / 4, y / 4)), 1.0f);
        });
        for (float rx = w * 0.03f; rx < w; rx += std::max(4.0f, w * 0.06f)) {
            canvas.Ellipse(rx, h - h * 0.04f, std::max(1.0f, w * 0.006f), std::max(1.0f, w * 0.006f),
                           Scale(kSteel, 1.4f));
        }
        break;
    case ScreenPicture::CeilingRim:
        canvas.Each([&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            const bool stripe = ((x + y) / std::max(1, canvas.Height())) % 2 == 0;
            canvas.Blend(x, y, stripe ? Rgb{0.95f, 0.75f, 0.1f} : Rgb{0.15f, 0.12f, 0.1f}, 1.0f - 0.2f * v);
        });
        break;
    case ScreenPicture::KillLine:
        // A thin red laser with a faint glow above and below it.
        canvas.Each([&](int x, int y) {
            const float v = std::abs((y + 0.5f) / h - 0.5f) * 2.0f;
            const float core = std::clamp(1.0f - v * h * 0.5f / std::max(1.0f, h * 0.06f), 0.0f, 1.0f);
            const float glow = (1.0f - v) * (1.0f - v) * 0.35f;
            const bool dash = (x * 8 / std::max(1, canvas.Width())) % 2 == 0;
            canvas.Blend(x, y, Mix(Rgb{1.0f, 0.1f, 0.08f}, Rgb{1.0f, 0.9f, 0.85f}, core),
                         std::max(core * (dash ? 1.0f : 0.7f), glow));
        });
        break;
    case ScreenPicture::LauncherBase:
        canvas.Ellipse(w * 0.5f, h * 0.5f, w * 0.48f, h * 0.48f, Scale(kSteel, 0.45f));
        canvas.Ellipse(w * 0.5f, h * 0.48f, w * 0.42f, h * 0.42f, Scale(kSteel, 0.8f));
        canvas.Ellipse(w * 0.5f, h * 0.5f, w * 0.3f, h * 0.3f, Scale(kSteel, 0.35f));
        break;
    case ScreenPicture::LauncherBottom:
        canvas.FillRect(w * 0.12f, h * 0.62f, w * 0.88f, h * 0.98f, Scale(kSteel, 0.4f));
        canvas.FillRect(w * 0.16f, h * 0.64f, w * 0.84f, h * 0.72f, Scale(kSteel, 0.9f));
        break;
    case ScreenPicture::Turret:
        // A barrel from the centre upwards, with a bright muzzle ring.
        canvas.FillRect(w * 0.4f, h * 0.04f, w * 0.6f, h * 0.5f, Scale(kSteel, 1.05f));
        canvas.FillRect(w * 0.4f, h * 0.04f, w * 0.45f, h * 0.5f, Scale(kSteel, 1.4f));
        canvas.FillRect(w * 0.36f, h * 0.02f, w * 0.64f, h * 0.1f, {0.95f, 0.75f, 0.2f});
        break;
    case ScreenPicture::DangerBarBg:
        canvas.FillRect(0, 0, w, h, {0.12f, 0.1f, 0.12f}, 0.85f);
        canvas.FillRect(w * 0.12f, h * 0.04f, w * 0.88f, h * 0.96f, {0.05f, 0.04f, 0.05f});
        break;
    case ScreenPicture::DangerSign:
        // A warning triangle.
        canvas.Each([&](int x, int y) {
            const float u = (x + 0.5f) / w - 0.5f;
            const float v = (y + 0.5f) / h;
            if (v > 0.1f && v < 0.9f && std::abs(u) < (v - 0.1f) * 0.6f) {
                const bool inner = v > 0.22f && v < 0.82f && std::abs(u) < (v - 0.22f) * 0.5f;
                canvas.Blend(x, y, inner ? Rgb{1.0f, 0.8f, 0.1f} : kInk, 1.0f);
            }
        });
        canvas.FillRect(w * 0.47f, h * 0.4f, w * 0.53f, h * 0.65f, kInk);
        canvas.FillRect(w * 0.47f, h * 0.7f, w * 0.53f, h * 0.76f, kInk);
        break;
    case ScreenPicture::DangerLiquid:
        canvas.Each([&](int x, int y) {
            const float u = static_cast<float>(x) / w;
            const float v = static_cast<float>(y) / h;
            const Rgb c = Mix(Rgb{0.2f, 0.85f, 0.3f}, Rgb{1.0f, 0.15f, 0.1f}, u);
            canvas.Blend(x, y, Mix(Scale(c, 1.3f), Scale(c, 0.7f), v), 1.0f);
        });
        break;
    case ScreenPicture::DangerFrame:
        // A wood rim round dark glass, with a tick for each eighth of the meter.
        canvas.FillRect(0, 0, w, h, Scale(kWood, 0.5f));
        canvas.Each([&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            if (x >= w * 0.02f && x < w * 0.98f && v >= 0.1f && v < 0.9f) {
                canvas.Blend(x, y, Mix(Rgb{0.1f, 0.12f, 0.14f}, Rgb{0.03f, 0.03f, 0.05f}, v), 1.0f);
            }
        });
        for (int tick = 1; tick < 8; ++tick) {
            const float x = w * (0.034f + 0.932f * static_cast<float>(tick) / 8.0f);
            canvas.FillRect(x, h * 0.1f, x + std::max(1.0f, w * 0.006f), h * 0.25f, {0.5f, 0.45f, 0.4f});
        }
        break;
    case ScreenPicture::Heart:
        canvas.Ellipse(w * 0.3f, h * 0.35f, w * 0.24f, h * 0.24f, {0.95f, 0.15f, 0.3f});
        canvas.Ellipse(w * 0.7f, h * 0.35f, w * 0.24f, h * 0.24f, {0.95f, 0.15f, 0.3f});
        canvas.Each([&](int x, int y) {
            const float u = (x + 0.5f) / w - 0.5f;
            const float v = (y + 0.5f) / h;
            if (v > 0.35f && v < 0.92f && std::abs(u) < (0.92f - v) * 0.85f) {
                canvas.Blend(x, y, {0.95f, 0.15f, 0.3f}, 1.0f);
            }
        });
        canvas.Ellipse(w * 0.3f, h * 0.3f, w * 0.07f, h * 0.07f, kWhite, 0.8f);
        break;
    case ScreenPicture::WoodBar:
        Wood(canvas, kWood);
        break;
    case ScreenPicture::WoodButtonPause:
    case ScreenPicture::WoodButtonHelp:
        Button(canvas, picture == ScreenPicture::WoodButtonPause);
        break;
    case ScreenPicture::GameFrame:
        Wood(canvas, Scale(kWood, 0.9f));
        break;
    case ScreenPicture::Floor:
        canvas.Each([&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            canvas.Blend(x, y, Scale(Rgb{0.2f, 0.13f, 0.11f}, 1.1f - 0.5f * v + 0.1f * Hash(x / 3, y / 3)), 1.0f);
        });
        canvas.FillRect(0, 0, w, std::max(1.0f, h * 0.04f), {0.45f, 0.3f, 0.2f});
        break;
    case ScreenPicture::Pusher:
        canvas.FillRect(0, h * 0.2f, w, h * 0.8f, Scale(kSteel, 0.6f));
        canvas.FillRect(0, h * 0.2f, w, h * 0.3f, Scale(kSteel, 1.1f));
        break;
    }
    return canvas.Make();
}

} // namespace tarvo::GameScreenArt
