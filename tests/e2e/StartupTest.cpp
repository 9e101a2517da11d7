// Start-up through the command line: the start screen with the first run's privacy opt-in and a
// later run's Play, the first game without a menu, preferences set before start-up, bad preferences
// refused (all of them before any is stored), and a seed that makes a run repeat itself.
#include "E2eSupport.h"

#include "engine/render/PixelImage.h"
#include "engine/store/EncryptedPreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Pixels of the start screen's yellow texts (titles and the big buttons' words) in a box of a
// 1280 x 720 screenshot.
int YellowTextPixels(const std::filesystem::path& shot, int left, int top, int right, int bottom)
{
    const auto image = engine::LoadPngImage(shot);
    if (!image) {
        // A shot that cannot be loaded gives -1, which fails any "more than" check but would pass
        // a "less than" one. An upper bound therefore needs a lower bound on the same shot beside
        // it.
        return -1;
    }
    int count = 0;
    // The box is cut to the image, so one reaching over an edge reads no pixel outside it.
    for (int y = std::max(0, top); y < std::min(bottom, image->height); ++y) {
        for (int x = std::max(0, left); x < std::min(right, image->width); ++x) {
            const engine::Color32 c = image->At(x, y);
            // Strong red and green with weak blue is yellow: 255, 220, 60 counts, while white
            // fails on its blue.
            count += c.r > 200 && c.g > 180 && c.b < 110 ? 1 : 0;
        }
    }
    return count;
}

// Where the texts are at 1280 x 720: the title, the opt-in's "Accept & Play", the "PLAY" button.
constexpr int kTitle[] = {480, 20, 800, 105};
// Each box is left, top, right, bottom. The tap at 640, 626 in the first-run test lands inside
// this one, and the later tap at 640, 350 inside the one for Play; if the layout moves, boxes and
// taps must move together.
constexpr int kAcceptText[] = {470, 600, 810, 655};
constexpr int kPlayText[] = {500, 300, 780, 400};

// Taking the array by reference keeps its length in the type, so a box without exactly four
// numbers does not compile.
int Yellow(const std::filesystem::path& shot, const int (&box)[4])
{
    return YellowTextPixels(shot, box[0], box[1], box[2], box[3]);
}

