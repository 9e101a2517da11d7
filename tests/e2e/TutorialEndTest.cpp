// A first run to the end of the tutorial game: the privacy opt-in accepted, the tutorial lost, and
// the tournament lobby open over the board with the tutorial counted as done.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace {

// Pixels of the lobby's yellow title in a box of a 1280 x 720 screenshot.
int TitlePixels(const engine::PixelImage& image, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color32 c = image.At(x, y);
            count += c.r > 200 && c.g > 180 && c.b < 110 ? 1 : 0;
        }
    }
    return count;
}

TEST(TutorialEndRun, ALostTutorialGameOpensTheTournamentLobby)
{
    testsupport::TempDir dir;
    const auto game = dir / "game.png";
    const auto lobby = dir / "lobby.png";
    // Accept the privacy policy, then shots straight up (from below the lobby's board, where its
    // rows do not reach) until the tutorial game is lost; a tap ends the wait after the loss, and
    // the next, on the backdrop of the try-again question, answers it no.
    const std::string script = "30 tap 640 626\n" + e2e::TapsEvery(200, 25, 700, 600, 700);
    const auto run = e2e::RunTarvoHeadless(dir, script, 800, {}, "7",
                                           {.intoGame = false,
                                            .draw = true,
                                            .extraArgs = {"--size", "1280x720", "--screenshot", "300:" + game.string(),
                                                          "--screenshot", "780:" + lobby.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.result.err.find("tarvo error"), std::string::npos) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "GameScene") << run.summary.dump();
    EXPECT_EQ(run.summary["lost"], true);
    EXPECT_EQ(run.summary["mode"], "MODE_DO_NOTHING");
    EXPECT_EQ(run.summary["platform_screen"], "Lobby");
    EXPECT_EQ(run.summary["tutorial"], false) << "leaving for the platform ends the tutorial flow";

    // "Tournament" over the top of the board (in play only a few yellow pieces lie there), on the
    // lobby's wood over a darkened game.
    const auto during = engine::LoadPngImage(game);
    const auto after = engine::LoadPngImage(lobby);
    ASSERT_TRUE(during && after);
    constexpr int kTitle[] = {470, 65, 810, 115};
    EXPECT_LT(TitlePixels(*during, kTitle[0], kTitle[1], kTitle[2], kTitle[3]), 1500);
    EXPECT_GT(TitlePixels(*after, kTitle[0], kTitle[1], kTitle[2], kTitle[3]), 3000);
    const engine::Color32 corner = after->At(20, 20);
    EXPECT_LT(corner.r + corner.g + corner.b, 200);

    const auto store = engine::OpenPreferenceStore(dir / "data");
    EXPECT_GT(store->GetInt(tarvo::PlayerData::KEY_TUTORIAL_COMPLETED), 0);
    EXPECT_GT(store->GetInt(tarvo::PlayerData::KEY_ACCEPTED_PRIVACY_POLICY), 0);
}

} // namespace
