// A shot's points float over the board: the screenshot after a match of three shows its "+10",
// in white, where the frame before the match had none.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// An easy board of big pieces (8 columns) with this seed: the third shot straight up completes a
// group of three in frame 126.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kColumns = 8;
constexpr int kBallSize = 32;
constexpr int kBeforeTheMatch = 125;
constexpr int kAfterTheMatch = 135;

int WhitePixelsInTheBoardWindow(const engine::PixelImage& image)
{
    const engine::Rect board = e2e::BoardWindow(kWidth, kHeight, {}, kColumns, kBallSize);
    int white = 0;
    for (int y = std::max(0, static_cast<int>(board.y));
         y < std::min(kHeight, static_cast<int>(board.y + board.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(board.x));
             x < std::min(kWidth, static_cast<int>(board.x + board.width)); ++x) {
            const engine::Color32 c = image.At(x, y);
            white += c.r >= 235 && c.g >= 235 && c.b >= 235 ? 1 : 0;
        }
    }
    return white;
}

TEST(FloatingScore, AMatchOfThreeShowsItsPointsOverTheBoard)
{
    testsupport::TempDir dir;
    const auto before = dir / "before.png";
    const auto after = dir / "after.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.emplace_back("difficulty=1");
    const e2e::Run run =
        e2e::RunTarvoHeadless(dir, e2e::TapsEvery(40, 40, 120), kAfterTheMatch + 1, prefs, "42",
                              {.intoGame = true,
                               .draw = true,
                               .extraArgs = {"--size", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                             "--screenshot", std::to_string(kBeforeTheMatch) + ":" + before.string(),
                                             "--screenshot", std::to_string(kAfterTheMatch) + ":" + after.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(run.summary["score"], 10) << run.summary.dump();
    const auto first = engine::LoadPngImage(before);
    const auto second = engine::LoadPngImage(after);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    // The pieces' eyes are white too; the "+10" adds a thousand or so white pixels of its own.
    const int whiteBefore = WhitePixelsInTheBoardWindow(*first);
    const int whiteAfter = WhitePixelsInTheBoardWindow(*second);
    EXPECT_GT(whiteAfter - whiteBefore, 800) << whiteBefore << " white pixels before, " << whiteAfter << " after";
}

} // namespace
