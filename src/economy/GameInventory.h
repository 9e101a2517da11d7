// The player's goodies: their balances in the player record, and the rule for taking them.
#pragma once

#include "base/GoodieType.h"

namespace tarvo {

class GameInventory final {
public:
    // Reported first; the balance never goes below 0.
    static void take(GoodieType goodie, int count);
    static int productBalance(GoodieType goodie);
};

} // namespace tarvo
