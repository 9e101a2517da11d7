// The in-game settings panel, the heart of the pause screen: a wood board that slides in with the
// music and effects volumes (a knob on a track, minus and plus buttons that repeat while held),
// the aim controls, the end of the game and the way back to it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "flow/ui/DialogKit.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;
class UIButtonDownHandler;

class woodUI_SettingsPanel final : public engine::Component {
public:
    static constexpr float kTrackUnits = 1020.0f;

    // A caption, a minus button, a track of kTrackUnits with its knob, and a plus button across
    // the box; the wood panels' sliders.
    struct KnobRow {
        engine::GameObject* track = nullptr;
        engine::Label* caption = nullptr;
        ButtonExt* minus = nullptr;
        ButtonExt* plus = nullptr;
        engine::RectTransform* knob = nullptr;
    };
    static KnobRow MakeKnobRow(engine::GameObject& parent, const std::string& name, DialogKit::Box box,
                               const std::string& caption, int order);
    // The same action for a click and for each repeat of a long press.
    static UIButtonDownHandler& HoldHandler(ButtonExt& button, std::function<void()> action);

    bool SettingsShowing = false;
    bool initialized = false;
    engine::GameObject* GameSettingsButtonsContainer = nullptr;
    engine::GameObject* HomeSettingsButtonsContainer = nullptr;
    ButtonExt* BackButton = nullptr;
    ButtonExt* SettingsPopupTintButton = nullptr;
    ButtonExt* MusicPlusButton = nullptr;
    ButtonExt* MusicMinusButton = nullptr;
    ButtonExt* SFXPlusButton = nullptr;
    ButtonExt* SFXMinusButton = nullptr;
    ButtonExt* AdjustAimButton = nullptr;
    ButtonExt* EndGameButton = nullptr;
    ButtonExt* ContactUsButton = nullptr;
    ButtonExt* ExitGameButton = nullptr;
    // The knobs, moved along their track's local x (kTrackUnits across).
    engine::RectTransform* musicVolumeSliderValue = nullptr;
    engine::RectTransform* SFXVolumeSliderValue = nullptr;
    UIButtonDownHandler* musicPlusButtonDownHandler = nullptr;
    UIButtonDownHandler* musicMinusButtonDownHandler = nullptr;
    UIButtonDownHandler* SFXPlusButtonDownHandler = nullptr;
    UIButtonDownHandler* SFXMinusButtonDownHandler = nullptr;
    engine::RectTransform* SettingsWoodPopUpRect = nullptr;
    engine::GameObject* SettingsPopUpContainer = nullptr;
    std::array<float, 3> SettingsWoodPopUpRectLocalPosition{};

    // Builds the panel (hidden) under `parent`, drawn from `order` up. The board has room for the
    // pause menu on its right (or below the volumes on a tall screen).
    static woodUI_SettingsPanel& Make(engine::GameObject& parent, int order);
    engine::GameObject& Board() const;

    // The in-game panel: nothing while it is up; the first time, its buttons are wired to the game.
    // Slides in with the knobs moving to the stored volumes.
    void ShowGameSettingsPopUp(GameManager& gm);
    // The pause objects' switch: slides the panel out, or shows it.
    void gameSettings_SetActive(bool show, GameManager& gm);
    // Back to the game.
    void HideGameSettingsPopUp(GameManager& gm);

    // Moves the knob to v (clamped to 0..1); unless animationOnly, sets the volume too.
    void setMusicVolumeWithAnimation(float newVolume, bool animationOnly, bool startAnimationFromZero);
    void setSFXWithAnimation(float newVolume, bool animationOnly, bool startAnimationFromZero);
    void musicPlus();
    void musicMinus();
    void SFXPlus();
    void SFXMinus();
    // A knob's local x for a volume.
    static float getSliderPosition(float volume) { return volume * 920.0f + 50.0f; }
    void SaveInitialLocationOfPanelsThatAnimate();
    bool Shown() const;

private:
    void MoveKnob(engine::RectTransform& knob, float volume, float seconds, bool fromZero);
};

} // namespace tarvo
