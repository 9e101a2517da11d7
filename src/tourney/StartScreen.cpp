// The start screen: its panels, the wait for remote configuration, and its buttons.
#include "tourney/StartScreen.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "base/UrlEscape.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/CutSceneManager.h"
#include "play/GameManagerState.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"
#include "tourney/ArenaGameController.h"
#include "tourney/ArenaScreens.h"
#include "tourney/StartScreenPanels.h"

namespace tarvo {

namespace {

// Builds the start menu in code, switches its panels as the player moves through it, and leaves
// for the tournament platform or the tutorial game. Start builds the screen, takes over the
// platform's volumes and waits behind the loading panel; SetUpScreen then shows the play panel or
// makes the privacy opt-in. The handlers work on the pointers BuildScreen stores, so it has to run
// before them. One popup serves the exit question and the address messages, told apart by its text
// and by m_messageAddress.
constexpr int kQuestionDrawOrder = 10;
constexpr TarvoType kTitleFaces[] = {TARVO_JAKE,  TARVO_ZOD,     TARVO_MIDORIBE, TARVO_GEJI,
                                     TARVO_SUNNY, TARVO_MILDRED, TARVO_SPIKE};

// Null when the scene has no engine or the engine has no platform, so callers check before use.
engine::Platform* PlatformOf(engine::Scene& scene)
{
    const engine::Engine* services = scene.GetEngine();
    return services ? services->platform : nullptr;
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// Asks about the whole hierarchy: an active panel under a hidden parent counts as hidden. Null
// counts as hidden too, which m_privacy relies on, as it stays null until the opt-in is made.
bool IsShown(const engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

} // namespace

void ArenaStartScreen::Click()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
}

// The flag is shared by the Play button and the opt-in's accept button, so after one of them has
// claimed the start, a second press of either only clicks.
bool ArenaStartScreen::ClickAndClaimStart()
{
    Click();
    if (m_starting) {
        return false;
    }
    m_starting = true;
    return true;
}

// The screen is built first because the sliders filled below exist only afterwards. The platform's
// volumes are stored before the sliders and the two "at start screen" values read them, so all of
// them agree.
void ArenaStartScreen::Start()
{
    BuildScreen();
    // On the desktop the platform's volumes count whenever it has them (0 to 1).
    const float platformSfx = ArenaCrossPlatformTarvoBridge::getSFXVolume();
    const float platformMusic = ArenaCrossPlatformTarvoBridge::getArenaMusicVolume();
    // A value outside 0 to 1 leaves the player's stored volume alone: -1 is passed over, while 0
    // is taken as silence.
    if (platformSfx >= 0.0f && platformSfx <= 1.0f) {
        PlayerData::SfxVolume.Set(platformSfx);
    }
    if (platformMusic >= 0.0f && platformMusic <= 1.0f) {
        PlayerData::MusicVolume.Set(platformMusic);
    }
    for (auto* slider : m_musicSliders) {
        slider->SetValueWithoutNotify(PlayerData::MusicVolume());
    }
    // Set without notifying, or the effects handler would run and play its whistle while the
    // screen opens.
    for (auto* slider : m_sfxSliders) {
        slider->SetValueWithoutNotify(PlayerData::SfxVolume());
    }
    PlayerData::MusicVolumeAtStartScreen.Set(PlayerData::MusicVolume());
    PlayerData::SfxVolumeAtStartScreen.Set(PlayerData::SfxVolume());
    AudioManager::Instance(GetScene()).PlayMainMenuTrack();
    SetShown(m_splash, true);
    StartRoutine(remoteConfigWait());
}

engine::Routine ArenaStartScreen::remoteConfigWait()
{
    const engine::RoutineId wait = StartRoutine(GameManagerState::WaitForRemoteConfiguration(*this));
    // A wait that has already ended skips the suspension, and the splash gives way at once.
    if (GetScene().Routines().IsRunning(wait)) {
        co_await engine::WaitUntil{[this, wait] { return !GetScene().Routines().IsRunning(wait); }};
    }
    SetShown(m_splash, false);
    SetUpScreen();
}

// Without an accepted policy neither analytics nor the play panel is switched on here; the
// opt-in's accept button leads on instead.
void ArenaStartScreen::SetUpScreen()
{
    if (PlayerData::AcceptedPrivacyPolicy()) {
        AnalyticsComponent::SetAnalyticsCollectionEnabled(true);
        // The toggle starts on only while the tutorial steps are not completed and the player has
        // not switched it off. Completed steps or an earlier "off" each turn it off.
        playTutorialToggleValue = !PlayerData::TutorialStepsCompleted() && !PlayerData::UncheckedTutorial();
        for (auto* toggle : m_tutorialToggles) {
            toggle->SetIsOnWithoutNotify(playTutorialToggleValue);
        }
        SetShown(m_playPanel, true);
        m_ui->Select(m_playButton);
        return;
    }
    firstTimePlaying = true;
    SetShown(m_playPanel, false);
    ShowPrivacyOptIn();
}

// The opt-in is built only when needed and after the popup, at the default draw order, so a
// message about an unopened link still appears in front of it.
void ArenaStartScreen::ShowPrivacyOptIn()
{
    const auto panel =
        StartScreenPanels::BuildPrivacyPanel(*m_ui, m_ui->Root(), [this] { OnPrivacyPolicyPlayButtonPressed(); },
                                             [this](const std::string& url) { m_opener.Open(GetScene(), url); });
    m_privacy = panel.root;
}

// The order of the checks decides what one press of Escape does, and at most one step is taken per
// key release.
void ArenaStartScreen::Update()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input || !services->input->GetKeyUp(engine::key::Escape) ||
        ArenaScreens::TakesInput(GetScene())) {
        return;
    }
    // Checked before the options because the message can lie over them: after Contact Us the first
    // Escape closes the message and the next one leaves the options.
    if (AddressMessageShown()) {
        ClosePopUp();
    } else if (OptionsShown()) {
        // Asking the exit question closes the options first, so this branch does not catch the
        // Escape that is meant to answer the question.
        OnOptionsBackClicked();
    } else if (!ExitQuestionShown()) {
        OnOptionsEndGameClicked();
    } else {
        QuitGame();
    }
}

