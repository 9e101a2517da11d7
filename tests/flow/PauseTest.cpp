// Pausing a game: the pause screen and its return, the help over it, the end-game question, the
// aimer, the board that keeps animating under the summary, and the preference handlers' bounds.
#include "WindowsFixture.h"

#include "base/ResourceTexts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "flow/SummaryPopup.h"
#include "flow/ui/WoodHelpPanel.h"
#include "flow/ui/WoodSettingsPanel.h"
#include "flow/ui/WoodYesNoPopUp.h"
#include "play/LevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace tarvo;
using testsupport::Shown;

// Drives a running Easy game through key presses, button taps and direct handler calls, then
// checks the mode, the windows shown, the stored settings, the sounds and the analytics events.
// The fixture starts a new game and lets it reach play before a test body runs. From there a test
// moves GameManager between modes while the dialogs slide in and out, so visibility is checked
// only after some frames have passed. PreferenceStep reuses the same scene for value-by-value
// cases, while the GameSpeed test calls a static function and needs no scene.
class Pause : public ::testing::Test {
protected:
    Pause()
    {
        SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        PlayerData::TutorialCompleted.Set(true);
        PlayerData::difficulty.Set(DIFF_EASY);
        // Setting the mode by hand only requests a new game; the two frames that follow carry it
        // to MODE_PLAYGAME, which the first test asserts before relying on it.
        gm.Mode = MODE_NEWGAME;
        s.Frames(2);
    }
    ~Pause() override
    {
        // The resource root and the loaded levels are static state that outlives the fixture, so
        // they are put back here for the next test. This body runs before the members are
        // destroyed, so the scene still exists at this point.
        SetResourceRoot({});
        LoadLevs::Reset();
    }

    // Must stay the first member: gm and d are references initialised from it, and members are
    // built in declaration order.
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    GameDialogs& d = s.Dialogs();
};

TEST_F(Pause, EscapeAndPPauseARunningGameAndPResumesIt)
{
    ASSERT_EQ(gm.Mode, MODE_PLAYGAME);
    s.Key(engine::key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    EXPECT_EQ(gm.PauseMode, MODE_PLAYGAME);
    s.Frames(20);
    EXPECT_TRUE(d.settingsPanel->Shown());
    EXPECT_EQ(s.Plays("SOUND_WHOOSH"), 1);
    // P resumes from the pause, whereas Escape pressed there asks about ending the game instead.
    s.Key('p');
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    s.Frames(20);
    EXPECT_FALSE(d.settingsPanel->Shown());
    s.Key('p');
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    // Two pauses, one by Escape and one by P; the resume between them adds no event.
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_PAUSE_GAME).size(), 2u);
}

TEST_F(Pause, ALostFocusPausesAndAGameAlreadyPausedOrLostIsNotPausedAgain)
{
    s.scene.BroadcastApplicationPause(true);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    // If this second call stored the current mode, PauseMode would become MODE_PAUSE and the
    // resume below would never get back to play.
    gm.pauseGame(); // paused already: it keeps the mode it returns to
    EXPECT_EQ(gm.PauseMode, MODE_PLAYGAME);
    gm.ResumePausedGame();
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    gm.WeDied = true;
    gm.pauseGame();
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Pause, TheHelpOverThePauseGoesBackToItAndResumeStillReturnsToPlay)
{
    s.Key(engine::key::Escape);
    s.Frames(20);
    s.Tap(*d.pauseMenuLabels[GameDialogs::kPauseHelpLabel].button);
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    s.Frames(20);
    EXPECT_TRUE(d.helpPanel->Shown());
    // Return turns the page; the help asked for again while it is up stays the one open.
    s.Key(engine::key::Return);
    EXPECT_EQ(d.helpPanel->currentHelpScreen, 2);
    // Reopening would start again at page 1, so a page that is still 2 shows the request was
    // ignored.
    gm.OnHelpButtonClick();
    EXPECT_EQ(d.helpPanel->currentHelpScreen, 2);
    s.Tap(*d.helpPanel->BackButton);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    s.Frames(20);
    EXPECT_FALSE(d.helpPanel->Shown());
    // The trip through the help went by way of MODE_DO_NOTHING, yet PauseMode must still hold
    // MODE_PLAYGAME for this button to bring play back.
    s.Tap(*d.settingsPanel->BackButton);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Pause, TheHelpPagesStopAtTheFirstAndCloseAfterTheLastWithOneClick)
{
    woodUI_HelpPanel& help = *d.helpPanel;
    help.ShowGameHelpPopUp(gm);
    s.Frames(20);
    const int clicksBefore = s.Clicks();
    // On page 1 there is nothing before it, so the page stays, but the press still makes its click
    // sound and counts in the total below.
    help.PreviousButton->InvokeClick();
    EXPECT_EQ(help.currentHelpScreen, 1);
    EXPECT_TRUE(Shown(help.HelpScreens[0]));
    // Pages are numbered from 1 and the arrays from 0: for page 2 the screen shown is
    // HelpScreens[1] and the one just left is HelpScreens[0].
    for (int page = 2; page <= 5; ++page) {
        help.NextButton->InvokeClick();
        EXPECT_TRUE(Shown(help.HelpScreens[static_cast<std::size_t>(page - 1)]));
        EXPECT_FALSE(Shown(help.HelpScreens[static_cast<std::size_t>(page - 2)]));
        EXPECT_EQ(help.PageNavigationImages[static_cast<std::size_t>(page - 1)]->GetTexture(),
                  help.pageActivatedSprite);
    }
    const int clicksOnPages = s.Clicks();
    help.NextButton->InvokeClick();
    EXPECT_EQ(s.Clicks(), clicksOnPages + 1);
    // One press of Previous plus four of Next, for pages 2 to 5, gives five clicks; the closing
    // press adds exactly one more, not a second one for the closing itself.
    EXPECT_EQ(clicksOnPages, clicksBefore + 5);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    s.Frames(20);
    EXPECT_FALSE(help.Shown());
}

