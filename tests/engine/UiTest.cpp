// User-interface rectangles on a canvas over the safe area, and their pictures and texts on screen.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Color32;
using engine::Vec2;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A 200 x 100 screen whose safe area is inset 10 left, 20 top, 30 right: (10, 20) to (170, 100).
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : time(clock), scene(time), backend(200, 100, screen)
    {
        screen.SetInsets(10.0f, 20.0f, 30.0f, 0.0f);
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        canvasObject = &scene.CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>().SetScreen(&screen);
    }

    engine::RectTransform& Rect(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return scene.CreateObject(name, parent ? parent : canvasObject).AddComponent<engine::RectTransform>();
    }

    engine::PixelImage Shoot()
    {
        backend.GetRenderer().RenderScene(scene);
        const auto path = folder / "shot.png";
        EXPECT_TRUE(backend.GetRenderer().SaveScreenshot(path));
        return engine::LoadPngImage(path).value_or(engine::PixelImage{});
    }

    engine::VirtualClock clock;
    engine::Time time;
    engine::Screen screen;
    engine::Scene scene;
    engine::HeadlessBackend backend;
    engine::GameObject* canvasObject = nullptr;
    testsupport::TempDir folder;
};

void ExpectRect(const engine::Rect& got, const engine::Rect& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST_F(UiFixture, AnchorsPivotSizeAndPositionPlaceARectangleInTheSafeArea)
{
    struct Case {
        const char* what;
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 size;
        Vec2 position;
        engine::Rect window;
    };
    for (const Case& c : {
             Case{"top left, moved right and down", {0, 1}, {0, 1}, {0, 1}, {40, 20}, {5, -5}, {15, 25, 40, 20}},
             Case{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {80, 55, 20, 10}},
             Case{"centre, pivot bottom left, y up",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 0},
                  {20, 10},
                  {10, 10},
                  {100, 40, 20, 10}},
             Case{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {20, 30, 140, 60}},
             Case{"bottom centre", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {60, 10}, {0, 0}, {60, 90, 60, 10}},
         }) {
        engine::RectTransform& rect = Rect(c.what);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.size;
        rect.anchoredPosition = c.position;
        ExpectRect(rect.WindowBounds(), c.window, c.what);
    }
}

TEST_F(UiFixture, ChildrenFollowTheirParentsScaleAndTurn)
{
    engine::RectTransform& parent = Rect("Parent");
    parent.sizeDelta = {40, 40};
    parent.scale = {2, 2};
    engine::RectTransform& child = Rect("Child", &parent.GetGameObject());
    child.sizeDelta = {10, 10};
    child.anchoredPosition = {10, 0};
    // The child's centre is 20 px right of the canvas centre (90, 60), twice its size.
    ExpectRect(child.WindowBounds(), {100, 50, 20, 20}, "scaled");

    // A quarter turn counter-clockwise carries the child from the right of centre to above it.
    parent.rotationDegrees = 90.0f;
    ExpectRect(child.WindowBounds(), {80, 30, 20, 20}, "turned");
    const auto corners = child.WindowCorners();
    EXPECT_NEAR(corners[0].x, 100.0f, 1e-3f); // the child's bottom left is now its bottom right on screen
    EXPECT_NEAR(corners[0].y, 50.0f, 1e-3f);

    // Tilted away by 60 degrees, the upright parent's child is seen half as high, on its pivot.
    parent.rotationDegrees = 0.0f;
    parent.tiltDegrees = 60.0f;
    ExpectRect(child.WindowBounds(), {100, 55, 20, 10}, "tilted");
}

