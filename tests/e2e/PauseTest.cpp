// A game paused and answered by the keys and the focus, whole: the pause screen over the game,
// the help and back, the piece chart and back, resuming, ending a game from the pause, quitting
// from the question, and the board that keeps animating under the summary of a lost game.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives whole games by scripted keys, taps and focus changes, and reads the outcome from the
// summary's mode and from pixel counts in screenshots. The summary tells only how a run ended, so
// several tests replay one script with fewer frames to see a state in the middle of it. RunGame
// serves where the mode is enough, Drawn where a picture is needed. Script frames, screenshot
// frames and run lengths depend on each other and must be changed together.
const std::vector<std::string> kEasy{"difficulty=1", "TutorialCompleted=1", "MagicFrequency=0"};

// The pause board's light wood.
bool Wood(engine::Color32 c)
{
    // The ranges alone would let some greys through; the falling order of red, green and blue
    // keeps only browns. (200, 150, 100) passes, (180, 180, 130) doesn't.
    return c.r > 170 && c.r < 240 && c.g > 110 && c.g < 190 && c.b > 60 && c.b < 140 && c.r > c.g && c.g > c.b;
}

bool Yellow(engine::Color32 c)
{
    // The low limit on blue is what keeps white out: (240, 210, 60) passes, (255, 255, 255)
    // doesn't.
    return c.r > 220 && c.g > 200 && c.b < 90;
}

// Each entry of shots is a frame number, a colon and a path, as the command line takes it. The
// frame must lie below frames, or the run ends before the picture is due.
e2e::Run Drawn(const testsupport::TempDir& dir, const std::string& script, long frames, const std::string& size,
               std::vector<std::string> shots)
{
    std::vector<std::string> args{"--size", size};
    for (const auto& shot : shots) {
        args.push_back("--screenshot");
        args.push_back(shot);
    }
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), kEasy.begin(), kEasy.end());
    return e2e::RunTarvoHeadless(dir, script, frames, prefs, "7", {.intoGame = true, .draw = true, .extraArgs = args});
}

class PauseScreen : public ::testing::TestWithParam<e2e::ScreenCase> {};

