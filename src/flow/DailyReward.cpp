// The daily reward panel: filled from the streak when it opens, the claim and the double bonus,
// and the countdown to the next reward.
#include "flow/DailyReward.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/GameInventory.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/PanelParts.h"
#include "play/art/ArtLibrary.h"
#include "player/PlayerData.h"
#include "services/AdNetworkManager.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cstdio>

namespace tarvo {

namespace {

// Runs the daily reward panel from building to payout. Build makes the widgets once and registers
// the hidden panel with the controller; ShowDailyReward then fills it from the streak and makes a
// new claim possible. NumOfGoldToGrant carries the amount between the methods: set on opening,
// doubled when a rewarded video pays out, handed over by ClaimReward. Two event ids tie the panel
// to the ad manager while a video is pending, and a reward, a close, a refusal, a claim or the
// panel's destruction drops both.
constexpr int kPanelOrder = 50;
constexpr int kNotchAlpha = 220;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kReached{1.0f, 0.2f, 0.8f, 1.0f};
constexpr engine::Color kToday{1.0f, 1.0f, 0.302f, 1.0f};
constexpr engine::Color kToCome{1.0f, 1.0f, 1.0f, 0.3922f};
constexpr float kSkullAlpha = 0.4706f;
// The characters of the days reached, slot by slot.
constexpr std::array<ArtId, DailyReward::kDays> kDayCharacters{
    ArtId::Jake, ArtId::Midoribe, ArtId::Mildred, ArtId::Sunny, ArtId::Spike, ArtId::Zod, ArtId::Geji};
constexpr ArtSize kPictureSize{96, 96};

void PlayClick()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
}

// A button that is null, hidden through a parent, disabled or not interactable counts as not
// showing, so a key cannot press what the player could not.
bool Showing(const engine::Button* button)
{
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsActiveAndEnabled() &&
           button->Interactable();
}

} // namespace

// Must run before the other methods that use the panel, since they dereference the widgets made
// here without testing them.
void DailyReward::Build(GameManager& gm)
{
    using namespace PanelParts;
    // Kept for the button listeners, which run later and have no controller passed to them; it
    // must outlive the panel.
    gameManager = &gm;
    engine::GameObject& root = GetGameObject();
    CanvasRoot(root);
    engine::GameObject& panel = TintedWoodPanel(root, 0.6f, {0.05f, 0.1f}, {0.95f, 0.9f}, 800, 500, kPanelOrder);
    Text(Child(panel, "Title", {0.05f, 0.86f}, {0.95f, 0.97f}), "Daily Reward", kYellow, 34.0f, kPanelOrder + 3);
    SecondaryTitle =
        &Text(Child(panel, "SecondaryTitle", {0.05f, 0.76f}, {0.95f, 0.86f}), "", kCream, 28.0f, kPanelOrder + 3);
    for (int k = 0; k < kDays; ++k) {
        // Slots are 0.12 wide and start 0.132 apart, which leaves a gap of 0.012: slot 0 spans
        // 0.04 to 0.16 and slot 6 spans 0.832 to 0.952.
        const float left = 0.04f + 0.132f * static_cast<float>(k);
        engine::GameObject& slot = Child(panel, "Day" + std::to_string(k), {left, 0.42f}, {left + 0.12f, 0.74f});
        // The outline is a solid picture over the whole slot. The slightly smaller background is
        // drawn one order above it, so only a thin frame of it stays visible.
        DailyRewardDayBackgroundOutlineForEachDay[static_cast<std::size_t>(k)] =
            &Picture(Child(slot, "Outline", {0.0f, 0.0f}, {1.0f, 1.0f}), Solid(), kToday, kPanelOrder + 2);
        engine::GameObject& inner = Child(slot, "Background", {0.05f, 0.04f}, {0.95f, 0.96f});
        DailyRewardDayBackgroundImageForEachDay[static_cast<std::size_t>(k)] =
            &Picture(inner, Solid(), kToCome, kPanelOrder + 3);
        TarvoImagesForEachDay[static_cast<std::size_t>(k)] = &Picture(
            Child(inner, "Tarvo", {0.1f, 0.3f}, {0.9f, 0.95f}), nullptr, {1.0f, 1.0f, 1.0f, 1.0f}, kPanelOrder + 4);
        DayTextForEachDay[static_cast<std::size_t>(k)] =
            &Text(Child(inner, "DayText", {0.0f, 0.02f}, {1.0f, 0.28f}), "", kBlack, 20.0f, kPanelOrder + 4);
    }
    DailyRewardGoldContainer = &Child(panel, "DailyRewardGoldContainer", {0.3f, 0.28f}, {0.7f, 0.4f});
    DailyRewardGoldText = &Text(*DailyRewardGoldContainer, "", kYellow, 30.0f, kPanelOrder + 3);
    DailyRewardTimer =
        &Text(Child(panel, "DailyRewardTimer", {0.05f, 0.19f}, {0.95f, 0.28f}), "", kCream, 22.0f, kPanelOrder + 3);
    DailyRewardClaimButton =
        &WoodButton(panel, "DailyRewardClaimButton", "Claim", {0.35f, 0.04f}, {0.65f, 0.17f}, kPanelOrder + 2);
    DailyRewardClaimButton->AddListener([this] { ClaimReward(*gameManager); });
    DailyRewardDoubleBonusButton = &WoodButton(panel, "DailyRewardDoubleBonusButton", "Double it!", {0.55f, 0.04f},
                                               {0.85f, 0.17f}, kPanelOrder + 2);
    DailyRewardDoubleBonusButton->AddListener([this] { OnDailyRewardWatchRewardedVideoDoubleBonus(); });
    // This claim and the double bonus stand side by side, and both overlap the centred claim
    // button at 0.35 to 0.65, so the centred one must be hidden when these two are up.
    DailyRewardClaimIfDoubleAvailableButton = &WoodButton(panel, "DailyRewardClaimIfDoubleAvailableButton", "Claim",
                                                          {0.15f, 0.04f}, {0.45f, 0.17f}, kPanelOrder + 2);
    DailyRewardClaimIfDoubleAvailableButton->AddListener([this] { ClaimReward(*gameManager); });
    gm.ScreenGroups.DailyRewardPanel = &root;
    root.SetActive(false);
}