// Stops music and looping sounds through the manager, which is not tied to this component and
// would otherwise go on playing them after the screen has gone.
void ArenaStartScreen::OnDestroy()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopAllMusic();
        audio->StopLoop(audio->SOUND_STONESOUND);
        audio->StopParachuteMusic();
        audio->StopLoop(audio->SOUND_DANGER_ALARM);
    }
}

void ArenaStartScreen::OnPlayClicked()
{
    if (!ClickAndClaimStart()) {
        return;
    }
    // The stored value decides, not a toggle; OnPlayTutorialValueChanged keeps the two equal.
    if (playTutorialToggleValue) {
        PlayTutorial(GetScene());
    } else {
        Play(GetScene(), true);
    }
}

void ArenaStartScreen::OnPlayTutorialValueChanged(bool value)
{
    Click();
    playTutorialToggleValue = value;
    for (auto* toggle : m_tutorialToggles) {
        toggle->SetIsOnWithoutNotify(value);
    }
    // Stored the other way round: switching the toggle off saves true, and SetUpScreen then starts
    // it off the next time.
    PlayerData::UncheckedTutorial.Set(!value);
}

// Claiming the start comes first, so a second press cannot write a later acceptance date. The
// player goes straight to the tutorial, whatever the toggles say, as the play panel has not been
// shown yet.
void ArenaStartScreen::OnPrivacyPolicyPlayButtonPressed()
{
    if (!ClickAndClaimStart()) {
        return;
    }
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::LastPrivacyPolicyAcceptedDate.Set(DateTime::FromTimePoint(GetScene().GetTime().UtcNow()));
    AnalyticsComponent::SetAnalyticsCollectionEnabled(true);
    PlayTutorial(GetScene());
}

