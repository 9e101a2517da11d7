// A cover over part of the screen that takes the presses made on it, so the controls under it do
// not get them, and never holds the selection: the game's own reading of the pointer (the input
// itself, and whether a control is selected) goes on as if the cover were not there. It is hit
// through a graphic on its object (a transparent picture).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class ClickCatcher final : public Component, public PointerHandler {
public:
    // A press on the cover leaves no control selected.
    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace engine
