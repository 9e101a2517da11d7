// The advertisement manager: no advertising network stands behind it, so no rewarded video is ever
// loaded, a request to show one is refused, and its events are never raised by it.
#pragma once

#include "engine/core/Event.h"

namespace tarvo {

class AdNetworkManager final {
public:
    // Created on first use; kept for the run.
    static AdNetworkManager& instance();

    // A rewarded video earned its reward; one that closed (with or without it).
    engine::Event<> OnAdRewardedEvent;
    engine::Event<> OnRewardBasedVideoAdClosedEvent;

    bool IsRewardedVideoLoaded() const { return false; }
    // False: no video is shown.
    bool showRewardedVideoAd() { return false; }
};

} // namespace tarvo
