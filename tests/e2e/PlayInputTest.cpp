// Whole-game input of play: a slow drag with still frames between its movements turns the launcher
// as far as a quick one of the same length; a click on a game button never fires.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A drag of 340 pixels to the right in 34 steps of 10, one step every `every` frames, released
// where it ends.
std::string DragRight(int every)
{
    std::string script = "60 down 640 500\n";
    int frame = 60;
    for (int step = 1; step <= 34; ++step) {
        frame += every;
        script += std::to_string(frame) + " move " + std::to_string(640 + 10 * step) + " 500\n";
    }
    script += std::to_string(frame + 5) + " up 980 500\n";
    return script;
}

TEST(Aiming, ASlowDragTurnsTheLauncherAsFarAsAQuickOneOfTheSameLength)
{
    constexpr double kStraightUp = 1.570795;
    double turned[2] = {};
    for (const int every : {1, 3}) {
        testsupport::TempDir dir;
        const auto run = e2e::RunGame(dir, DragRight(every), 240, {"difficulty=1"});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        ASSERT_TRUE(run.summary.is_object()) << run.result.out;
        // Held too long for a tap: dragging never fires.
        EXPECT_EQ(run.summary["tarvos_used"], 0);
        turned[every == 1 ? 0 : 1] = run.summary["gun_angle"].get<double>() - kStraightUp;
    }
    // Only the drag's first step of 10 pixels is held back, to one pixel: 331 of the 340 count,
    // well over 50 degrees at the stored sensitivity.
    EXPECT_GT(turned[0], 0.9);
    EXPECT_NEAR(turned[1], turned[0], 0.01);
}

struct ButtonCase {
    const char* name;
    const char* size;
    int x; // a window pixel on the button
    int y;
};

TEST(GameButtons, AClickOnOneDoesNotFireTheLauncher)
{
    const ButtonCase cases[] = {
        {"the pause button in landscape", "1280x720", 40, 680},
        {"the help button in portrait", "720x1280", 193, 1205},
        {"the pause button in portrait", "720x1280", 668, 1205},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        // A click on the board fires; once that shot has settled, the click on the button.
        const std::string script = "60 tap 360 300\n120 tap " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        std::vector<std::string> prefs = e2e::ReturningPlayer();
        prefs.push_back("difficulty=1");
        const auto run = e2e::RunTarvoHeadless(dir, script, 170, prefs, "7",
                                               {.intoGame = true, .draw = false, .extraArgs = {"--size", c.size}});
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(run.summary["tarvos_used"], 1) << c.name;
    }
}

} // namespace