int DailyReward::goldGrantedOnActiveDay(int day)
{
    RemoteConfigSettings& remote = RemoteConfigSettings::Instance();
    switch (day) {
    case 0:
        return remote.DailyRewardNumberOfGoldOnDay0();
    case 1:
        return remote.DailyRewardNumberOfGoldOnDay1();
    case 2:
        return remote.DailyRewardNumberOfGoldOnDay2();
    case 3:
        return remote.DailyRewardNumberOfGoldOnDay3();
    case 4:
        return remote.DailyRewardNumberOfGoldOnDay4();
    case 5:
        return remote.DailyRewardNumberOfGoldOnDay5();
    default:
        return day < 0 ? 0 : remote.DailyRewardNumberOfGoldOnDay6();
    }
}

void DailyReward::ShowDailyReward(GameManager& gm)
{
    // The streak day counts from 0, and a negative one is treated as 0. Day 2 reads "3 Day
    // Streak!" and marks three slots as reached; day 9 reads "10 Day Streak!" and marks all seven.
    const int day = std::max(PlayerData::ActiveDaysInARow(), 0);
    const int count = day < kDays ? day + 1 : kDays;
    SecondaryTitle->SetText(std::to_string(day + 1) + " Day Streak!");
    NumOfGoldToGrant = goldGrantedOnActiveDay(day);
    DailyRewardGoldText->SetText("X " + std::to_string(NumOfGoldToGrant));
    DailyRewardGoldContainer->SetActive(NumOfGoldToGrant > 0);
    ArtLibrary& art = ArtLibrary::Instance();
    for (int k = 0; k < kDays; ++k) {
        const auto at = static_cast<std::size_t>(k);
        engine::Image& picture = *TarvoImagesForEachDay[at];
        // Every slot is set afresh, text, colour and outline included, because the last opening
        // may have marked a different slot as today.
        DayTextForEachDay[at]->SetText("Day " + std::to_string(k + 1));
        DayTextForEachDay[at]->SetColor(kBlack);
        DailyRewardDayBackgroundOutlineForEachDay[at]->GetGameObject().SetActive(false);
        if (k < count) {
            picture.SetTexture(art.Texture(kDayCharacters[at], 1, kPictureSize));
            picture.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
            DailyRewardDayBackgroundImageForEachDay[at]->SetColor(kReached);
        } else {
            // Neighbouring skulls alternate between two variants: odd slots ask for 1, even slots
            // for 0.
            picture.SetTexture(art.Texture(ArtId::Skull, k % 2 == 1 ? 1 : 0, kPictureSize));
            picture.SetColor({1.0f, 1.0f, 1.0f, kSkullAlpha});
            DailyRewardDayBackgroundImageForEachDay[at]->SetColor(kToCome);
        }
    }
    // From day 7 on the strip has no slot for today, so none is highlighted; the test also keeps
    // the index inside the arrays.
    if (day < kDays) {
        const auto today = static_cast<std::size_t>(day);
        DayTextForEachDay[today]->SetText("Today");
        DayTextForEachDay[today]->SetColor(kToday);
        DailyRewardDayBackgroundOutlineForEachDay[today]->GetGameObject().SetActive(true);
    }
    ShowClaimOnly();
    // Each opening allows one new claim. No test for an earlier claim on the same day is made
    // here, so the caller decides when the panel may open.
    m_claimed = false;
    GetGameObject().SetActive(true);
    // Written at once so that the panel does not appear with an empty or old countdown before its
    // first Update.
    updateTimeLeft();
    gm.seams.menus->ShowPanelButtons(gm, false);
    AnalyticsComponent::ShowDailyReward(day, AdNetworkManager::instance().IsRewardedVideoLoaded(), NumOfGoldToGrant);
    gm.TintIphoneXBackground(true, kNotchAlpha);
}

