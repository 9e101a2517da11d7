// How a frame is drawn does not change what it shows: on each screen, the frames drawn with the
// shortcuts (only what changed drawn again, opaque pictures unblended, tiled pictures composed,
// what opaque pictures hide left out), as played and drawn whole every frame, equal pixel for
// pixel the same frames drawn whole and plainly. And a screen at rest is not
// drawn again until something on it changes.
#include "E2eSupport.h"
#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

// A tap starts the level, then the launcher is held down at (x, y) and swept to and fro from
// frame 60 to `last`, never fired.
std::string Aiming(int last, int x, int y, int tapY)
{
    std::string script = "30 tap " + std::to_string(x) + " " + std::to_string(tapY) + "\n60 down " + std::to_string(x) +
                         " " + std::to_string(y) + "\n";
    for (int frame = 61; frame <= last; frame += 2) {
        x += (frame / 120) % 2 == 0 ? 6 : -6;
        script += std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return script;
}

struct Shown {
    const char* name;
    bool intoGame;
    std::string script;
    long frames;
    int shot;
    std::vector<std::string> prefs;
    const char* size = "1280x720";
};

std::vector<Shown> Screens()
{
    return {
        {"StartScreen", false, "", 130, 120, {}},
        {"Lobby", false, "60 key Return\n", 180, 170, {"TutorialStepsCompleted=true"}},
        {"FullBoard", true, Aiming(250, 640, 600, 400), 260, 250, {"difficulty=4", "numOfRows=11", "numOfSkulls=0"}},
        // The launcher's turned picture is larger on a tall screen.
        {"FullBoardTall",
         true,
         Aiming(250, 360, 1060, 710),
         260,
         250,
         {"difficulty=4", "numOfRows=11", "numOfSkulls=0"},
         "720x1280"},
        // Evil with this seed is lost within a few shots straight up; the summary counts up.
        {"Summary",
         true,
         e2e::TapsEvery(120, 25, 250, 640, 300),
         560,
         540,
         {"difficulty=4", "TutorialCompleted=1", "MagicFrequency=0"}},
    };
}

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

class Drawing : public ::testing::TestWithParam<Shown> {};

TEST_P(Drawing, TheShortcutsShowTheSameFrameAsDrawingItPlainly)
{
    const Shown& s = GetParam();
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), s.prefs.begin(), s.prefs.end());
    const auto shoot = [&](const testsupport::TempDir& dir, const std::vector<std::string>& environment) {
        const auto png = dir / "shot.png";
        const auto run = e2e::RunTarvoHeadless(
            dir, s.script, s.frames, prefs, "7",
            {.intoGame = s.intoGame,
             .draw = true,
             .extraArgs = {"--size", s.size, "--screenshot", std::to_string(s.shot) + ":" + png.string()}},
            environment);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        return std::make_pair(engine::LoadPngImage(png), run.summary);
    };
    testsupport::TempDir fastDir;
    testsupport::TempDir wholeDir;
    testsupport::TempDir plainDir;
    const auto [fast, fastSummary] = shoot(fastDir, {});
    const auto [whole, wholeSummary] = shoot(wholeDir, {"TARVO_DRAW_WHOLE=1"});
    const auto [plain, plainSummary] = shoot(plainDir, {"TARVO_DRAW_PLAIN=1"});
    ASSERT_TRUE(fast && whole && plain);
    // Drawn as played, and drawn whole with the shortcuts on every frame, against drawn plainly.
    for (const auto& [style, shot] : {std::pair{"as played", &*fast}, std::pair{"whole", &*whole}}) {
        ASSERT_EQ(shot->pixels.size(), plain->pixels.size());
        int differing = 0;
        int firstX = -1;
        int firstY = -1;
        for (int y = 0; y < shot->height; ++y) {
            for (int x = 0; x < shot->width; ++x) {
                // A tiled picture composed once and scaled whole may round a step or two away from
                // its repeats scaled one by one; anything more is a different picture.
                const engine::Color32 a = shot->At(x, y);
                const engine::Color32 b = plain->At(x, y);
                const auto apart = [](std::uint8_t u, std::uint8_t v) { return std::abs(int{u} - int{v}) > 2; };
                if (apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) || apart(a.a, b.a)) {
                    if (differing++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << s.name << " " << style << ": first at " << firstX << "," << firstY;
    }
    // The same game was played; drawn plainly, every frame with anything to show was drawn again.
    EXPECT_EQ(e2e::GameFields(fastSummary), e2e::GameFields(plainSummary));
    EXPECT_EQ(e2e::GameFields(wholeSummary), e2e::GameFields(plainSummary));
    EXPECT_LT(fastSummary["frames_drawn"].get<long>(), plainSummary["frames_drawn"].get<long>()) << s.name;
    EXPECT_GT(plainSummary["frames_drawn"].get<long>(), s.frames - 10) << s.name;
    EXPECT_EQ(wholeSummary["frames_drawn"].get<long>(), plainSummary["frames_drawn"].get<long>()) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Drawing, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

TEST(Drawing, AScreenAtRestIsNotDrawnAgainUntilSomethingOnItChanges)
{
    const auto drawn = [](const std::string& script) {
        testsupport::TempDir dir;
        const auto run = e2e::RunTarvoHeadless(dir, script, 600, e2e::ReturningPlayer(), "7",
                                               {.intoGame = false, .draw = true, .extraArgs = {"--size", "640x480"}});
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        return run.summary["frames_drawn"].get<long>();
    };
    // The start screen alone, then with the pointer wandering over nothing, then opening the lobby.
    const long atRest = drawn("");
    const long pointerMoved = drawn("300 move 20 20\n350 move 30 460\n");
    const long lobbyOpened = drawn("300 key Return\n");
    EXPECT_LE(atRest, 10);
    EXPECT_EQ(pointerMoved, atRest);
    EXPECT_GT(lobbyOpened, atRest);
}

} // namespace
