// Mode changes: the rules for the remembered mode, the side effects, the bonus-phase report.
#include "GameManagerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

// Checks how GameManager changes mode, on a scene built fresh for each test. Most tests write Mode
// and OldMode straight into the object to get a known start, which leaves no report behind, and
// then go through SetMode, which moves the mode, settles the remembered mode and sends one
// analytics report. The results are read back from the object and from the scene's recorded
// events. The last two tests leave mode changes aside and look at the launcher's ready check and
// at the state of a newly made game.
class GameManagerModes : public ::testing::Test {
protected:
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
};

// One row: the type handed to SetMode and the OldMode it should leave, starting from the same
// state every time.
struct OldModeCase {
    SetGameModeType type;
    GameMode expectedOldMode;
};

TEST_F(GameManagerModes, EachTypeLeavesOrSetsTheRememberedMode)
{
    // The start mode, the remembered mode, the target and the third argument are four different
    // modes, so each expected value can have come from one place only. The last row leaves OldMode
    // at MODE_OPTIONS, and Mode still becomes the first argument: the type affects only what is
    // remembered.
    const OldModeCase cases[] = {
        {DONT_SET_OLD_MODE, MODE_OPTIONS},
        {SET_OLD_MODE_TO_CURRENT_MODE, MODE_PLAYGAME},
        {SET_OLD_MODE_TO_NEW_MODE, MODE_MESSAGE},
        {Set_MODE_TO_OLD_MODE, MODE_OPTIONS},
    };
    for (const auto& c : cases) {
        // Both fields are put back for every row, because the row before left Mode at MODE_PAUSE
        // and may have changed OldMode.
        gm.Mode = MODE_PLAYGAME;
        gm.OldMode = MODE_OPTIONS;
        gm.SetMode(MODE_PAUSE, c.type, MODE_MESSAGE);
        EXPECT_EQ(gm.Mode, MODE_PAUSE) << c.type;
        EXPECT_EQ(gm.OldMode, c.expectedOldMode) << c.type;
    }
}

struct BonusExitCase {
    GameMode from;
    GameMode to;
    bool invalid;
};

TEST_F(GameManagerModes, LeavingTheBonusIsPerformedAndOnlyUnexpectedTargetsAreFlagged)
{
    // Leaving the bonus for play or for the animated pause is flagged, while the next level and
    // the popup before the menu are expected targets. The last two rows show that entering the
    // bonus, or reaching play from elsewhere, is not flagged.
    const BonusExitCase cases[] = {
        {MODE_BONUS, MODE_PLAYGAME, true},   {MODE_BONUS, MODE_PAUSE_GAMEPLAY_CONT_ANIM, true},
        {MODE_BONUS, MODE_NEXTLEVEL, false}, {MODE_BONUS, MODE_POPUP_BEFORE_MENU, false},
        {MODE_PLAYGAME, MODE_BONUS, false},  {MODE_NEXTLEVEL, MODE_PLAYGAME, false},
    };
    for (const auto& c : cases) {
        gm.Mode = c.from;
        // Without clearing, the second row would find two mode changes and fail the count of one
        // below.
        s.analytics.events.clear();
        gm.SetMode(c.to, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        EXPECT_EQ(gm.Mode, c.to);
        const auto changes = s.ModeChanges();
        // An ASSERT, because the next line indexes the first element and must not run on an empty
        // list.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].Integer(AnalyticsComponent::PARAM_SET_GAME_MODE_INVALID), c.invalid ? 1 : 0)
            << GameModeName(c.from) << " -> " << GameModeName(c.to);
        // A flagged change is told twice: as a parameter of the ordinary report and as an event of
        // its own.
        EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_SET_MODE_INVALID).size(), c.invalid ? 1u : 0u);
    }
}

