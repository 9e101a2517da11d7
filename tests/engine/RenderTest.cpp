// The renderer on the headless backend: what reaches the PNG screenshot, in which order.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

std::shared_ptr<engine::Texture> Solid(int width, int height, Color32 color)
{
    return engine::Texture::FromPixels(width, height,
                                       std::vector<Color32>(static_cast<std::size_t>(width) * height, color));
}

// A 200 x 100 screen whose camera maps one world unit to one pixel, the origin at the centre
// (world (x, y) is pixel (100 + x, 50 - y)).
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : time(clock), scene(time), backend(200, 100, screen)
    {
        auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(50.0f);
        mainCamera = &camera;
    }

    engine::GameObject& Place(const std::string& name, float x, float y)
    {
        auto& object = scene.CreateObject(name);
        object.transform.position = {x, y};
        return object;
    }

    engine::SpriteRenderer& AddSprite(const std::string& name, float x, float y, Color32 color, int side = 20)
    {
        auto& sprite = Place(name, x, y).AddComponent<engine::SpriteRenderer>();
        sprite.SetTexture(Solid(side, side, color));
        return sprite;
    }

    engine::PixelImage Shoot()
    {
        backend.GetRenderer().RenderScene(scene);
        const auto path = folder / "shot.png";
        EXPECT_TRUE(backend.GetRenderer().SaveScreenshot(path));
        auto image = engine::LoadPngImage(path);
        EXPECT_TRUE(image.has_value());
        return image.value_or(engine::PixelImage{});
    }

    engine::VirtualClock clock;
    engine::Time time;
    engine::Screen screen;
    engine::Scene scene;
    engine::HeadlessBackend backend;
    engine::Camera* mainCamera = nullptr;
    testsupport::TempDir folder;
};

TEST_F(RenderFixture, MeshSpriteAndTextLandWhereTheCameraPutsThem)
{
    auto& mesh = Place("Triangle", -50.0f, 0.0f).AddComponent<engine::MeshRenderer>();
    mesh.GetMesh().vertices = {{-40.0f, -40.0f}, {40.0f, -40.0f}, {0.0f, 40.0f}};
    mesh.GetMesh().colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    mesh.GetMesh().triangles = {0, 1, 2};
    AddSprite("Square", 30.0f, 20.0f, kGreen);
    auto& text = Place("Label", 50.0f, -25.0f).AddComponent<engine::TextRenderer>();
    text.SetText("Tarvo");
    text.SetFontSize(24.0f);

    const auto image = Shoot();
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 100);
    EXPECT_EQ(image.At(50, 70), kRed);   // inside the triangle (world -50, -20)
    EXPECT_EQ(image.At(15, 20), kBlack); // beside its apex
    EXPECT_EQ(image.At(130, 30), kGreen);
    EXPECT_EQ(image.At(121, 21), kGreen); // the sprite is 20 px, centred on its position
    EXPECT_EQ(image.At(118, 30), kBlack);

    // The text's box is centred on (150, 75): light pixels there, none outside its band.
    int lit = 0;
    int litOutside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 100; x < image.width; ++x) {
            const bool bright = image.At(x, y).r > 200 && image.At(x, y).g > 200 && image.At(x, y).b > 200;
            const bool inBand = y >= 60 && y < 90 && x >= 110 && x < 190;
            (inBand ? lit : litOutside) += bright ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(litOutside, 0);
}

struct SortCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;

    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }
};

class RenderSorting : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RenderSorting, LayerThenOrderThenCreationDecideWhatIsOnTop)
{
    const SortCase& c = GetParam();
    auto& first = AddSprite("First", 0.0f, 0.0f, kRed);
    first.SetSortingLayer(c.firstLayer);
    first.SetSortingOrder(c.firstOrder);
    auto& second = AddSprite("Second", 0.0f, 0.0f, kBlue);
    second.SetSortingLayer(c.secondLayer);
    second.SetSortingOrder(c.secondOrder);

