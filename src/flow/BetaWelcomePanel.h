// The beta testers' welcome: a name and an e-mail typed in before the game starts, checked, with a
// popup that says what is missing.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class InputField;
class Label;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;

class BetaWelcomePanel final : public engine::Component {
public:
    // Longest name a tester may type, in code points (the e-mail keeps to the address limit).
    static constexpr int kLongestName = 64;

    engine::GameObject* BetaWelcomeContainer = nullptr;
    engine::InputField* NameInput = nullptr;
    engine::InputField* EmailInput = nullptr;
    ButtonExt* PlayButton = nullptr;
    // The popup shown when the information is missing, with its validation text and OK.
    engine::GameObject* MissingInfoPopup = nullptr;
    engine::Label* ValidationText = nullptr;
    ButtonExt* MissingInfoOkButton = nullptr;

    // The panel (hidden) on the controller's windows, made on first use.
    static BetaWelcomePanel& Of(GameManager& gm);
};

} // namespace tarvo
