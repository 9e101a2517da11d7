// The goodie balances in the player record.
#include "economy/GameInventory.h"

#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// The goodie's field of the player record; none for a value outside the four.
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

void GameInventory::take(GoodieType goodie, int count)
{
    AnalyticsComponent::UseGoodie(goodie, count);
    if (const auto* balance = BalanceOf(goodie)) {
        balance->Set(std::max(0, (*balance)() - count));
    }
}

int GameInventory::productBalance(GoodieType goodie)
{
    const auto* balance = BalanceOf(goodie);
    return balance ? (*balance)() : 0;
}

} // namespace tarvo