    EXPECT_EQ(Shoot().At(100, 50), c.firstOnTop ? kRed : kBlue);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderSorting,
                         ::testing::Values(SortCase{"HigherOrder", "game", 5, "game", 1, true},
                                           SortCase{"HigherLayerBeatsOrder", "bonus", -10, "game", 100, true},
                                           SortCase{"BackgroundUnderDefault", "background", 50, "default", 0, false},
                                           SortCase{"TieGoesToTheLaterObject", "default", 0, "default", 0, false},
                                           SortCase{"UnknownLayerIsDefault", "nonsense", 1, "default", 0, true},
                                           SortCase{"GameOverDefault", "game", 0, "default", 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 20 x 10 picture, left half red and right half blue, placed through a parent.
struct PoseCase {
    const char* name;
    float parentRotation;
    engine::Vec2 parentScale;
    engine::Vec2 childPosition;
    float childRotation;
    bool flipX;
    engine::Vec2 expectedCentre; // pixels
    bool redOnTheLeft;

    friend void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.name; }
};

class RenderPoses : public RenderFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(RenderPoses, ParentsRotationScaleAndFlipsPlaceAndTurnThePicture)
{
    const PoseCase& c = GetParam();
    std::vector<Color32> pixels;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            pixels.push_back(x < 10 ? kRed : kBlue);
        }
    }
    auto& parent = Place("Parent", 0.0f, 0.0f);
    parent.transform.rotationDegrees = c.parentRotation;
    parent.transform.scale = c.parentScale;
    auto& child = scene.CreateObject("Child", &parent);
    child.transform.position = c.childPosition;
    child.transform.rotationDegrees = c.childRotation;
    auto& sprite = child.AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(engine::Texture::FromPixels(20, 10, pixels));
    sprite.SetFlip(c.flipX, false);

    const auto image = Shoot();
    const int x = static_cast<int>(c.expectedCentre.x);
    const int y = static_cast<int>(c.expectedCentre.y);
    EXPECT_EQ(image.At(x - 5, y), c.redOnTheLeft ? kRed : kBlue);
    EXPECT_EQ(image.At(x + 4, y), c.redOnTheLeft ? kBlue : kRed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderPoses,
    ::testing::Values(
        PoseCase{"Plain", 0.0f, {1.0f, 1.0f}, {30.0f, 10.0f}, 0.0f, false, {130.0f, 40.0f}, true},
        PoseCase{"Flipped", 0.0f, {1.0f, 1.0f}, {30.0f, 10.0f}, 0.0f, true, {130.0f, 40.0f}, false},
        PoseCase{"MirroredByScale", 0.0f, {-1.0f, 1.0f}, {30.0f, 10.0f}, 0.0f, false, {70.0f, 40.0f}, false},
        PoseCase{"ParentTurnsHalfway", 180.0f, {1.0f, 1.0f}, {30.0f, 10.0f}, 0.0f, false, {70.0f, 60.0f}, false},
        PoseCase{"ParentScalesThePosition", 0.0f, {2.0f, 2.0f}, {20.0f, -10.0f}, 0.0f, false, {140.0f, 70.0f}, true},
        PoseCase{"TurnsCancel", 90.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, -90.0f, false, {100.0f, 50.0f}, true}));

// A picture turned frame after frame (as the launcher turns while aiming): each frame the same
// pixels as SDL's own turn of the whole picture, and nothing left behind where it was.
struct TurnCase {
    const char* name;
    int width;
    int height;
    engine::Vec2 pivot; // the sprite's pivot, (0, 0) bottom left
    bool flipX;
    bool flipY;
    std::vector<float> angles;

    friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }
};

