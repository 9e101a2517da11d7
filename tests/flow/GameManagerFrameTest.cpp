// The per-frame loop: watched keys, re-layout on a change of usable size, the mode dispatch,
// the score drawing rule and the resume of a game's play time.
#include "GameManagerFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace tarvo;

class GameManagerFrame : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
};

TEST_F(GameManagerFrame, OnlyTheFortyFiveWatchedKeysArePassedOn)
{
    // The set removes duplicates, so a key listed twice would bring the count below 45.
    const std::set<int> distinct(gm.validKeyCodes.begin(), gm.validKeyCodes.end());
    EXPECT_EQ(distinct.size(), 45u);
    for (int key : std::initializer_list<int>{'a', 'f', 'i', 'l', 't', 'u', 'v', 'z', engine::key::Space}) {
        EXPECT_FALSE(distinct.contains(key)) << key;
    }

    // The letter a and the space bar are mixed in as keys that must be filtered out; the other
    // seven are expected back in the order listed.
    for (int key :
         std::initializer_list<int>{'a', 'b', engine::key::Keypad1 + 4, engine::key::Space, engine::key::Escape, 'y',
                                    engine::key::Digit9, engine::key::Left, engine::key::Caret}) {
        s.input.ReleaseKey(key);
    }
    const std::vector<int> expected{'b',
                                    engine::key::Keypad1 + 4,
                                    engine::key::Escape,
                                    'y',
                                    engine::key::Digit9,
                                    engine::key::Left,
                                    engine::key::Caret};
    // No frame is stepped in between, since that would start a new input frame and forget the
    // releases.
    EXPECT_EQ(gm.ReleasedWatchedKeys(s.input), expected);
}

struct ShapeCase {
    int width;
    int height;
    bool landscape;
};