// One run gives both pictures: frame 180 lies between Escape at 100 and P at 200, and 259 is the
// last of 260 frames counted from 0. The wood must fill over 15 percent of the middle while paused
// and under 5 percent in play, so the gap between the limits absorbs wood-coloured pixels of the
// game itself.
TEST_P(PauseScreen, EscapePausesAGameOnItsWoodenScreenAndPResumesIt)
{
    const e2e::ScreenCase& c = GetParam();
    testsupport::TempDir dir;
    const auto paused = dir / "paused.png";
    const auto played = dir / "played.png";
    const auto run =
        Drawn(dir, "100 key Escape\n200 key p\n", 260, c.Size(), {"180:" + paused.string(), "259:" + played.string()});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME") << run.summary.dump();
    EXPECT_EQ(run.result.err.find("tarvo error"), std::string::npos) << run.result.err;
    const auto pause = engine::LoadPngImage(paused);
    const auto play = engine::LoadPngImage(played);
    ASSERT_TRUE(pause && play);
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    // The board across the middle, and the yellow title in its top part.
    const engine::Rect middle{w * 0.3f, h * 0.3f, w * 0.4f, h * 0.4f};
    const engine::Rect top{w * 0.3f, h * 0.05f, w * 0.4f, h * 0.2f};
    EXPECT_GT(e2e::CountPixels(*pause, middle, Wood), static_cast<int>(middle.width * middle.height * 0.15f));
    EXPECT_GT(e2e::CountPixels(*pause, top, Yellow), 500);
    EXPECT_LT(e2e::CountPixels(*play, middle, Wood), static_cast<int>(middle.width * middle.height * 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Pause, PauseScreen, ::testing::ValuesIn(e2e::kWideAndTall), e2e::ScreenCaseName);

// The script is played to three lengths, each in its own folder. 300 frames take in the final P
// and end in play, 200 stop between Return at 160 and Escape at 220, inside the help, and 240 stop
// after that Escape but before P at 260, back in the pause.
TEST(PauseRun, TheHelpFromThePauseGoesBackToItAndResumingReturnsToPlay)
{
    testsupport::TempDir dir;
    // Pause; Down twice to the help and Return opens it; Escape goes back; P resumes.
    const std::string script = "100 key Escape\n140 key Down\n150 key Down\n160 key Return\n220 key Escape\n"
                               "260 key p\n";
    const auto run = e2e::RunGame(dir, script, 300, kEasy);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME") << run.summary.dump();
    testsupport::TempDir inHelp;
    const auto helped = e2e::RunGame(inHelp, script, 200, kEasy);
    EXPECT_EQ(helped.summary["mode"], "MODE_DO_NOTHING") << helped.summary.dump();
    testsupport::TempDir back;
    const auto returned = e2e::RunGame(back, script, 240, kEasy);
    EXPECT_EQ(returned.summary["mode"], "MODE_PAUSE") << returned.summary.dump();
}

TEST(PauseRun, ThePieceChartFromThePauseShowsInItsPlaceAndGoesBackToIt)
{
    testsupport::TempDir dir;
    const auto chart = dir / "chart.png";
    const auto paused = dir / "paused.png";
    // Pause; C opens the chart; Escape closes it; P resumes.
    const std::string script = "100 key Escape\n160 key c\n220 key Escape\n300 key p\n";
    const auto run = Drawn(dir, script, 340, "1280x720", {"200:" + chart.string(), "290:" + paused.string()});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME") << run.summary.dump();
    // The keys that open and close the screens must not fire a piece as well.
    EXPECT_EQ(run.summary["tarvos_used"], 0);
    const auto shown = engine::LoadPngImage(chart);
    const auto back = engine::LoadPngImage(paused);
    ASSERT_TRUE(shown && back);
    const engine::Rect middle{384, 216, 512, 288};
    // 512 x 288 = 147456 pixels. The chart must cover more than 73728 of them, and the wood
    // beneath it may show in fewer than 7372.
    const int area = static_cast<int>(middle.width * middle.height);
    // The chart, not the pause board over it; then the pause board whole again.
    EXPECT_GT(e2e::CountPixels(*shown, middle, e2e::ChartBlue), area / 2);
    EXPECT_LT(e2e::CountPixels(*shown, middle, Wood), area / 20);
    // Multiplied before dividing, because 15 / 100 in whole numbers is 0 and the check would then
    // ask for almost nothing.
    EXPECT_GT(e2e::CountPixels(*back, middle, Wood), area * 15 / 100);
    EXPECT_LT(e2e::CountPixels(*back, middle, e2e::ChartBlue), area / 20);
    // Replays the script up to the two pictures' frames, to tie each picture to the mode the game
    // was in.
    for (const int frames : {200, 290}) {
        testsupport::TempDir at;
        const auto part = e2e::RunGame(at, script, frames, kEasy);
        EXPECT_EQ(part.summary["mode"], frames == 200 ? "MODE_CHART" : "MODE_PAUSE") << part.summary.dump();
    }
}

TEST(PauseRun, TheGameScreensPauseButtonAndTheResumeButtonAreTappedWithoutAShot)
{
    // The pause button at the bottom left of a wide screen; Resume at the bottom of the pause board.
    testsupport::TempDir paused;
    const auto pause = e2e::RunGame(paused, "100 tap 70 645\n", 150, kEasy);
    ASSERT_EQ(pause.result.exitCode, 0) << pause.result.err;
    EXPECT_EQ(pause.summary["mode"], "MODE_PAUSE") << pause.summary.dump();
    // A tap on the board shoots, so a tap on a button must be used up by the button and not reach
    // the board too.
    EXPECT_EQ(pause.summary["tarvos_used"], 0);
    testsupport::TempDir resumed;
    const auto resume = e2e::RunGame(resumed, "100 tap 70 645\n160 tap 640 632\n", 230, kEasy);
    EXPECT_EQ(resume.summary["mode"], "MODE_PLAYGAME") << resume.summary.dump();
    EXPECT_EQ(resume.summary["tarvos_used"], 0);
}

// The focus comes back at frame 140 and the game is still paused at 200: regaining it doesn't
// resume play, which is left to the player.
TEST(PauseRun, ALostFocusPausesTheGame)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, "100 focus lost\n140 focus gained\n", 200, kEasy);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PAUSE") << run.summary.dump();
}

