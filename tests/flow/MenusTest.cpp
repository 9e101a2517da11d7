// The menus: the list menus' highlights with their wrap and skips, the options' values and steps,
// the difficulty steps, the classic popup, the pre-game popup's play and fill, and the left menu.
#include "WindowsFixture.h"

#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "flow/menus/ClassicPopup.h"
#include "flow/menus/LeftMenuScript.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tarvo;
namespace key = engine::key;

class Menus : public ::testing::Test {
protected:
    // The members are built before this body runs, so the tutorial is marked as done once the
    // scene stands and before the test runs its first frame.
    Menus() { PlayerData::TutorialCompleted.Set(true); }

    MenuObjects& Objects() { return MainMenu::Objects(gm); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            s.Step();
        }
    }
    // Frames until this much time has passed (the game's frame limiter may lengthen a frame).
    void Seconds(double seconds)
    {
        // The wait is measured in real time, not game time. The left menu sets the time scale to
        // 0, and a wait on the scaled clock would then never end.
        const double end = s.time.RealtimeSinceStartup() + seconds;
        while (s.time.RealtimeSinceStartup() < end) {
            s.Step();
        }
    }
    engine::Color CaptionColour(const DialogKit::WoodButton& label) const { return label.caption->GetColor(); }

    testsupport::WindowsScene s;
    // This is bound to the scene's manager, so it has to stay declared after s.
    GameManager& gm = *s.gm;
};

// The comparison is exact, without a tolerance, so a colour halfway between two states matches
// neither of them.
bool IsColour(engine::Color c, const std::array<float, 4>& rgba)
{
    return c.r == rgba[0] && c.g == rgba[1] && c.b == rgba[2] && c.a == rgba[3];
}

TEST_F(Menus, TheMainMenuWrapsRoundItsLabelsAndNeverHighlightsTheSecond)
{
    const int labels = static_cast<int>(Objects().mainMenuLabels.size());
    ASSERT_EQ(labels, 5);
    struct Case {
        int set;
        int highlighted;
    };
    // Numbers past the end go to the first label and numbers below zero to the last, however far
    // out they are: -7 gives 4, where a remainder by 5 would give 3. Label 1 is passed over, so
    // setting 1 from the top stays at 0.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{4, 4}, Case{5, 0}, Case{6, 0}, Case{11, 0},
                         Case{-1, 4}, Case{-7, 4}}) {
        gm.SetMainMenuIndex(c.set);
        EXPECT_EQ(gm.MainMenuIndex(), c.highlighted) << c.set;
        // The event system's selection has to move along with the index, or the confirm key would
        // press a label other than the highlighted one.
        EXPECT_EQ(s.events->Selected(), Objects().mainMenuLabels[static_cast<std::size_t>(c.highlighted)].button)
            << c.set;
    }
    // The keys pass over label 1 both ways.
    gm.Mode = MODE_BETWEENGAMES;
    // The loop above ended on label 4. Entering the menu puts the highlight back to 0, which the
    // first Down key relies on to reach 2.
    gm.SetCurrentMenu(MenuScreen_Main);
    gm.keyup(key::Down);
    EXPECT_EQ(gm.MainMenuIndex(), 2);
    gm.keyup(key::Up);
    EXPECT_EQ(gm.MainMenuIndex(), 0);
    gm.keyup(key::Up);
    EXPECT_EQ(gm.MainMenuIndex(), 4);
}

