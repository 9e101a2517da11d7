// The first run's terms and the screens over a paused game, whole: the long terms that need the
// agreement before the tutorial starts, the aim controls and their sensitivity popup reached from
// the pause, and the chosen character riding the danger meter.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const std::vector<std::string> kEasy{"difficulty=1", "TutorialCompleted=1", "MagicFrequency=0"};

// The long terms, asked by the remote values of a first run.
void LongTerms(const testsupport::TempDir& dir)
{
    std::filesystem::create_directories(dir / "data" / "config");
    std::ofstream(dir / "data" / "config" / "remote-config.json") << R"({"ShortAcceptanceTermsOn": false})";
}

e2e::Run FirstRun(const testsupport::TempDir& dir, const std::string& script, long frames,
                  std::vector<std::string> args = {})
{
    return e2e::RunTarvoHeadless(dir, script, frames, {}, "7", {.intoGame = false, .draw = true, .extraArgs = args});
}

// At 1280 x 720: play, the popup's OK and the agreement toggle.
const std::string kPlay = " tap 640 626\n";
const std::string kPopupOk = " tap 640 505\n";
const std::string kAgree = " tap 560 511\n";

TEST(FirstRunTerms, TheLongTermsKeepThePlayerUntilTheyAgreeThenTheTutorialStarts)
{
    testsupport::TempDir dir;
    LongTerms(dir);
    const auto refused = dir / "refused.png";
    const std::string script = "30" + kPlay + "40" + kPopupOk + "50" + kAgree + "60" + kPlay;
    // Play without the agreement: the popup, and the start screen stays.
    const auto held = FirstRun(dir, "30" + kPlay, 45, {"--screenshot", "40:" + refused.string()});
    ASSERT_EQ(held.result.exitCode, 0) << held.result.err;
    EXPECT_EQ(held.summary["scene"], "StartScene");
    const auto shot = engine::LoadPngImage(refused);
    ASSERT_TRUE(shot);
    // The popup's yellow OK over the middle of the terms.
    EXPECT_GT(e2e::CountPixels(*shot, {590, 490, 100, 30}, e2e::YellowText), 200);

    testsupport::TempDir agreed;
    LongTerms(agreed);
    const auto run = FirstRun(agreed, script, 140);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "GameScene");
    EXPECT_EQ(run.summary["tutorial"], true);
}

TEST(FirstRunTerms, TheShortTermsAcceptOnPlay)
{
    testsupport::TempDir dir;
    const auto run = FirstRun(dir, "30" + kPlay, 120);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "GameScene");
}

e2e::Run Paused(const testsupport::TempDir& dir, const std::string& script, long frames, const std::string& size,
                std::vector<std::string> shots, std::vector<std::string> prefs = kEasy)
{
    std::vector<std::string> args{"--size", size};
    for (const auto& shot : shots) {
        args.push_back("--screenshot");
        args.push_back(shot);
    }
    std::vector<std::string> all = e2e::ReturningPlayer();
    all.insert(all.end(), prefs.begin(), prefs.end());
    return e2e::RunTarvoHeadless(dir, script, frames, all, "7", {.intoGame = true, .draw = true, .extraArgs = args});
}

struct AimCase {
    const char* size;
    const char* adjustAim;   // the pause panel's "Adjust aim"
    const char* sensitivity; // the aim controls' "Aim sensitivity"
    const char* done;        // the sensitivity popup's "Done"
};

class AimControlsRun : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimControlsRun, ThePauseOpensTheAimControlsAndDoneReturnsToPlay)
{
    const AimCase& c = GetParam();
    testsupport::TempDir dir;
    const auto controls = dir / "controls.png";
    const std::string script = std::string("100 key Escape\n150 tap ") + c.adjustAim + "\n180 tap " + c.sensitivity +
                               "\n230 tap " + c.done + "\n";
    const auto opened = Paused(dir, script, 225, c.size, {"170:" + controls.string()});
    ASSERT_EQ(opened.result.exitCode, 0) << opened.result.err;
    EXPECT_EQ(opened.summary["mode"], "MODE_ADJUST_AIM_SENSITIVITY") << opened.summary.dump();
    const auto shot = engine::LoadPngImage(controls);
    ASSERT_TRUE(shot);
    // The controls' yellow title.
    EXPECT_GT(e2e::CountPixels(*shot, {0, 0, static_cast<float>(shot->width), static_cast<float>(shot->height) * 0.45f},
                    e2e::YellowText),
              1000);

    testsupport::TempDir done;
    const auto resumed = Paused(done, script, 260, c.size, {});
    EXPECT_EQ(resumed.summary["mode"], "MODE_PLAYGAME") << resumed.summary.dump();
    EXPECT_EQ(e2e::AnalyticsEvents(done, "set_aim_sensitivity").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, AimControlsRun,
                         ::testing::Values(AimCase{"1280x720", "405 440", "640 432", "801 225"},
                                           AimCase{"720x1280", "360 877", "360 723", "502 255"}),
                         [](const auto& info) { return std::string(info.param.size[0] == '1' ? "Wide" : "Tall"); });

TEST(DangerMeter, TheChosenCharacterRidesIt)
{
    // The top bar's danger meter of a tall screen: Jake is blue, Numbskull bone white.
    const engine::Rect meter{200, 0, 320, 120};
    const auto blue = [](engine::Color32 c) { return c.b > 150 && c.r < 110 && c.g < 150; };
    const auto bone = [](engine::Color32 c) { return c.r > 200 && c.g > 195 && c.b > 170 && c.b < 235; };
    std::vector<std::string> prefs = kEasy;
    testsupport::TempDir jakeDir;
    const auto jake = jakeDir / "jake.png";
    Paused(jakeDir, "", 60, "720x1280", {"55:" + jake.string()}, prefs);
    prefs.push_back("selectedCharacter=7");
    testsupport::TempDir skullDir;
    const auto skull = skullDir / "skull.png";
    Paused(skullDir, "", 60, "720x1280", {"55:" + skull.string()}, prefs);
    const auto j = engine::LoadPngImage(jake);
    const auto s = engine::LoadPngImage(skull);
    ASSERT_TRUE(j && s);
    EXPECT_GT(e2e::CountPixels(*j, meter, blue), 300);
    EXPECT_LT(e2e::CountPixels(*s, meter, blue), 50);
    EXPECT_GT(e2e::CountPixels(*s, meter, bone), 300);
}

} // namespace