TEST_F(Pause, EndingTheGameFromThePauseAsksAndItsYesBringsTheSummaryOverTheBoard)
{
    s.Key(engine::key::Escape);
    s.Frames(20);
    s.Key(engine::key::Escape);
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    s.Frames(20);
    EXPECT_TRUE(d.woodPopup->Shown());
    EXPECT_EQ(d.woodPopup->MessageText->Text(), "Really end this game?");
    EXPECT_FALSE(d.settingsPanel->Shown());
    // No goes back to the pause screen.
    s.Tap(*d.woodPopup->NoButton);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    s.Frames(20);
    EXPECT_TRUE(d.settingsPanel->Shown());
    s.Tap(*d.settingsPanel->EndGameButton);
    s.Frames(20);
    // Escape answers the question with yes, so pressing it repeatedly from play leads through the
    // pause and the question to the summary.
    s.Key(engine::key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_EQ(gm.GetSummaryPopup().GetPhase() != SummaryPopup::Phase::Hidden, true);
    // The question was raised twice: No dismissed the first and Escape confirmed the second, hence
    // one event of each kind.
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_CONFIRMED_ABORT_GAME).size(), 1u);
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_DISMISS_ABORT_GAME).size(), 1u);
}

TEST_F(Pause, UnderTheSummaryTheBoardKeepsAnimating)
{
    TarvoSprite& piece = gm.AnimTarvo[3][2];
    piece.SetupFalling(3, 2, gm);
    gm.SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    // Read after SetupFalling, so the difference measured below comes from the frames under the
    // summary and not from the setup.
    const double before = piece.y;
    s.Frames(5);
    EXPECT_NE(piece.y, before);
}

TEST_F(Pause, TheAimerSwitchStoresTheSwitchOfTheDifficultyAndTheRecordKeepsTheAimerOff)
{
    gm.Mode = MODE_PAUSE;
    gm.toggleAimer();
    // The record fixes the aimer off and never asks about cheese: the switch is stored and
    // reported, and the game goes on unhelped.
    EXPECT_EQ(s.preferences.GetInt(PlayerData::KEY_USE_AIMER), 1);
    EXPECT_FALSE(PlayerData::UseAimer());
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    EXPECT_FALSE(gm.CheesyScore);
    // The difficulty decides which key the same switch writes, so the value stored on Easy has to
    // survive the switch on Child.
    PlayerData::difficulty.Set(DIFF_CHILD);
    gm.toggleAimer();
    EXPECT_EQ(s.preferences.GetInt(PlayerData::KEY_NO_CHILD_AIMER), 0);
    EXPECT_EQ(s.preferences.GetInt(PlayerData::KEY_USE_AIMER), 1) << "on Child only the child aimer switches";
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_TOGGLE_AIMER).size(), 2u);
}

