// A time-attack level opens on its pre-game popup, in landscape and portrait: its play button's
// fill runs while it waits, play starts the level by a click on the button or by itself once the
// fill is full, and the start fires nothing.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Screen {
    int width;
    int height;
    // The popup's play button, and a point above the popup on the board, in window pixels.
    engine::Rect play;
    int boardX;
    int boardY;
};

class PreGamePopup : public ::testing::TestWithParam<Screen> {
protected:
    e2e::Run Run(const testsupport::TempDir& dir, const std::string& script, long frames,
                 const std::vector<std::string>& shots = {})
    {
        const Screen& s = GetParam();
        std::vector<std::string> args{"--size", std::to_string(s.width) + "x" + std::to_string(s.height)};
        for (const std::string& frame : shots) {
            args.push_back("--screenshot");
            args.push_back(frame + ":" + (dir / (frame + ".png")).string());
        }
        std::vector<std::string> prefs = e2e::ReturningPlayer();
        prefs.insert(prefs.end(), {"difficulty=5", "MagicFrequency=0", "TutorialCompleted=1"});
        return e2e::RunTarvoHeadless(dir, script, frames, prefs, "7",
                                     {.intoGame = true, .draw = !shots.empty(), .extraArgs = args});
    }
    // The share of the play button covered by its green fill.
    static double Filled(const engine::PixelImage& image, engine::Rect play)
    {
        long green = 0;
        long all = 0;
        for (int y = static_cast<int>(play.y); y < static_cast<int>(play.y + play.height); y += 2) {
            for (int x = static_cast<int>(play.x); x < static_cast<int>(play.x + play.width); x += 2) {
                const engine::Color32 p = image.At(x, y);
                green += p.g > 150 && p.g > p.r + 40 && p.g > p.b + 60 ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(green) / static_cast<double>(all);
    }
    std::string TapBoard(int frame) const
    {
        return std::to_string(frame) + " tap " + std::to_string(GetParam().boardX) + " " +
               std::to_string(GetParam().boardY) + "\n";
    }
    std::string Tap(int frame) const
    {
        const engine::Rect& play = GetParam().play;
        return std::to_string(frame) + " tap " + std::to_string(static_cast<int>(play.x + play.width / 2)) + " " +
               std::to_string(static_cast<int>(play.y + play.height / 2)) + "\n";
    }
};

TEST_P(PreGamePopup, ItsFillRunsAndLeftAloneItStartsTheLevelOnceFull)
{
    testsupport::TempDir dir;
    // After the popup has played itself, the first tap is the level's first shot.
    const auto run = Run(dir, TapBoard(420), 480, {"90", "200", "470"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME");
    EXPECT_EQ(run.summary["tarvos_used"], 1);

    double filled[3] = {};
    const char* frames[] = {"90", "200", "470"};
    for (int i = 0; i < 3; ++i) {
        const auto image = engine::LoadPngImage(dir / (std::string(frames[i]) + ".png"));
        ASSERT_TRUE(image) << frames[i];
        filled[i] = Filled(*image, GetParam().play);
    }
    EXPECT_GT(filled[0], 0.05) << "the fill has begun";
    EXPECT_GT(filled[1], filled[0] + 0.2) << "and grows";
    EXPECT_LT(filled[1], 0.95) << "but is not yet full";
    EXPECT_LT(filled[2], 0.01) << "the popup has gone";
}

TEST_P(PreGamePopup, AClickOnPlayStartsTheLevelAndFiresNothing)
{
    testsupport::TempDir dir;
    const auto run = Run(dir, Tap(90), 200);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME");
    EXPECT_EQ(run.summary["tarvos_used"], 0);

    testsupport::TempDir again;
    const auto fired = Run(again, Tap(90) + TapBoard(170), 200);
    EXPECT_EQ(fired.summary["tarvos_used"], 1) << "the next tap is the first shot";
}

INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, PreGamePopup,
                         ::testing::Values(Screen{1280, 720, {545, 415, 190, 58}, 640, 160},
                                           Screen{720, 1280, {240, 710, 240, 70}, 360, 320}));

} // namespace
