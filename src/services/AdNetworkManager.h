// The advertisement manager, the one entry through which the game asks for rewarded videos and
// interstitials, and the rules of when a rewarded video may be offered. No advertising network is
// behind the game's manager: nothing is ever loaded or shown, and none of its events is raised.
#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace tarvo {

class GameManagerState;

class AdNetworkManager {
public:
    AdNetworkManager() = default;
    virtual ~AdNetworkManager() = default;
    AdNetworkManager(const AdNetworkManager&) = delete;
    AdNetworkManager& operator=(const AdNetworkManager&) = delete;

    // The single manager, made on first use and kept for the run.
    static AdNetworkManager& instance();
    // Puts a manager with a network behind it in the game's place (tests raise its events);
    // null puts a plain one back.
    static void Replace(std::unique_ptr<AdNetworkManager> manager);

    // Handlers are added before a video or an interstitial is asked for, and removed after.
    engine::Event<> OnAdOpeningEvent;
    engine::Event<> OnAdClosedEvent;
    engine::Event<> OnAdRewardedEvent;
    engine::Event<> OnRewardBasedVideoAdClosedEvent;
    // Set when a rewarded video gave its reward; its handlers read and clear it.
    bool RewardedEventFired = false;

    virtual void init() {}
    // Whether an interstitial of the campaign was shown.
    virtual bool serveInterstitialFromCampaign(GameManagerState& /*gm*/, bool /*ignoreConstraints*/) { return false; }
    virtual bool IsInterstitialVideoLoaded() const { return false; }
    virtual bool IsRewardedVideoLoaded() const { return false; }
    // Whether a rewarded video is being shown; its events follow when it is.
    virtual bool showRewardedVideoAd(GameManagerState& /*gm*/) { return false; }
    virtual bool LastRewardBasedVideoFailedToLoad() const { return true; }
};

class AdConstraintChecker final {
public:
    enum RewardedVideoType { REWARDED_VIDEO_REVIVE = 1 };

    static AdConstraintChecker& instance();

    // A revive video is never held back by pacing, whatever videos were shown before.
    bool IsRewardedVideoEnabled(RewardedVideoType type) const { return type == REWARDED_VIDEO_REVIVE; }
};

} // namespace tarvo
