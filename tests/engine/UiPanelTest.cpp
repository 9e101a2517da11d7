// Panels: corners keep their size, edges and middle stretch, small boxes share the borders out.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color32;

// Draws a panel with a small three-colour picture on a headless 200 x 100 screen and checks single
// pixels of the saved image. Red marks the corners, green the edges and blue the middle, so a
// pixel's colour tells which of the nine parts landed there. Black is what shows where the panel
// does not reach. Each case varies only the size and scale of the box.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A window pixel, counted from the top left, and the exact colour it must have.
struct PixelCase {
    int x;
    int y;
    Color32 expected;
};

struct PanelCase {
    const char* name;
    engine::Vec2 size;
    engine::Vec2 scale;
    std::vector<PixelCase> pixels;
};

class PanelDrawing : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelDrawing, CutsItsPictureInNine)
{
    const PanelCase& c = GetParam();
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    engine::Screen screen;
    // The backend and the canvas share one screen object, so the panel is laid out for the size
    // the backend renders at.
    engine::HeadlessBackend backend(200, 100, screen);
    scene.CreateObject("Camera").AddComponent<engine::Camera>();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetScreen(&screen);
    auto& object = scene.CreateObject("Panel", &canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = c.size;
    rect.scale = c.scale;
    auto& panel = object.AddComponent<engine::Panel>();
    // 6 x 6: 2-pixel red corners, green edges, a blue middle.
    std::vector<Color32> pixels(36);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool edgeX = x < 2 || x >= 4;
            const bool edgeY = y < 2 || y >= 4;
            // Both flags give a corner, one an edge, none the middle: (1, 1) is red, (1, 3) green
            // and (3, 3) blue.
            pixels[static_cast<std::size_t>(y * 6 + x)] = edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
        }
    }
    panel.SetTexture(engine::Texture::FromPixels(6, 6, pixels));
    // The borders must match the 2-pixel frame painted above, or the cuts would run through the
    // wrong colours.
    panel.SetBorder({2, 2, 2, 2});

    backend.GetRenderer().RenderScene(scene);
    testsupport::TempDir folder;
    ASSERT_TRUE(backend.GetRenderer().SaveScreenshot(folder / "shot.png"));
    const auto image = engine::LoadPngImage(folder / "shot.png");
    // Stops here if the file could not be read, since the loop dereferences the result.
    ASSERT_TRUE(image.has_value());
    for (const PixelCase& p : c.pixels) {
        EXPECT_EQ(image->At(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

// In the stretched case the corners stay 2 pixels, so the 2 x 2 middle grows to 96 x 56, from 52
// to 147 across. The scaled box also covers 100 x 60, so only its border width differs. In the
// narrow one two borders of 2 would need 4 pixels; sharing leaves one column each, 99 and 100, and
// no middle.
INSTANTIATE_TEST_SUITE_P(
    Ui, PanelDrawing,
    ::testing::Values(
        // 100 x 60 at the centre: window pixels 50..149 across, 20..79 down.
        PanelCase{"Stretched",
                  {100, 60},
                  {1, 1},
                  {{50, 20, kRed},
                   {51, 21, kRed},
                   {52, 20, kGreen},
                   {148, 50, kGreen},
                   {147, 50, kBlue},
                   {100, 21, kGreen},
                   {100, 50, kBlue},
                   {52, 22, kBlue},
                   {148, 78, kRed},
                   {49, 50, kBlack}}},
        // Scaled by 2 the corners are 4 pixels.
        PanelCase{"Scaled", {50, 30}, {2, 2}, {{50, 20, kRed}, {53, 23, kRed}, {54, 20, kGreen}, {100, 50, kBlue}}},
        // A box 2 pixels wide: each side border gets one.
        PanelCase{
            "TooNarrow", {2, 20}, {1, 1}, {{99, 40, kRed}, {100, 40, kRed}, {99, 50, kGreen}, {101, 50, kBlack}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