TEST_F(Menus, TheOptionsMenuPassesOverTheDifficultyWhileNoClassicOneIsSelected)
{
    // A case needs the index it comes from as well as the one it sets, because the skip goes on in
    // the direction of the move.
    struct Case {
        const char* name;
        Difficulty difficulty;
        int from;
        int set;
        int highlighted;
    };
    // At puzzle, setting 1 from 0 moves on to 2, while setting 1 from 2 moves back to 0. Past the
    // ends the list wraps, -1 to 3 and 4 to 0.
    const Case cases[] = {
        {"classic down onto the difficulty", DIFF_EASY, 0, 1, 1},
        {"down from the top at puzzle", DIFF_PUZZLE, 0, 1, 2},
        {"up from the sound at puzzle", DIFF_PUZZLE, 2, 1, 0},
        {"Armageddon is no classic one", DIFF_ARMAGEDDON, 0, 1, 2},
        {"above the top is the last", DIFF_EASY, 0, -1, 3},
        {"below the last is the top", DIFF_JOURNEY, 3, 4, 0},
    };
    const std::vector<DialogKit::WoodButton>& labels = Objects().optionMenuLabels;
    for (const Case& c : cases) {
        PlayerData::difficulty.Set(c.difficulty);
        // The first call puts the highlight at the starting index, from which the second one reads
        // its direction.
        gm.SetOptionMenuIndex(c.from);
        gm.SetOptionMenuIndex(c.set);
        EXPECT_EQ(gm.OptionMenuIndex(), c.highlighted) << c.name;
        // All labels are checked, not just the new one, so a highlight left behind on the old
        // label is caught as well.
        for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
            EXPECT_TRUE(IsColour(CaptionColour(labels[static_cast<std::size_t>(i)]),
                                 i == c.highlighted ? GameManagerState::selectedMenuItemColor
                                                    : GameManagerState::unSelectedMenuItemColor))
                << c.name << ", label " << i;
        }
    }
}

TEST_F(Menus, TheOptionsValuesReadTheGameTypeTheDifficultyAndTheSound)
{
    PlayerData::difficulty.Set(DIFF_MEDIUM); // remembered as the last classic one
    struct Case {
        Difficulty difficulty;
        const char* gameType;
        const char* difficultyText;
        bool disabled;
    };
    // The order matters. Armageddon leaves the game type's text as it was, so it reads the Journey
    // written by the case before it.
    const Case cases[] = {
        {DIFF_EASY, "Classic", "Easy", false},         {DIFF_TIME_ATTACK, "Time Attack", "Medium", true},
        {DIFF_PUZZLE, "Puzzle", "Medium", true},       {DIFF_JOURNEY, "Journey", "Medium", true},
        {DIFF_ARMAGEDDON, "Journey", "Medium", true}, // Armageddon writes the difficulty alone
    };
    const MenuObjects& o = Objects();
    for (const Case& c : cases) {
        PlayerData::difficulty.Set(c.difficulty);
        if (c.difficulty == DIFF_EASY) {
            PlayerData::difficulty.Set(DIFF_MEDIUM);
            PlayerData::difficulty.Set(DIFF_EASY);
        }
        gm.setOptionScreenValues();
        EXPECT_EQ(o.OptionGameTypeValue->Text(), c.gameType) << c.difficulty;
        EXPECT_EQ(o.OptionDifficultyValue->Text(), c.difficultyText) << c.difficulty;
        // The difficulty is still shown for the other game types, as the last classic one, but in
        // the disabled colour because it cannot be changed there.
        EXPECT_EQ(IsColour(o.OptionDifficultyValue->GetColor(), gm.disabledMenuItemColor), c.disabled) << c.difficulty;
        // The first case made Easy the remembered classic difficulty. Putting Medium back lets the
        // later cases read Medium.
        PlayerData::difficulty.Set(DIFF_MEDIUM);
    }

    // The record keeps the music on.
    struct Sound {
        bool sfx;
        const char* text;
    };
    for (const Sound sound : {Sound{true, "SFX + Music"}, Sound{false, "Music"}}) {
        PlayerData::sfxActive.Set(sound.sfx);
        EXPECT_EQ(gm.getSoundValueText(), sound.text);
        gm.setOptionScreenValues();
        EXPECT_EQ(o.OptionSoundValue->Text(), sound.text);
    }
}

