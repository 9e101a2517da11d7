// The revive offer on its panel over a lost game: the options it makes and shows, a revive paid in
// coins, for free or by a video (through a fake advertising network that has one), the wait for a
// video's reward, and a press that can only be taken once.
#include "GameWindowsFixture.h"
#include "ScriptedRemoteConfig.h"

#include "economy/GameInventory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/OfferPanel.h"
#include "flow/ReviveHandler.h"
#include "services/AdNetworkManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace tarvo;
using testsupport::Shown;

// An advertising network with a rewarded video loaded; the test says whether it shows and raises
// its events.
class VideoNetwork final : public AdNetworkManager {
public:
    bool shows = true;
    int shown = 0;

    bool IsRewardedVideoLoaded() const override { return true; }
    bool LastRewardBasedVideoFailedToLoad() const override { return false; }
    bool showRewardedVideoAd(GameManagerState& /*gm*/) override
    {
        shown += shows ? 1 : 0;
        return shows;
    }
    void Reward()
    {
        RewardedEventFired = true;
        OnAdRewardedEvent.Raise();
    }
    void Close() { OnRewardBasedVideoAdClosedEvent.Raise(); }
    bool Listened() const { return OnAdRewardedEvent.HasSubscribers() || OnRewardBasedVideoAdClosedEvent.HasSubscribers(); }
};

class OfferPanel : public testsupport::GameWindowsTest {
protected:
    OfferPanelHandler& Panel() { return *s.Dialogs().offerPanel; }
    OfferButtonHandler& Option(std::size_t index) { return *Panel().OfferButtonHandlers.at(index); }
    bool OptionShown(std::size_t index) { return Shown(Option(index).OfferOption); }
    bool PanelEnabled() { return Panel().OfferDismissButton->Interactable() && Option(0).OfferButton->Interactable(); }
    VideoNetwork& UseVideoNetwork()
    {
        auto network = std::make_unique<VideoNetwork>();
        VideoNetwork& held = *network;
        AdNetworkManager::Replace(std::move(network));
        return held;
    }
    // The game lost to a ceiling drop, offered a revive.
    void Lose()
    {
        gm.WeDied = true;
        gm.showReviveOffer(-1, -1);
        s.Step();
    }
    int Revives() const { return Events(AnalyticsComponent::EVT_REVIVE_GAME); }
    std::string ReviveSource() const
    {
        const auto revives = s.analytics.Named(AnalyticsComponent::EVT_REVIVE_GAME);
        return revives.empty() ? ""
                               : revives.back().Text(AnalyticsComponent::BackendAnalyticsEventAndParameterNames::
                                                         ParameterCheckoutOption());
    }
    void Wait(std::chrono::milliseconds span)
    {
        s.clock.Advance(span);
        s.Step();
    }
};

TEST_F(OfferPanel, FiveOptionsAreMadeAndTheVideoAndCoinsShownWhileTheHandlerAllowsAVideo)
{
    UseVideoNetwork();
    struct Case {
        int revivesInARow;
        bool video;
        std::string coins;
    };
    const Case cases[] = {{0, true, "10"}, {1, true, "20"}, {2, false, "30"}};
    for (const Case& c : cases) {
        ReviveHandler::Instance().NumberOfRevivesInARow = c.revivesInARow;
        Lose();
        ASSERT_TRUE(OfferPanelState::IsOfferPanelShowing(gm));
        EXPECT_EQ(Panel().OfferTitleText->Text(), "Game Over");
        EXPECT_EQ(Panel().OfferLineText->Text(), "You didn't save all the Tarvos");
        ASSERT_EQ(Panel().OfferButtonHandlers.size(), 5u);
        EXPECT_EQ(Panel().OfferVerticalContainer->Children().size(), 5u) << "the last showing's options are gone";
        EXPECT_EQ(OptionShown(0), c.video) << c.revivesInARow;
        EXPECT_EQ(ReviveHandler::Instance().ShowingRewardedVideoOption, c.video);
        EXPECT_EQ(Option(0).ButtonText->Text(), "Watch");
        EXPECT_TRUE(OptionShown(1));
        EXPECT_EQ(Option(1).ButtonText->Text(), c.coins);
        EXPECT_EQ(Option(1).RewardText->Text(), "Play On");
        for (std::size_t hidden = 2; hidden < 5; ++hidden) {
            EXPECT_FALSE(OptionShown(hidden));
        }
        gm.OnOfferDismissButtonPressed();
        s.Step();
        ReviveHandler::Instance().NumberOfRevivesInARow = c.revivesInARow;
    }
}

