// The wooden yes/no popup: a message on a wood board with a yes and a no button over a dark
// backdrop that answers like the no button. It slides in and out as the wood popups do.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>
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

class WoodUI_YesNoPopUp final : public engine::Component {
public:
    using Action = std::function<void()>;

    ButtonExt* YesButton = nullptr;
    ButtonExt* NoButton = nullptr;
    ButtonExt* YesNoPopupTintButton = nullptr;
    engine::RichText* MessageText = nullptr;
    engine::RectTransform* YesNoWoodRect = nullptr;
    engine::GameObject* YesPopUpContainer = nullptr;
    std::array<float, 3> YesNoWoodRectLocalPosition{};

    // Builds the popup (hidden) under `parent`, drawn from `order` up; until given its buttons'
    // actions, the no button and the backdrop just close it.
    static WoodUI_YesNoPopUp& Make(engine::GameObject& parent, int order);

    void SaveInitialLocationOfPanelsThatAnimate();
    void SetMsgText(const std::string& text);
    // The yes button runs only `yes` (which must close the popup itself); the no button and the
    // backdrop slide it out and then run `no` when there is one.
    void SetYesNoButtons(GameManagerState& gm, Action yes, Action no);
    void showPopUp(GameManagerState& gm);
    // Slides it out.
    void dismissPopup(GameManagerState& gm);
    // Hides it at once.
    void dismissPopupNow();
    bool Shown() const;
};

} // namespace tarvo
