// Building the older options page: its texts, steppers and toggles on the windows' canvas, each
// wired to the controller's handler.
#include "flow/PrefsPage.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"

#include <functional>
#include <vector>

namespace tarvo {

namespace {

// Creates the page's objects once and stores their pointers in the controller, where
// HandlePrefsPage finds them each frame to fill in the values. Settings go in one block of rows
// and on/off options in another, both placed by Row. Input takes the other way: each listener
// calls a controller method, and the texts are left empty here because the frame code writes them.
// The listeners hold the controller by reference, so it must outlive the page.
constexpr engine::Color kBlueBackground{0.08f, 0.16f, 0.45f, 1.0f};
// Over the pause screen it opens from, under the help and the windows.
constexpr int kOrder = GameDialogs::kPauseOrder + 5;
// Rows 0 to 5 of the settings block: volume, sound, game speed, magic frequency, frame delay and
// reverb. Another setting needs a higher count, or its row falls below the block.
constexpr int kSettingRows = 6;
// Toggles per column; the 13 toggles fill one column of 7 and one of 6.
constexpr int kToggleRows = 7;

// The box of one row, as fractions of the parent, with row 0 at the top. The control takes 80% of
// the row's height, leaving 5% free above and 15% below. Row 1 of 6 has its top at 0.833, so its
// box runs from about 0.692 up to 0.825.
DialogKit::Box Row(int index, int rows, float left = 0.0f, float right = 1.0f)
{
    const float height = 1.0f / static_cast<float>(rows);
    const float top = 1.0f - height * static_cast<float>(index);
    return {{left, top - height * 0.85f}, {right, top - height * 0.05f}};
}

// One small button of a stepped setting, placed in the same row as its text and made navigable so
// that it can be selected without a pointer.
ButtonExt* Stepper(engine::GameObject& parent, const std::string& name, int row, const char* caption, float left,
                   float right, std::function<void()> action)
{
    ButtonExt* button = DialogKit::Button(parent, name, Row(row, kSettingRows, left, right), caption, kOrder + 2).button;
    button->SetNavigable(true);
    button->AddListener(std::move(action));
    return button;
}

// A text and its down and up buttons.
engine::Label& SteppedValue(engine::GameObject& parent, const std::string& name, int row,
                            std::function<void()> down, std::function<void()> up, ButtonExt** downButton = nullptr,
                            ButtonExt** upButton = nullptr)
{
    // The text ends at 0.62, the down button spans 0.64 to 0.8 and the up button 0.83 to 1.0, so
    // the three share the row without overlapping.
    engine::Label& text = DialogKit::Text(parent, name, Row(row, kSettingRows, 0.0f, 0.62f), "", DialogKit::kCream,
                                          kOrder + 2, engine::TextAlign::Left);
    ButtonExt* d = Stepper(parent, name + "Down", row, "-", 0.64f, 0.8f, std::move(down));
    ButtonExt* u = Stepper(parent, name + "Up", row, "+", 0.83f, 1.0f, std::move(up));
    // The button pointers are handed out only on request. Volume asks for them because
    // HandlePrefsPage activates its two buttons every frame; the other steppers pass nothing.
    if (downButton) {
        *downButton = d;
    }
    if (upButton) {
        *upButton = u;
    }
    return text;
}

} // namespace

void PrefsPage::Build(GameManager& gm)
{
    // The windows' canvas must exist by now, as it is dereferenced unchecked.
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    engine::GameObject& page = DialogKit::Rect(canvas, "PrefsObjectsContainer").GetGameObject();
    // Hidden at once, so that HandlePrefsPage sees an inactive page, treats the frame as an
    // opening and selects the OK button.
    page.SetActive(false);
    // This field also marks the page as built: once it is set, HandlePrefsPage does not call Build
    // again.
    gm.ScreenGroups.PrefsObjectsContainer = &page;
    // The background takes kOrder, the title kOrder + 1 and the controls kOrder + 2, so each is
    // drawn over the one before.
    DialogKit::Tint(page, "PrefsBlueBackground", kBlueBackground, kOrder);
    engine::Label& title = DialogKit::Text(page, "PrefsTitle", {{0.2f, 0.88f}, {0.8f, 0.98f}}, "OPTIONS",
                                           DialogKit::kYellow, kOrder + 1);
    DialogKit::SetTallBox(*title.GetGameObject().GetComponent<engine::RectTransform>(), {{0.1f, 0.9f}, {0.9f, 0.97f}});

    engine::RectTransform& settings = DialogKit::Rect(page, "PrefsSettings", {{0.04f, 0.14f}, {0.46f, 0.86f}});
    // The normal boxes put settings and toggles side by side; the tall boxes stack them, settings
    // from 0.56 to 0.88 and toggles from 0.12 to 0.54.
    DialogKit::SetTallBox(settings, {{0.05f, 0.56f}, {0.95f, 0.88f}});
    engine::GameObject& s = settings.GetGameObject();
    gm.PrefsVolumeText = &SteppedValue(
        s, "PrefsVolume", 0, [&gm] { gm.OnPrefVolumeDownButtonClick(); }, [&gm] { gm.OnPrefVolumeUpButtonClick(); },
        &gm.VolumeDownButton, &gm.VolumeUpButton);
    const DialogKit::WoodButton sound =
        DialogKit::Button(s, "PrefsSoundToggleButton", Row(1, kSettingRows), "", kOrder + 2);
    sound.button->SetNavigable(true);
    sound.button->AddListener([&gm] { gm.OnPrefsSoundToggleButtonClick(); });
    gm.PrefsSoundToggleButtonText = sound.caption;
    gm.PrefsGameSpeedText = &SteppedValue(
        s, "PrefsGameSpeed", 2, [&gm] { gm.OnPrefGameSpeedDownButtonClick(); },
        [&gm] { gm.OnPrefGameSpeedUpButtonClick(); });
    // A text alone, without steppers: this page shows the frequency but offers no control to
    // change it.
    gm.PrefsMagicTarvoFrequencyText = &DialogKit::Text(s, "PrefsMagicTarvoFrequency", Row(3, kSettingRows), "",
                                                       DialogKit::kCream, kOrder + 2, engine::TextAlign::Left);
    gm.PrefsFrameDelayTextText = &SteppedValue(
        s, "PrefsFrameDelay", 4, [&gm] { gm.OnPrefsMinimumFramePeriodDownButtonClick(); },
        [&gm] { gm.OnPrefsMinimumFramePeriodUpButtonClick(); });
    gm.ReverbEffectToggle = &DialogKit::Toggle(s, "ReverbEffectToggle", Row(5, kSettingRows), "Reverb", kOrder + 2);
    gm.ReverbEffectToggle->AddListener([&gm](bool on) { gm.OnPrefReverbEffectToggleValueChanged(on); });

    engine::RectTransform& toggles = DialogKit::Rect(page, "PrefsToggles", {{0.5f, 0.14f}, {0.98f, 0.86f}});
    DialogKit::SetTallBox(toggles, {{0.05f, 0.12f}, {0.95f, 0.54f}});
    // One toggle's description: the controller field that receives its pointer, its object name,
    // its caption and the controller method called on a change.
    struct Named {
        engine::Toggle** toggle;
        const char* name;
        const char* caption;
        void (GameManager::*handler)(bool);
    };
    // The order here is the order on screen, down the first column and then down the second.
    const std::vector<Named> named{
        {&gm.PrefPlayerStatsWarn, "PrefPlayerStatsWarn", "Warn about stats",
         &GameManager::OnPrefsPlayerStatsWarnToggleValueChanged},
        {&gm.PrefsAskAboutCheeseToggle, "PrefsAskAboutCheeseToggle", "Ask about cheese",
         &GameManager::OnPrefsAskAboutCheeseToggleValueChanged},
        {&gm.PrefsEvilJourneyToggle, "PrefsEvilJourneyToggle", "Evil journey",
         &GameManager::OnPrefsEvilJourneyToggleValueChanged},
        {&gm.PrefsShowPauseSignToggle, "PrefsShowPauseSignToggle", "Pause sign",
         &GameManager::OnPrefsShowPauseSignToggleValueChanged},
        {&gm.PrefsNoDongToggle, "PrefsNoDongToggle", "No dong", &GameManager::OnPrefsNoDongToggleValueChanged},
        {&gm.PrefsDangerFlashToggle, "PrefsDangerFlashToggle", "Danger flash",
         &GameManager::OnPrefsDangerFlashToggleValueChanged},
        {&gm.PrefsNoChildAimerToggle, "PrefsNoChildAimerToggle", "No child aimer",
         &GameManager::OnPrefsNoChildAimerToggleValueChanged},
        {&gm.PrefsShowTarvoGearToggle, "PrefsShowTarvoGearToggle", "Tarvo gear",
         &GameManager::OnPrefsShowTarvoGearToggleValueChanged},
        {&gm.PrefsAlwaysPlayPleaseToggle, "PrefsAlwaysPlayPleaseToggle", "Always say please",
         &GameManager::OnPrefsAlwaysPlayPleaseToggleValueChanged},
        {&gm.PrefsUseBkg7Toggle, "PrefsUseBkg7Toggle", "Background 7", &GameManager::OnPrefsUseBkg7ToggleValueChanged},
        {&gm.PrefsAutoUseBigSmallTarvoGraphicsToggle, "PrefsAutoUseBigSmallTarvoGraphicsToggle", "Auto pieces",
         &GameManager::OnPrefsAutoUseBigSmallTarvoGraphicsToggleValueChanged},
        {&gm.PrefsUseBigTarvoGraphicsToggle, "PrefsUseBigTarvoGraphicsToggle", "Big pieces",
         &GameManager::OnPrefsUseBigTarvoGraphicsToggleValueChanged},
        {&gm.PrefsUseSmallTarvoGraphicsToggle, "PrefsUseSmallTarvoGraphicsToggle", "Small pieces",
         &GameManager::OnPrefsUseSmallTarvoGraphicsToggleValueChanged},
    };
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Integer division picks the column and the remainder the row: entry 10 lands in column 1,
        // row 3. There is room for 14 entries; entry 14 would get column 2, which has the same
        // left edge as column 1, and cover entry 7.
        const int column = static_cast<int>(i) / kToggleRows;
        const float left = column == 0 ? 0.0f : 0.52f;
        engine::Toggle& toggle =
            DialogKit::Toggle(toggles.GetGameObject(), named[i].name,
                              Row(static_cast<int>(i) % kToggleRows, kToggleRows, left, left + 0.48f),
                              named[i].caption, kOrder + 2);
        // The method pointer is copied into the listener because the table is gone once Build
        // returns.
        toggle.AddListener([&gm, handler = named[i].handler](bool on) { (gm.*handler)(on); });
        *named[i].toggle = &toggle;
    }

    const DialogKit::WoodButton ok = DialogKit::Button(page, "PrefsOkButton", {{0.4f, 0.02f}, {0.6f, 0.11f}}, "OK",
                                                       kOrder + 2);
    DialogKit::SetTallBox(*ok.rect, {{0.3f, 0.02f}, {0.7f, 0.08f}});
    ok.button->SetNavigable(true);
    ok.button->AddListener([&gm] { gm.OnPrefsOkButtonClick(); });
    // Kept so that HandlePrefsPage can select this button when the page opens.
    gm.PrefsOkButton = ok.button;
}

} // namespace tarvo
