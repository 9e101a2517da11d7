// The aim controls over a paused game: the gyro and fire-button switches, and the sensitivity
// popup's steps, bounds, reset and done.
#include "WindowsFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "flow/AimControlsScreen.h"
#include "flow/ui/WoodSettingsPanel.h"

#include <gtest/gtest.h>


namespace {

using namespace tarvo;
using testsupport::Shown;

// Plays an easy game, pauses it and works the aim controls through taps and keys, checking the
// game manager, the stored player data and the analytics events together. The helpers build on
// each other: one pauses and opens the controls, the other goes on from there to the sensitivity
// popup. Sensitivity appears on three scales: the value itself from 0.01 to 3, a share of that
// maximum, and a slider reading of a hundred times the value.
class AimControls : public ::testing::Test {
protected:
    // Paused, the settings panel's "Adjust aim" opens the controls.
    AimControlsScreen& Open()
    {
        // Escape pauses the game, and the frames that follow give the settings panel time to come
        // up before its button is tapped.
        s.Key(engine::key::Escape);
        s.Frames(20);
        s.Tap(*s.Dialogs().settingsPanel->AdjustAimButton);
        AimControlsScreen* screen = s.scene.FindComponent<AimControlsScreen>();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(screen && screen->Shown());
        return *screen;
    }
    AimControlsScreen& OpenSensitivity()
    {
        AimControlsScreen& screen = Open();
        s.Tap(*screen.AdjustSensitivityButton);
        s.Frames(20);
        return screen;
    }
    std::size_t Events(const char* name) const { return s.analytics.Named(name).size(); }

