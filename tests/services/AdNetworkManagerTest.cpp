// The game's advertisement manager has no network behind it: nothing is ever loaded or shown, and
// a handler waiting on any of its events is never called; a revive video is always allowed.
#include "flow/GameManagerFixture.h"
#include "services/AdNetworkManager.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;

TEST(PlainAdNetwork, NothingIsEverAvailableAndNoEventIsRaised)
{
    testsupport::GameManagerScene s;
    AdNetworkManager& ads = AdNetworkManager::instance();
    EXPECT_EQ(&ads, &AdNetworkManager::instance());
    int called = 0;
    for (engine::Event<>* event :
         {&ads.OnAdOpeningEvent, &ads.OnAdClosedEvent, &ads.OnAdRewardedEvent, &ads.OnRewardBasedVideoAdClosedEvent}) {
        event->Subscribe([&called] { ++called; });
    }
    ads.init();
    for (int moment = 0; moment < 2; ++moment) {
        EXPECT_FALSE(ads.IsRewardedVideoLoaded());
        EXPECT_TRUE(ads.LastRewardBasedVideoFailedToLoad());
        EXPECT_FALSE(ads.IsInterstitialVideoLoaded());
        EXPECT_FALSE(ads.showRewardedVideoAd(*s.gm));
        EXPECT_FALSE(ads.serveInterstitialFromCampaign(*s.gm, true));
        s.Step();
    }
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(ads.RewardedEventFired);
    // A revive video is never held back by pacing.
    EXPECT_TRUE(AdConstraintChecker::instance().IsRewardedVideoEnabled(AdConstraintChecker::REWARDED_VIDEO_REVIVE));
}

} // namespace