class RenderTurns : public RenderFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RenderTurns, ATurnedPictureShowsWhatSdlsOwnTurnShows)
{
    const TurnCase& c = GetParam();
    // A barrel over a body inside a clear border, some texels half clear, over a backdrop.
    std::vector<Color32> pixels;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const bool barrel = std::abs(2 * x - c.width) < c.width / 3 && y > 2 && y <= c.height / 2;
            const bool body = x > 4 && x < c.width - 5 && y > c.height / 2 && y < c.height - 4;
            const auto shade = static_cast<std::uint8_t>(37 * x + 11 * y);
            pixels.push_back(barrel || body ? Color32{shade, static_cast<std::uint8_t>(255 - shade), 90,
                                                      static_cast<std::uint8_t>((x + y) % 3 == 0 ? 140 : 255)}
                                            : Color32{200, 10, 10, 0});
        }
    }
    AddSprite("Backdrop", 0.0f, 0.0f, kBlue, 160);
    auto& sprite = Place("Turned", 7.0f, -3.0f).AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(engine::Texture::FromPixels(c.width, c.height, pixels));
    sprite.SetPivot(c.pivot);
    sprite.SetFlip(c.flipX, c.flipY);
    auto& renderer = backend.GetRenderer();
    for (const float angle : c.angles) {
        sprite.GetGameObject().transform.rotationDegrees = angle;
        renderer.SetPlainDrawing(false);
        const auto turned = Shoot();
        renderer.SetPlainDrawing(true);
        const auto bySdl = Shoot();
        EXPECT_EQ(turned.pixels, bySdl.pixels) << "at " << angle << " degrees";
    }
    // Turned on frame after frame: only where it was and is is drawn again, and shows the same.
    renderer.SetPlainDrawing(false);
    Shoot();
    for (const float angle : c.angles) {
        sprite.GetGameObject().transform.rotationDegrees = angle;
        Shoot();
    }
    EXPECT_FALSE(renderer.LastChange().whole);
    const auto last = Shoot();
    renderer.SetPlainDrawing(true);
    EXPECT_EQ(last.pixels, Shoot().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderTurns,
    ::testing::Values(
        TurnCase{"AboutItsCentre", 40, 40, {0.5f, 0.5f}, false, false, {3.0f, -17.5f, 44.9f, 61.0f, -88.3f}},
        TurnCase{"OddSizesAboutAHalfPixel", 31, 23, {0.5f, 0.5f}, false, false, {0.7f, 12.25f, -33.0f}},
        TurnCase{"AboutItsFoot", 24, 48, {0.5f, 0.0f}, false, false, {5.0f, 29.0f, -71.0f}},
        TurnCase{"Flipped", 36, 28, {0.3f, 0.6f}, true, true, {10.0f, -45.0f, 135.0f}},
        TurnCase{"MirroredOnly", 36, 28, {0.5f, 0.5f}, true, false, {0.0f, 180.0f}},
        TurnCase{"RightAngles", 30, 20, {0.5f, 0.5f}, false, false, {90.0f, -90.0f, 270.0f}}));

TEST_F(RenderFixture, TilingRepeatsTheTextureAtItsOwnPixelSize)
{
    // 4 x 4: left half red, right half blue; shown four times across 16 x 4 world units.
    std::vector<Color32> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels.push_back(x < 2 ? kRed : kBlue);
        }
    }
    auto& sprite = Place("Tiles", 0.0f, 0.0f).AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(engine::Texture::FromPixels(4, 4, pixels));
    sprite.SetSize(engine::Vec2{16.0f, 4.0f});
    sprite.SetUvRect({0.0f, 0.0f, 4.0f, 1.0f});

    const auto image = Shoot();
    // The strip spans pixels 92..107 across and 48..51 down.
    for (int x = 92; x < 108; ++x) {
        EXPECT_EQ(image.At(x, 49), (x - 92) % 4 < 2 ? kRed : kBlue) << "x " << x;
    }
    EXPECT_EQ(image.At(91, 49), kBlack);
    EXPECT_EQ(image.At(108, 49), kBlack);
    // The repeats are composed into one picture, copied once; drawn plainly, one copy each. The
    // same in a half-transparent tint held for a frame (copies in a held tint are tinted once).
    EXPECT_EQ(backend.GetRenderer().LastFrameStats().textureCopies, 1);
    sprite.SetColor({1.0f, 0.5f, 0.25f, 0.5f});
    Shoot();
    const auto tinted = Shoot();
    backend.GetRenderer().SetPlainDrawing(true);
    sprite.SetColor({});
    EXPECT_EQ(Shoot().pixels, image.pixels);
    EXPECT_EQ(backend.GetRenderer().LastFrameStats().textureCopies, 4);
    sprite.SetColor({1.0f, 0.5f, 0.25f, 0.5f});
    Shoot();
    EXPECT_EQ(Shoot().pixels, tinted.pixels);
    EXPECT_NE(tinted.pixels, image.pixels);
}

