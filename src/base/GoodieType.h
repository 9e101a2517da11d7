// The goodies a player can load into the launcher.
#pragma once

#include <cstdint>

namespace tarvo {

enum GoodieType : std::int32_t {
    Mulligan = 0,
    Stone = 1,
    WildCard = 2,
    RowBuilder = 3,
};

} // namespace tarvo
