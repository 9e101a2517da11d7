// The revive price table, read once from remote configuration, and its queries.
#include "flow/ReviveHandler.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "flow/TutorialManager.h"

#include <memory>
#include <string>
#include <variant>

namespace tarvo {

namespace {

// Holds the one revive handler and answers what the next revive costs and whether it is offered.
// Instance creates it and fills the price table on first use, and the queries look up
// NumberOfRevivesInARow in that table. Drop destroys it, so references from Instance end there and
// the next call reads the prices afresh.
std::unique_ptr<ReviveHandler>& Held()
{
    static std::unique_ptr<ReviveHandler> handler;
    return handler;
}

// The remote price, or its built-in default when the remote one is negative.
int PriceOrDefault(int remote, const char* key)
{
    // Zero counts as a price; only negative values fall back.
    if (remote >= 0) {
        return remote;
    }
    const engine::RemoteDefaults& defaults = RemoteConfigSettings::Instance().remoteConfigDefaults();
    // The key must be among the defaults as a 32-bit integer, otherwise at or get throws.
    const int fallback = std::get<std::int32_t>(defaults.at(key));
    engine::Log::Warn("remote value ", key, " = ", remote, " is not a price; the revive costs ", fallback);
    return fallback;
}

} // namespace

ReviveHandler& ReviveHandler::Instance()
{
    if (!Held()) {
        Held() = std::make_unique<ReviveHandler>();
        Held()->init();
    }
    return *Held();
}

void ReviveHandler::Drop()
{
    Held().reset();
}

void ReviveHandler::init()
{
    RemoteConfigSettings& remote = RemoteConfigSettings::Instance();
    // Keyed by revives already made: the first revive looks up 0, the third looks up 2 and has no
    // video.
    priceDict = {
        {0, {.GoldPrice = PriceOrDefault(remote.Revive1Price(), "Revive1Price"), .HasRewardedVideo = true}},
        {1, {.GoldPrice = PriceOrDefault(remote.Revive2Price(), "Revive2Price"), .HasRewardedVideo = true}},
        {2, {.GoldPrice = PriceOrDefault(remote.Revive3Price(), "Revive3Price"), .HasRewardedVideo = false}},
    };
}

int ReviveHandler::GoldPrice() const
{
    const auto found = priceDict.find(NumberOfRevivesInARow);
    return found == priceDict.end() ? kPriceBeyondTable : found->second.GoldPrice;
}

bool ReviveHandler::HasRewardedVideo() const
{
    const auto found = priceDict.find(NumberOfRevivesInARow);
    return found != priceDict.end() && found->second.HasRewardedVideo;
}

bool ReviveHandler::HasReviveOffer() const
{
    // In the tutorial an offer exists even past the table, where GoldPrice returns
    // kPriceBeyondTable and HasRewardedVideo is false.
    return priceDict.contains(NumberOfRevivesInARow) || TutorialManager::IsInTutorialFlow();
}

// Clears the count and the offer flags but keeps the prices.
void ReviveHandler::Reset()
{
    ReviveOfferIsShowing = false;
    NumberOfRevivesInARow = 0;
    ShowingRewardedVideoOption = false;
    ShowingFreeOption = false;
}

} // namespace tarvo
