// Enumerator names of the game's enumerations, as analytics reports them ("DIFF_HARD", "WildCard").
#pragma once

#include "base/GameMode.h"
#include "base/GoodieType.h"
#include "base/TarvoType.h"
#include "player/Difficulty.h"

namespace tarvo {

const char* EnumeratorName(Difficulty difficulty);
const char* EnumeratorName(GoodieType goodie);
const char* EnumeratorName(TarvoType kind);
const char* EnumeratorName(GameMode mode);
const char* EnumeratorName(SetGameModeType type);

} // namespace tarvo