TEST_F(RenderFixture, AFrameWithNothingChangedIsNotDrawnAgainAndAMovedSpriteOnlyWhereItWasAndIs)
{
    // A half-transparent sprite over an opaque one, so what lies under the moved one is drawn again too.
    auto& moving = AddSprite("Moving", -60.0f, 0.0f, Color32{255, 0, 0, 128}, 10);
    AddSprite("Under", -60.0f, 0.0f, kBlue, 30).SetSortingOrder(-1);
    AddSprite("Still", 60.0f, 0.0f, kGreen, 10);
    auto& renderer = backend.GetRenderer();
    const auto first = Shoot();
    EXPECT_TRUE(renderer.LastChange().whole);
    EXPECT_EQ(renderer.LastFrameStats().redrawnPixels, 200 * 100);

    const auto again = Shoot();
    EXPECT_FALSE(renderer.LastChange().changed);
    EXPECT_EQ(renderer.LastFrameStats().redrawnPixels, 0);
    EXPECT_EQ(again.pixels, first.pixels);

    // From pixels 35..44 to 65..74 across: the still sprite at 155..164 is not drawn again.
    moving.GetGameObject().transform.position = {-30.0f, 10.0f};
    const auto moved = Shoot();
    ASSERT_TRUE(renderer.LastChange().changed);
    EXPECT_FALSE(renderer.LastChange().whole);
    for (const engine::Rect& area : renderer.LastChange().areas) {
        EXPECT_LE(area.x + area.width, 150.0f);
    }
    EXPECT_LT(renderer.LastFrameStats().redrawnPixels, 200 * 100 / 4);
    EXPECT_EQ(moved.At(40, 50), kBlue);
    EXPECT_GT(moved.At(70, 40).r, 100);
    renderer.SetPlainDrawing(true);
    EXPECT_EQ(Shoot().pixels, moved.pixels);
}

struct CoverCase {
    const char* name;
    bool underScaled;                 // the picture underneath is a 10 x 10 one stretched over its 60 x 40
    std::vector<engine::Rect> covers; // world rectangles (centre x, centre y, width, height) drawn over it
    std::uint8_t coverAlpha;
    long long underDrawn; // of the picture underneath, the pixels drawn
};

class RenderCovers : public RenderFixture, public ::testing::WithParamInterface<CoverCase> {};

