// A stone's blast shows on screen: the frame it explodes in differs plainly, inside the board
// window, from the frame before it.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A child's board (6 columns of big pieces) with stones as often as they come: with this seed and
// a shot every 30 frames, a stone's fuse burns down in frame 180, which still shows the fuse's last
// picture; frame 181 is the first to show the blast.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kColumns = 6;
constexpr int kBallSize = 32;
constexpr int kExplosionFrame = 181;

TEST(Explosion, TheStonesBlastChangesTheBoardWindow)
{
    testsupport::TempDir dir;
    const auto before = dir / "before.png";
    const auto blast = dir / "blast.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"difficulty=0", "MagicFrequency=4"});
    const e2e::Run run = e2e::RunTarvoHeadless(
        dir, e2e::TapsEvery(40, 30, kExplosionFrame), kExplosionFrame + 1, prefs, "23",
        {.intoGame = true,
         .draw = true,
         .extraArgs = {"--size", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--screenshot",
                       std::to_string(kExplosionFrame - 1) + ":" + before.string(), "--screenshot",
                       std::to_string(kExplosionFrame) + ":" + blast.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const auto first = engine::LoadPngImage(before);
    const auto second = engine::LoadPngImage(blast);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());

    // Pixels inside the board window where a piece or a flame was and the background now shows.
    // While the fuse burns, its growing flames and circling orbiters clear under 2000 a frame; the
    // blast takes the stone and its neighbours off the board.
    const engine::Rect board = e2e::BoardWindow(kWidth, kHeight, {}, kColumns, kBallSize);
    int cleared = 0;
    int area = 0;
    for (int y = std::max(0, static_cast<int>(board.y));
         y < std::min(kHeight, static_cast<int>(board.y + board.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(board.x));
             x < std::min(kWidth, static_cast<int>(board.x + board.width)); ++x) {
            cleared += !e2e::LooksLikeBackground(first->At(x, y)) && e2e::LooksLikeBackground(second->At(x, y)) ? 1 : 0;
            ++area;
        }
    }
    ASSERT_GT(area, 0);
    EXPECT_GT(cleared, 4 * kBallSize * kBallSize) << cleared << " of " << area << " pixels cleared";
}

} // namespace
