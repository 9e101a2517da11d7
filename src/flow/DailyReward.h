// The daily reward panel: the seven-day strip of the player's streak, today's coins from the
// remote values by streak day, the countdown to the next UTC midnight, the claim, and the double
// bonus a rewarded video would give.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <array>
#include <chrono>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
} // namespace engine

namespace tarvo {

class GameManager;

class DailyReward final : public engine::Component {
public:
    static constexpr int kDays = 7;

    int NumOfGoldToGrant = 0;
    engine::Label* SecondaryTitle = nullptr;
    engine::Label* DailyRewardTimer = nullptr;
    engine::Label* DailyRewardGoldText = nullptr;
    engine::GameObject* DailyRewardGoldContainer = nullptr;
    std::array<engine::Image*, kDays> TarvoImagesForEachDay{};
    std::array<engine::Label*, kDays> DayTextForEachDay{};
    std::array<engine::Image*, kDays> DailyRewardDayBackgroundImageForEachDay{};
    std::array<engine::Image*, kDays> DailyRewardDayBackgroundOutlineForEachDay{};
    engine::Button* DailyRewardClaimButton = nullptr;
    engine::Button* DailyRewardDoubleBonusButton = nullptr;
    engine::Button* DailyRewardClaimIfDoubleAvailableButton = nullptr;
    GameManager* gameManager = nullptr;

    // Makes the panel, hidden, as the controller's daily reward panel.
    void Build(GameManager& gm);

    void ShowDailyReward(GameManager& gm);
    // The coins of a streak day: none before day 0, the day-6 amount from day 6 on.
    static int goldGrantedOnActiveDay(int day);
    // Gives the coins once per opening, while the panel is up, and hides it.
    void ClaimReward(GameManager& gm);
    void hideDailyReward(GameManager& gm);
    void OnDailyRewardWatchRewardedVideoDoubleBonus();
    void OnAdRewardedEvent();
    void OnRewardBasedVideoAdClosedEvent();
    void updateTimeLeft();
    // "Come back for your next reward in: H:MM:SS" to the first UTC midnight after `now`.
    static std::string TimeLeftText(std::chrono::system_clock::time_point now);
    // Press, from code, the first of the buttons that is up (the keys' Return and Escape).
    bool InvokeClickIfClaimOrDoubleBonusButtonShowing();
    bool InvokeClickIfClaimButtonShowing();

    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    // The claim button, or the double bonus and the claim beside it.
    void ShowClaimOnly();

    engine::Event<>::Id m_rewardedId = 0;
    engine::Event<>::Id m_closedId = 0;
    bool m_claimed = false;
};

} // namespace tarvo