// What lies under opaque pictures drawn later is not drawn, even when it takes several of them
// to hide it, and what still shows of it is the same as when everything is drawn.
TEST_P(RenderCovers, WhatOpaquePicturesDrawnLaterHideIsNotDrawn)
{
    const CoverCase& c = GetParam();
    // Underneath: 60 x 40 pixels over 70..129 across and 30..69 down, shaded so a misplaced copy shows.
    std::vector<Color32> pixels;
    const int width = c.underScaled ? 10 : 60;
    const int height = c.underScaled ? 10 : 40;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(Color32{static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(6 * y), 200, 255});
        }
    }
    auto& under = Place("Under", 0.0f, 0.0f).AddComponent<engine::SpriteRenderer>();
    under.SetTexture(engine::Texture::FromPixels(width, height, pixels));
    under.SetSize(engine::Vec2{60.0f, 40.0f});
    long long coversDrawn = 0;
    for (const engine::Rect& cover : c.covers) {
        auto& sprite = Place("Cover", cover.x, cover.y).AddComponent<engine::SpriteRenderer>();
        sprite.SetTexture(
            Solid(static_cast<int>(cover.width), static_cast<int>(cover.height), Color32{0, 255, 0, c.coverAlpha}));
        sprite.SetSortingOrder(1);
        coversDrawn += static_cast<long long>(cover.width * cover.height);
    }
    auto& renderer = backend.GetRenderer();
    renderer.SetWholeDrawing(true);
    const auto image = Shoot();
    // The clear fills the target; the covers are drawn whole.
    EXPECT_EQ(renderer.LastFrameStats().drawnPixels, 200 * 100 + coversDrawn + c.underDrawn);
    renderer.SetPlainDrawing(true);
    EXPECT_EQ(Shoot().pixels, image.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCovers,
    ::testing::Values(
        CoverCase{"UnderTwoSideBySide", false, {{-15.0f, 0.0f, 30.0f, 40.0f}, {15.0f, 0.0f, 30.0f, 40.0f}}, 255, 0},
        CoverCase{"UnderFourQuarters",
                  false,
                  {{-15.0f, 10.0f, 30.0f, 20.0f},
                   {15.0f, 10.0f, 30.0f, 20.0f},
                   {-15.0f, -10.0f, 30.0f, 20.0f},
                   {15.0f, -10.0f, 30.0f, 20.0f}},
                  255,
                  0},
        // Only the right half still shows, so only it is drawn.
        CoverCase{"LeftHalfHidden", false, {{-15.0f, 0.0f, 30.0f, 40.0f}}, 255, 30 * 40},
        // Three covers leave a band 20 across and 30 down showing.
        CoverCase{"AllButABand",
                  false,
                  {{-20.0f, 0.0f, 20.0f, 40.0f}, {20.0f, 0.0f, 20.0f, 40.0f}, {0.0f, 15.0f, 20.0f, 10.0f}},
                  255,
                  20 * 30},
        // What shows around a cover in the middle is drawn as the one box around it.
        CoverCase{"CoveredInTheMiddle", false, {{0.0f, 0.0f, 20.0f, 20.0f}}, 255, 60 * 40},
        CoverCase{"UnderHalfTransparentOnes",
                  false,
                  {{-15.0f, 0.0f, 30.0f, 40.0f}, {15.0f, 0.0f, 30.0f, 40.0f}},
                  128,
                  60 * 40},
        // A stretched picture is sampled differently when cut: drawn whole while any of it shows.
        CoverCase{"StretchedAndHalfHidden", true, {{-15.0f, 0.0f, 30.0f, 40.0f}}, 255, 60 * 40},
        CoverCase{"StretchedAndHidden", true, {{-15.0f, 0.0f, 30.0f, 40.0f}, {15.0f, 0.0f, 30.0f, 40.0f}}, 255, 0}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

struct EdgedCase {
    const char* name;
    Color tint;
    std::optional<engine::Rect> source; // texels of the 120 x 90 picture shown
};

class RenderEdged : public RenderFixture, public ::testing::WithParamInterface<EdgedCase> {};

// A picture with a clear margin, a soft edge and an opaque middle looks the same however it is
// copied: its clear margin is not drawn at all.
TEST_P(RenderEdged, APictureWithAClearMarginAndAnOpaqueMiddleShowsAsOneBlendedCopy)
{
    const EdgedCase& c = GetParam();
    // 120 x 90: clear 10 texels in from each side, then 5 half-transparent, opaque in the middle.
    std::vector<Color32> pixels;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 120; ++x) {
            const int in = std::min({x, y, 119 - x, 89 - y});
            const auto alpha = static_cast<std::uint8_t>(in < 10 ? 0 : in < 15 ? 40 + 20 * (in - 10) : 255);
            pixels.push_back(Color32{static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(3 * y), 90, alpha});
        }
    }
    auto& backdrop = AddSprite("Backdrop", 0.0f, 0.0f, kBlue, 100);
    backdrop.SetSize(engine::Vec2{200.0f, 100.0f});
    auto& sprite = Place("Edged", 3.0f, -2.0f).AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(engine::Texture::FromPixels(120, 90, pixels));
    sprite.SetColor(c.tint);
    sprite.SetSource(c.source);
    if (c.source) {
        sprite.SetSize(engine::Vec2{c.source->width, c.source->height});
    }
    sprite.SetSortingOrder(1);
    auto& renderer = backend.GetRenderer();
    renderer.SetWholeDrawing(true);
    // A tint held for a frame is baked into a copy of the picture: the second frame draws that.
    Shoot();
    const auto image = Shoot();
    // The backdrop fills the target over the clear; of the picture, what is not clear of what is shown.
    const engine::Rect source = c.source.value_or(engine::Rect{0.0f, 0.0f, 120.0f, 90.0f});
    const float across = std::max(0.0f, std::min(110.0f, source.x + source.width) - std::max(10.0f, source.x));
    const float down = std::max(0.0f, std::min(80.0f, source.y + source.height) - std::max(10.0f, source.y));
    EXPECT_EQ(renderer.LastFrameStats().drawnPixels, 200 * 100 + static_cast<long long>(across * down));
    renderer.SetPlainDrawing(true);
    Shoot();
    EXPECT_EQ(Shoot().pixels, image.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderEdged,
    ::testing::Values(EdgedCase{"White", {}, std::nullopt},
                      EdgedCase{"OpaqueTint", {1.0f, 0.5f, 0.25f, 1.0f}, std::nullopt},
                      EdgedCase{"HalfTransparentTint", {1.0f, 1.0f, 1.0f, 0.5f}, std::nullopt},
                      EdgedCase{"PartCutThroughTheMiddle", {}, engine::Rect{20.0f, 5.0f, 95.0f, 80.0f}},
                      EdgedCase{"PartInTheClearMargin", {}, engine::Rect{0.0f, 0.0f, 8.0f, 90.0f}}),
    [](const ::testing::TestParamInfo<EdgedCase>& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, CopiesAreClippedToTheTargetBeforeSdlSeesThem)
{
    // A sprite wholly off the target is not copied at all; a tiling 64 x 64 times the size of its
    // 50-pixel picture, centred on the target, is composed only where it shows, in one copy.
    AddSprite("Away", 900.0f, 900.0f, kRed, 40);
    std::vector<Color32> pixels;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            pixels.push_back(x < 25 ? kGreen : kBlue);
        }
    }
    auto& tiles = Place("Tiles", 0.0f, 0.0f).AddComponent<engine::SpriteRenderer>();
    tiles.SetTexture(engine::Texture::FromPixels(50, 50, pixels));
    tiles.SetSize(engine::Vec2{3200.0f, 3200.0f});
    tiles.SetUvRect({0.0f, 0.0f, 64.0f, 64.0f});
    auto& renderer = backend.GetRenderer();
    const auto image = Shoot();
    EXPECT_EQ(renderer.LastFrameStats().textureCopies, 1);
    // The tiling's left edge is at pixel 100 - 1600, so columns repeat every 50 from there.
    EXPECT_EQ(image.At(0, 10), kGreen);
    EXPECT_EQ(image.At(30, 10), kBlue);
    EXPECT_EQ(image.At(199, 99), kBlue);
    renderer.SetPlainDrawing(true);
    EXPECT_EQ(Shoot().pixels, image.pixels);
    // Drawn plainly, only the 4 x 2 repeats on the target are copied.
    EXPECT_EQ(renderer.LastFrameStats().textureCopies, 4 * 2);
}