// Only the content inside the play panel is swapped for the settings. The panel itself stays
// active, so PlayPanelShown remains true while the options are open.
void ArenaStartScreen::OnOptionsClicked()
{
    Click();
    SetShown(m_playContent, false);
    SetShown(m_settingsPanel, true);
}

void ArenaStartScreen::OnOptionsBackClicked()
{
    Click();
    SetShown(m_settingsPanel, false);
    SetShown(m_playContent, true);
    m_ui->Select(m_playButton);
}

void ArenaStartScreen::OnOptionsMusicVolumeSliderValueChanged(float volume)
{
    AudioManager::Instance(GetScene()).SetMusicVolume(volume);
    // The moved slider is among these as well; setting it without notifying keeps this handler
    // from calling itself.
    for (auto* slider : m_musicSliders) {
        slider->SetValueWithoutNotify(volume);
    }
}

void ArenaStartScreen::OnOptionsSfxVolumeSliderValueChanged(float volume)
{
    AudioManager& audio = AudioManager::Instance(GetScene());
    audio.SetSfxVolume(volume);
    for (auto* slider : m_sfxSliders) {
        slider->SetValueWithoutNotify(volume);
    }
    // Played after the new volume is set, so the player hears the level just chosen.
    AudioClipExtension::Play2D(audio.SOUND_FANFARE_VXR_WHISTLE);
}

void ArenaStartScreen::OnOptionsContactUsClicked()
{
    Click();
    // The user id is escaped because it becomes part of an address, where characters such as & or
    // a space would change the meaning.
    const std::string address = RemoteConfigSettings::instance().FormattedValue(
        "SendGeneralInputURL", {MyEscapeURL(PlayerData::BackendAuthUserId()), "", "", "Question"});
    m_opener.Open(GetScene(), address);
}

void ArenaStartScreen::OnOptionsEndGameClicked()
{
    Click();
    SetShown(m_settingsPanel, false);
    SetShown(m_playContent, true);
    // Chosen before the popup opens, because ShowPopUp remembers the selection and ClosePopUp
    // returns to it. Otherwise "No" would lead back to a button of the options just hidden. Over
    // the privacy opt-in the play panel is hidden, so nothing is selected.
    m_ui->Select(PlayPanelShown() ? m_playButton : nullptr);
    ShowPopUp(std::string(EXIT_TARVO_QUESTION), "Yes", [this] { QuitGame(); }, "No");
}

// Fills the one shared popup anew, so each caller gives the message, both captions and the action.
// m_onYes is replaced here and outlives the call, so whatever the action captures must still be
// valid when the button is pressed.
void ArenaStartScreen::ShowPopUp(const std::string& message, std::string_view yesCaption, std::function<void()> onYes,
                                 std::string_view noCaption)
{
    // A message over a message takes its place; closing goes back to what was chosen before both.
    if (!IsShown(m_yesNoPopUp)) {
        m_selectedBeforePopUp = m_ui->Selected();
    }
    m_yesNoMessage->SetText(message);
    m_yesButton->label->SetText(std::string(yesCaption));
    m_noButton->label->SetText(std::string(noCaption));
    m_onYes = std::move(onYes);
    SetShown(m_yesNoPopUp, true);
    m_ui->SetModal(m_yesNoPopUp);
    // The second button gets the selection, so confirming straight away closes the popup instead
    // of running the action.
    m_ui->Select(m_noButton);
}

void ArenaStartScreen::ClosePopUp()
{
    SetShown(m_yesNoPopUp, false);
    // Without this a later exit question would also count as an address message, and Escape would
    // close it rather than quit.
    m_messageAddress.clear();
    m_ui->SetModal(nullptr);
    m_ui->Select(m_selectedBeforePopUp);
}

