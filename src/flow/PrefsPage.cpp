// One frame of the older options page: the record's values copied into its controls.
#include "flow/PrefsPage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cstdio>

namespace tarvo {

namespace {

// Runs the options page as a one-way copy from PlayerData to the controls, which live in the
// controller's fields and not in this class. The first frame has Build create them; each frame
// then hides the other screens, shows the page and writes the values. Nothing here stores an
// option, so a control altered by hand falls back to the stored value on the next frame unless its
// handler saved the change.
constexpr int kBackgroundSeven = 7;

// Shows the value without calling the toggle's handler (which would play a sound and store it).
void Show(engine::Toggle* toggle, bool on)
{
    toggle->SetIsOnWithoutNotify(on);
}

} // namespace

PrefsPage& PrefsPage::Instance()
{
    static PrefsPage page;
    return page;
}

std::string PrefsPage::GameSpeedText(float speed)
{
    char text[40];
    // The number is padded to six characters, so 1.5 gives "  1.50" after the colon and space. A
    // result too long for the buffer is cut short but still terminated.
    std::snprintf(text, sizeof text, "Game Speed: %6.2f", static_cast<double>(speed));
    return text;
}

std::string_view PrefsPage::MagicFrequencyText(int frequency)
{
    // The clamp keeps the index inside the five texts: -3 reads as entry 0 and 9 as entry 4.
    return kMagicFrequencyTexts[static_cast<std::size_t>(std::clamp(frequency, 0, 4))];
}

void PrefsPage::HandlePrefsPage(GameManager& gm)
{
    // Everything below uses the controls without null checks, so Build must have filled the fields
    // first.
    if (gm.ScreenGroups.PrefsObjectsContainer == nullptr) {
        Build(gm);
    }
    DrawingRoutines& screens = DrawingRoutines::Instance();
    screens.ShowPlayFieldObjects(false, gm);
    screens.ShowTextEntryObjects(false, gm);
    screens.ShowMenuObjects(false, gm);
    // Read before the page is shown, as it would be active afterwards. Build leaves the page
    // inactive, so the first frame counts as an opening too.
    const bool opening = !gm.ScreenGroups.PrefsObjectsContainer->ActiveSelf();
    screens.ShowPrefsObjectsContainer(true, gm);
    if (opening) {
        // Selected on the opening frame only; doing it every frame would pull the selection back
        // to OK while the player moves through the controls.
        gm.setSelectedUiObject(gm.PrefsOkButton);
    }

    // The sound is always on.
    gm.PrefsVolumeText->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    gm.PrefsVolumeText->SetText("Volume: " + std::to_string(PlayerData::SoundVolume()));
    gm.VolumeUpButton->GetGameObject().SetActive(true);
    gm.VolumeDownButton->GetGameObject().SetActive(true);
    gm.PrefsSoundToggleButtonText->SetText("Turn Off Sound");
    Show(gm.ReverbEffectToggle, PlayerData::SoundReverb());
    gm.PrefsGameSpeedText->SetText(GameSpeedText(PlayerData::GameSpeed()));
    gm.PrefsMagicTarvoFrequencyText->SetText(std::string(MagicFrequencyText(PlayerData::MagicFrequency())));
    gm.PrefsFrameDelayTextText->SetText("Frame Delay: " + std::to_string(PlayerData::MinimumFramePeriod()));

    Show(gm.PrefPlayerStatsWarn, PlayerData::PlayerStatsWarn());
    Show(gm.PrefsAskAboutCheeseToggle, PlayerData::AskAboutCheese());
    Show(gm.PrefsEvilJourneyToggle, PlayerData::EvilJourney());
    Show(gm.PrefsShowPauseSignToggle, PlayerData::ShowPauseSign());
    Show(gm.PrefsNoDongToggle, PlayerData::NoDong());
    Show(gm.PrefsDangerFlashToggle, PlayerData::DangerFlash());
    Show(gm.PrefsNoChildAimerToggle, PlayerData::NoChildAimer());
    Show(gm.PrefsShowTarvoGearToggle, PlayerData::ShowTarvoGear());
    Show(gm.PrefsAlwaysPlayPleaseToggle, PlayerData::AlwaysPlayPlease());
    Show(gm.PrefsUseBkg7Toggle, PlayerData::UseBkg()[kBackgroundSeven]);
    // One stored number drives three toggles: 0 is automatic, 1 big, 2 small. At most one shows as
    // on, and any other number leaves all three off.
    const int size = PlayerData::UseSmallTarvoGraphics();
    Show(gm.PrefsAutoUseBigSmallTarvoGraphicsToggle, size == 0);
    Show(gm.PrefsUseBigTarvoGraphicsToggle, size == 1);
    Show(gm.PrefsUseSmallTarvoGraphicsToggle, size == 2);
}

} // namespace tarvo
