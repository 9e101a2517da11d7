// Whole-game screenshots frame by frame from the lobby into a match: the lobby stays up until the
// first board is drawn with its pieces in place; no black frame and no unplaced screen between.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LevelStart, TheLobbyGivesWayToAFinishedBoardWithNothingBetween)
{
    constexpr int kFirst = 126;
    constexpr int kLast = 140;
    testsupport::TempDir dir;
    std::vector<std::string> args{"--size", "1280x720"};
    for (int frame = kFirst; frame <= kLast; ++frame) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame) + ":" + (dir / (std::to_string(frame) + ".png")).string());
    }
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.push_back("TutorialStepsCompleted=true");
    const auto run = e2e::RunTarvoHeadless(dir, e2e::kIntoExpertMatch, kLast + 1, prefs, "7",
                                           {.intoGame = false, .draw = true, .extraArgs = args});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(run.summary["mode"], "MODE_PLAYGAME") << run.summary.dump();

    // Armageddon's board: 10 columns of small pieces.
    const engine::Rect board = e2e::BoardWindow(1280, 720, {}, 10, 24);
    bool inGame = false;
    for (int frame = kFirst; frame <= kLast; ++frame) {
        const auto image = engine::LoadPngImage(dir / (std::to_string(frame) + ".png"));
        ASSERT_TRUE(image) << frame;
        int black = 0;
        for (int y = 0; y < image->height; y += 4) {
            for (int x = 0; x < image->width; x += 4) {
                const engine::Color32 p = image->At(x, y);
                black += p.r < 8 && p.g < 8 && p.b < 8 ? 1 : 0;
            }
        }
        EXPECT_LT(black, image->width * image->height / 16 / 10) << "frame " << frame << " is mostly black";

        // The game screen's light background at the left edge, where the lobby is dark: from then on
        // every frame holds the board's pieces.
        inGame = inGame || e2e::LooksLikeBackground(image->At(5, 300));
        if (inGame) {
            EXPECT_GE(e2e::PieceColours(*image, board, 10), 5) << "frame " << frame;
        }
    }
    EXPECT_TRUE(inGame);
}

} // namespace