TEST_F(Pause, TheSettingsPanelSlidesInOnceAndItsVolumeButtonsMoveTheKnobs)
{
    woodUI_SettingsPanel& panel = *d.settingsPanel;
    PlayerData::MusicVolume.Set(0.05f);
    PlayerData::SfxVolume.Set(0.95f);
    panel.ShowGameSettingsPopUp(gm);
    // The second request, made while the panel is already coming in, must not restart the slide; a
    // single whoosh proves it.
    panel.ShowGameSettingsPopUp(gm);
    s.Frames(130);
    EXPECT_EQ(s.Plays("SOUND_WHOOSH"), 1);
    // A knob sits at volume * 920 + 50: 0.05 gives 96, 0 gives 50 and 1 gives 970.
    EXPECT_FLOAT_EQ(panel.musicVolumeSliderValue->anchoredPosition.x, 0.05f * 920.0f + 50.0f);
    // Both volumes start 0.05 from an end, so one press each reaches exactly 0 and 1.
    s.Tap(*panel.MusicMinusButton);
    s.Tap(*panel.SFXPlusButton);
    s.Frames(130);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(panel.musicVolumeSliderValue->anchoredPosition.x, 50.0f);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(panel.SFXVolumeSliderValue->anchoredPosition.x, 970.0f);
    EXPECT_EQ(s.Plays("SOUND_FANFARE_VXR_WHISTLE"), 1);
}

// One press of a stepper: the setting is put to from, press runs the handler, and the setting must
// then read to. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct PreferenceCase {
    const char* name;
    std::function<void(GameManager&)> press;
    const Property<int>* setting;
    int from;
    int to;
};

// Pause already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PreferenceStep : public Pause, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(PreferenceStep, StaysWithinItsBounds)
{
    GetParam().setting->Set(GetParam().from);
    GetParam().press(gm);
    EXPECT_EQ((*GetParam().setting)(), GetParam().to);
    // The click sounds even when the value is at its bound and cannot move, as with the frame
    // period at 100.
    EXPECT_EQ(s.Clicks(), 1);
}

// These handlers step by 5 and clamp: 50 goes to 55, but 98 stops at 100 instead of 103, and 3
// stops at 0 instead of -2.
INSTANTIATE_TEST_SUITE_P(
    Preferences, PreferenceStep,
    ::testing::Values(PreferenceCase{"VolumeUpTo100", [](GameManager& g) { g.OnPrefVolumeUpButtonClick(); },
                                     &PlayerData::SoundVolume, 98, 100},
                      PreferenceCase{"VolumeDownTo0", [](GameManager& g) { g.OnPrefVolumeDownButtonClick(); },
                                     &PlayerData::SoundVolume, 3, 0},
                      PreferenceCase{"VolumeUp", [](GameManager& g) { g.OnPrefVolumeUpButtonClick(); },
                                     &PlayerData::SoundVolume, 50, 55},
                      PreferenceCase{"FramePeriodStaysAt100",
                                     [](GameManager& g) { g.OnPrefsMinimumFramePeriodUpButtonClick(); },
                                     &PlayerData::MinimumFramePeriod, 100, 100},
                      PreferenceCase{"FramePeriodDown",
                                     [](GameManager& g) { g.OnPrefsMinimumFramePeriodDownButtonClick(); },
                                     &PlayerData::MinimumFramePeriod, 20, 15}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpeedStep {
    float from;
    bool up;
    float to;
};

// The step size changes at 3.0, where the direction decides: up goes by 1 to 4.0, down by 0.1 to
// 2.9. Results are held between 0.01 and 100, so 95 up ends at 100.
TEST(GameSpeed, StepsByATenthOfItsDecadeWithinItsBounds)
{
    for (const SpeedStep& c :
         {SpeedStep{3.0f, true, 4.0f}, SpeedStep{3.0f, false, 2.9f}, SpeedStep{2.9f, true, 3.0f},
          SpeedStep{1.0f, true, 1.1f}, SpeedStep{0.01f, false, 0.01f}, SpeedStep{95.0f, true, 100.0f},
          SpeedStep{0.5f, false, 0.4f}, SpeedStep{100.0f, true, 100.0f}}) {
        EXPECT_FLOAT_EQ(GameManager::GameSpeedStep(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(Pause, TogglesStoreTheirSettingAndTheGraphicsChoiceOnlyWhenTurnedOn)
{
    gm.OnPrefsAskAboutCheeseToggleValueChanged(false);
    EXPECT_FALSE(PlayerData::AskAboutCheese());
    gm.OnPrefsUseBkg7ToggleValueChanged(true);
    EXPECT_TRUE(PlayerData::UseBkg()[7]);
    gm.OnPrefsUseSmallTarvoGraphicsToggleValueChanged(true);
    // Turning the big toggle off must leave the 2 just stored by the small one, though its handler
    // still plays the fourth launch sound.
    gm.OnPrefsUseBigTarvoGraphicsToggleValueChanged(false);
    EXPECT_EQ(PlayerData::UseSmallTarvoGraphics(), 2);
    EXPECT_EQ(s.Plays("SOUND_LAUNCH"), 4);
    // The preferences page opened from the pause goes back to it.
    gm.Mode = MODE_PAUSE;
    gm.OnPauseGamePreferencesButtonClick();
    EXPECT_EQ(gm.Mode, MODE_OPTIONS);
    gm.OnPrefsOkButtonClick();
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
}

} // namespace