TEST_F(Menus, TheGameTypeCyclesThroughClassicPuzzleTimeAttackAndJourneyBothWays)
{
    gm.SetCurrentMenu(MenuScreen_Options);
    PlayerData::difficulty.Set(DIFF_HARD);
    // The toggle acts on the highlighted item, so the game type, item 0, is highlighted anew
    // before each step.
    const auto step = [this](bool forward) {
        gm.SetOptionMenuIndex(0);
        gm.optionMenuToggleButton(forward);
        return PlayerData::difficulty();
    };
    // Hard is the classic difficulty the cycle starts from and comes back to. Forward it goes
    // Puzzle, Time Attack, Journey, Hard, and backward the same way in reverse.
    EXPECT_EQ(step(true), DIFF_PUZZLE);
    EXPECT_EQ(step(true), DIFF_TIME_ATTACK);
    EXPECT_EQ(step(true), DIFF_JOURNEY);
    EXPECT_EQ(step(true), DIFF_HARD) << "back to the last classic difficulty";
    EXPECT_EQ(step(false), DIFF_JOURNEY);
    EXPECT_EQ(step(false), DIFF_TIME_ATTACK);
    EXPECT_EQ(step(false), DIFF_PUZZLE);
    EXPECT_EQ(step(false), DIFF_HARD);
    PlayerData::difficulty.Set(DIFF_ARMAGEDDON);
    EXPECT_EQ(step(true), DIFF_JOURNEY) << "Armageddon counts as time attack";

    // The difficulty item wraps round the classic ones and leaves the others alone.
    const auto difficultyStep = [this](Difficulty from, bool forward) {
        // The difficulty has to be set before the index, since item 1 can be highlighted only
        // while a classic difficulty is selected.
        PlayerData::difficulty.Set(from);
        gm.SetOptionMenuIndex(1);
        gm.optionMenuToggleButton(forward);
        return PlayerData::difficulty();
    };
    // Both ends of the classic range are tried, so a step past Evil gives Child and a step before
    // Child gives Evil, never one of the other game types.
    EXPECT_EQ(difficultyStep(DIFF_EVIL, true), DIFF_CHILD);
    EXPECT_EQ(difficultyStep(DIFF_CHILD, false), DIFF_EVIL);
    EXPECT_EQ(difficultyStep(DIFF_EASY, true), DIFF_MEDIUM);

    // The difficulty's button does nothing while no classic difficulty is selected.
    for (const Difficulty other : {DIFF_TIME_ATTACK, DIFF_PUZZLE, DIFF_JOURNEY, DIFF_ARMAGEDDON}) {
        PlayerData::difficulty.Set(other);
        // The highlight starts off the difficulty item, so a click that moved it there would show
        // in the index.
        gm.SetOptionMenuIndex(0);
        gm.OnOptionDifficultyButtonClick();
        EXPECT_EQ(PlayerData::difficulty(), other);
        EXPECT_EQ(gm.OptionMenuIndex(), 0);
    }
}

TEST_F(Menus, DifficultiesStepRoundTheirRangeAndANameOutsideItIsEmpty)
{
    // The maximum is the number of difficulties to go round in, counted from 0. The cases also
    // cover a maximum of zero and below, which have meanings of their own.
    struct Case {
        int current;
        int inc;
        int maximum;
        int result;
    };
    // With a maximum of 5 the range is 0 to 4, so 4 + 1 gives 0 and 0 - 1 gives 4. The negative
    // ones, -1 and -3, give the full range 0 to 8. A maximum of 0 does not wrap at all: 3 + 2 is 5
    // and 8 + 3 is 11.
    for (const Case c : {Case{4, 1, 5, 0}, Case{0, -1, 5, 4}, Case{8, 1, -1, 0}, Case{0, -1, -3, 8}, Case{2, 1, 5, 3},
                         Case{3, 2, 0, 5}, Case{8, 3, 0, 11}}) {
        EXPECT_EQ(GameManager::IncrementDifficulty(static_cast<Difficulty>(c.current), c.inc, c.maximum), c.result)
            << c.current << " + " << c.inc << " within " << c.maximum;
    }
    // The limit of 0 lets the step run past the last difficulty, and a number without a name has
    // to give an empty text instead of reading beyond the names.
    EXPECT_EQ(gm.GetStringFriendlyDifficulty(GameManager::IncrementDifficulty(DIFF_ARMAGEDDON, 3, 0)), "");
    EXPECT_EQ(gm.GetStringFriendlyDifficulty(static_cast<Difficulty>(-1)), "");
    EXPECT_EQ(gm.GetStringFriendlyDifficulty(DIFF_TIME_ATTACK), "Time Attack");

    // The sign goes round 0 to 7 and never to Armageddon.
    PlayerData::difficulty.Set(DIFF_JOURNEY);
    gm.difficultySignClick();
    EXPECT_EQ(PlayerData::difficulty(), DIFF_CHILD);
    // The sign follows the numbers of the difficulties, so Puzzle is followed by Journey here,
    // while the options menu goes from Puzzle to Time Attack.
    PlayerData::difficulty.Set(DIFF_PUZZLE);
    gm.OnDifficultySignClick();
    EXPECT_EQ(PlayerData::difficulty(), DIFF_JOURNEY);
}