TEST_F(GameManagerFrame, LandscapeOnlyForARatioAboveOnePointThreeThree)
{
    // The limit itself is not landscape: 1330/1000 and 399/300 are 1.33 and stay portrait, while
    // 1200/900 is about 1.333 and passes, as does 1340/1000 at 1.34.
    const ShapeCase cases[] = {
        {1330, 1000, false}, {399, 300, false},  {1340, 1000, true}, {1280, 720, true},
        {1000, 1000, false}, {720, 1280, false}, {1200, 900, true},
    };
    for (const auto& c : cases) {
        s.screen.SetSize(c.width, c.height);
        // The new size is noticed by the frame loop, so nothing changes until a frame has run.
        s.Step();
        EXPECT_FLOAT_EQ(gm.resolution.x, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(gm.resolution.y, static_cast<float>(c.height));
        EXPECT_EQ(gm.IsLandscape, c.landscape) << c.width << "x" << c.height;
    }
}

TEST_F(GameManagerFrame, AChangeOfHeightAloneOrOfTheSafeAreaLaysTheScreenOutAgain)
{
    s.screen.SetSize(1600, 1000);
    s.Step();
    EXPECT_TRUE(gm.IsLandscape);

    // The width stays at 1600 and 1600/1300 is about 1.23, so a comparison of widths alone would
    // miss the change to portrait.
    s.screen.SetSize(1600, 1300);
    s.Step();
    EXPECT_FLOAT_EQ(gm.resolution.y, 1300.0f);
    EXPECT_FALSE(gm.IsLandscape);

    // The screen's size is untouched, but insets of 40 and 60 leave 1300 - 100 = 1200 usable rows.
    // 1600/1200 is about 1.333, which is landscape again.
    s.screen.SetInsets(0.0f, 40.0f, 0.0f, 60.0f);
    s.Step();
    EXPECT_FLOAT_EQ(gm.resolution.x, 1600.0f);
    EXPECT_FLOAT_EQ(gm.resolution.y, 1200.0f);
    EXPECT_TRUE(gm.IsLandscape);
}

TEST_F(GameManagerFrame, TheScreenIsLaidOutOnlyWhenItChangedOrWhenForced)
{
    // Every layout sends one orientation event, even when the orientation stays the same, so
    // counting them counts the layouts. The lambda asks anew each time because the list it gets is
    // a copy.
    const auto layouts = [&] { return s.analytics.Named(AnalyticsComponent::EVT_ORIENTATION_CHANGE); };
    s.screen.SetSize(1280, 720);
    s.Step();
    ASSERT_EQ(layouts().size(), 1u);
    EXPECT_EQ(layouts()[0].Integer(AnalyticsComponent::PARAM_IS_LANDSCAPE), 1);
    EXPECT_TRUE(DrawingRoutines::Instance().Landscape);
    // The factors are the size divided by 240 by 160: 1280/240 is about 5.33 and 720/160 is 4.5.
    EXPECT_FLOAT_EQ(DrawingRoutines::Instance().SCREEN_WIDTH_FACTOR, 1280.0f / 240.0f);
    EXPECT_FLOAT_EQ(DrawingRoutines::Instance().SCREEN_HEIGHT_FACTOR, 720.0f / 160.0f);

    s.Step();
    EXPECT_EQ(layouts().size(), 1u);

    // The flag forces one layout at an unchanged size. The first of the two frames clears it, so
    // the second adds none and the count is 2 and not 3.
    gm.applyOrthoLeftTop = true;
    s.Step();
    s.Step();
    EXPECT_EQ(layouts().size(), 2u);
    EXPECT_FALSE(gm.applyOrthoLeftTop);

    // The player's zoom applies to a small-piece board in landscape.
    PlayerData::LandscapeZoomMode.Set(LANDSCAPE_ZOOM_MODE::ZOOM2);
    DrawingRoutines::Instance().SetBoardShape(12, 24);
    // The slightly smaller height brings about the layout in which the new zoom and board shape
    // take effect.
    s.screen.SetSize(1280, 700);
    s.Step();
    EXPECT_TRUE(DrawingRoutines::Instance().isZoomActive());
    EXPECT_FLOAT_EQ(DrawingRoutines::Instance().LastCalculatedTarvosPerScreen, 20.0f);

    s.screen.SetSize(720, 1280);
    s.Step();
    // The four are the first size, the forced one, 1280x700 and this turn to portrait.
    ASSERT_EQ(layouts().size(), 4u);
    EXPECT_EQ(layouts()[3].Integer(AnalyticsComponent::PARAM_IS_LANDSCAPE), 0);
    EXPECT_FALSE(DrawingRoutines::Instance().Landscape);
}

TEST_F(GameManagerFrame, StartUpGoesToTheMenuKeepingTheRememberedMode)
{
    // Set beforehand so that the step can be seen to clear it.
    PlayerData::RunGOTD.Set(true);
    gm.Mode = MODE_STARTUP;
    gm.OldMode = MODE_OPTIONS;
    s.Step();
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
    // The remembered mode must stay MODE_OPTIONS; an ordinary change of mode would have put
    // MODE_STARTUP there.
    EXPECT_EQ(gm.OldMode, MODE_OPTIONS);
    EXPECT_FALSE(PlayerData::RunGOTD());
    EXPECT_EQ(AnalyticsComponent::CurrentScreen(), "popup_before_menu");
}

TEST_F(GameManagerFrame, TheBonusStepEndsUnderTheSummaryAndIsReportedAsAnUnexpectedExit)
{
    gm.Mode = MODE_BONUS;
    gm.OldMode = MODE_PLAYGAME;
    s.Step();
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
    ASSERT_FALSE(s.ModeChanges().empty());
    // The last mode change carries the mark for an invalid mode, which is how the unexpected exit
    // shows up in the reports.
    EXPECT_EQ(s.ModeChanges().back().Integer(AnalyticsComponent::PARAM_SET_GAME_MODE_INVALID), 1);
}

TEST_F(GameManagerFrame, UnknownAndIdleModesStayAsTheyAre)
{
    // 77 is cast in to stand for a value that the dispatch has no branch for; it must fall through
    // without effect.
    for (GameMode mode : {MODE_DO_NOTHING, MODE_SHOWTITLE, MODE_BADSCORE, static_cast<GameMode>(77)}) {
        gm.Mode = mode;
        s.Step();
        EXPECT_EQ(gm.Mode, mode);
    }
    // Assigning Mode directly sends no event, so an empty list means that the frames made no
    // change of their own.
    EXPECT_TRUE(s.ModeChanges().empty());
}

TEST(GameManagerScoreDrawing, HiddenOnlyOnTheFullScreenPages)
{
    struct Case {
        GameMode mode;
        bool drawn;
    };
    // Needs no scene, because the rule depends on the mode alone. Number entry and the sub-score
    // error still draw the score, unlike score entry.
    const Case cases[] = {
        {MODE_PLAYGAME, true},       {MODE_BONUS, true},           {MODE_POPUP_BEFORE_MENU, true},
        {MODE_TESTFULLSCREEN, true}, {MODE_BADSCORE, true},        {MODE_FULLSCREENPREFS, false},
        {MODE_SCOREENTRY, false},    {MODE_MESSAGE, false},        {MODE_TOURNEYROUNDSTART, false},
        {MODE_HELP, false},          {MODE_GAMENUMBERENTRY, true}, {MODE_SUBSCOREERROR, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::DrawsScore(c.mode), c.drawn) << GameModeName(c.mode);
    }
}

// Losing focus during a game saves it, which counts the play time so far; regaining focus counts
// on from then.
TEST_F(GameManagerFrame, PausingAndResumingRestartThePlayTimeOnlyDuringAGame)
{
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    // With the time frozen, the restarted play time can be compared for exact equality.
    s.time.SetUtcSource([now] { return now; });
    struct Case {
        GameMode mode;
        bool restarts;
    };
    // The ordinary pause modes count as being in a game, but the board animating under the summary
    // does not.
    const Case cases[] = {
        {MODE_PLAYGAME, true},
        {MODE_PAUSE, true},
        {MODE_BONUS, true},
        {MODE_PAUSE_GAME_PLAY, true},
        {MODE_ADJUST_AIM_SENSITIVITY, true},
        {MODE_POPUP_BEFORE_MENU, false},
        {MODE_PAUSE_GAMEPLAY_CONT_ANIM, false},
    };
    for (const auto& c : cases) {
        // Put back to the epoch before both the pause and the resume, so a match with `now` must
        // come from the call just made.
        gm.GameStartOrResumeTime = {};
        gm.Mode = c.mode;
        s.scene.BroadcastApplicationPause(true);
        EXPECT_EQ(gm.GameStartOrResumeTime == now, c.restarts) << GameModeName(c.mode);
        gm.GameStartOrResumeTime = {};
        s.scene.BroadcastApplicationPause(false);
        EXPECT_EQ(gm.GameStartOrResumeTime == now, c.restarts) << GameModeName(c.mode);
    }
}

TEST_F(GameManagerFrame, PauseResumeAndQuitAreReported)
{
    s.scene.BroadcastApplicationPause(true);
    s.scene.BroadcastApplicationPause(false);
    s.scene.BroadcastApplicationQuit();
    const auto pauses = s.analytics.Named(AnalyticsComponent::EVT_ON_APPLICATION_PAUSE);
    // Stops here if an event is missing, since the lines below index into the list.
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].Integer(AnalyticsComponent::PARAM_PAUSED), 1);
    EXPECT_EQ(pauses[1].Integer(AnalyticsComponent::PARAM_PAUSED), 0);
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_ON_APPLICATION_QUIT).size(), 1u);
}

