// The game's windows and full-screen question, message and text-entry screens, on their own
// canvas in front of the game: the controller holds them by name and shows them as it asks,
// answers and pauses.
#pragma once

#include "flow/ui/DialogKit.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Label;
class RectTransform;
class RichText;
class Slider;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;
class OfferPanelHandler;
class WoodUI_YesNoPopUp;
class woodUI_HelpPanel;
class woodUI_SettingsPanel;

struct GameDialogs {
    // Drawing orders in the windows' layer, from the back: the full-screen screens, the pause
    // screen, the help over it, the wooden question, the goodie shop, the offer panel, the info
    // windows, the text-entry window.
    static constexpr int kScreenOrder = 30;
    static constexpr int kPauseOrder = 40;
    static constexpr int kHelpOrder = 50;
    static constexpr int kWoodPopupOrder = 60;
    static constexpr int kShopOrder = 62;
    static constexpr int kOfferOrder = 66;
    static constexpr int kInfoOrder = 70;
    static constexpr int kTextEntryWindowOrder = 80;

    engine::GameObject* canvas = nullptr;

    // The margins outside the safe area, darkened behind a window: top, bottom, left, right.
    std::array<engine::Image*, 4> IphoneXTint{};

    // The plain info window: one OK button, or yes (the OK button) and no.
    engine::GameObject* InfoContainer = nullptr;
    engine::Label* InfoLabel = nullptr;
    DialogKit::WoodButton InfoOkButton;
    DialogKit::WoodButton InfoNoButton;
    // Its rich-text twin, over the full-screen tint.
    engine::GameObject* InfoContainerTextMesh = nullptr;
    engine::RichText* InfoLabelTextMesh = nullptr;
    DialogKit::WoodButton InfoOkButtonTextMesh;
    DialogKit::WoodButton InfoNoButtonTextMesh;
    engine::GameObject* InfoTintImage = nullptr;

    WoodUI_YesNoPopUp* woodPopup = nullptr;
    // The revive offer.
    OfferPanelHandler* offerPanel = nullptr;
    woodUI_HelpPanel* helpPanel = nullptr;
    woodUI_SettingsPanel* settingsPanel = nullptr;

    // The pause menu's labels on the settings board: the sound value, the background, the help and
    // quitting (the record keeps the aimer off, so it has no label; X still switches it).
    engine::GameObject* PauseMenu = nullptr;
    std::vector<DialogKit::WoodButton> pauseMenuLabels;
    static constexpr std::size_t kPauseSoundLabel = 0;
    static constexpr std::size_t kPauseHelpLabel = 2;
    // The older pause menu's audio settings, kept above the screen until asked for, with their
    // two sliders.
    engine::RectTransform* AudioSettingsContainer = nullptr;
    engine::Slider* PauseMusicVolumeSlider = nullptr;
    engine::Slider* PauseSfxVolumeSlider = nullptr;

    // The new text-entry window.
    engine::GameObject* NewTextEntryContainer = nullptr;
    engine::Label* NewTextEntryTitle = nullptr;
    engine::Label* NewTextEntryMessage = nullptr;
    engine::InputField* NewTextEntryInput = nullptr;
    DialogKit::WoodButton NewTextEntryOkButton;
    DialogKit::WoodButton NewTextEntryCancelButton;

    // The full-screen question.
    engine::GameObject* QuestionTintImage = nullptr;
    engine::GameObject* QuestionContainer = nullptr;
    engine::Label* QuestionLabel = nullptr;
    std::array<engine::Label*, 2> QuestionWarningLabels{};
    DialogKit::WoodButton QuestionYesButton;
    DialogKit::WoodButton QuestionNoButton;

    // The full-screen message: two lines and OK.
    engine::GameObject* MessageContainer = nullptr;
    engine::Image* MessageBackgroundImage = nullptr;
    std::array<engine::Label*, 2> MessageLines{};
    DialogKit::WoodButton MessageOkButton;

    // The text-entry screen of the text-entry modes.
    engine::GameObject* TextEntryContainer = nullptr;
    engine::Image* VXRTextEntryBGImage = nullptr;
    engine::Label* TextEntryTitleLabel = nullptr;
    engine::Label* TextEntryMessageLabel = nullptr;
    engine::InputField* TextEntryInput = nullptr;
    DialogKit::WoodButton TextEntryOkButton;
    DialogKit::WoodButton TextEntryCancelButton;
};

namespace Dialogs {

// The controller's windows, built (hidden) on first use and wired to its handlers.
GameDialogs& Objects(GameManager& gm);

} // namespace Dialogs

} // namespace tarvo
