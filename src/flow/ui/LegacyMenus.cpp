// The older menus' control items and list menus.
#include "flow/ui/LegacyMenus.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace tarvo {

namespace {

// Holds the state of the older menus' controls and lists, with no drawing of its own beyond
// switching a button object on. Control items are filled by one of two setups, and static flags
// shared by all of them decide when the hover sound plays. The list menu is one instance made on
// demand and cleared by Init before reuse.
constexpr float kScreenWidth = 400.0f;
constexpr float kScreenHeight = 300.0f;

} // namespace

void UserControlItem::SetupArrow(float atX, float atY, float size, bool isUp, bool isDisabled)
{
    type = TYPE_ARROW;
    x = atX;
    y = atY;
    width = size;
    height = size;
    selected = false;
    up = isUp;
    disabled = isDisabled;
}

void UserControlItem::SetupRegion(float x1, float y1, float x2, float y2)
{
    type = TYPE_REGION;
    selected = false;
    disabled = false;
    // Corners become per cent of the screen: x1 = 100 and x2 = 300 give x = 25 and width = 50. The
    // corners must come in rising order, or the size turns negative.
    x = x1 * 100.0f / kScreenWidth;
    y = y1 * 100.0f / kScreenHeight;
    width = (x2 - x1) * 100.0f / kScreenWidth;
    height = (y2 - y1) * 100.0f / kScreenHeight;
}

void UserControlItem::DoMouseoverSound()
{
    if (NewMouseOver) {
        // Moving straight from one item to another plays again, since the target differs though
        // the pointer never left.
        if (!HadMouseOver || NewMouseTarget != OldMouseTarget) {
            PlayEffect(&AudioManager::SOUND_MOUSEOVER);
            HadMouseOver = true;
            OldMouseTarget = NewMouseTarget;
        }
    } else {
        HadMouseOver = false;
    }
    // The flag is used up here, so it must be raised again before the next call or that call
    // counts as leaving.
    NewMouseOver = false;
}

void UserControlItem::EngineSetupAndDrawButton(engine::GameObject& button, float /*x*/, float /*y*/, float /*fontSize*/,
                                               std::string_view /*text*/, bool /*disabled*/)
{
    button.SetActive(true);
}

std::unique_ptr<VaskMenu>& VaskMenu::Held()
{
    static std::unique_ptr<VaskMenu> instance;
    return instance;
}

VaskMenu& VaskMenu::Instance()
{
    std::unique_ptr<VaskMenu>& held = Held();
    if (!held) {
        held = std::make_unique<VaskMenu>();
    }
    return *held;
}

void VaskMenu::ResetInstance()
{
    // References taken from Instance() dangle after this; the next Instance() makes a new menu.
    Held().reset();
}

void VaskMenu::Init(std::string_view heading, float atX)
{
    MaxWidth = 0;
    // A zero count puts old entries out of SetDisabled's reach, though the item arrays keep their
    // contents.
    NumItems = 0;
    Timer_ = 0;
    x = atX;
    y = 0.0f;
    Heading.Set(heading);
    AnyChecks = false;
    IsPlayerMenu = false;
    Displayed = false;
}

void VaskMenu::Init(std::string_view heading, float atX, float atY)
{
    Init(heading, atX);
    y = atY;
}

void VaskMenu::SetDisabled(int which, bool disabled)
{
    // A count past the table's size reaches its end and no further.
    const int count = std::clamp(NumItems, 0, kMaxItems);
    for (int i = 0; i < count; ++i) {
        if (Value[static_cast<std::size_t>(i)] == which) {
            Disabled[static_cast<std::size_t>(i)] = disabled;
        }
    }
}

} // namespace tarvo
