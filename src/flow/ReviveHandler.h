// The revive offer's prices and counters: what the next revive in a row costs in coins, whether a
// rewarded video may pay for it, and what the offer on screen shows.
#pragma once

#include <map>

namespace tarvo {

class ReviveHandler final {
public:
    struct RevivePrice {
        int GoldPrice = 0;
        bool HasRewardedVideo = false;
    };
    // The price of a revive beyond the table (offered in the tutorial only).
    static constexpr int kPriceBeyondTable = 10;

    // The single object; made on first use, when its table is read from remote configuration.
    static ReviveHandler& Instance();
    // Forgets the single object, so the next Instance reads the prices again (tests start clean).
    static void Drop();

    // Revives already taken in a row, to the price of the next one.
    std::map<int, RevivePrice> priceDict;
    int NumberOfRevivesInARow = 0;
    bool ReviveOfferIsShowing = false;
    bool ShowingRewardedVideoOption = false;
    bool ShowingFreeOption = false;
    // How the game was lost.
    bool DiedFromWallDrop = false;
    int WallDrops = 0;

    // The table from the remote prices; a negative price is taken as its default.
    void init();
    int GoldPrice() const;
    bool HasRewardedVideo() const;
    // Beyond the table only the tutorial offers a revive.
    bool HasReviveOffer() const;
    // The counters and the options shown; how the game was lost is kept.
    void Reset();
};

} // namespace tarvo