TEST_F(Menus, TheClassicPopupsArrowsWrapRoundTheClassicDifficultiesAndItsChoiceIsRemembered)
{
    ClassicPopup& popup = *Objects().classicPopup;
    // Evil is set first so that it is the remembered classic difficulty when Puzzle takes over.
    // Opening the popup then has to select it again.
    PlayerData::difficulty.Set(DIFF_EVIL);
    PlayerData::difficulty.Set(DIFF_PUZZLE);
    gm.OnMobileClassicButtonClicked();
    ASSERT_TRUE(popup.Shown());
    EXPECT_EQ(PlayerData::difficulty(), DIFF_EVIL);
    popup.OnRightArrowPressed();
    EXPECT_EQ(PlayerData::difficulty(), DIFF_CHILD);
    EXPECT_EQ(popup.DifficultyTMP->Text(), "Child");
    // Two steps to the left from Child wrap to Evil and then reach Hard, which shows the wrap in
    // the other direction.
    popup.OnLeftArrowPressed();
    popup.OnLeftArrowPressed();
    EXPECT_EQ(PlayerData::difficulty(), DIFF_HARD);
    popup.OnDismissClicked();
    EXPECT_FALSE(popup.Shown());

    // Hard was reached with the arrows and the popup was dismissed without playing. It is still
    // the choice shown when the popup opens again after another game type.
    PlayerData::difficulty.Set(DIFF_TIME_ATTACK);
    popup.ShowClassicPopup();
    EXPECT_EQ(popup.DifficultyTMP->Text(), "Hard");
    popup.OnPlayButtonPressed();
    EXPECT_EQ(gm.Mode, MODE_NEWGAME);
    // The menu's objects going take the popup with them.
    DrawingRoutines::Instance().ShowMenuObjects(false, gm);
    EXPECT_FALSE(popup.Shown());
}

TEST_F(Menus, ThePreGamePopupPlaysOnceByClickKeyOrTimeOutAndEachShowingHasItsOwnFill)
{
    PreGamePopup& popup = *Objects().preGamePopup;
    int plays = 0;
    // The message and the action are given anew for each showing, as a caller of the popup would
    // do. Counting the calls shows both a missing play and a double one.
    const auto show = [&] {
        popup.SetMessage("Ready?");
        popup.SetPlayButtonAction([&plays] { ++plays; });
        popup.ShowPopup(true, gm, false);
    };

    show();
    // The click comes twice, and then the handler is called directly, because a button that no
    // longer answers clicks would not by itself stop the confirm key.
    popup.PlayButton->Invoke();
    popup.PlayButton->Invoke();
    popup.OnPlayClick();
    EXPECT_EQ(plays, 1) << "a second click and the confirm key answer nothing";
    EXPECT_FALSE(popup.PlayButton->Interactable());
    // The wait goes half a second past the time-out, so a fill left running after the click would
    // have played a second time by now.
    Seconds(PreGamePopup::PLAY_TIMEOUT + 0.5f);
    EXPECT_EQ(plays, 1) << "the time-out does not play what was played";

    plays = 0;
    show();
    // Half a second before the end nothing may have played, though the fill is already over 0.8.
    // The next wait of one second crosses the time-out.
    Seconds(PreGamePopup::PLAY_TIMEOUT - 0.5f);
    EXPECT_EQ(plays, 0);
    EXPECT_GT(popup.PlayButtonFillerImage->FillAmount(), 0.8f);
    Seconds(1.0f);
    EXPECT_EQ(plays, 1) << "left alone it plays itself once the fill is full";
    Seconds(PreGamePopup::PLAY_TIMEOUT + 0.5f);
    EXPECT_EQ(plays, 1);

    // Shown again halfway through, the old fill is gone: the new one takes its full time.
    plays = 0;
    show();
    Seconds(3.0f);
    show();
    // The fill is back at zero right at the showing, before a frame has run.
    EXPECT_EQ(popup.PlayButtonFillerImage->FillAmount(), 0.0f);
    Seconds(3.0f);
    // Six seconds have passed since the first showing, enough for its fill to have ended. No play
    // yet means that the old fill was stopped and not left to run beside the new one.
    EXPECT_EQ(plays, 0);
    // This brings the second showing to 5.5 seconds, past its own time-out.
    Seconds(2.5f);
    EXPECT_EQ(plays, 1);
}

