// The start screen of the scene "StartScene": loading, the first-run privacy opt-in, Play (the
// tournament platform, or the tutorial game first), the options with the volumes, contact and the
// exit question, more games and sharing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "tourney/StartScreenUi.h"
#include "tourney/UnopenedAddress.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine

namespace tarvo {

class ArenaStartScreen final : public engine::Component {
public:
    static constexpr const char* kSceneName = "StartScene";
    static constexpr const char* kGameSceneName = "GameScene";
    static constexpr std::string_view EXIT_TARVO_QUESTION = "Exit Tarvo?";
    static constexpr const char* TARVO_MENU_MUSIC_FILE_NAME = "Tarvo (VXR) Music - Main Menu.mp3";

    // The tutorial choice shown in the toggles, and whether this is a first run (no acceptance yet).
    bool playTutorialToggleValue = false;
    bool firstTimePlaying = false;

    // How Play reaches the tournament platform: the bridge's launch with the match delegate.
    static void LaunchArena(engine::Scene& scene);
    static inline std::function<void(engine::Scene&)> LaunchPlatform = LaunchArena;

    void Start() override;
    // Escape: closes a message, else back from the options, else the exit question, else (the
    // question open) quit; not while the tournament platform's screens are in front.
    void Update() override;
    void OnDestroy() override;

    void OnPlayClicked();
    void OnPlayTutorialValueChanged(bool value);
    void OnPrivacyPolicyPlayButtonPressed();
    void OnOptionsClicked();
    void OnOptionsBackClicked();
    void OnOptionsMusicVolumeSliderValueChanged(float volume);
    void OnOptionsSfxVolumeSliderValueChanged(float volume);
    void OnOptionsContactUsClicked();
    void OnOptionsEndGameClicked();
    void OnMoreGamesClicked();
    void OnShareClicked();
    void QuitGame();

    // Leaves for the tournament platform (the tutorial counts as done). The platform's lobby opens
    // at once, so no loading scene is shown whatever `loadLoadingScene` asks.
    static void Play(engine::Scene& scene, bool loadLoadingScene);
    // The tutorial game: hard difficulty, Jake, the tutorial not completed.
    static void PlayTutorial(engine::Scene& scene);
    // Into the game scene: loaded when it is not the current one, else a new game at once.
    static void StartGameScene(engine::Scene& scene);

    // What the screen shows, for tests.
    bool SplashShown() const;
    bool PlayPanelShown() const;
    bool PrivacyOptInShown() const;
    bool OptionsShown() const;
    bool ExitQuestionShown() const;
    // The wooden popup telling of an address the desktop did not open (or of a text to share),
    // and what its Copy button puts on the clipboard.
    bool AddressMessageShown() const;
    const std::string& MessageAddress() const { return m_messageAddress; }
    StartScreenUi& Ui() const { return *m_ui; }

private:
    engine::Routine remoteConfigWait();
    void SetUpScreen();
    void BuildScreen();
    void BuildOptions(engine::GameObject& parent);
    void BuildExitQuestion(engine::GameObject& parent);
    void ShowPrivacyOptIn();
    // The wooden popup in front of the rest with its message, its two buttons' captions and what
    // the first does; the second closes it.
    void ShowPopUp(const std::string& message, std::string_view yesCaption, std::function<void()> onYes,
                   std::string_view noCaption);
    void ClosePopUp();
    void ShowAddressMessage(std::string_view heading, const std::string& address);
    // Plays the click; false when a start was already asked for (a start happens once).
    bool ClickAndClaimStart();
    static void Click();

    StartScreenUi* m_ui = nullptr;
    engine::GameObject* m_splash = nullptr;
    engine::GameObject* m_playPanel = nullptr;
    engine::GameObject* m_playContent = nullptr; // hidden while the options are open
    engine::GameObject* m_privacy = nullptr;
    engine::GameObject* m_settingsPanel = nullptr;
    engine::GameObject* m_yesNoPopUp = nullptr;
    engine::Label* m_yesNoMessage = nullptr;
    std::vector<StartScreenUi::Toggle*> m_tutorialToggles;
    std::vector<StartScreenUi::Slider*> m_musicSliders;
    std::vector<StartScreenUi::Slider*> m_sfxSliders;
    StartScreenUi::Button* m_playButton = nullptr;
    StartScreenUi::Button* m_yesButton = nullptr;
    StartScreenUi::Button* m_noButton = nullptr;
    std::function<void()> m_onYes;
    StartScreenUi::Button* m_selectedBeforePopUp = nullptr;
    std::string m_messageAddress;
    UnopenedAddress::Opener m_opener{[this](std::string_view heading, const std::string& address) {
        ShowAddressMessage(heading, address);
    }};
    bool m_starting = false;
};

} // namespace tarvo
