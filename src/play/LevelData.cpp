// Setting up the puzzle play order.
#include "play/LevelData.h"

#include "play/RandomGenerator.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace tarvo {

void LevelData::SetupPuzzleLevelOrder()
{
    SetupPuzzleLevelOrder(PlayerData::PuzzleOrder(), PlayerData::StartingLevel());
}

void LevelData::SetupPuzzleLevelOrder(PuzzleOrder order, int startingLevel)
{
    for (int p = 0; p < kLevelsPerSet; ++p) {
        PuzzleNumber[p] = p;
    }
    if (order != PUZZ_RANDOM && order != PUZZ_SEMIRANDOM) {
        return;
    }
    // A starting level outside the set keeps nothing in place (the record's check repairs it to 0).
    const int start = std::clamp(startingLevel, 0, kLevelsPerSet);
    std::array<bool, kLevelsPerSet> used{};
    std::fill(used.begin(), used.begin() + start, true);
    // The content generator reaches every level in time; a match's random source that keeps
    // repeating itself must not hang the game, so after many misses the first free level is taken.
    constexpr int kMaxDraws = 1000;
    auto place = [&](int p, auto draw, int firstCandidate) {
        int level = draw();
        for (int tries = 1; level >= kLevelsPerSet || used[level]; ++tries) {
            if (tries == kMaxDraws) {
                level = firstCandidate;
                while (used[level]) {
                    ++level;
                }
                break;
            }
            level = draw();
        }
        PuzzleNumber[p] = level;
        used[level] = true;
    };
    if (order == PUZZ_RANDOM) {
        for (int p = start; p < kLevelsPerSet; ++p) {
            place(
                p, [] { return RandomGenerator::NewRand() % kLevelsPerSet; }, 0);
        }
        return;
    }
    // Levels only move within their block of ten; the last block may be shorter.
    constexpr int kBlock = 10;
    for (int blockStart = start; blockStart < kLevelsPerSet; blockStart += kBlock) {
        const int blockEnd = std::min(blockStart + kBlock, kLevelsPerSet);
        for (int p = blockStart; p < blockEnd; ++p) {
            place(
                p, [blockStart] { return blockStart + RandomGenerator::NewRand() % kBlock; }, blockStart);
        }
    }
}

} // namespace tarvo
