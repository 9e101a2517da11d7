// A window that is minimised (0 x 0) and then shown again at another size: the game goes on
// without laying itself out for nothing, and the next frames show the board laid out for the new
// size; headless from the start, and in a real window (SDL's windowless video driver) by a
// scripted resize.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// Vivid pixels (the pieces' colours) inside the board window of this screen.
int VividPixelsOnTheBoard(const engine::PixelImage& image, int columns, int ballSize)
{
    const engine::Rect board = e2e::BoardWindow(image.width, image.height, {}, columns, ballSize);
    int vivid = 0;
    for (int y = std::max(0, static_cast<int>(board.y));
         y < std::min(image.height, static_cast<int>(board.y + board.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(board.x));
             x < std::min(image.width, static_cast<int>(board.x + board.width)); ++x) {
            const engine::Color32 p = image.At(x, y);
            const int high = std::max({p.r, p.g, p.b});
            const int low = std::min({p.r, p.g, p.b});
            vivid += high >= 90 && (high - low) * 2 >= high ? 1 : 0;
        }
    }
    return vivid;
}

struct Resized {
    const char* name;
    bool window;        // a real window (SDL's windowless video driver) or headless
    std::string size;   // at start
    std::string script; // the resizes
    int width;          // after them
    int height;
};

class MinimisedWindow : public ::testing::TestWithParam<Resized> {};

TEST_P(MinimisedWindow, TheBoardComesBackLaidOutForTheNewSize)
{
    const Resized r = GetParam();
    testsupport::TempDir dir;
    const auto shot = dir / "back.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.emplace_back("difficulty=2");
    std::vector<std::string> extra{"--size", r.size, "--screenshot", "110:" + shot.string()};
    std::vector<std::string> environment;
    if (r.window) {
        environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    }
    std::vector<std::string> args{"--data-dir", (dir / "data").string(),
                                  "--input",    (dir / "input.txt").string(),
                                  "--frames",   "120",
                                  "--seed",     "7",
                                  "--summary",  "--skip-start-screen"};
    if (!r.window) {
        args.insert(args.begin(), "--headless");
    }
    for (const auto& pref : prefs) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    std::ofstream(dir / "input.txt") << r.script;
    const testsupport::RunResult run = testsupport::RunTarvo(args, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto summary = nlohmann::json::parse(run.out.substr(run.out.rfind("{\"frames\"")), nullptr, false);
    EXPECT_EQ(summary.value("mode", ""), "MODE_PLAYGAME") << run.out;

    const auto image = engine::LoadPngImage(shot);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, r.width);
    ASSERT_EQ(image->height, r.height);
    // Medium's 8 columns of big pieces: four rows of them, over a good part of the board window.
    const engine::Rect board = e2e::BoardWindow(r.width, r.height, {}, 8, 32);
    EXPECT_GT(VividPixelsOnTheBoard(*image, 8, 32), static_cast<int>(board.width * board.height / 8)) << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    Resizes, MinimisedWindow,
    ::testing::Values(Resized{"HeadlessFromMinimised", false, "0x0", "60 size 1280 720\n", 1280, 720},
                      Resized{"HeadlessMinimisedInPlay", false, "1280x720", "30 size 0 0\n70 size 1024 768\n", 1024,
                              768},
                      Resized{"WindowMinimisedInPlay", true, "1280x720", "30 size 0 0\n70 size 1024 768\n", 1024, 768}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