void DailyReward::ShowClaimOnly()
{
    DailyRewardClaimButton->GetGameObject().SetActive(true);
    DailyRewardDoubleBonusButton->GetGameObject().SetActive(false);
    DailyRewardClaimIfDoubleAvailableButton->GetGameObject().SetActive(false);
}

void DailyReward::ClaimReward(GameManager& gm)
{
    // A second press, or a call while the panel is hidden, gives nothing. The flag is set before
    // the coins are handed over, so a repeated call during the payout is turned away too.
    if (m_claimed || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    m_claimed = true;
    // A video event that arrives after the claim must not change the amount or bring the buttons
    // back.
    Unsubscribe();
    GameInventory::giveCurrency(NumOfGoldToGrant);
    hideDailyReward(gm);
}

// Undoes the background tint that ShowDailyReward switched on, with the same alpha, and gives no
// coins itself.
void DailyReward::hideDailyReward(GameManager& gm)
{
    GetGameObject().SetActive(false);
    gm.TintIphoneXBackground(false, kNotchAlpha);
}

void DailyReward::OnDailyRewardWatchRewardedVideoDoubleBonus()
{
    PlayClick();
    // Drops the handlers of an earlier press first; otherwise their ids would be overwritten and
    // they could no longer be removed.
    Unsubscribe();
    AdNetworkManager& ads = AdNetworkManager::instance();
    // Both handlers are in place before the video is requested, so an event raised during that
    // call is not missed.
    m_rewardedId = ads.OnAdRewardedEvent.Subscribe([this] { OnAdRewardedEvent(); });
    m_closedId = ads.OnRewardBasedVideoAdClosedEvent.Subscribe([this] { OnRewardBasedVideoAdClosedEvent(); });
    // A refused video raises neither event: its handlers would stay and stack up press by press.
    if (!gameManager || !ads.showRewardedVideoAd(*gameManager)) {
        Unsubscribe();
    }
}

void DailyReward::OnAdRewardedEvent()
{
    // Unsubscribing first lets one video double the amount only once, for example from 50 to 100.
    // The coins are still not given: the player has to press claim.
    Unsubscribe();
    NumOfGoldToGrant *= 2;
    DailyRewardGoldText->SetText("X " + std::to_string(NumOfGoldToGrant));
    ShowClaimOnly();
}

void DailyReward::OnRewardBasedVideoAdClosedEvent()
{
    Unsubscribe();
}

// An id of 0 stands for no subscription. Callers do not check first, and a claim without any video
// comes through here with both ids at 0.
void DailyReward::Unsubscribe()
{
    AdNetworkManager& ads = AdNetworkManager::instance();
    ads.OnAdRewardedEvent.Unsubscribe(m_rewardedId);
    ads.OnRewardBasedVideoAdClosedEvent.Unsubscribe(m_closedId);
    m_rewardedId = 0;
    m_closedId = 0;
}

std::string DailyReward::TimeLeftText(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    // Flooring to days gives the UTC midnight just passed, and the cast drops fractions of a
    // second. At 21:30:15 that is 77415 seconds, which leaves 8985 and prints 2:29:45.
    const auto sinceMidnight = duration_cast<seconds>(now - floor<days>(now));
    // At midnight itself the next reward is a whole day away.
    const auto left = seconds(hours(24)) - sinceMidnight;
    const long long total = left.count();
    char text[80];
    std::snprintf(text, sizeof text, "Come back for your next reward in: %lld:%02lld:%02lld", total / 3600,
                  total / 60 % 60, total % 60);
    return text;
}

void DailyReward::updateTimeLeft()
{
    DailyRewardTimer->SetText(TimeLeftText(GetScene().GetTime().UtcNow()));
}

// Only the countdown follows the clock. Past midnight it jumps from 0:00:01 to 24:00:00, while the
// streak and the coins stay as they were when the panel opened.
void DailyReward::Update()
{
    updateTimeLeft();
}

// The double bonus comes before the centred claim but after the claim beside it, so with both side
// buttons up the key claims and does not start a video. The scan stops after one press, as that
// press may hide the panel.
bool DailyReward::InvokeClickIfClaimOrDoubleBonusButtonShowing()
{
    for (engine::Button* button :
         {DailyRewardClaimIfDoubleAvailableButton, DailyRewardDoubleBonusButton, DailyRewardClaimButton}) {
        if (Showing(button)) {
            button->Invoke();
            return true;
        }
    }
    return false;
}

// The same scan without the double bonus, for a key that must not start a video.
bool DailyReward::InvokeClickIfClaimButtonShowing()
{
    for (engine::Button* button : {DailyRewardClaimIfDoubleAvailableButton, DailyRewardClaimButton}) {
        if (Showing(button)) {
            button->Invoke();
            return true;
        }
    }
    return false;
}

// The handlers capture this panel, so they must be gone before it is, or a later ad event would
// call into a destroyed object.
void DailyReward::OnDestroy()
{
    Unsubscribe();
}

} // namespace tarvo