TEST_F(RenderFixture, ViewportsClipAndCullingMasksChooseWhatACameraShows)
{
    // The main camera covers only the left half; a second camera on the right shows group 2 only.
    mainCamera->SetViewport(engine::Rect{0.0f, 0.0f, 100.0f, 100.0f});
    auto& right = Place("Right", 0.0f, 0.0f).AddComponent<engine::Camera>();
    right.SetOrthographicSize(50.0f);
    right.SetViewport(engine::Rect{100.0f, 0.0f, 100.0f, 100.0f});
    right.SetCullingMask(2);
    right.SetDepth(1);

    AddSprite("Everywhere", 0.0f, 0.0f, kGreen, 300); // group 1: main camera only
    AddSprite("Overlay", 0.0f, 0.0f, kBlue, 10).SetRenderGroups(2);

    const auto image = Shoot();
    EXPECT_EQ(image.At(10, 10), kGreen);
    EXPECT_EQ(image.At(50, 50), kBlue);   // centre of the left view: the overlay shows there too
    EXPECT_EQ(image.At(190, 10), kBlack); // the right camera does not draw group 1
    EXPECT_EQ(image.At(150, 50), kBlue);  // centre of the right view
}

TEST_F(RenderFixture, CameraWithoutViewportCoversTheSafeArea)
{
    screen.SetInsets(20.0f, 10.0f, 0.0f, 0.0f);
    AddSprite("Everywhere", 0.0f, 0.0f, kGreen, 400);

    const auto image = Shoot();
    EXPECT_EQ(image.At(10, 50), kBlack);
    EXPECT_EQ(image.At(100, 5), kBlack);
    EXPECT_EQ(image.At(25, 15), kGreen);
    const auto view = mainCamera->View(screen);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 90.0f / 100.0f);
    const auto back = view.PixelToWorld(view.WorldToPixel({12.5f, -7.0f}));
    EXPECT_NEAR(back.x, 12.5f, 1e-4f);
    EXPECT_NEAR(back.y, -7.0f, 1e-4f);
}

TEST_F(RenderFixture, MeshesInARowShareOneGeometryCall)
{
    const auto addMesh = [&](int order, float x) {
        auto& mesh = Place("Mesh", x, 0.0f).AddComponent<engine::MeshRenderer>();
        mesh.GetMesh().vertices = {{0.0f, 0.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}};
        // The second triangle names a vertex that does not exist and is dropped alone.
        mesh.GetMesh().triangles = {0, 1, 2, 0, 1, 7};
        mesh.SetSortingOrder(order);
    };
    for (int i = 0; i < 40; ++i) {
        addMesh(i < 20 ? 0 : 2, -90.0f + 4.0f * static_cast<float>(i));
    }
    const auto image = Shoot();
    EXPECT_EQ(backend.GetRenderer().LastFrameStats().geometryCalls, 1);
    EXPECT_EQ(image.At(11, 49), (Color32{255, 255, 255, 255})); // white without vertex colours

    AddSprite("Between", 80.0f, 30.0f, kGreen, 4).SetSortingOrder(1);
    Shoot();
    EXPECT_EQ(backend.GetRenderer().LastFrameStats().geometryCalls, 2);
}