TEST_F(Menus, TheLeftMenusButtonsOpenCloseAndSwitchItsPagesAndItStopsTheClockWhileOpen)
{
    gm.Mode = MODE_BETWEENGAMES;
    // The first frames let the menu run and put its panel at the closed position, which the check
    // below reads.
    Frames(2);
    LeftMenuScript& menu = *Objects().leftMenu;
    const auto tourneyPage = [&menu] { return menu.LeftPanelTournamentContainer->ActiveSelf(); };
    ASSERT_FALSE(menu.IsPanelOpen());
    EXPECT_FLOAT_EQ(menu.panel->anchoredPosition.x, menu.closedX) << "closed at start";

    // Each of the two buttons belongs to one page. It opens the panel on that page, switches to it
    // when the other one is shown, and closes the panel when its own page is already up.
    menu.OnLeftMenuTournamentButtonPressed();
    EXPECT_TRUE(menu.IsPanelOpen());
    EXPECT_TRUE(tourneyPage());
    EXPECT_EQ(s.time.TimeScale(), 0.0f);
    // The time scale is 0 by now, so the slide can finish within this second only if it runs on
    // real time, as the wait does.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(menu.panel->anchoredPosition.x, 0.0f) << "the slide runs on a stopped clock";

    menu.OnLeftMenuButtonPressed();
    EXPECT_TRUE(menu.IsPanelOpen()) << "the other page's button switches pages without closing";
    EXPECT_FALSE(tourneyPage());
    EXPECT_TRUE(Objects().ScoreBoardPage->ActiveSelf());
    // This is the same button as before, but its page is now the one shown, so the second press
    // closes the panel and sets the clock going again.
    menu.OnLeftMenuButtonPressed();
    EXPECT_FALSE(menu.IsPanelOpen());
    EXPECT_EQ(s.time.TimeScale(), 1.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(menu.panel->anchoredPosition.x, menu.closedX);

    // The layout stays as it was chosen when the menu first ran.
    const float closed = menu.closedX;
    // The screen is turned to portrait after the menu has first run. The closed position was
    // worked out then and must not move with the new width.
    s.screen.SetSize(720, 1280);
    gm.IsLandscape = false;
    Frames(2);
    EXPECT_EQ(menu.closedX, closed);
    EXPECT_FALSE(Objects().LeftMenuButton.object->ActiveSelf()) << "the panel buttons leave the menu button hidden";
}

TEST_F(Menus, AGameStartedByKeyWithTheLeftMenuOpenRunsItsClock)
{
    gm.Mode = MODE_BETWEENGAMES;
    Frames(2);
    Objects().leftMenu->OpenPanel(true);
    // The test needs the stopped clock as its starting point, otherwise the last checks would hold
    // without anything having been put right.
    ASSERT_EQ(s.time.TimeScale(), 0.0f);
    PlayerData::difficulty.Set(DIFF_EASY);
    gm.LastDifficulty = DIFF_EASY;
    // The key goes past the menu's own buttons, so none of them closes the panel on the way.
    // Starting the game has to do it, or play would begin with time standing still.
    s.Key('r');
    Frames(3);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_EQ(s.time.TimeScale(), 1.0f);
    EXPECT_FALSE(Objects().leftMenu->IsPanelOpen());
}

TEST_F(Menus, TheLeaderboardsPlayStartsAGameFromTheLeftMenuAndGoesBackToTheMenuAfterTheHighScores)
{
    // In this mode without the leaderboard up, the play handler starts a new game. The second half
    // of the test shows the other outcome.
    gm.Mode = MODE_POPUP_BEFORE_MENU;
    gm.OnLeaderboardPlayButtonClick();
    EXPECT_EQ(gm.Mode, MODE_NEWGAME);

    gm.Mode = MODE_POPUP_BEFORE_MENU;
    gm.OnHighscoressButtonClick();
    EXPECT_EQ(gm.Mode, MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
    EXPECT_EQ(gm.currentMenu, MenuScreen_HighScores);
    // The button's handler sets the mode and the menu, and the leaderboard itself is up after the
    // next frame.
    s.Step();
    ASSERT_TRUE(gm.AfterGameLeaderboardShown());
    EXPECT_EQ(s.events->Selected(), Objects().LeaderboardPlayButton) << "its play button is the selection";
    s.Key(key::Return);
    // The play button leads back to the popup mode here and not to MODE_NEWGAME as the direct call
    // above did, because the leaderboard was shown after a game.
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU) << "Return presses it";
    EXPECT_FALSE(gm.AfterGameLeaderboardShown());
    EXPECT_EQ(gm.currentMenu, MenuScreen_Main);
}

TEST_F(Menus, TheLeaderboardListsTheTenPlacesOfADifficulty)
{
    // Places are counted from 0, so 0 and 9 are the first and the last of the ten. The list gives
    // the scores as text.
    PlayerData::HighScore.Set(DIFF_HARD, 0, 900);
    PlayerData::scoreName.Set(DIFF_HARD, 0, "Ada");
    PlayerData::HighScore.Set(DIFF_HARD, 9, 15);
    const auto places = gm.GetLeaderboardScoresAsList(DIFF_HARD);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(PlayerData::kHighScoreEntries));
    EXPECT_EQ(places[0].at("score"), "900");
    EXPECT_EQ(places[0].at("user"), "Ada");
    EXPECT_EQ(places[9].at("score"), "15");
    // No name was set for this place, yet its entry still has to carry an id.
    EXPECT_FALSE(places[9].at("user_id").empty());
}