TEST_F(UiFixture, PicturesFillTheirRectanglesAndRepeatByTheirTextureCoordinates)
{
    engine::RectTransform& half = Rect("Half");
    half.SetAnchorsAndPivot({0, 1});
    half.sizeDelta = {40, 20};
    auto& image = half.GetGameObject().AddComponent<engine::Image>();
    image.SetTexture(engine::Texture::FromPixels(40, 20, std::vector<Color32>(800, kRed)));
    image.SetFillAmount(0.5f);

    // A two-pixel texture, red then blue, repeated twice across a 40-pixel strip.
    engine::RectTransform& strip = Rect("Strip");
    strip.SetAnchorsAndPivot({0, 0});
    strip.sizeDelta = {40, 10};
    auto& tiled = strip.GetGameObject().AddComponent<engine::RawImage>();
    tiled.SetTexture(engine::Texture::FromPixels(2, 1, std::vector<Color32>{kRed, kBlue}));
    tiled.SetUvRect({0, 0, 2, 1});

    // A one-pixel picture a quarter filled still covers the quarter (a solid bar filling up).
    engine::RectTransform& bar = Rect("Bar");
    bar.SetAnchorsAndPivot({1, 0});
    bar.sizeDelta = {40, 10};
    auto& barImage = bar.GetGameObject().AddComponent<engine::Image>();
    barImage.SetTexture(engine::Texture::FromPixels(1, 1, std::vector<Color32>{kBlue}));
    barImage.SetFillAmount(0.25f);

    engine::RectTransform& hidden = Rect("Hidden");
    hidden.SetAnchorsAndPivot({1, 1});
    hidden.sizeDelta = {20, 20};
    auto& hiddenImage = hidden.GetGameObject().AddComponent<engine::Image>();
    hiddenImage.SetTexture(engine::Texture::FromPixels(1, 1, std::vector<Color32>{kRed}));
    hiddenImage.SetPictureShown(false);

    const auto shot = Shoot();
    ASSERT_EQ(shot.width, 200);
    EXPECT_EQ(shot.At(12, 22), kRed);   // the safe area's top left
    EXPECT_EQ(shot.At(28, 38), kRed);   // the left half ends at x 30
    EXPECT_EQ(shot.At(32, 30), kBlack); // its right half is not drawn
    EXPECT_EQ(shot.At(5, 22), kBlack);  // nothing left of the safe area
    EXPECT_EQ(shot.At(15, 95), kRed);   // the strip's repeats: red, blue, red, blue, 10 px each
    EXPECT_EQ(shot.At(25, 95), kBlue);
    EXPECT_EQ(shot.At(35, 95), kRed);
    EXPECT_EQ(shot.At(45, 95), kBlue);
    EXPECT_EQ(shot.At(160, 30), kBlack); // the hidden picture
    EXPECT_EQ(shot.At(135, 95), kBlue);  // the bar's quarter, from x 130 to 140
    EXPECT_EQ(shot.At(145, 95), kBlack);
}

TEST_F(UiFixture, APictureLeftToBePaintedIsPaintedOnceWhenFirstDrawnAndNotWhileHidden)
{
    engine::RectTransform& rect = Rect("Later");
    rect.SetAnchorsAndPivot({0, 1});
    rect.sizeDelta = {20, 20};
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    int painted = 0;
    image.SetTexturePainter([&painted] {
        ++painted;
        return engine::Texture::FromPixels(1, 1, std::vector<Color32>{kBlue});
    });
    image.SetPictureShown(false);
    EXPECT_EQ(Shoot().At(12, 22), kBlack);
    EXPECT_EQ(painted, 0);

    image.SetPictureShown(true);
    EXPECT_EQ(Shoot().At(12, 22), kBlue);
    EXPECT_EQ(Shoot().At(12, 22), kBlue);
    EXPECT_EQ(painted, 1);

    // A picture set afterwards replaces one still to be painted.
    image.SetTexturePainter([&painted] {
        ++painted;
        return engine::Texture::FromPixels(1, 1, std::vector<Color32>{kBlue});
    });
    image.SetTexture(engine::Texture::FromPixels(1, 1, std::vector<Color32>{kRed}));
    EXPECT_EQ(Shoot().At(12, 22), kRed);
    EXPECT_EQ(painted, 1);
}

TEST_F(UiFixture, ALabelFitsItsTextInsideItsRectangle)
{
    engine::RectTransform& rect = Rect("Score");
    rect.sizeDelta = {60, 30};
    auto& label = rect.GetGameObject().AddComponent<engine::Label>();
    label.SetText("Score: 123456");
    label.SetAlignment(engine::TextAlign::Center);

    const auto shot = Shoot();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const Color32 p = shot.At(x, y);
            const bool lit = p.r > 100 && p.g > 100 && p.b > 100;
            const bool inBox = x >= 60 && x < 120 && y >= 45 && y < 75;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

} // namespace
