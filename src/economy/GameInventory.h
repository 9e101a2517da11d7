// The player's coins and goodies: the rules for spending and giving them, their change events,
// the names goodies travel under in links and analytics, and the labels that show the balances.
#pragma once

#include "base/GoodieType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace tarvo {

class GameInventory final : public engine::Component {
public:
    // Balances change only through these. Each raises its change event and sends one analytics
    // report; no balance becomes negative and sums stop at the 32-bit limits.
    //
    // Spends up to `amount` coins (a negative amount counts as positive): true when the whole
    // amount was there. Callers check the balance first; one that does not gets a partial spend.
    static bool SpendGold(int amount, const std::string& itemName);
    // A negative amount changes nothing and answers false.
    static bool giveCurrency(int amount);
    // A negative count gives or takes nothing (the event and the report still go out).
    static bool give(GoodieType goodie, int count);
    static void take(GoodieType goodie, int count);
    static int productBalance(GoodieType goodie);
    static int currencyBalance();
    // The goodie's field of the player record; a value outside the four reads 0 and writes nothing.
    static int getGoodieBalanceFromPlayerData(GoodieType goodie);
    static void updateGoodiesInPlayerData(GoodieType goodie, int balance);
    // The goodie a link or analytics name stands for (exact, case-sensitive); false, with
    // Mulligan, for any other text.
    static bool StringToGoodieType(std::string_view text, GoodieType& goodie);

    // Subscribers take the new coin balance.
    static inline engine::Event<int> onCurrencyBalanceChangedEvent;
    // Subscribers take the goodie and its new balance.
    static inline engine::Event<GoodieType, int> onGoodsBalanceChangedEvent;
    // The names a bonus link may carry, in the order of its congratulation message's lines.
    static constexpr std::array<std::string_view, 6> VIRTUAL_ITEMS{"gold",  "revive",      "mulligan",
                                                                   "stone", "row_builder", "wildcard"};
    static const std::map<std::string, GoodieType, std::less<>>& DictVirtualItemToGoodie();

    // Indexed by GoodieType; filled when the component is made.
    std::array<std::string, 4> DISPLAY_NAME_GOODIES_ARRAY;

    // The coin labels the balance is written into (those not made yet stay null).
    std::array<engine::Label*, 3> CoinBalanceLabels{};
    // The balance as a decimal number into the coin labels; the stored balance when not given.
    void UpdateCoinBalanceLabels(int balance);
    void UpdateCoinBalanceLabels();

    void Awake() override;

    // Forgets every subscriber of the two events (a new run of tests starts clean).
    static void Reset();
};

} // namespace tarvo
