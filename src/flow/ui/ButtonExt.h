// A button that can be pressed from code as a tap would press it: it shows its pressed look for
// two frames while its click runs at once (the keyboard presses the windows' buttons this way).
#pragma once

#include "engine/ui/Button.h"

namespace tarvo {

class ButtonExt final : public engine::Button {
public:
    void InvokeClick();
    // A press cut short by hiding the button leaves no pressed look behind.
    void OnDisable() override { SetPressedLook(false); }

private:
    engine::Routine ShowPressed();
};

} // namespace tarvo
