// The older preferences page's controls: each changes one stored setting within its bounds.
#include "flow/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// Answers the buttons and toggles of the preferences page by playing a sound and writing the
// matching PlayerData setting. The volume and frame period buttons go through StepInt, the speed
// buttons through GameSpeedStep, and most toggles through Toggled. The OK button closes the page
// and picks the mode to go back to.
constexpr int kVolumeStep = 5;
constexpr int kFramePeriodStep = 5;
constexpr int kPercentMax = 100;
// Stepping down stops here, so the buttons cannot bring the speed to zero.
constexpr float kSlowestSpeed = 0.01f;
constexpr float kFastestSpeed = 100.0f;
constexpr int kBackgroundSeven = 7;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

void Launch()
{
    PlayEffect(&AudioManager::SOUND_LAUNCH);
}

// A toggle's setting: the launch sound, then the value.
template <class Setting> void Toggled(const Setting& setting, bool on)
{
    Launch();
    setting.Set(on);
}

// The sum is clamped, not refused: 98 plus 5 is stored as 100, and the next step down gives 95.
void StepInt(const Property<int>& setting, int by)
{
    Click();
    setting.Set(std::clamp(setting() + by, 0, kPercentMax));
}

} // namespace

// The step is a power of ten that grows with the speed: 1.0 goes up to 1.1, while 10 goes up to
// 11. The two factors differ slightly so that steps agree where the size changes. At 3.0, going up
// compares 0.1002 with 0.1 and steps by 1 to 4.0; going down compares 0.0999 and steps by 0.1 to
// 2.9.
float GameManager::GameSpeedStep(float speed, bool up)
{
    const double scale = static_cast<double>(speed) * (up ? 0.0334 : 0.0333);
    double step = 0.01;
    while (scale > step) {
        step *= 10.0;
    }
    const double stepped = static_cast<double>(speed) + (up ? step : -step);
    // Clamped only on the side it moves towards: 100 up would be 110 and stays 100, 0.01 down
    // would be 0 and stays 0.01.
    return up ? std::min(static_cast<float>(stepped), kFastestSpeed)
              : std::max(static_cast<float>(stepped), kSlowestSpeed);
}

void GameManager::OnPrefVolumeUpButtonClick()
{
    StepInt(PlayerData::SoundVolume, kVolumeStep);
}

void GameManager::OnPrefVolumeDownButtonClick()
{
    StepInt(PlayerData::SoundVolume, -kVolumeStep);
}

void GameManager::OnPrefGameSpeedUpButtonClick()
{
    Click();
    PlayerData::GameSpeed.Set(GameSpeedStep(PlayerData::GameSpeed(), true));
}

void GameManager::OnPrefGameSpeedDownButtonClick()
{
    Click();
    PlayerData::GameSpeed.Set(GameSpeedStep(PlayerData::GameSpeed(), false));
}

void GameManager::OnPrefsMinimumFramePeriodUpButtonClick()
{
    StepInt(PlayerData::MinimumFramePeriod, kFramePeriodStep);
}

void GameManager::OnPrefsMinimumFramePeriodDownButtonClick()
{
    StepInt(PlayerData::MinimumFramePeriod, -kFramePeriodStep);
}

void GameManager::OnPrefsSoundToggleButtonClick()
{
    Click();
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->ToggleSound(true);
    }
    // Read after the toggle call, so the report carries the setting as that call left it.
    AnalyticsComponent::ToggleSound(PlayerData::SoundOn());
}

void GameManager::OnPrefReverbEffectToggleValueChanged(bool on)
{
    // Stored before the sound, unlike in Toggled, so the launch sound starts with the new reverb
    // setting in place.
    PlayerData::SoundReverb.Set(on);
    Launch();
}

void GameManager::OnPrefsPlayerStatsWarnToggleValueChanged(bool on)
{
    Toggled(PlayerData::PlayerStatsWarn, on);
}

void GameManager::OnPrefsAskAboutCheeseToggleValueChanged(bool on)
{
    Toggled(PlayerData::AskAboutCheese, on);
}

void GameManager::OnPrefsEvilJourneyToggleValueChanged(bool on)
{
    Toggled(PlayerData::EvilJourney, on);
}

void GameManager::OnPrefsShowPauseSignToggleValueChanged(bool on)
{
    Toggled(PlayerData::ShowPauseSign, on);
}

void GameManager::OnPrefsNoDongToggleValueChanged(bool on)
{
    Toggled(PlayerData::NoDong, on);
}

void GameManager::OnPrefsDangerFlashToggleValueChanged(bool on)
{
    Toggled(PlayerData::DangerFlash, on);
}

void GameManager::OnPrefsNoChildAimerToggleValueChanged(bool on)
{
    Toggled(PlayerData::NoChildAimer, on);
}

void GameManager::OnPrefsShowTarvoGearToggleValueChanged(bool on)
{
    Toggled(PlayerData::ShowTarvoGear, on);
}

void GameManager::OnPrefsAlwaysPlayPleaseToggleValueChanged(bool on)
{
    Toggled(PlayerData::AlwaysPlayPlease, on);
}

void GameManager::OnPrefsUseBkg7ToggleValueChanged(bool on)
{
    Launch();
    PlayerData::UseBkg()[kBackgroundSeven] = on;
}

void GameManager::OnPrefsAutoUseBigSmallTarvoGraphicsToggleValueChanged(bool on)
{
    Launch();
    // This toggle and the next two share one setting: 0 for automatic, 1 for big, 2 for small.
    // Only the one switched on writes; otherwise the toggle going off could overwrite the choice
    // just made.
    if (on) {
        PlayerData::UseSmallTarvoGraphics.Set(0);
    }
}

void GameManager::OnPrefsUseBigTarvoGraphicsToggleValueChanged(bool on)
{
    Launch();
    if (on) {
        PlayerData::UseSmallTarvoGraphics.Set(1);
    }
}

void GameManager::OnPrefsUseSmallTarvoGraphicsToggleValueChanged(bool on)
{
    Launch();
    if (on) {
        PlayerData::UseSmallTarvoGraphics.Set(2);
    }
}

void GameManager::OnPrefsTexFilterNearestToggleValueChanged(bool /*on*/)
{
    Launch();
}

void GameManager::OnPrefsTexFilterLinearToggleValueChanged(bool /*on*/)
{
    Launch();
}

void GameManager::OnPrefsOkButtonClick()
{
    Click();
    DrawingRoutines::Instance().ShowPrefsObjectsContainer(false, *this);
    // Going back to MODE_OPTIONS would land on the options again, so in that case play is entered
    // directly.
    if (OldMode == MODE_OPTIONS) {
        SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_PLAYGAME);
    } else {
        SetModeToOldMode();
    }
}

} // namespace tarvo
