// The order in which puzzle levels are played.
#pragma once

#include "base/Singleton.h"
#include "play/LevelFile.h"
#include "player/PlayerEnums.h"

#include <array>

namespace tarvo {

class LevelData final : public Singleton<LevelData> {
public:
    // The level played at position p is level PuzzleNumber[p] of the loaded set.
    std::array<int, kLevelsPerSet> PuzzleNumber{};

    // Fills PuzzleNumber from the player's PuzzleOrder and StartingLevel.
    void SetupPuzzleLevelOrder();
    // The positions before startingLevel keep their own levels. Numeric: every level in its place.
    // Random: the rest in any order. Semi-random: the rest shuffled within blocks of ten positions
    // counted from startingLevel. Draws come from the game's content generator.
    void SetupPuzzleLevelOrder(PuzzleOrder order, int startingLevel);
};

} // namespace tarvo