TEST_F(Menus, ThePauseMenuHighlightsItsLabelRoundTheList)
{
    const std::vector<DialogKit::WoodButton>& labels = gm.Dialogs().pauseMenuLabels;
    // One step above the top goes to the last label. The step after it, to an index equal to the
    // number of labels, comes back to 0.
    gm.SetPauseMenuIndex(-1);
    EXPECT_EQ(gm.PauseMenuIndex(), static_cast<int>(labels.size()) - 1);
    EXPECT_TRUE(IsColour(CaptionColour(labels.back()), GameManagerState::selectedMenuItemColor));
    gm.SetPauseMenuIndex(gm.PauseMenuIndex() + 1);
    EXPECT_EQ(gm.PauseMenuIndex(), 0);
    EXPECT_TRUE(IsColour(CaptionColour(labels.front()), GameManagerState::selectedMenuItemColor));
    // The label left behind has to lose its highlight, or two of them would look selected.
    EXPECT_TRUE(IsColour(CaptionColour(labels.back()), GameManagerState::unSelectedMenuItemColor));
    EXPECT_EQ(s.events->Selected(), labels.front().button);
}

} // namespace

namespace {

// Takes the time attack button from the main menu to the point where the level is up but waits for
// its pre-game popup. The tests then differ in how the popup is answered.
class TimeAttackStart : public Menus {
protected:
    TimeAttackStart()
    {
        // The resource root is shared by the whole program. It has to be set before the game
        // starts and is cleared in the destructor, so that later tests do not inherit it.
        SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        gm.Mode = MODE_BETWEENGAMES;
        Frames(2);
        gm.OnMobileTimeAttackButtonClicked();
        // These frames carry the game from the button's click into play, with the popup up. The
        // fill is already running during them.
        Frames(3);
    }
    ~TimeAttackStart() override { SetResourceRoot({}); }
    PreGamePopup& Popup() { return *Objects().preGamePopup; }
};

TEST_F(TimeAttackStart, TheLevelWaitsOnItsPreGamePopupWhosePlayStartsIt)
{
    // The three conditions are asserted because the tap below means nothing without a popup that
    // holds the level back.
    ASSERT_EQ(gm.Mode, MODE_PLAYGAME);
    ASSERT_TRUE(gm.FirstTimeWait);
    ASSERT_TRUE(Popup().Shown());
    EXPECT_EQ(Popup().PreGameMessageText->Text(), GameManager::ARMAGEDDON_PRE_GAME_MESSAGE);
    Seconds(2.5);
    // Half the fill after 2.5 seconds makes a full one about five seconds. The tolerance of 0.05
    // is a quarter of a second, room for the frames already run and for uneven ones.
    EXPECT_NEAR(Popup().PlayButtonFillerImage->FillAmount(), 0.5f, 0.05f) << "the fill runs while it waits";
    s.Tap(*Popup().PlayButton);
    // The level is released right at the tap, while the popup gets another second to go away.
    EXPECT_FALSE(gm.FirstTimeWait);
    Seconds(1.0);
    EXPECT_FALSE(Popup().Shown());
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(TimeAttackStart, EscapePlaysThePopupOnceAndThenPausesThePlayItStarted)
{
    ASSERT_TRUE(Popup().Shown());
    // While the popup is up, Escape plays it and does not pause. The same key pauses once the
    // popup has been answered.
    s.Key(key::Escape);
    EXPECT_FALSE(gm.FirstTimeWait);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    // Waiting past the time-out shows that the key stopped the fill too. Had it run on, a second
    // play could have disturbed the game now under way.
    Seconds(PreGamePopup::PLAY_TIMEOUT + 0.5);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME) << "the fill, stopped, played nothing more";
    s.Key(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
}

TEST_F(TimeAttackStart, LeftAloneThePopupStartsTheLevelOnceItsFillIsFull)
{
    // The frames of the constructor count towards the fill as well, so the margin of 0.3 seconds
    // has to cover them. The next 0.6 seconds then cross the end.
    Seconds(PreGamePopup::PLAY_TIMEOUT - 0.3);
    EXPECT_TRUE(gm.FirstTimeWait);
    Seconds(0.6);
    EXPECT_FALSE(gm.FirstTimeWait);
    Seconds(1.0);
    EXPECT_FALSE(Popup().Shown());
}

} // namespace

namespace {

TEST_F(Menus, TheLeaderboardsShareCopiesTheInvitationWithTheSharedAddress)
{
    // The order of these locals matters: they are destroyed in reverse, so the platform goes
    // before the backend and the folder it was built with.
    testsupport::TempDir dir;
    engine::HeadlessBackend backend{64, 64, s.screen};
    engine::Platform platform{{dir / "data", dir / "config"}, backend};
    // The scene outlives this test's body but the platform does not, so the pointer has to be
    // cleared again before the end.
    s.services.platform = &platform;
    std::vector<std::string> log;
    // The sink keeps a reference to the local list of lines. The previous sink is put back right
    // after the click, before the list goes out of scope.
    const engine::Log::Sink previous =
        engine::Log::SetSink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    const int clicks = s.Clicks();
    gm.OnLeaderboardShareClick();
    engine::Log::SetSink(previous);
    s.services.platform = nullptr;
    EXPECT_EQ(s.Clicks(), clicks + 1);
    // The whole log line is compared, prefix included, so a changed text, line break or address
    // fails the test. The address is read from the settings and not written out here.
    const std::string shared = "shared: I just played Tarvo! It's time for you to catch up!\n" +
                               RemoteConfigSettings::instance().ShareUrl();
    EXPECT_NE(std::find(log.begin(), log.end(), shared), log.end()) << "the platform puts it on the clipboard";
    EXPECT_TRUE(gm.Dialogs().InfoContainer->ActiveInHierarchy()) << "and the player is told, with the text to copy";
}

} // namespace
