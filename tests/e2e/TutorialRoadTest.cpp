// The first run's road through the guided tutorial: the privacy policy accepted, the tutorial game
// with its three tips, each moved on by what the player does (a swipe, a shot, a match), the steps
// stored as completed, the game played out to the tournament lobby, and a later run whose Play no
// longer offers the tutorial.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Frames of the scripted road below, where each tip has settled.
constexpr int kSwipeTipFrame = 250;
constexpr int kTapTipFrame = 380;
constexpr int kMatchTipFrame = 500;
constexpr int kStepsDoneFrame = 740;
constexpr int kLobbyFrame = 1690;

// Accept the privacy policy; swipe right (the tap tip follows); a shot (the match tip follows,
// whatever that shot did); a shot to the right; a swipe back to straight up, under the yellow pair, and the shot
// that completes it (the steps are done); then shots straight up until the game is lost.
std::string FirstRunScript()
{
    std::string script = "30 tap 640 626\n300 down 640 400\n";
    for (int i = 1; i <= 12; ++i) {
        script += std::to_string(300 + i) + " move " + std::to_string(640 + 8 * i) + " 400\n";
    }
    script += "314 up 736 400\n420 tap 640 400\n540 tap 640 400\n600 down 800 400\n601 move 799 400\n";
    for (int i = 1; i <= 15; ++i) {
        script += std::to_string(601 + i) + " move " + std::to_string(799 - 6 * i) + " 400\n";
    }
    script += "620 up 709 400\n660 tap 640 400\n";
    // High taps: once the lobby is up they land on its title, not on a match.
    return script + e2e::TapsEvery(760, 25, 1325, 640, 60);
}

int Count(const engine::PixelImage& image, engine::Rect r, const std::function<bool(engine::Color32)>& wanted)
{
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            count += wanted(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// What a tip is made of at 1280 x 720: its cream card under the board's kill line, and over the
// empty field above it the finger's skin and the swipe arrow's yellow.
struct TipLook {
    int card;
    int finger;
    int arrow;
};

TipLook LookAt(const std::filesystem::path& shot)
{
    const auto image = engine::LoadPngImage(shot);
    if (!image) {
        return {-1, -1, -1};
    }
    const engine::Rect card{400, 610, 250, 45};
    const engine::Rect field{315, 420, 455, 150};
    return {
        Count(*image, card, [](engine::Color32 c) { return c.r > 240 && c.g > 225 && c.b > 170 && c.b < 235; }),
        Count(*image, field,
              [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.g < 215 && c.b > 110 && c.b < 180; }),
        Count(*image, field, [](engine::Color32 c) { return c.r > 150 && c.g > 130 && c.b < 100 && c.r - c.b > 90; })};
}

TEST(TutorialRoad, AFirstRunGuidesThePlayerThroughTheTipsAndThenLeavesTheTutorialBehind)
{
    testsupport::TempDir dir;
    const auto shot = [&dir](int frame) { return dir / ("tip-" + std::to_string(frame) + ".png"); };
    std::vector<std::string> args{"--size", "1280x720"};
    for (const int frame : {kSwipeTipFrame, kTapTipFrame, kMatchTipFrame, kStepsDoneFrame, kLobbyFrame}) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame) + ":" + shot(frame).string());
    }
    const auto run = e2e::RunTarvoHeadless(dir, FirstRunScript(), kLobbyFrame + 10, {}, "7",
                                           {.intoGame = false, .draw = true, .extraArgs = args});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.result.err.find("tarvo error"), std::string::npos) << run.result.err;
    EXPECT_EQ(run.result.err.find("not built yet: the game does not show the tutorial"), std::string::npos);

    const TipLook swipe = LookAt(shot(kSwipeTipFrame));
    const TipLook tap = LookAt(shot(kTapTipFrame));
    const TipLook match = LookAt(shot(kMatchTipFrame));
    const TipLook done = LookAt(shot(kStepsDoneFrame));
    EXPECT_GT(swipe.card, 3000);
    EXPECT_GT(swipe.finger, 800);
    EXPECT_GT(swipe.arrow, 800) << "the swipe tip shows the way to swipe";
    EXPECT_GT(tap.card, 3000);
    EXPECT_GT(tap.finger, 500);
    EXPECT_LT(tap.arrow, 100) << "the tapping finger has no arrow";
    EXPECT_GT(match.card, 3000);
    EXPECT_LT(match.finger, 100) << "the match tip shows no finger";
    EXPECT_LT(done.card, 100) << "no tip once the steps are done";
    EXPECT_LT(done.finger, 100);

    // The tutorial game went on to its end, then to the tournament lobby.
    EXPECT_EQ(run.summary["lost"], true) << run.summary.dump();
    EXPECT_EQ(run.summary["platform_screen"], "Lobby");
    EXPECT_EQ(run.summary["tutorial"], false);
    {
        const auto store = engine::OpenPreferenceStore(dir / "data");
        EXPECT_GT(store->GetInt(tarvo::PlayerData::KEY_TUTORIAL_STEPS_COMPLETED), 0);
        EXPECT_GT(store->GetInt(tarvo::PlayerData::KEY_TUTORIAL_COMPLETED), 0);
    }

    // The next run's Play goes to the tournament, not to the tutorial again.
    const auto later = e2e::RunTarvoHeadless(dir, "60 key Return\n", 120, {}, "7",
                                             {.intoGame = false, .draw = false, .extraArgs = {}});
    ASSERT_EQ(later.result.exitCode, 0) << later.result.err;
    EXPECT_EQ(later.summary["platform_screen"], "Lobby") << later.summary.dump();
    EXPECT_EQ(later.summary["tutorial"], false);
}

} // namespace
