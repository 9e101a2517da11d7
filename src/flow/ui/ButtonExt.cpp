// Pressing a button from code.
#include "flow/ui/ButtonExt.h"

namespace tarvo {

namespace {

constexpr int kPressedFrames = 2;

} // namespace

void ButtonExt::InvokeClick()
{
    if (IsActiveAndEnabled()) {
        StartRoutine(ShowPressed());
    }
    Invoke();
}

engine::Routine ButtonExt::ShowPressed()
{
    SetPressedLook(true);
    co_await engine::WaitFrames{kPressedFrames};
    SetPressedLook(false);
}

} // namespace tarvo
