// The popup before a level (and after the tutorial): a message and a play button whose fill runs
// for five seconds, after which the button presses itself. Play answers once a showing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class RichText;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManagerState;

class PreGamePopup final : public engine::Component {
public:
    static constexpr float PLAY_TIMEOUT = 5.0f;

    engine::RichText* PreGameMessageText = nullptr;
    engine::RectTransform* PopupRect = nullptr;
    engine::Vec2 restingPosition;
    ButtonExt* PlayButton = nullptr;
    engine::Image* PlayButtonFillerImage = nullptr;
    bool playButtonClicked = false;
    std::function<void()> playButtonAction;

    // Builds the popup (hidden) under `parent`, drawn from `order` up.
    static PreGamePopup& Make(engine::GameObject& parent, int order);

    void SaveInitialLocationOfPanelsThatAnimate();
    void SetMessage(const std::string& message);
    void SetPlayButtonAction(std::function<void()> action);
    // Shown: the fill starts again from empty and play answers again; hidden: the fill stops.
    // Animated, it slides in from its resting place or out; otherwise it just shows or hides.
    void ShowPopup(bool show, GameManagerState& gm, bool animate);
    // Runs the play action, once until the popup is shown again; the button goes dead.
    void OnPlayClick();
    bool Shown() const;

private:
    void OnFilled();
};

} // namespace tarvo
