// The piece chart called up from a game with C, whole: it stands over the board in a wide and in
// a tall window, and Return goes back to play.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One test body runs once for each screen size in the list given to the instantiation below, so
// every position in it is worked out from the window's width and height.
class PieceChartScreen : public ::testing::TestWithParam<e2e::ScreenCase> {};

TEST_P(PieceChartScreen, CShowsItOverTheGameAndReturnGoesBackToPlay)
{
    // Both taps lie at two fifths of the height, left and right of the centre. In a 1000 x 500
    // window they are at 400, 200 and 600, 200.
    const e2e::ScreenCase& c = GetParam();
    testsupport::TempDir dir;
    const auto chart = dir / "chart.png";
    const auto played = dir / "played.png";
    const std::string y = std::to_string(c.height * 2 / 5);
    // Two shots, then the chart, then back.
    const std::string script = "50 tap " + std::to_string(c.width * 2 / 5) + " " + y + "\n90 tap " +
                               std::to_string(c.width * 3 / 5) + " " + y + "\n140 key c\n220 key Return\n";
    std::vector<std::string> prefs = e2e::ReturningPlayer();
    prefs.insert(prefs.end(), {"difficulty=1", "TutorialCompleted=1", "MagicFrequency=0"});
    // The frame numbers depend on each other: the shot at 190 falls between C at 140 and Return at
    // 220, and the one at 250 between Return and the run's end at 260. Move one and the others
    // have to follow.
    const auto run = e2e::RunTarvoHeadless(dir, script, 260, prefs, "7",
                                           {.intoGame = true,
                                            .draw = true,
                                            .extraArgs = {"--size", c.Size(), "--screenshot", "190:" + chart.string(),
                                                          "--screenshot", "250:" + played.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["mode"], "MODE_PLAYGAME") << run.summary.dump();
    // Exactly the two taps count as shots; neither key press adds one.
    EXPECT_EQ(run.summary["tarvos_used"], 2);
    const auto shown = engine::LoadPngImage(chart);
    const auto back = engine::LoadPngImage(played);
    ASSERT_TRUE(shown && back);
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    // A box around the window's centre, scaled with it. At 1000 x 500 it is 400 x 100 pixels from
    // 300, 200, an area of 40000, so the chart needs over 20000 blue pixels while shown and fewer
    // than 4000 may remain afterwards.
    const engine::Rect middle{w * 0.3f, h * 0.4f, w * 0.4f, h * 0.2f};
    const int area = static_cast<int>(middle.width * middle.height);
    EXPECT_GT(e2e::CountPixels(*shown, middle, e2e::ChartBlue), area / 2);
    EXPECT_LT(e2e::CountPixels(*back, middle, e2e::ChartBlue), area / 10);
}

INSTANTIATE_TEST_SUITE_P(PieceChart, PieceChartScreen, ::testing::ValuesIn(e2e::kWideAndTall), e2e::ScreenCaseName);

} // namespace