TEST_F(OfferPanel, ACoinReviveClickedAndKeyedInOneFrameSpendsOnceAndRevivesOnce)
{
    GameInventory::giveCurrency(25);
    Lose();
    ASSERT_TRUE(OptionShown(1));
    ButtonExt& coins = *Option(1).OfferButton;
    const engine::Rect box = coins.GetGameObject().GetComponent<engine::RectTransform>()->WindowBounds();
    const engine::Vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    s.input.PressMouse(centre);
    s.input.ReleaseMouse(centre);
    s.input.PressKey(engine::key::Return);
    s.input.ReleaseKey(engine::key::Return);
    s.Step();
    // The keyboard presses a window's buttons from code, whatever the pointer did first.
    coins.InvokeClick();
    s.Step();

    EXPECT_EQ(GameInventory::currencyBalance(), 15);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(ReviveSource(), "Coins");
    EXPECT_EQ(ReviveHandler::Instance().NumberOfRevivesInARow, 1);
    EXPECT_FALSE(OfferPanelState::IsOfferPanelShowing(gm));
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(OfferPanel, CoinsOneShortBuyNothingAndTheExactPriceRevives)
{
    GameInventory::giveCurrency(9);
    Lose();
    s.Tap(*Option(1).OfferButton);
    EXPECT_EQ(GameInventory::currencyBalance(), 9);
    EXPECT_EQ(Revives(), 0);
    EXPECT_TRUE(OfferPanelState::IsOfferPanelShowing(gm));
    EXPECT_TRUE(PanelEnabled());

    GameInventory::giveCurrency(1);
    s.Tap(*Option(1).OfferButton);
    EXPECT_EQ(GameInventory::currencyBalance(), 0);
    EXPECT_EQ(Revives(), 1);
}

TEST_F(OfferPanel, TheTutorialsFreeOptionRevivesForNothing)
{
    PlayerData::TutorialCompleted.Set(false);
    PlayerData::difficulty.Set(DIFF_HARD);
    GameInventory::giveCurrency(50);
    Lose();
    EXPECT_EQ(Option(1).ButtonText->Text(), "\tFREE");
    EXPECT_FALSE(Shown(&Option(1).IconImage->GetGameObject()));
    s.Tap(*Option(1).OfferButton);
    EXPECT_EQ(ReviveSource(), "FREE");
    EXPECT_EQ(GameInventory::currencyBalance(), 50);
}

TEST_F(OfferPanel, AVideoThatCannotBeShownLeavesThePanelAsItWas)
{
    for (bool plainManager : {true, false}) {
        if (!plainManager) {
            UseVideoNetwork().shows = false;
        }
        Lose();
        // The game's own manager never lets the option show: it is pressed from code.
        Option(0).OnPointerClick();
        EXPECT_TRUE(PanelEnabled()) << plainManager;
        EXPECT_FALSE(AdNetworkManager::instance().OnAdRewardedEvent.HasSubscribers());
        EXPECT_FALSE(AdNetworkManager::instance().OnRewardBasedVideoAdClosedEvent.HasSubscribers());
        EXPECT_EQ(Revives(), 0);
        EXPECT_TRUE(OfferPanelState::IsOfferPanelShowing(gm));
        gm.OnOfferDismissButtonPressed();
    }
}

TEST_F(OfferPanel, AWatchedVideoRevivesAndAVideoClosedWithoutARewardEnablesThePanelAgain)
{
    VideoNetwork& network = UseVideoNetwork();
    Lose();
    s.Tap(*Option(0).OfferButton);
    EXPECT_EQ(network.shown, 1);
    EXPECT_FALSE(PanelEnabled()) << "disabled while the video plays";
    OfferPanelState::InvokeClickOfferDismissButtonIfIsEnabled(gm);
    EXPECT_TRUE(OfferPanelState::IsOfferPanelShowing(gm)) << "the back key waits for the video";

    network.Close();
    EXPECT_FALSE(PanelEnabled()) << "the reward may still come";
    Wait(std::chrono::milliseconds(1100));
    EXPECT_TRUE(PanelEnabled());
    EXPECT_FALSE(network.Listened());
    EXPECT_EQ(Revives(), 0);

    s.Tap(*Option(0).OfferButton);
    network.Close();
    Wait(std::chrono::milliseconds(500));
    network.Reward();
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(ReviveSource(), "RewardedVideo");
    EXPECT_FALSE(network.Listened());
    EXPECT_FALSE(network.RewardedEventFired);
    EXPECT_FALSE(OfferPanelState::IsOfferPanelShowing(gm));
}

TEST_F(OfferPanel, TheRemoteWaitForAVideosRewardIsHeldToThirtySeconds)
{
    flowtest::BoundRemoteValues remote;
    VideoNetwork& network = UseVideoNetwork();
    struct Case {
        std::int32_t remoteSeconds;
        std::chrono::milliseconds stillWaiting;
        std::chrono::milliseconds enabledBy;
    };
    const Case cases[] = {{-20, std::chrono::milliseconds(-1), std::chrono::milliseconds(0)},
                          {1'000'000, std::chrono::milliseconds(29'000), std::chrono::milliseconds(1'100)}};
    for (const Case& c : cases) {
        remote.Set("RewardedVideoEventFiredTimeoutInSeconds", c.remoteSeconds);
        Lose();
        s.Tap(*Option(0).OfferButton);
        network.Close();
        if (c.stillWaiting.count() >= 0) {
            Wait(c.stillWaiting);
            EXPECT_FALSE(PanelEnabled()) << c.remoteSeconds;
        }
        Wait(c.enabledBy);
        EXPECT_TRUE(PanelEnabled()) << c.remoteSeconds;
        gm.OnOfferDismissButtonPressed();
    }
}

TEST_F(OfferPanel, TheDismissButtonAnswersTheBackKeyAndEndsTheGame)
{
    Lose();
    OfferPanelState::InvokeClickOfferDismissButtonIfIsEnabled(gm);
    EXPECT_FALSE(OfferPanelState::IsOfferPanelShowing(gm));
    EXPECT_EQ(Events(AnalyticsComponent::EVT_REVIVE_DISMISSED), 1);
    EXPECT_EQ(Revives(), 0);
}

} // namespace