void ArenaStartScreen::ShowAddressMessage(std::string_view heading, const std::string& address)
{
    ShowPopUp(UnopenedAddress::Message(heading, address), UnopenedAddress::kCopyCaption,
              [this] {
                  // Copy comes before the close, because ClosePopUp empties m_messageAddress.
                  UnopenedAddress::Copy(GetScene(), m_messageAddress);
                  ClosePopUp();
              },
              UnopenedAddress::kOkCaption);
    // The member, not the parameter, is what the copy action reads later: the reference may no
    // longer be valid when the button is pressed.
    m_messageAddress = address;
}

void ArenaStartScreen::QuitGame()
{
    if (engine::Platform* platform = PlatformOf(GetScene())) {
        platform->RequestQuit();
    }
}

void ArenaStartScreen::OnMoreGamesClicked()
{
    Click();
    m_opener.Open(GetScene(), RemoteConfigSettings::instance().MoreGamesURL());
}

void ArenaStartScreen::OnShareClicked()
{
    Click();
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    // The whole text is passed on below in place of an address, so the popup's copy button copies
    // all of it.
    const std::string text = remote.FormattedValue("ShareTextFormat", {remote.ShareUrl()});
    if (engine::Platform* platform = PlatformOf(GetScene())) {
        platform->Share(text);
    }
    // The desktop has no share sheet: the player sees the text that went to the clipboard.
    ShowAddressMessage(UnopenedAddress::kNoShareSheet, text);
}

void ArenaStartScreen::StartGameScene(engine::Scene& scene)
{
    if (scene.CurrentSceneName() != kGameSceneName) {
        scene.LoadScene(kGameSceneName);
        return;
    }
    // In the game scene already, the running manager is asked for a new game instead of loading
    // the scene again. Without a manager nothing happens.
    if (GameManagerState* gm = scene.FindComponent<GameManagerState>()) {
        gm->SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    }
}

void ArenaStartScreen::Play(engine::Scene& scene, bool /*loadLoadingScene*/)
{
    // The counterpart of PlayTutorial, which sets this to false; written before the launch so that
    // the platform's matches find it set.
    PlayerData::TutorialCompleted.Set(true);
    // The desktop has no loading scene: the platform's lobby opens at once, over this screen.
    if (LaunchPlatform) {
        LaunchPlatform(scene);
    }
}

// The default behind LaunchPlatform, which is a replaceable function: a test can put its own
// there, and an empty one makes Play do nothing more than set the tutorial flag.
void ArenaStartScreen::LaunchArena(engine::Scene& scene)
{
    // The desktop is no phone: the platform always gets the menu music.
    ArenaCrossPlatformTarvoBridge::setArenaBackgroundMusic(TARVO_MENU_MUSIC_FILE_NAME);
    ArenaCrossPlatformTarvoBridge::LaunchArena(ArenaGameController::Instance(scene));
}

void ArenaStartScreen::PlayTutorial(engine::Scene& scene)
{
    // All choices are written before StartGameScene, which can start the new game at once when the
    // game scene is already current.
    PlayerData::TutorialCompleted.Set(false);
    PlayerData::difficulty.Set(DIFF_HARD);
    PlayerData::SelectedCharacter.Set(TARVO_JAKE);
    CutSceneManager::GameScene = kGameSceneName;
    StartGameScene(scene);
}

bool ArenaStartScreen::SplashShown() const
{
    return IsShown(m_splash);
}

bool ArenaStartScreen::PlayPanelShown() const
{
    return IsShown(m_playPanel);
}

bool ArenaStartScreen::PrivacyOptInShown() const
{
    return IsShown(m_privacy);
}

bool ArenaStartScreen::OptionsShown() const
{
    return IsShown(m_settingsPanel);
}

// The popup is shared, so the text tells the question from other messages. It has to be opened
// with exactly this constant, or Escape would ask again instead of quitting.
bool ArenaStartScreen::ExitQuestionShown() const
{
    return IsShown(m_yesNoPopUp) && m_yesNoMessage->Text() == EXIT_TARVO_QUESTION;
}