// No preferences are passed, so the run meets an empty data folder. The shot at frame 20 has to
// come before the tap at 30, which leaves the start screen.
TEST(StartScreenRun, AFirstRunAsksForThePrivacyPolicyAndAcceptingPlaysTheTutorial)
{
    testsupport::TempDir dir;
    const auto shot = dir / "opt-in.png";
    const std::string script = "30 tap 640 626\n";
    const auto run =
        e2e::RunTarvoHeadless(dir, script, 120, {}, "7", {false, true, {"--screenshot", "20:" + shot.string()}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_GT(Yellow(shot, kTitle), 500);
    EXPECT_GT(Yellow(shot, kAcceptText), 500);
    EXPECT_EQ(run.summary["scene"], "GameScene");
    EXPECT_EQ(run.summary["tutorial"], true);
    EXPECT_EQ(run.summary["difficulty"], 3);

    // The next run opens on Play; the opt-in is not asked again.
    const auto later = dir / "play.png";
    // Uses the same folder as the first run, so the acceptance can only come from what that run
    // stored. With an empty script nothing is tapped, and the run has to end on the start screen.
    const auto again =
        e2e::RunTarvoHeadless(dir, "", 40, {}, "7", {false, true, {"--screenshot", "20:" + later.string()}});
    ASSERT_EQ(again.result.exitCode, 0) << again.result.err;
    EXPECT_EQ(again.summary["scene"], "StartScene");
    EXPECT_GT(Yellow(later, kTitle), 500);
    EXPECT_GT(Yellow(later, kPlayText), 500);
    // The title check above has already shown that this image loaded, so a low count here really
    // means that the text is absent.
    EXPECT_LT(Yellow(later, kAcceptText), 50);
}

TEST(StartScreenRun, PlayOnALaterRunStartsTheTutorialWhileItIsNotDone)
{
    testsupport::TempDir dir;
    // The tap falls in the middle of the Play box. Nothing is drawn, since only the summary is
    // read.
    const auto run =
        e2e::RunTarvoHeadless(dir, "30 tap 640 350\n", 90, e2e::ReturningPlayer(), "7", {false, false, {}});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(run.summary["scene"], "GameScene");
    EXPECT_EQ(run.summary["tutorial"], true);
}

TEST(Startup, TheFirstGameStartsWithoutAMenuAtTheStoredDifficulty)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, "", 30, {"difficulty=2"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_TRUE(run.summary.is_object()) << run.result.out;
    EXPECT_EQ(run.summary["difficulty"], 2);
    // Only the two menu modes are ruled out; which mode of the game the run has reached by frame
    // 30 is left open.
    EXPECT_NE(run.summary["mode"], "MODE_SHOWTITLE");
    EXPECT_NE(run.summary["mode"], "MODE_POPUP_BEFORE_MENU");
    for (const char* field : {"score", "level", "tarvos_used", "tarvos_on_board", "won", "lost", "game_number"}) {
        EXPECT_TRUE(run.summary.contains(field)) << field;
    }
    // The board and the piece sequence are drawn through the tournament platform's random range,
    // which reports each draw while the platform was never launched.
    const auto reports = e2e::AnalyticsEvents(dir, "arena_not_launched");
    // An event without a function name yields the empty string and is simply not counted, where a
    // plain lookup would fail on it.
    const auto ranges = std::ranges::count_if(
        reports, [](const nlohmann::json& event) { return event["params"].value("function_name", "") == "Range"; });
    EXPECT_GT(ranges, 1000);
}

TEST(Startup, AnUnknownPreferenceOrABadValueStopsTheRunWithExitCodeTwo)
{
    testsupport::TempDir dir;
    // Four ways to be wrong: an unknown name, a value that is no number, an empty name, and no
    // equals sign at all.
    for (const char* pref : {"NoSuchPreference=1", "difficulty=hard", "=3", "difficulty"}) {
        const auto run = e2e::RunGame(dir, "", 5, {pref});
        EXPECT_EQ(run.result.exitCode, 2) << pref;
        EXPECT_NE(run.result.err.find("--pref"), std::string::npos) << run.result.err;
    }
}

TEST(Startup, EveryPreferenceIsCheckedBeforeAnyIsStoredAndOutOfRangeValuesAreRefused)
{
    struct Case {
        std::vector<std::string> prefs;
        const char* refused;
    };
    // In the cases with two entries the good one comes first. A program that stored each entry as
    // it read it would leave MagicFrequency=2 behind before reaching the bad one, and the HasKey
    // check below would find it.
    const Case cases[] = {
        {{"MagicFrequency=2", "difficulty=hard"}, "not a value for difficulty"},
        {{"MagicFrequency=2", "difficulty=99"}, "'99' is out of range for difficulty"},
        {{"MagicFrequency=2", "GamesPlayed=-1"}, "'-1' is out of range for GamesPlayed"},
        {{"MagicFrequency=9"}, "'9' is out of range for MagicFrequency"},
        {{"MagicFrequency=2", "WindowX=100"}, "'100' is out of range for WindowX"},
        {{"MagicFrequency=2", "NoSuchPreference=1"}, "unknown preference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs.back());
        testsupport::TempDir dir;
        const auto run = e2e::RunGame(dir, "", 5, c.prefs);
        EXPECT_EQ(run.result.exitCode, 2);
        EXPECT_NE(run.result.err.find(c.refused), std::string::npos) << run.result.err;
        const auto store = engine::OpenPreferenceStore(dir / "data");
        EXPECT_FALSE(store->HasKey("MagicFrequency"));
        // This key is in none of the lists above, so the check also covers values that a refused
        // run might store besides those asked for.
        EXPECT_FALSE(store->HasKey(tarvo::PlayerData::KEY_ACCEPTED_PRIVACY_POLICY));
    }
    // In range, the same values are stored, the last of a key given twice winning.
    testsupport::TempDir dir;
    // The 9 that was refused on its own above does no harm here, because the later 4 replaces it:
    // the run succeeds and 4 is what is stored.
    const auto run = e2e::RunGame(dir, "", 5, {"MagicFrequency=9", "MagicFrequency=4", "difficulty=8"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(engine::OpenPreferenceStore(dir / "data")->GetInt("MagicFrequency"), 4);
    EXPECT_EQ(run.summary["difficulty"], 8);
}

TEST(Startup, CountersAtTheirLimitStayThereWhenAGameStarts)
{
    testsupport::TempDir dir;
    const std::string most = std::to_string(INT_MAX);
    // The total and the entry at index 1 of the list, the same number as the difficulty played,
    // both start at INT_MAX. Adding one to either would overflow a signed int, which is undefined
    // in C++.
    const auto run = e2e::RunGame(
        dir, "", 30, {"difficulty=1", "GamesPlayed=" + most, "GamesPlayedDiff=0|" + most + "|0|0|0|0|0|0|0|0"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    // Shows that the run got past the title; otherwise unchanged counters would prove nothing.
    EXPECT_NE(run.summary["mode"], "MODE_SHOWTITLE");
    const auto store = engine::OpenPreferenceStore(dir / "data");
    EXPECT_EQ(store->GetInt(tarvo::PlayerData::KEY_GAMES_PLAYED), INT_MAX);
    EXPECT_EQ(store->GetString(tarvo::PlayerData::KEY_GAMES_PLAYED_DIFF), "0|" + most + "|0|0|0|0|0|0|0|0");
}

TEST(Startup, TheSameSeedAndInputGiveTheSameSummary)
{
    const std::string script = e2e::TapsEvery(60, 45, 1500);
    // Each run gets its own folder, so the second does not start from counters and settings the
    // first has stored. The 1600 frames leave time after the last tap for its shot to play out.
    testsupport::TempDir first;
    testsupport::TempDir second;
    auto a = e2e::RunGame(first, script, 1600, {"difficulty=1"}, "12345");
    auto b = e2e::RunGame(second, script, 1600, {"difficulty=1"}, "12345");
    ASSERT_EQ(a.result.exitCode, 0) << a.result.err;
    ASSERT_EQ(b.result.exitCode, 0) << b.result.err;
    EXPECT_EQ(e2e::GameFields(a.summary), e2e::GameFields(b.summary));
}

TEST(Startup, DrawingNeverChangesTheGame)
{
    const std::string script = e2e::TapsEvery(60, 45, 1500);
    testsupport::TempDir drawn;
    testsupport::TempDir undrawn;
    // The two runs differ only in the last argument, which turns drawing on or off; seed, input
    // and preferences must stay equal for the comparison to mean anything.
    auto a = e2e::RunGame(drawn, script, 1600, {"difficulty=1"}, "4242", true);
    auto b = e2e::RunGame(undrawn, script, 1600, {"difficulty=1"}, "4242", false);
    ASSERT_EQ(a.result.exitCode, 0) << a.result.err;
    ASSERT_EQ(b.result.exitCode, 0) << b.result.err;
    // Guards against an empty success: two runs in which no shot was fired could agree without
    // having tested play.
    EXPECT_GT(a.summary["tarvos_used"], 0);
    EXPECT_EQ(e2e::GameFields(a.summary), e2e::GameFields(b.summary));
}

} // namespace
