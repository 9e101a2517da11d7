// Dates as day numbers: 2024-03-05 is 20240305.
#pragma once

#include "player/DateTime.h"

namespace tarvo {

// The date as "yyyyMMdd" read as a number (year × 10000 + month × 100 + day).
int GetDateAsDateID(DateTime date);
// Today's date id in universal time (the player record's clock), never the local date.
int GetTodaysDateAsDateID();

} // namespace tarvo
