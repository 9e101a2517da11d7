// Spending and giving coins and goodies, the goodie names, and the coin labels.
#include "economy/GameInventory.h"

#include "engine/ui/Label.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tarvo {

namespace {

// Moves coins and goodies in and out of the player record and tells the rest of the game about it.
// Each change is computed in 64 bits, cut to the 32-bit range and stored before its event is
// raised, so a subscriber that reads the balance back finds the new one. Goodies reach their
// record field through BalanceOf, coins through CoinBalance directly. Name lookup and the coin
// labels sit beside this and change no balance.
constexpr const char* kCurrencyName = "gold";

// Balances are 32-bit: a sum past either end stops there.
int Saturate(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Null for a value outside the four, so callers test the pointer before they read or write through
// it.
const Property<int>* BalanceOf(GoodieType goodie)
{
    switch (goodie) {
    case Mulligan:
        return &PlayerData::Mulligan;
    case Stone:
        return &PlayerData::StoneBalance;
    case WildCard:
        return &PlayerData::WildcardBalance;
    case RowBuilder:
        return &PlayerData::RowBuilderBalance;
    }
    return nullptr;
}

} // namespace

bool GameInventory::SpendGold(int amount, const std::string& itemName)
{
    // The smallest integer has no positive twin: it spends the largest.
    const int wanted = Saturate(std::abs(static_cast<std::int64_t>(amount)));
    const int balance = currencyBalance();
    // A short balance is emptied, not refused: with 30 coins and 50 wanted, 30 are spent, 0 are
    // left and the answer is false. The report carries the 30.
    const int spent = std::min(balance, wanted);
    const int left = Saturate(static_cast<std::int64_t>(balance) - spent);
    PlayerData::CoinBalance.Set(left);
    if (onCurrencyBalanceChangedEvent.HasSubscribers()) {
        onCurrencyBalanceChangedEvent.Raise(left);
    }
    AnalyticsComponent::SpendVirtualCurrency(itemName, kCurrencyName, spent);
    return balance >= wanted;
}

bool GameInventory::giveCurrency(int amount)
{
    if (amount < 0) {
        return false;
    }
    // The amount is not negative here, so the lower bound of 0 matters only when the stored
    // balance is below zero.
    const int balance = std::max(0, Saturate(static_cast<std::int64_t>(currencyBalance()) + amount));
    PlayerData::CoinBalance.Set(balance);
    onCurrencyBalanceChangedEvent.Raise(balance);
    AnalyticsComponent::EarnVirtualCurrency(kCurrencyName, amount);
    return true;
}

bool GameInventory::give(GoodieType goodie, int count)
{
    count = std::max(count, 0);
    AnalyticsComponent::EarnGoodie(goodie, count);
    updateGoodiesInPlayerData(goodie, Saturate(static_cast<std::int64_t>(productBalance(goodie)) + count));
    // The balance is read back from the record, so the event carries what was really stored, which
    // is 0 for a goodie without a field.
    onGoodsBalanceChangedEvent.Raise(goodie, productBalance(goodie));
    return true;
}

void GameInventory::take(GoodieType goodie, int count)
{
    count = std::max(count, 0);
    AnalyticsComponent::UseGoodie(goodie, count);
    // Taking more than there is stops at zero: 1 held and 3 taken gives -2, stored as 0.
    updateGoodiesInPlayerData(goodie, std::max(0, Saturate(static_cast<std::int64_t>(productBalance(goodie)) - count)));
    onGoodsBalanceChangedEvent.Raise(goodie, productBalance(goodie));
}

int GameInventory::productBalance(GoodieType goodie)
{
    return getGoodieBalanceFromPlayerData(goodie);
}

int GameInventory::currencyBalance()
{
    return PlayerData::CoinBalance();
}

int GameInventory::getGoodieBalanceFromPlayerData(GoodieType goodie)
{
    const auto* balance = BalanceOf(goodie);
    return balance ? (*balance)() : 0;
}

void GameInventory::updateGoodiesInPlayerData(GoodieType goodie, int balance)
{
    if (const auto* stored = BalanceOf(goodie)) {
        stored->Set(balance);
    }
}

const std::map<std::string, GoodieType, std::less<>>& GameInventory::DictVirtualItemToGoodie()
{
    // Built once, on the first call. The transparent std::less<> lets find take a string_view
    // without making a std::string.
    static const std::map<std::string, GoodieType, std::less<>> names{
        {"mulligan", Mulligan}, {"stone", Stone}, {"wildcard", WildCard}, {"row_builder", RowBuilder}};
    return names;
}

bool GameInventory::StringToGoodieType(std::string_view text, GoodieType& goodie)
{
    const auto& names = DictVirtualItemToGoodie();
    const auto found = names.find(text);
    // The output is written even on failure, so only the returned bool tells "mulligan" from an
    // unknown name: "Stone" with a capital gives Mulligan and false.
    goodie = found != names.end() ? found->second : Mulligan;
    return found != names.end();
}

void GameInventory::Awake()
{
    // The order is the index, so it has to follow the values of GoodieType.
    DISPLAY_NAME_GOODIES_ARRAY = {"Mulligan", "Stone", "Wildcard", "Row Builder"};
}

void GameInventory::UpdateCoinBalanceLabels(int balance)
{
    for (engine::Label* label : CoinBalanceLabels) {
        if (label) {
            label->SetText(std::to_string(balance));
        }
    }
}

void GameInventory::UpdateCoinBalanceLabels()
{
    UpdateCoinBalanceLabels(currencyBalance());
}

void GameInventory::Reset()
{
    onCurrencyBalanceChangedEvent.Clear();
    onGoodsBalanceChangedEvent.Clear();
    // Loaded goodies are forgotten without being given back, unlike in RefundUnfiredGoodie; the
    // stored balances are not touched.
    activeGoodies = {};
    lastTarvoTypeInGun = TARVO_JAKE;
    // FillGoodieShopDicts skips its work while the price table has entries, so emptying it makes
    // the next call read the configuration again.
    GoodieShopPriceDict.clear();
    GoodieShopAmountDict.clear();
}

} // namespace tarvo
