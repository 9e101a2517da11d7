// Painting the shop's pictures: the goodie pieces come from the game screen's art, the coin, the
// video and the mulligan's turning-back arrow are painted here.
#include "flow/ui/ShopIcons.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "play/art/ArtLibrary.h"

#include <cmath>

#include <numbers>

namespace tarvo::ShopIcons {

namespace {

// Supplies square textures for the shop, either painted with vector shapes or fetched from the art
// library. Painted pictures are made on the first request and kept in function statics, so later
// calls hand out the same shared texture. Shape sizes are fractions of the side, so the drawings
// scale with it.
constexpr int kSide = 96;
constexpr float kCentre = kSide * 0.5f;
constexpr float kPi = std::numbers::pi_v<float>;

engine::Color Rgb(float r, float g, float b)
{
    return {r, g, b, 1.0f};
}

} // namespace

std::shared_ptr<engine::Texture> Coin()
{
    // The static keeps its own reference, so the texture stays alive after callers drop theirs.
    static const std::shared_ptr<engine::Texture> coin = [] {
        engine::PixelImage image = engine::Painter::Blank(kSide, kSide);
        engine::Painter painter(image);
        const engine::Vec2 c{kCentre, kCentre};
        // The dark disc goes first. Its radius of 45.12 pixels against 39.36 for the gold face
        // leaves a rim of 5.76.
        painter.Fill(engine::Shape::Circle(c, kSide * 0.47f), engine::Paint::Solid(Rgb(0.62f, 0.38f, 0.05f)));
        // The gradient is centred at (38.4, 36) instead of (48, 48), which puts the bright spot to
        // one side of the face.
        painter.Fill(engine::Shape::Circle(c, kSide * 0.41f),
                     engine::Paint::Radial({kCentre * 0.8f, kCentre * 0.75f}, kSide * 0.5f, Rgb(1.0f, 0.93f, 0.45f),
                                           Rgb(0.93f, 0.66f, 0.12f)));
        painter.Stroke(engine::Shape::Circle(c, kSide * 0.31f), kSide * 0.04f,
                       engine::Paint::Solid(Rgb(0.75f, 0.5f, 0.08f)));
        // A star struck in the middle.
        std::vector<engine::Vec2> star;
        // Ten corners 36 degrees apart alternate between a reach of 19.2 and 8.16 pixels, giving
        // five points. Corner 0 lies at -90 degrees, (48, 28.8); corner 1 at -54 degrees, about
        // (52.8, 41.4).
        for (int i = 0; i < 10; ++i) {
            const float angle = kPi * static_cast<float>(i) / 5.0f - 0.5f * kPi;
            const float reach = kSide * (i % 2 == 0 ? 0.2f : 0.085f);
            star.push_back({kCentre + reach * std::cos(angle), kCentre + reach * std::sin(angle)});
        }
        painter.Fill(engine::Shape::Polygon(star), engine::Paint::Solid(Rgb(0.8f, 0.55f, 0.1f)));
        return engine::Texture::FromImage(image);
    }();
    return coin;
}

std::shared_ptr<engine::Texture> Video()
{
    static const std::shared_ptr<engine::Texture> video = [] {
        engine::PixelImage image = engine::Painter::Blank(kSide, kSide);
        engine::Painter painter(image);
        const engine::Paint white = engine::Paint::Solid(Rgb(1.0f, 1.0f, 1.0f));
        // The frame runs from 0.06 to 0.94 across and 0.2 to 0.8 down, so it is centred, with a
        // margin left for the stroke's width.
        painter.Stroke(
            engine::Shape::RoundedRect({kSide * 0.06f, kSide * 0.2f, kSide * 0.88f, kSide * 0.6f}, kSide * 0.1f),
            kSide * 0.07f, white);
        painter.Fill(engine::Shape::Polygon(
                         {{kSide * 0.4f, kSide * 0.34f}, {kSide * 0.66f, kCentre}, {kSide * 0.4f, kSide * 0.66f}}),
                     white);
        return engine::Texture::FromImage(image);
    }();
    return video;
}

std::shared_ptr<engine::Texture> Goodie(GoodieType goodie)
{
    // Library pieces are asked for on each call. A value that matches no case leaves the switch as
    // Mulligan does and gets the arrow.
    switch (goodie) {
    case Stone:
        return ArtLibrary::Instance().Texture(ArtId::Stone, 0, kSide);
    case WildCard:
        return ArtLibrary::Instance().Texture(ArtId::Wildcard, 0, kSide);
    case RowBuilder:
        return ArtLibrary::Instance().Texture(ArtId::RowBuilder, 0, kSide);
    case Mulligan:
        break;
    }
    // The mulligan takes a shot back: an arrow turning back on a blue disc.
    static const std::shared_ptr<engine::Texture> mulligan = [] {
        engine::PixelImage image = engine::Painter::Blank(kSide, kSide);
        engine::Painter painter(image);
        const engine::Vec2 c{kCentre, kCentre};
        painter.Fill(engine::Shape::Circle(c, kSide * 0.47f),
                     engine::Paint::Radial({kCentre * 0.8f, kCentre * 0.75f}, kSide * 0.55f, Rgb(0.45f, 0.7f, 1.0f),
                                           Rgb(0.1f, 0.3f, 0.75f)));
        const engine::Paint white = engine::Paint::Solid(Rgb(1.0f, 1.0f, 1.0f));
        // The sweep from -0.9 pi to 0.6 pi covers 270 degrees and leaves a quarter of the ring
        // open for the arrow's look.
        painter.Fill(engine::Shape::Arc(c, kSide * 0.24f, -0.9f * kPi, 0.6f * kPi, kSide * 0.09f), white);
        // The arrow's head at the arc's start, pointing back.
        const float start = -0.9f * kPi;
        // Uses the arc's radius and start angle, giving about (26.1, 40.9). A change to either in
        // the arc must be made here too, or the head comes off the line.
        const engine::Vec2 tip{kCentre + kSide * 0.24f * std::cos(start), kCentre + kSide * 0.24f * std::sin(start)};
        painter.Fill(engine::Shape::Polygon({{tip.x - kSide * 0.13f, tip.y + kSide * 0.02f},
                                             {tip.x + kSide * 0.11f, tip.y + kSide * 0.04f},
                                             {tip.x - kSide * 0.02f, tip.y + kSide * 0.2f}}),
                     white);
        return engine::Texture::FromImage(image);
    }();
    return mulligan;
}

} // namespace tarvo::ShopIcons
