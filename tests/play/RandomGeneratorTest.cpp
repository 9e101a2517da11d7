// The random generator's 100 values, their residues, seeding and the match seam.
#include "play/RandomGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

using tarvo::RandomGenerator;

// Checks how drawn numbers become game values and that the two kinds of draw stay apart. NewRand
// takes its number from the match source while one is set; NewRandNotArena keeps to the seeded
// generator. Seed and source are static state shared between tests, so the fixture clears the
// source after each test, and a test that compares engine draws seeds first.
class RandomGeneratorTest : public ::testing::Test {
protected:
    void TearDown() override { RandomGenerator::SetMatchSource({}); }
};

TEST_F(RandomGeneratorTest, ScaleGivesTheHundredValuesSpacedByThreeHundredTwentySeven)
{
    struct Case {
        int k;
        int value;
    };
    // These values fit k * 32768 / 100 cut to a whole number: k 3 gives 983.04, so 983, and k 4
    // gives 1310.72, so 1310. The steps are therefore 327 or 328.
    for (const Case c : {Case{0, 0}, Case{1, 327}, Case{2, 655}, Case{3, 983}, Case{4, 1310}, Case{97, 31784},
                         Case{98, 32112}, Case{99, 32440}}) {
        EXPECT_EQ(RandomGenerator::Scale(c.k), c.value) << "k " << c.k;
    }
}

TEST_F(RandomGeneratorTest, ResiduesOfTheHundredValuesAreNotUniform)
{
    std::array<int, 7> mod7{};
    int lowNibbleZero = 0;
    for (int k = 0; k < 100; ++k) {
        const int value = RandomGenerator::Scale(k);
        ++mod7[value % 7];
        lowNibbleZero += (value & 15) == 0 ? 1 : 0;
    }
    // An even spread of 100 values over 7 residues would give 14 or 15 apiece, but residue 1 gets
    // 13.
    EXPECT_EQ(mod7, (std::array<int, 7>{15, 13, 15, 14, 15, 14, 14}));
    EXPECT_EQ(lowNibbleZero, 8);
}

TEST_F(RandomGeneratorTest, DrawsStayAmongTheHundredValuesAndReachThemAll)
{
    RandomGenerator::PutSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int a = RandomGenerator::NewRand();
        const int b = RandomGenerator::NewRandNotArena();
        for (const int value : {a, b}) {
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 32440);
            ASSERT_EQ(value % 32768, value);
            seen.insert(value);
        }
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(RandomGeneratorTest, TheSameSeedGivesTheSameSequences)
{
    const auto draw = [](int seed) {
        RandomGenerator::PutSeed(seed);
        std::vector<int> values;
        for (int i = 0; i < 64; ++i) {
            values.push_back(i % 2 == 0 ? RandomGenerator::NewRand() : RandomGenerator::NewRandNotArena());
        }
        return values;
    };
    const auto first = draw(20260101);
    EXPECT_EQ(draw(20260101), first);
    EXPECT_NE(draw(20260102), first);
}

TEST_F(RandomGeneratorTest, InAMatchOnlyContentDrawsConsumeTheMatchStream)
{
    std::vector<int> stream{0, 1, 50, 99, 42};
    std::size_t next = 0;
    // The source refers to this body's locals, so nothing may draw from it once the body has
    // ended.
    RandomGenerator::SetMatchSource([&](int min, int max) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 100);
        return stream[next++ % stream.size()];
    });
    std::vector<int> content;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        // Decoration in between must not move the match's stream.
        RandomGenerator::NewRandNotArena();
        RandomGenerator::NewRandNotArena();
        content.push_back(RandomGenerator::NewRand());
    }
    EXPECT_EQ(content, (std::vector<int>{0, 327, 16384, 32440, 13762}));
    EXPECT_EQ(next, stream.size());
}

TEST_F(RandomGeneratorTest, AMatchSourceDoesNotMoveTheEngineGenerator)
{
    RandomGenerator::PutSeed(99);
    const int expected = RandomGenerator::NewRandNotArena();
    // Seeding again rewinds the generator. The last draw below is then its first value again, and
    // would be its second if NewRand had advanced it.
    RandomGenerator::PutSeed(99);
    RandomGenerator::SetMatchSource([](int, int) { return 5; });
    RandomGenerator::NewRand();
    EXPECT_EQ(RandomGenerator::NewRandNotArena(), expected);
}

TEST_F(RandomGeneratorTest, AMatchValueOutsideTheRangeIsRefused)
{
    // 99 is still accepted, as the stream above shows; 100 is one past it and yields 0.
    RandomGenerator::SetMatchSource([](int, int) { return 100; });
    EXPECT_EQ(RandomGenerator::NewRand(), 0);
}

} // namespace