    testsupport::EasyGameScene s;
    // Must stay below the scene: members are initialised in order of declaration, and this
    // reference is read out of it.
    GameManager& gm = *s.gm;
};

TEST_F(AimControls, TheGyroButtonShowsOnlyWithAGyroscopeAndSwitchesGyroAiming)
{
    AimControlsScreen& screen = Open();
    EXPECT_FALSE(Shown(&screen.GyroButton->GetGameObject()));
    EXPECT_EQ(screen.FireButtonText->Text(), "Turn On Fire Button");
    // The screen is closed and shown again below because the gyro button and its text are settled
    // when the screen is shown.
    screen.OnDismissClicked();
    EXPECT_FALSE(screen.Shown());

    s.screen.SetHasGyroscope(true);
    // Stored before the screen is shown, so the button has to open with the text for switching
    // off.
    PlayerData::UseGyroToAim.Set(true);
    screen.ShowAimControlsScreen();
    ASSERT_TRUE(Shown(&screen.GyroButton->GetGameObject()));
    EXPECT_EQ(screen.GyroButtonText->Text(), "Turn Off Gyro Aim");
    s.Tap(*screen.GyroButton);
    EXPECT_FALSE(PlayerData::UseGyroToAim());
    EXPECT_EQ(screen.GyroButtonText->Text(), "Turn On Gyro Aim");
    EXPECT_EQ(Events(AnalyticsComponent::EVT_TOGGLE_GYRO), 1u);
}

TEST_F(AimControls, SwitchingTheFireButtonOnExplainsItAndSwitchingItOffSaysNothing)
{
    AimControlsScreen& screen = Open();
    GameDialogs& d = s.Dialogs();
    struct Step {
        bool nowOn;
        const char* text;
        bool explained;
    };
    // On, off and on again: the second switch-on must explain itself just like the first.
    for (const Step step : {Step{true, "Turn Off Fire Button", true}, Step{false, "Turn On Fire Button", false},
                            Step{true, "Turn Off Fire Button", true}}) {
        s.Tap(*screen.FireButton);
        EXPECT_EQ(PlayerData::FirezoneEnabled(), step.nowOn);
        EXPECT_EQ(screen.FireButtonText->Text(), step.text);
        EXPECT_EQ(Shown(d.InfoContainer), step.explained);
        if (step.explained) {
            EXPECT_EQ(d.InfoLabel->Text(), AimControlsScreen::FIRE_ZONE_EXPLANATION);
            // The explanation has to be closed before the next step, which expects it hidden after
            // switching off.
            s.Tap(*d.InfoOkButton.button);
        }
    }
    EXPECT_EQ(Events(AnalyticsComponent::EVT_TOGGLE_FIREZONE), 3u);
}

TEST_F(AimControls, TheSensitivityPopupHidesThePiecesAndDoneStoresItAndResumesPlay)
{
    gm.AimSensitivity = 1.5f;
    // Remembered before the popup opens, since closing it must bring the gun back to this angle.
    const float angle = gm.GunAngle;
    AimControlsScreen& screen = OpenSensitivity();
    EXPECT_EQ(gm.Mode, MODE_ADJUST_AIM_SENSITIVITY);
    EXPECT_FALSE(screen.Shown());
    EXPECT_TRUE(Shown(screen.AimSensitivityContainer));
    EXPECT_FALSE(Shown(gm.TarvoContainer));
    // The slider shows a hundred times the sensitivity: 1.5 reads as 150.
    EXPECT_FLOAT_EQ(screen.AimSensitivitySlider->Value(), 150.0f);
    EXPECT_EQ(Events(AnalyticsComponent::EVT_OPEN_AIM_SENSITIVITY), 1u);
    gm.GunAngle = 0.5f; // turned meanwhile to try the sensitivity
    s.Tap(*screen.AimSensitivityPlusButton);
    // One tap adds 0.01, so 1.5 becomes 1.51; the tolerance allows for float rounding.
    EXPECT_NEAR(gm.AimSensitivity, 1.51f, 1e-4f);
    s.Tap(*screen.CloseSensitivityButton);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_FLOAT_EQ(gm.GunAngle, angle);
    EXPECT_TRUE(Shown(gm.TarvoContainer));
    // Done writes the player's stored value; the game manager's own value had already changed at
    // the tap.
    EXPECT_NEAR(PlayerData::AimSensitivity(), 1.51f, 1e-4f);
    const auto set = s.analytics.Named(AnalyticsComponent::EVT_SET_AIM_SENSITIVITY);
    ASSERT_EQ(set.size(), 1u);
    // The mode changes at once, but the popup itself is expected to be gone only after some
    // frames.
    s.Frames(30);
    EXPECT_FALSE(Shown(screen.AimSensitivityContainer));
}

TEST_F(AimControls, TheSensitivityKeepsWithinItsRange)
{
    AimControlsScreen& screen = OpenSensitivity();
    struct Case {
        const char* name;
        float start;
        // A share of the maximum of 3, so 0.5 asks for a sensitivity of 1.5. Zero and 2e-10 both
        // fall below the floor and must give 0.01, so that the gun can still turn.
        float share; // asked for
        float kept;  // sensitivity
    };
    const Case cases[] = {
        {"minus at the lowest", 0.01f, 0.01f / 3.0f - AimControlsScreen::AIM_SENSITIVITY_INCREMENT, 0.01f},
        {"plus at the top", 3.0f, 1.0f + AimControlsScreen::AIM_SENSITIVITY_INCREMENT, 3.0f},
        {"a share too small to turn with", 1.0f, 2e-10f, 0.01f},
        {"zero", 1.0f, 0.0f, 0.01f},
        {"within", 1.0f, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so no result depends on the case before it.
        gm.AimSensitivity = c.start;
        screen.setAimSensitivityWithAnimation(c.share, false, false);
        EXPECT_NEAR(gm.AimSensitivity, c.kept, 1e-5f) << c.name;
    }
    gm.AimSensitivity = 0.01f;
    screen.sensitivityMinus();
    EXPECT_NEAR(gm.AimSensitivity, 0.01f, 1e-5f);
    gm.AimSensitivity = 3.0f;
    screen.sensitivityPlus();
    EXPECT_NEAR(gm.AimSensitivity, 3.0f, 1e-5f);
    // The slider's steps stay within its range too.
    for (int i = 0; i < 400; ++i) {
        screen.IncreaseAimSensitivity();
    }
    EXPECT_NEAR(gm.AimSensitivity, 3.0f, 1e-5f);
    // Starting from 3, steps the size of the plus button's 0.01 need 299 calls to reach 0.01; 400
    // run well past the end and show that the value stops there.
    for (int i = 0; i < 400; ++i) {
        screen.DecreaseAimSensitivity();
    }
    EXPECT_NEAR(gm.AimSensitivity, 0.01f, 1e-5f);
}

TEST_F(AimControls, ResetThenDoneStoresOneAndEscapeIsDone)
{
    AimControlsScreen& screen = OpenSensitivity();
    // Written to the game manager directly, away from 1, so the reset has something to undo and
    // must also bring the slider back to 100.
    gm.AimSensitivity = 2.7f;
    screen.InvokeAimSensitivityResetClick();
    EXPECT_FLOAT_EQ(gm.AimSensitivity, 1.0f);
    EXPECT_FLOAT_EQ(screen.AimSensitivitySlider->Value(), 100.0f);
    EXPECT_EQ(Events(AnalyticsComponent::EVT_RESET_AIM_SENSITIVITY), 1u);
    // Escape has to do what the done button does: return to play and store the value.
    s.Key(engine::key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_FLOAT_EQ(PlayerData::AimSensitivity(), 1.0f);
}

} // namespace