TEST(PauseRun, TheEndGameQuestionEndsTheGameAndItsSummaryFollows)
{
    testsupport::TempDir dir;
    const auto summary = dir / "summary.png";
    // Three Escapes, 40 frames apart, lead from play to the pause, on to the question and through
    // it to the summary. The picture at 240 leaves the last one 60 frames to take effect.
    const auto run = Drawn(dir, "60 tap 640 300\n100 key Escape\n140 key Escape\n180 key Escape\n", 260, "1280x720",
                           {"240:" + summary.string()});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PAUSE_GAMEPLAY_CONT_ANIM") << run.summary.dump();
    // Ending a game by choice is not losing it, though both finish in the same mode.
    EXPECT_EQ(run.summary["lost"], false);
    const auto image = engine::LoadPngImage(summary);
    ASSERT_TRUE(image);
    // "GAME SUMMARY" in yellow at the top of its card.
    EXPECT_GT(e2e::CountPixels(*image, {480, 70, 320, 70}, Yellow), 800);
}

TEST(PauseRun, TheQuitQuestionFromTheKeysLeavesTheGame)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, "100 key q\n140 key Escape\n", 400, kEasy);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    // 400 frames were asked for, so stopping before 160 shows that the answer at frame 140 ended
    // the run and not the frame limit.
    EXPECT_LT(run.summary["frames"].get<int>(), 160) << run.summary.dump();
    EXPECT_EQ(run.summary["mode"], "MODE_QUITTING");
    testsupport::TempDir stays;
    // The same question answered with N must lead back into play, which shows that asking alone
    // doesn't quit.
    const auto kept = e2e::RunGame(stays, "100 key q\n140 key n\n", 200, kEasy);
    EXPECT_EQ(kept.summary["mode"], "MODE_PLAYGAME") << kept.summary.dump();
}

TEST(PauseRun, UnderTheSummaryOfALostGameTheBoardKeepsAnimating)
{
    testsupport::TempDir dir;
    const auto first = dir / "first.png";
    const auto second = dir / "second.png";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"difficulty=4", "TutorialCompleted=1", "MagicFrequency=0"});
    const auto run = e2e::RunTarvoHeadless(dir, e2e::TapsEvery(120, 25, 250, 640, 300), 560, prefs, "7",
                                           {.intoGame = true,
                                            .draw = true,
                                            .extraArgs = {"--size", "1280x720", "--screenshot", "500:" + first.string(),
                                                          "--screenshot", "540:" + second.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    // Must hold before the pictures are compared: in a game still being played the board would
    // move anyway and prove nothing.
    ASSERT_EQ(run.summary["lost"], true);
    ASSERT_EQ(run.summary["mode"], "MODE_PAUSE_GAMEPLAY_CONT_ANIM");
    const auto a = engine::LoadPngImage(first);
    const auto b = engine::LoadPngImage(second);
    ASSERT_TRUE(a && b);
    // The strip of the board left of the summary's card.
    int changed = 0;
    // The strip is 95 x 490 = 46550 pixels, compared across 40 frames. A frozen board would change
    // none of them, so a little over 50 is enough to show movement.
    for (int y = 10; y < 500; ++y) {
        for (int x = 290; x < 385; ++x) {
            const engine::Color32 p = a->At(x, y);
            const engine::Color32 q = b->At(x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 50);
}

} // namespace