bool ArenaStartScreen::AddressMessageShown() const
{
    return IsShown(m_yesNoPopUp) && !m_messageAddress.empty();
}

// Creates every panel except the opt-in and leaves the splash, the play panel, the options and the
// popup hidden; Start and SetUpScreen decide what appears.
void ArenaStartScreen::BuildScreen()
{
    m_ui = &GetGameObject().AddComponent<StartScreenUi>();
    m_ui->Build(true, 0);
    engine::GameObject& root = m_ui->Root();
    m_ui->AddPanel("Backdrop", root, {}, StartScreenPicture::Backdrop);
    // On a tall screen everything takes nearly the whole width, so the texts stay readable.
    auto& title = m_ui->AddText("Title", root, {{0.3f, 0.84f}, {0.7f, 0.98f}}, "TARVO", StartScreenUi::kYellow);
    m_ui->SetPortraitBox(title.GetGameObject(), {{0.1f, 0.87f}, {0.9f, 0.97f}});
    const float faces = static_cast<float>(std::size(kTitleFaces));
    for (std::size_t i = 0; i < std::size(kTitleFaces); ++i) {
        const auto at = static_cast<float>(i);
        // The seven faces share the width from 0.25 to 0.75, about 0.071 each: the first spans
        // 0.25 to 0.321 and the last ends at 0.75. In portrait they share 0.04 to 0.96, about
        // 0.131 each.
        auto& face = m_ui->AddFace("TitleFace" + std::to_string(i), root,
                                   {{0.25f + 0.5f / faces * at, 0.72f}, {0.25f + 0.5f / faces * (at + 1.0f), 0.83f}},
                                   kTitleFaces[i]);
        m_ui->SetPortraitBox(face.GetGameObject(),
                             {{0.04f + 0.92f / faces * at, 0.79f}, {0.04f + 0.92f / faces * (at + 1.0f), 0.86f}});
    }

    m_splash = &m_ui->AddPanel("SplashPanel", root, {{0.3f, 0.3f}, {0.7f, 0.55f}});
    m_ui->SetPortraitBox(*m_splash, {{0.08f, 0.38f}, {0.92f, 0.55f}});
    m_ui->AddText("SplashText", *m_splash, {{0.1f, 0.25f}, {0.9f, 0.75f}}, "Loading...");
    SetShown(m_splash, false);

    m_playPanel = &m_ui->AddPanel("TarvoStartPlayBackgroundRT", root, {{0.22f, 0.06f}, {0.78f, 0.68f}});
    m_ui->SetPortraitBox(*m_playPanel, {{0.03f, 0.13f}, {0.97f, 0.75f}});
    m_playContent = &m_ui->AddPanel("SmallPlayContent", *m_playPanel, {}, StartScreenPicture::Panel);
    // The panel serves as a container that can be hidden as a whole; its own picture is not drawn.
    m_playContent->GetComponent<engine::Image>()->SetPictureShown(false);
    m_playButton = &m_ui->AddButton("PlayButton", *m_playContent, {{0.18f, 0.56f}, {0.82f, 0.9f}}, "PLAY",
                                    [this] { OnPlayClicked(); });
    m_tutorialToggles.push_back(&m_ui->AddToggle("PlayTutorialToggle", *m_playContent, {{0.2f, 0.38f}, {0.8f, 0.5f}},
                                                 "Play the tutorial first",
                                                 [this](bool value) { OnPlayTutorialValueChanged(value); }));
    // Three columns, each 0.28 wide with gaps of 0.03, whose captions are matched in size so that
    // the row looks even.
    m_ui->MatchTextSizes({&m_ui->AddButton("OptionsButton", *m_playContent, {{0.05f, 0.08f}, {0.33f, 0.28f}}, "Options",
                                           [this] { OnOptionsClicked(); }),
                          &m_ui->AddButton("ShareButton", *m_playContent, {{0.36f, 0.08f}, {0.64f, 0.28f}}, "Share",
                                           [this] { OnShareClicked(); }),
                          &m_ui->AddButton("MoreGamesButton", *m_playContent, {{0.67f, 0.08f}, {0.95f, 0.28f}},
                                           "More Games", [this] { OnMoreGamesClicked(); })});
    BuildOptions(*m_playPanel);
    SetShown(m_playPanel, false);
    BuildExitQuestion(root);
}

