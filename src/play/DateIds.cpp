// Dates as day numbers.
#include "play/DateIds.h"

#include "player/PlayerData.h"

namespace tarvo {

int GetDateAsDateID(DateTime date)
{
    return date.DateId();
}

int GetTodaysDateAsDateID()
{
    return GetDateAsDateID(PlayerData::UtcNow());
}

} // namespace tarvo
