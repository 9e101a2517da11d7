// Screenshots of the game screen at the start of a game, in portrait and landscape, wide and 4:3,
// with and without insets: the board's pieces show in their colours inside the board window, the
// board, the launcher and the danger bar lie inside the safe area and are drawn there, and the
// margins outside the safe area hold only the background.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace {

struct Shot {
    int width;
    int height;
    engine::Rect insets; // left, top, right, bottom
    int difficulty;      // Medium: 8 columns of big pieces; Evil: 11 of small ones
    int columns;
    int ballSize;
};

std::string Describe(const Shot& s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + " difficulty " + std::to_string(s.difficulty) +
           " insets " + std::to_string(static_cast<int>(s.insets.x)) + "," +
           std::to_string(static_cast<int>(s.insets.y));
}

class Screenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(Screenshot, TheBoardShowsItsColoursAndTheMarginsOnlyTheBackground)
{
    const Shot s = GetParam();
    testsupport::TempDir dir;
    const auto png = dir / "shot.png";
    std::vector<std::string> args{"--headless",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--size",
                                  std::to_string(s.width) + "x" + std::to_string(s.height),
                                  "--frames",
                                  "40",
                                  "--seed",
                                  "7",
                                  "--pref",
                                  "difficulty=" + std::to_string(s.difficulty),
                                  "--screenshot",
                                  "30:" + png.string(),
                                  "--skip-start-screen"};
    for (const auto& pref : e2e::ReturningPlayer()) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    if (s.insets.x + s.insets.y + s.insets.width + s.insets.height > 0.0f) {
        args.push_back("--insets");
        args.push_back(
            std::to_string(static_cast<int>(s.insets.x)) + "," + std::to_string(static_cast<int>(s.insets.y)) + "," +
            std::to_string(static_cast<int>(s.insets.width)) + "," + std::to_string(static_cast<int>(s.insets.height)));
    }
    const testsupport::RunResult run = testsupport::RunTarvo(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto image = engine::LoadPngImage(png);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, s.width);
    ASSERT_EQ(image->height, s.height);

    // At least five piece colours, each over a good part of a piece, inside the board window.
    const e2e::ScreenLayout laid(s.width, s.height, s.insets, s.columns, s.ballSize);
    const engine::Rect board = laid.Board();
    EXPECT_GE(e2e::PieceColours(*image, board, s.columns), 5) << Describe(s);

    // The margins outside the safe area show only the background, no piece and no panel; the
    // safe area is drawn edge to edge, and nothing of the screen is left black.
    const float right = static_cast<float>(s.width) - s.insets.width;
    const float bottom = static_cast<float>(s.height) - s.insets.height;
    int marginNotBackground = 0;
    int black = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const engine::Color32 p = image->At(x, y);
            black += p.r < 3 && p.g < 3 && p.b < 3 ? 1 : 0;
            const bool inside = x >= s.insets.x && x < right && y >= s.insets.y && y < bottom;
            if (!inside && !e2e::LooksLikeBackground(p)) {
                ++marginNotBackground;
            }
        }
    }
    EXPECT_EQ(marginNotBackground, 0) << Describe(s);
    EXPECT_EQ(black, 0) << Describe(s);

    // The board, the launcher and the danger bar lie inside the safe area, and something is drawn
    // over most of the launcher's and the danger bar's box.
    const engine::Rect safe{s.insets.x, s.insets.y, static_cast<float>(s.width) - s.insets.x - s.insets.width,
                            static_cast<float>(s.height) - s.insets.y - s.insets.height};
    for (auto [name, box, drawn] : {std::tuple{"board", board, false}, std::tuple{"launcher", laid.Launcher(), true},
                                    std::tuple{"danger bar", laid.DangerBar(), true}}) {
        EXPECT_GE(box.x, safe.x - 1.0f) << name << " " << Describe(s);
        EXPECT_GE(box.y, safe.y - 1.0f) << name << " " << Describe(s);
        EXPECT_LE(box.x + box.width, safe.x + safe.width + 1.0f) << name << " " << Describe(s);
        EXPECT_LE(box.y + box.height, safe.y + safe.height + 1.0f) << name << " " << Describe(s);
        if (!drawn) {
            continue;
        }
        int covered = 0;
        int all = 0;
        for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(s.height, static_cast<int>(box.y + box.height));
             ++y) {
            for (int x = std::max(0, static_cast<int>(box.x));
                 x < std::min(s.width, static_cast<int>(box.x + box.width)); ++x) {
                covered += e2e::LooksLikeBackground(image->At(x, y)) ? 0 : 1;
                ++all;
            }
        }
        EXPECT_GT(all, 100) << name << " " << Describe(s);
        EXPECT_GT(covered * 2, all) << name << " " << Describe(s);
    }
}

// Medium: 8 columns of big pieces; Evil: 11 of small ones.
INSTANTIATE_TEST_SUITE_P(
    GameScreen, Screenshot,
    ::testing::Values(Shot{720, 1280, {}, 2, 8, 32}, Shot{1280, 720, {}, 2, 8, 32}, Shot{720, 1280, {}, 4, 11, 24},
                      Shot{1280, 720, {}, 4, 11, 24}, Shot{1920, 1080, {}, 2, 8, 32}, Shot{1920, 1080, {}, 4, 11, 24},
                      Shot{1024, 768, {}, 2, 8, 32}, Shot{1024, 768, {}, 4, 11, 24},
                      Shot{720, 1280, {0, 90, 0, 70}, 2, 8, 32}, Shot{720, 1280, {0, 90, 0, 70}, 4, 11, 24},
                      Shot{1280, 720, {90, 0, 90, 40}, 2, 8, 32}, Shot{1280, 720, {90, 0, 90, 40}, 4, 11, 24},
                      Shot{1920, 1080, {120, 0, 120, 60}, 2, 8, 32}, Shot{1920, 1080, {120, 0, 120, 60}, 4, 11, 24},
                      Shot{1024, 768, {40, 30, 40, 30}, 2, 8, 32}, Shot{1024, 768, {40, 30, 40, 30}, 4, 11, 24}));

} // namespace