TEST_F(GameManagerFrame, TheGearButtonIsReportedEvenWithoutAPlatform)
{
    // The fixture leaves services.platform unset, so the click must be reported without relying on
    // one.
    gm.OnTarvoGearClicked();
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_TARVO_GEAR_CLICK).size(), 1u);
}

TEST_F(GameManagerFrame, APendingFanfareWaitsForItsTimer)
{
    gm.PlayFanfare = true;
    // The flag alone must not play the sound: the frame right after the timer is set leaves it
    // pending, and only the further 800 ms let it go.
    Timing::Instance().SetFan2Timer();
    s.Step();
    EXPECT_TRUE(gm.PlayFanfare);
    s.clock.Advance(std::chrono::milliseconds(800));
    s.Step();
    EXPECT_FALSE(gm.PlayFanfare);
}

TEST_F(GameManagerFrame, TheQuittingModeAsksThePlatformToQuit)
{
    testsupport::TempDir folder;
    engine::HeadlessBackend backend(64, 48, s.screen);
    engine::Platform platform({folder.Path(), folder.Path()}, backend);
    // The platform is put in by this test alone; an ordinary frame comes first to show that the
    // quit request is due to the mode.
    s.services.platform = &platform;
    s.Step();
    EXPECT_FALSE(platform.QuitRequested());
    gm.Mode = MODE_QUITTING;
    s.Step();
    EXPECT_TRUE(platform.QuitRequested());
    // The platform is a local that is destroyed before the fixture's scene, so the pointer is
    // taken back while it is still valid.
    s.services.platform = nullptr;
}

TEST_F(GameManagerFrame, EveryFrameEndsWithOneCycleOfTheClock)
{
    gm.Mode = MODE_POPUP_BEFORE_MENU;
    const Timing& timing = Timing::Instance();
    s.Step();
    // Copied into plain ints because `timing` refers to the live object, whose counters move with
    // the next frame.
    const int steps = timing.StepSetCount;
    const int frames = timing.Frames;
    s.Step();
    EXPECT_EQ(timing.StepSetCount, steps + 1);
    EXPECT_EQ(timing.Frames, frames + 1);
    // Menus hold frames to at least 100 ms.
    EXPECT_GE(timing.LastCycle, Timing::kMenuFramePeriod);
}

TEST_F(GameManagerFrame, TheBoardUnderTheSummaryAnimatesAtThePlayersFrameRate)
{
    gm.Mode = MODE_PAUSE_GAMEPLAY_CONT_ANIM;
    s.Step();
    s.Step();
    // The counterpart of the menu rule: the summary is shown, but the frame must stay shorter than
    // the menu's period so that the animation keeps its pace.
    EXPECT_LT(Timing::Instance().LastCycle, Timing::kMenuFramePeriod);
}

} // namespace