// The settings are a sibling of m_playContent inside the play panel. Both have the same default
// box, so only one of them may be active at a time.
void ArenaStartScreen::BuildOptions(engine::GameObject& parent)
{
    m_settingsPanel = &m_ui->AddPanel("woodUI_SettingsPanel", parent, {}, StartScreenPicture::Panel);
    m_settingsPanel->GetComponent<engine::Image>()->SetPictureShown(false);
    engine::GameObject& panel = *m_settingsPanel;
    m_ui->AddText("OptionsTitle", panel, {{0.2f, 0.84f}, {0.8f, 0.96f}}, "Options", StartScreenUi::kYellow);
    m_musicSliders.push_back(&m_ui->AddSlider("MusicVolumeSlider", panel, {{0.08f, 0.66f}, {0.92f, 0.8f}}, "Music",
                                              [this](float v) { OnOptionsMusicVolumeSliderValueChanged(v); }));
    m_sfxSliders.push_back(&m_ui->AddSlider("SfxVolumeSlider", panel, {{0.08f, 0.5f}, {0.92f, 0.64f}}, "Effects",
                                            [this](float v) { OnOptionsSfxVolumeSliderValueChanged(v); }));
    m_ui->MatchTextSizes({&m_ui->AddButton("ContactUsButton", panel, {{0.08f, 0.28f}, {0.48f, 0.44f}}, "Contact Us",
                                           [this] { OnOptionsContactUsClicked(); }),
                          &m_ui->AddButton("EndGameButton", panel, {{0.52f, 0.28f}, {0.92f, 0.44f}}, "Exit Tarvo",
                                           [this] { OnOptionsEndGameClicked(); }),
                          &m_ui->AddButton("OptionsBackButton", panel, {{0.3f, 0.06f}, {0.7f, 0.22f}}, "Back",
                                           [this] { OnOptionsBackClicked(); })});
    SetShown(m_settingsPanel, false);
}

void ArenaStartScreen::BuildExitQuestion(engine::GameObject& parent)
{
    // In front of every other panel, the opt-in made later included.
    m_ui->SetDrawOrder(kQuestionDrawOrder);
    m_yesNoPopUp = &m_ui->AddPanel("WoodUI_YesNoPopUp", parent, {{0.32f, 0.32f}, {0.68f, 0.66f}});
    m_ui->SetPortraitBox(*m_yesNoPopUp, {{0.06f, 0.36f}, {0.94f, 0.62f}});
    m_yesNoMessage = &m_ui->AddText("YesNoMessage", *m_yesNoPopUp, {{0.1f, 0.5f}, {0.9f, 0.85f}}, "");
    // This button does not close the popup itself. An action that should end it has to call
    // ClosePopUp, as the copy action does.
    m_yesButton = &m_ui->AddButton("YesButton", *m_yesNoPopUp, {{0.1f, 0.12f}, {0.45f, 0.38f}}, "Yes", [this] {
        Click();
        // A copy: the action may show another message, which replaces it.
        if (const std::function<void()> onYes = m_onYes) {
            onYes();
        }
    });
    m_noButton = &m_ui->AddButton("NoButton", *m_yesNoPopUp, {{0.55f, 0.12f}, {0.9f, 0.38f}}, "No", [this] {
        Click();
        ClosePopUp();
    });
    SetShown(m_yesNoPopUp, false);
    // The draw order applies to what is added next, so it goes back to 0; otherwise the opt-in
    // made later would share the popup's order of 10.
    m_ui->SetDrawOrder(0);
}

} // namespace tarvo
