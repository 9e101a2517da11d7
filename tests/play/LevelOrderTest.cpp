// The puzzle play order: numeric, semi-random in blocks of ten, random, from a starting level.
#include "play/LevelData.h"

#include "engine/store/PreferenceStore.h"
#include "play/RandomGenerator.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using namespace tarvo;

// Builds puzzle orders in the shared LevelData instance and checks which level each position
// holds. Positions before the starting level keep their own level; the rest must be a permutation,
// within blocks of ten or across the whole remainder. Randomness comes from RandomGenerator, which
// is seeded before an order is built or replaced by a fixed source, so the results repeat. The
// destructor clears that source and the LevelData instance, as both would otherwise carry over
// into the next test.
class LevelOrder : public ::testing::Test {
protected:
    ~LevelOrder() override
    {
        RandomGenerator::SetMatchSource({});
        LevelData::Reset();
    }

    // Seeds first, so the order depends only on the arguments. The array is returned by value, so
    // a later call that refills LevelData leaves earlier results unchanged.
    static std::array<int, kLevelsPerSet> Order(PuzzleOrder order, int startingLevel, int seed = 7)
    {
        RandomGenerator::PutSeed(seed);
        LevelData& data = LevelData::Instance();
        data.SetupPuzzleLevelOrder(order, startingLevel);
        return data.PuzzleNumber;
    }

    // Positions first..last (inclusive) hold exactly the levels first..last.
    static void ExpectSameLevels(const std::array<int, kLevelsPerSet>& order, int first, int last)
    {
        // The end iterator is exclusive, hence the + 1: positions 41 to 49 give nine levels.
        std::vector<int> held(order.begin() + first, order.begin() + last + 1);
        // Sorting removes the order but keeps duplicates, so a repeated or missing level still
        // makes the comparison fail.
        std::sort(held.begin(), held.end());
        std::vector<int> expected(static_cast<std::size_t>(last - first + 1));
        std::iota(expected.begin(), expected.end(), first);
        EXPECT_EQ(held, expected) << "positions " << first << " to " << last;
    }
};

TEST_F(LevelOrder, NumericPlaysEveryLevelInItsPlaceWhateverTheStart)
{
    for (int start : {0, 1, 23, 49}) {
        const auto order = Order(PUZZ_NUMERIC, start);
        for (int p = 0; p < kLevelsPerSet; ++p) {
            EXPECT_EQ(order[p], p) << "start " << start;
        }
    }
}

TEST_F(LevelOrder, SemiRandomShufflesWithinBlocksOfTenFromTheStartingLevel)
{
    struct Case {
        int start;
        std::vector<std::pair<int, int>> blocks;
    };
    // Blocks are counted from the starting level, not from multiples of ten, and the last is cut
    // off at level 49. Start 37 gives ten levels, 37 to 46, and then just three.
    const std::vector<Case> cases{
        {0, {{0, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 49}}},
        {1, {{1, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 49}}},
        {37, {{37, 46}, {47, 49}}},
        {49, {{49, 49}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start);
        const auto order = Order(PUZZ_SEMIRANDOM, c.start);
        for (int p = 0; p < c.start; ++p) {
            EXPECT_EQ(order[p], p);
        }
        for (const auto& [first, last] : c.blocks) {
            ExpectSameLevels(order, first, last);
        }
    }
    // It is a shuffle, not the numeric order.
    const auto order = Order(PUZZ_SEMIRANDOM, 0);
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(LevelOrder, RandomKeepsThePositionsBeforeTheStartAndShufflesTheRest)
{
    for (int start : {0, 5, 48}) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        const auto order = Order(PUZZ_RANDOM, start);
        for (int p = 0; p < start; ++p) {
            EXPECT_EQ(order[p], p);
        }
        ExpectSameLevels(order, start, kLevelsPerSet - 1);
    }
    // Levels travel across the whole set, not only within blocks.
    const auto order = Order(PUZZ_RANDOM, 0);
    bool farMove = false;
    for (int p = 0; p < kLevelsPerSet; ++p) {
        // Compares tens: level 23 at position 5 gives 2 against 0, a move that blocks of ten from
        // start 0 cannot produce.
        farMove = farMove || order[p] / 10 != p / 10;
    }
    EXPECT_TRUE(farMove);
}

TEST_F(LevelOrder, TheSameSeedGivesTheSameOrder)
{
    for (PuzzleOrder kind : {PUZZ_SEMIRANDOM, PUZZ_RANDOM}) {
        // Both calls refill the same LevelData, but each returns its own copy, so this compares
        // two separate runs.
        EXPECT_EQ(Order(kind, 3, 1234), Order(kind, 3, 1234));
        EXPECT_NE(Order(kind, 3, 1234), Order(kind, 3, 99));
    }
}

TEST_F(LevelOrder, AMatchSourceThatRepeatsItselfStillGivesEveryLevel)
{
    // Every draw returns the lowest allowed number. An order built by drawing level numbers and
    // trusting them to differ would repeat levels here, and one that redrew duplicates might never
    // finish.
    RandomGenerator::SetMatchSource([](int min, int) { return min; });
    for (PuzzleOrder kind : {PUZZ_SEMIRANDOM, PUZZ_RANDOM}) {
        LevelData::Instance().SetupPuzzleLevelOrder(kind, 2);
        ExpectSameLevels(LevelData::Instance().PuzzleNumber, 2, kLevelsPerSet - 1);
    }
}

TEST_F(LevelOrder, ThePlayersSettingsChooseTheOrder)
{
    engine::MemoryPreferenceStore store;
    PlayerData::Bind(store);
    PlayerData::PuzzleOrder.Set(PUZZ_SEMIRANDOM);
    PlayerData::StartingLevel.Set(1);
    RandomGenerator::PutSeed(7);
    LevelData::Instance().SetupPuzzleLevelOrder();
    // Copied now because the Order call below overwrites the shared array.
    const auto order = LevelData::Instance().PuzzleNumber;
    PlayerData::Unbind();
    EXPECT_EQ(order[0], 0);
    // The last block runs from 41 to 49 only when blocks start at level 1. From 0 it would be 40
    // to 49, so this also shows that the stored starting level was used.
    ExpectSameLevels(order, 41, 49);
    EXPECT_EQ(order, Order(PUZZ_SEMIRANDOM, 1, 7));
}

} // namespace