TEST_F(RenderFixture, ATintLooksTheSameOnEveryFrameAndAOnePixelPictureFillsItsRectangle)
{
    // A half-transparent red tint on white over blue, held for frames (copies tinted once and
    // kept), then changed; and a one-pixel green picture stretched over a corner.
    auto& tinted = AddSprite("Tinted", -40.0f, 0.0f, Color32{255, 255, 255, 255});
    AddSprite("Under", -40.0f, 0.0f, kBlue, 30).SetSortingOrder(-1);
    auto& stretched = AddSprite("Stretched", 60.0f, 0.0f, kGreen, 1);
    stretched.GetGameObject().transform.scale = {20.0f, 20.0f};
    struct Frame {
        Color tint;
        Color32 expected;
    };
    for (const Frame frame :
         {Frame{{1.0f, 0.0f, 0.0f, 0.5f}, {128, 0, 127, 255}}, Frame{{1.0f, 0.0f, 0.0f, 0.5f}, {128, 0, 127, 255}},
          Frame{{1.0f, 0.0f, 0.0f, 0.5f}, {128, 0, 127, 255}}, Frame{{0.0f, 1.0f, 0.0f, 1.0f}, {0, 255, 0, 255}}}) {
        tinted.SetColor(frame.tint);
        const auto image = Shoot();
        const Color32 seen = image.At(60, 50);
        EXPECT_NEAR(seen.r, frame.expected.r, 2);
        EXPECT_NEAR(seen.g, frame.expected.g, 2);
        EXPECT_NEAR(seen.b, frame.expected.b, 2);
        EXPECT_EQ(image.At(160, 50), kGreen);
        EXPECT_EQ(image.At(145, 50), kBlack); // the fill stays inside its 20 x 20 rectangle
    }
}

TEST_F(RenderFixture, InactiveObjectsAndDisabledComponentsAreNotDrawn)
{
    AddSprite("Hidden", -50.0f, 0.0f, kRed).GetGameObject().SetActive(false);
    AddSprite("Disabled", 50.0f, 0.0f, kRed).SetEnabled(false);
    auto& parent = Place("Parent", 0.0f, 0.0f);
    auto& child = scene.CreateObject("Child", &parent);
    child.AddComponent<engine::SpriteRenderer>().SetTexture(Solid(10, 10, kBlue));
    parent.SetActive(false);
    AddSprite("Shown", -90.0f, 40.0f, kGreen, 10);

    const auto image = Shoot();
    EXPECT_EQ(image.At(50, 50), kBlack);
    EXPECT_EQ(image.At(150, 50), kBlack);
    EXPECT_EQ(image.At(100, 50), kBlack);
    EXPECT_EQ(image.At(10, 10), kGreen);
}

TEST_F(RenderFixture, AFrameWithNothingToDrawKeepsTheLastPicture)
{
    // As between two scenes: the new one has nothing ready to show yet.
    auto& sprite = AddSprite("Square", 0.0f, 0.0f, kRed);
    EXPECT_EQ(Shoot().At(100, 50), kRed);
    sprite.GetGameObject().SetActive(false);
    EXPECT_FALSE(backend.GetRenderer().RenderScene(scene));
    EXPECT_EQ(Shoot().At(100, 50), kRed);
    // Without a camera nothing is drawn either.
    sprite.GetGameObject().SetActive(true);
    mainCamera->SetEnabled(false);
    EXPECT_FALSE(backend.GetRenderer().RenderScene(scene));
    mainCamera->SetEnabled(true);
    EXPECT_TRUE(backend.GetRenderer().RenderScene(scene));
}

// Fills the whole screen inside a clip that reaches past its camera's viewport.
class ClipProbe final : public engine::RenderComponent {
public:
    void Draw(engine::Renderer& renderer, const engine::CameraView&) override
    {
        renderer.SetClip(engine::Rect{50.0f, 0.0f, 100.0f, 100.0f});
        renderer.FillRect({0.0f, 0.0f, 200.0f, 100.0f}, {0, 1, 0, 1});
        renderer.SetClip(std::nullopt);
        renderer.FillRect({0.0f, 90.0f, 200.0f, 10.0f}, {0, 0, 1, 1});
    }
};

TEST_F(RenderFixture, AComponentsClipStaysInsideItsCamerasViewport)
{
    mainCamera->SetViewport(engine::Rect{0.0f, 0.0f, 100.0f, 100.0f});
    Place("Probe", 0.0f, 0.0f).AddComponent<ClipProbe>();

    const auto image = Shoot();
    EXPECT_EQ(image.At(75, 50), kGreen);
    EXPECT_EQ(image.At(25, 50), kBlack);  // outside the clip
    EXPECT_EQ(image.At(125, 50), kBlack); // inside the clip, outside the viewport
    EXPECT_EQ(image.At(10, 95), kBlue);   // no clip: the viewport again
    EXPECT_EQ(image.At(110, 95), kBlack);
}

