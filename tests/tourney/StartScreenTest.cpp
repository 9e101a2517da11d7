// The start screen: the first run's opt-in leads straight into the tutorial, a later run shows Play,
// every start button starts once, the tutorial toggle, the volumes, and Escape's three steps.
#include "engine/input/KeyCodes.h"
#include "tourney/StartScreen.h"
#include "flow/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

using tarvo::ArenaStartScreen;
using tarvo::PlayerData;

struct StartScreenScene : startuptest::StartupScene {
    ArenaStartScreen* screen = nullptr;
    int launches = 0;
    int gameScenes = 0;

    StartScreenScene()
    {
        scene.Destroy(gm->GetGameObject());
        gm = nullptr;
        scene.RegisterScene(ArenaStartScreen::kGameSceneName, [this](engine::Scene&) { ++gameScenes; });
        ArenaStartScreen::LaunchPlatform = [this](engine::Scene&) { ++launches; };
    }
    ~StartScreenScene() { ArenaStartScreen::LaunchPlatform = ArenaStartScreen::LaunchArena; }
    StartScreenScene(const StartScreenScene&) = delete;
    StartScreenScene& operator=(const StartScreenScene&) = delete;

    void Open()
    {
        screen = &scene.CreateObject("ArenaStartScreen").AddComponent<ArenaStartScreen>();
        StepUntil([this] { return screen->PlayPanelShown() || screen->PrivacyOptInShown(); });
    }
    void Press(int key)
    {
        input.PressKey(key);
        input.ReleaseKey(key);
        Step();
    }
};

TEST(StartScreen, AFirstRunAsksForThePrivacyPolicyAndAcceptingPlaysTheTutorialOnce)
{
    StartScreenScene s;
    s.Open();
    EXPECT_TRUE(s.screen->firstTimePlaying);
    EXPECT_TRUE(s.screen->PrivacyOptInShown());
    EXPECT_FALSE(s.screen->PlayPanelShown());

    s.screen->OnPrivacyPolicyPlayButtonPressed();
    s.screen->OnPrivacyPolicyPlayButtonPressed();
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.gameScenes, 1);
    EXPECT_EQ(s.launches, 0);
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());
    EXPECT_FALSE(PlayerData::TutorialCompleted());
    EXPECT_EQ(PlayerData::difficulty(), tarvo::DIFF_HARD);
}

TEST(StartScreen, ALaterRunShowsPlayAndPlayLaunchesThePlatformOnce)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::UncheckedTutorial.Set(true);
    s.Open();
    EXPECT_FALSE(s.screen->PrivacyOptInShown());
    ASSERT_TRUE(s.screen->PlayPanelShown());
    EXPECT_FALSE(s.screen->playTutorialToggleValue);

    s.screen->OnPlayClicked();
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.launches, 1);
    EXPECT_TRUE(PlayerData::TutorialCompleted());
}

TEST(StartScreen, TheTutorialToggleIsStoredAndDecidesWhatPlayStarts)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.Open();
    EXPECT_TRUE(s.screen->playTutorialToggleValue);
    s.screen->OnPlayTutorialValueChanged(false);
    EXPECT_TRUE(PlayerData::UncheckedTutorial());
    s.screen->OnPlayTutorialValueChanged(true);
    EXPECT_FALSE(PlayerData::UncheckedTutorial());
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.gameScenes, 1);
    EXPECT_EQ(s.launches, 0);
}

TEST(StartScreen, TheVolumeSlidersStoreTheVolumes)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::MusicVolume.Set(0.25f);
    s.Open();
    EXPECT_FLOAT_EQ(PlayerData::MusicVolumeAtStartScreen(), 0.25f);
    s.screen->OnOptionsMusicVolumeSliderValueChanged(0.75f);
    s.screen->OnOptionsSfxVolumeSliderValueChanged(0.1f);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 0.1f);
}

TEST(StartScreen, EscapeClosesTheOptionsThenAsksToExitThenQuits)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.Open();
    s.screen->OnOptionsClicked();
    ASSERT_TRUE(s.screen->OptionsShown());
    s.Press(engine::key::Escape);
    EXPECT_FALSE(s.screen->OptionsShown());
    EXPECT_FALSE(s.screen->ExitQuestionShown());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.screen->ExitQuestionShown());
    EXPECT_FALSE(s.platform.QuitRequested());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.platform.QuitRequested());
}

} // namespace
