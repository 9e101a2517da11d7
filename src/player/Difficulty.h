// The difficulties; per-difficulty counters of the player record are indexed by them.
#pragma once

#include <cstdint>

namespace tarvo {

enum Difficulty : std::int32_t {
    DIFF_CHILD = 0,
    DIFF_EASY = 1,
    DIFF_MEDIUM = 2,
    DIFF_HARD = 3,
    DIFF_EVIL = 4, // the classic difficulties end here
    DIFF_TIME_ATTACK = 5,
    DIFF_PUZZLE = 6,
    DIFF_JOURNEY = 7,
    DIFF_ARMAGEDDON = 8,
};

constexpr int kDifficultyCount = 9;

constexpr bool IsClassicDifficulty(int difficulty)
{
    return difficulty >= DIFF_CHILD && difficulty <= DIFF_EVIL;
}

} // namespace tarvo