TEST_F(RenderFixture, LinesOfATextLineUpAsAligned)
{
    auto& renderer = backend.GetRenderer();
    const auto brightColumns = [&](engine::TextAlign align) {
        renderer.Clear({0, 0, 0, 1});
        const engine::TextStyle style{20, false, {1, 1, 1, 1}, align};
        const auto box = renderer.MeasureText("i\nwide line", style);
        renderer.DrawText("i\nwide line", {0.0f, 0.0f}, style);
        EXPECT_TRUE(renderer.SaveScreenshot(folder / "text.png"));
        const auto image = engine::LoadPngImage(folder / "text.png").value();
        // The first line ("i") alone: where across the box its ink is.
        int first = image.width;
        int last = -1;
        for (int y = 0; y < static_cast<int>(box.y) / 2; ++y) {
            for (int x = 0; x < static_cast<int>(box.x); ++x) {
                if (image.At(x, y).r > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first / box.x, last / box.x};
    };
    const auto [leftStart, leftEnd] = brightColumns(engine::TextAlign::Left);
    const auto [centreStart, centreEnd] = brightColumns(engine::TextAlign::Center);
    const auto [rightStart, rightEnd] = brightColumns(engine::TextAlign::Right);
    EXPECT_LT(leftEnd, 0.2f);
    EXPECT_GT(centreStart, 0.35f);
    EXPECT_LT(centreEnd, 0.65f);
    EXPECT_GT(rightStart, 0.8f);
}

TEST_F(RenderFixture, APictureThatCanBePaintedAgainLetsItsPixelsGoOnceUploaded)
{
    // A red square with a green left half, painted by a counted painter.
    int paintings = 0;
    const auto paint = [&paintings] {
        ++paintings;
        engine::PixelImage image{20, 20, std::vector<Color32>(400, kRed)};
        for (int y = 0; y < 20; ++y) {
            std::fill_n(image.pixels.begin() + y * 20, 10, kGreen);
        }
        return image;
    };
    const auto texture = engine::Texture::FromImage(paint(), paint);
    ASSERT_NE(texture, nullptr);
    auto& sprite = Place("Painted", 0.0f, 0.0f).AddComponent<engine::SpriteRenderer>();
    sprite.SetTexture(texture);
    for (int frame = 0; frame < 2; ++frame) {
        const auto image = Shoot();
        EXPECT_EQ(image.At(95, 50), kGreen);
        EXPECT_EQ(image.At(105, 50), kRed);
    }
    EXPECT_EQ(paintings, 1) << "drawing uses the renderer's copy";

    // A tint held for frames needs the pixels again: painted once more, then kept.
    sprite.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    for (int frame = 0; frame < 3; ++frame) {
        const auto image = Shoot();
        EXPECT_NEAR(image.At(95, 50).g, 128, 2);
        EXPECT_NEAR(image.At(105, 50).r, 128, 2);
    }
    EXPECT_EQ(paintings, 2);
    EXPECT_EQ(texture->Sample(0.25f, 0.5f), kGreen);
    backend.GetRenderer().ReleaseUploads();
    Shoot();
    EXPECT_EQ(paintings, 2) << "pixels painted again stay, so a picture is painted at most twice";
}

TEST(Texture, APaintingAgainAtAnotherSizeShowsAsTransparent)
{
    const engine::PixelImage small{2, 2, std::vector<Color32>(4, kRed)};
    const auto texture = engine::Texture::FromImage(small, [] {
        return engine::PixelImage{3, 1, std::vector<Color32>(3, kRed)};
    });
    ASSERT_NE(texture, nullptr);
    texture->Uploaded();
    EXPECT_EQ(texture->ArgbPixels(), std::vector<std::uint32_t>(4, 0u));
}

TEST(Texture, RefusesPixelBuffersOfTheWrongSize)
{
    EXPECT_EQ(engine::Texture::FromPixels(2, 2, std::vector<Color32>(3)), nullptr);
    EXPECT_EQ(engine::Texture::FromPixels(0, 0, {}), nullptr);
    EXPECT_EQ(engine::Texture::FromPngFile("/nonexistent/picture.png"), nullptr);
    const auto texture = Solid(3, 2, Color32{0x12, 0x34, 0x56, 0x78});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->ArgbPixels().front(), 0x78123456u);
}

} // namespace