TEST_F(GameManagerModes, TheReportCarriesBothModesAndBothRememberedModes)
{
    gm.Mode = MODE_CHART;
    gm.OldMode = MODE_OPTIONS;
    // The remembered mode goes from MODE_OPTIONS to MODE_CHART, the mode being left, so the third
    // argument shows up nowhere in the report.
    gm.SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_CURRENT_MODE, MODE_POPUP_BEFORE_MENU);
    const auto changes = s.ModeChanges();
    ASSERT_EQ(changes.size(), 1u);
    const auto& change = changes[0];
    EXPECT_EQ(change.Text(AnalyticsComponent::PARAM_CURRENT_MODE), "MODE_CHART");
    EXPECT_EQ(change.Text(AnalyticsComponent::PARAM_NEW_MODE), "MODE_MESSAGE");
    EXPECT_EQ(change.Text(AnalyticsComponent::PARAM_CURRENT_OLD_MODE), "MODE_OPTIONS");
    EXPECT_EQ(change.Text(AnalyticsComponent::PARAM_NEW_OLD_MODE), "MODE_CHART");
    EXPECT_EQ(change.Text(AnalyticsComponent::PARAM_SET_GAME_MODE_TYPE), "SET_OLD_MODE_TO_CURRENT_MODE");
    EXPECT_EQ(change.Integer(AnalyticsComponent::PARAM_SET_GAME_MODE_INVALID), 0);
}

TEST_F(GameManagerModes, BackFromThePieceChartToTheModeItWasOpenedFrom)
{
    gm.Mode = MODE_PLAYGAME;
    // MODE_NEXTLEVEL must be overwritten when the chart opens; if it survived, the way back would
    // end there instead of in play.
    gm.OldMode = MODE_NEXTLEVEL;
    gm.SetMode(MODE_CHART, SET_OLD_MODE_TO_CURRENT_MODE, MODE_POPUP_BEFORE_MENU);
    gm.SetModeToOldMode();
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
    EXPECT_EQ(s.ModeChanges().back().Text(AnalyticsComponent::PARAM_SET_GAME_MODE_TYPE), "Set_MODE_TO_OLD_MODE");
}

TEST_F(GameManagerModes, EnteringPlayRemembersTheFrameAndTheMenuStartsAtTheMainScreen)
{
    for (int i = 0; i < 5; ++i) {
        s.Step();
    }
    gm.SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    EXPECT_EQ(gm.framePlayGameModeWasSet, s.time.FrameCount());
    // The fixed number guards against both sides of the line above being wrong together: five
    // steps leave the frame count at 4.
    EXPECT_EQ(gm.framePlayGameModeWasSet, 4);

    // A screen other than the main one makes the reset visible: pausing keeps it, and only the
    // popup before the menu puts it back.
    gm.currentMenu = MenuScreen_HighScores;
    gm.SetMode(MODE_PAUSE, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    EXPECT_EQ(gm.currentMenu, MenuScreen_HighScores);
    gm.SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    EXPECT_EQ(gm.currentMenu, MenuScreen_Main);
    EXPECT_EQ(gm.framePlayGameModeWasSet, 4);
}

TEST_F(GameManagerModes, TheLauncherIsReadyOnlyWithAWaitingPieceAndALiveGame)
{
    struct Case {
        TarvoState state;
        bool died;
        bool ready;
    };
    const Case cases[] = {
        {TARVO_WAITING, false, true},
        {TARVO_WAITING, true, false},
        {TARVO_FLYING, false, false},
        {TARVO_DONOTHING, false, false},
    };
    for (const auto& c : cases) {
        gm.CurrentTarvo.state = c.state;
        gm.WeDied = c.died;
        EXPECT_EQ(gm.TarvoInGunReadyToBeFiredAndNotDead(), c.ready) << c.state << " " << c.died;
    }
}

// A plain TEST with its own scene, so nothing has touched the game before it is read, and the
// const reference keeps the checks from changing it.
TEST(GameManagerCreation, StartsInPlayWithAnEmptyBoardAndItsLists)
{
    testsupport::GameManagerScene s;
    const GameManager& gm = *s.gm;
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    for (const auto& column : gm.MapValue) {
        for (TarvoType kind : column) {
            EXPECT_EQ(kind, TARVO_EMPTY);
        }
    }
    EXPECT_EQ(gm.CurrentTarvo.type, TARVO_JAKE);
    EXPECT_EQ(gm.difficultyNames[DIFF_TIME_ATTACK], "Time Attack");
    EXPECT_EQ(gm.difficultyNames[DIFF_ARMAGEDDON], "Armageddon");
    EXPECT_EQ(gm.dropTypesProbability[3], DropType_OpenParachute);
    EXPECT_FLOAT_EQ(gm.AimSensitivity, 1.0f);
}

} // namespace
