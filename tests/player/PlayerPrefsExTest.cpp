// The typed preference access and the "|" packing, as stored texts and as values read back.
#include "player/PlayerPrefsEx.h"
#include "engine/store/PreferenceStore.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Binds the static preference access to a store of its own for each test, so no stored value
// carries over from one test to the next. TearDown unbinds while m_store is still alive, so the
// static side is not left bound to a destroyed store.
class PlayerPrefsExTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefsEx::Bind(m_store); }
    void TearDown() override { PlayerPrefsEx::Unbind(); }

    // The fallback text lets a missing key be told apart from a key that holds an empty text.
    std::string Stored(const std::string& key) const { return m_store.GetString(key, "<missing>"); }

    engine::MemoryPreferenceStore m_store;
};

TEST_F(PlayerPrefsExTest, IntArraysPackAsDecimalTextsJoinedByBars)
{
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // its negation would not be an int literal.
    const struct {
        std::vector<int> values;
        std::string stored;
    } cases[] = {
        {{3, 0, 12}, "3|0|12"},
        {{}, ""},
        {{-7}, "-7"},
        {{2147483647, -2147483647 - 1}, "2147483647|-2147483648"},
    };
    for (const auto& c : cases) {
        PlayerPrefsEx::SetIntArray("a", c.values);
        EXPECT_EQ(Stored("a"), c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetIntArray("a"), c.values) << c.stored;
    }
}

// A bar inside an entry is stored as it is and splits that entry on reading, so two entries come
// back as three. A list with one empty text packs to the same "" as an empty list and reads back
// as empty, but two empty texts pack to "|" and survive.
TEST_F(PlayerPrefsExTest, TextArraysAreNotEscaped)
{
    const struct {
        std::vector<std::string> values;
        std::string stored;
        std::vector<std::string> readBack;
    } cases[] = {
        {{"a|b", "c"}, "a|b|c", {"a", "b", "c"}},
        {{""}, "", {}},
        {{}, "", {}},
        {{"", ""}, "|", {"", ""}},
        {{"Jake", "", "Zod"}, "Jake||Zod", {"Jake", "", "Zod"}},
    };
    for (const auto& c : cases) {
        PlayerPrefsEx::SetStringArray("t", c.values);
        EXPECT_EQ(Stored("t"), c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetStringArray("t"), c.readBack) << c.stored;
    }
}

TEST_F(PlayerPrefsExTest, BoolAndFloatArrays)
{
    PlayerPrefsEx::SetBoolArray("b", {true, false});
    EXPECT_EQ(Stored("b"), "True|False");
    EXPECT_EQ(PlayerPrefsEx::GetBoolArray("b"), (std::vector<bool>{true, false}));
    // Writing uses "True" and "False", but reading ignores the case of the letters.
    m_store.SetString("b", "true|FALSE|TrUe");
    EXPECT_EQ(PlayerPrefsEx::GetBoolArray("b"), (std::vector<bool>{true, false, true}));

    // 0.1f has no exact binary form, so the exact comparison below shows that the short text "0.1"
    // still leads back to the same float. A whole number is written without a decimal point.
    PlayerPrefsEx::SetFloatArray("f", std::vector<float>{0.5f, -1.25f, 3.0f, 0.1f});
    EXPECT_EQ(Stored("f"), "0.5|-1.25|3|0.1");
    EXPECT_EQ(PlayerPrefsEx::GetFloatArray("f"), (std::vector<float>{0.5f, -1.25f, 3.0f, 0.1f}));
}

// A bad entry becomes zero or false in its own place, so the entries after it keep their index.
// The bar at the end of "1|x|3|" opens a fourth, empty entry, which also reads as 0.
TEST_F(PlayerPrefsExTest, DamagedEntriesReadAsZeroAndKeepTheLength)
{
    m_store.SetString("a", "1|x|3|");
    EXPECT_EQ(PlayerPrefsEx::GetIntArray("a"), (std::vector<int>{1, 0, 3, 0}));
    m_store.SetString("b", "True|maybe");
    EXPECT_EQ(PlayerPrefsEx::GetBoolArray("b"), (std::vector<bool>{true, false}));
}

TEST_F(PlayerPrefsExTest, MissingKeysReadAsTheTypesZero)
{
    EXPECT_FALSE(PlayerPrefsEx::HasKey("none"));
    EXPECT_FALSE(PlayerPrefsEx::GetBool("none"));
    EXPECT_EQ(PlayerPrefsEx::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefsEx::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefsEx::GetString("none"), "");
    EXPECT_EQ(PlayerPrefsEx::GetLong("none"), 0);
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("none"), DateTime::MinValue());
    EXPECT_TRUE(PlayerPrefsEx::GetIntArray("none").empty());
    EXPECT_TRUE(PlayerPrefsEx::GetStringArray("none").empty());
}

TEST_F(PlayerPrefsExTest, BoolsAreIntsAboveZero)
{
    const struct {
        int stored;
        bool read;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        m_store.SetInt("b", c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetBool("b"), c.read) << c.stored;
    }
    PlayerPrefsEx::SetBool("b", true);
    // The fallback of -5 would show if SetBool had stored nothing.
    EXPECT_EQ(m_store.GetInt("b", -5), 1);
}

// The value is too large for a 32-bit int, so it is kept as text. The whole text must be a number:
// "12abc" reads as 0, not as 12.
TEST_F(PlayerPrefsExTest, LongsAreDecimalText)
{
    PlayerPrefsEx::SetLong("l", -9'000'000'000'000LL);
    EXPECT_EQ(Stored("l"), "-9000000000000");
    EXPECT_EQ(PlayerPrefsEx::GetLong("l"), -9'000'000'000'000LL);
    m_store.SetString("l", "12abc");
    EXPECT_EQ(PlayerPrefsEx::GetLong("l"), 0);
}

TEST_F(PlayerPrefsExTest, DatesAreTickCountsAndOutOfRangeReadsAsTheMinimum)
{
    // The extra 123 ticks show that the time is kept to the tick and not rounded to a day or a
    // second.
    const DateTime day = DateTime::FromDate(2024, 3, 5).AddTicks(123);
    PlayerPrefsEx::SetDateTime("d", day);
    EXPECT_EQ(Stored("d"), std::to_string(day.Ticks()));
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("d"), day);

    // The largest valid count is read as it stands, but one tick more gives 0 rather than being
    // clamped to the maximum. Negative counts and a number too long for 64 bits give 0 as well.
    const struct {
        std::string stored;
        std::int64_t ticks;
    } cases[] = {
        {"abc", 0},
        {"", 0},
        {"3155378975999999999", DateTime::kMaxTicks},
        {"3155378976000000000", 0},
        {"-1", 0},
        {"99999999999999999999", 0},
        {"638451072000000000", 638451072000000000},
    };
    for (const auto& c : cases) {
        m_store.SetString("d", c.stored);
        EXPECT_EQ(PlayerPrefsEx::GetDateTime("d").Ticks(), c.ticks) << c.stored;
    }
}

TEST_F(PlayerPrefsExTest, PackSafeTextStaysOneEntry)
{
    const std::string name = PlayerPrefsEx::MakePackSafe("Ann|Bob");
    // The bar is replaced by the broken bar, U+00A6, which is C2 A6 in UTF-8. The literal is split
    // because B is a hex digit and would otherwise be read as part of the \xA6 escape.
    EXPECT_EQ(name, "Ann\xC2\xA6"
                    "Bob");
    const std::vector<std::string> names{name, "Zod"};
    PlayerPrefsEx::SetStringArray("n", names);
    EXPECT_EQ(PlayerPrefsEx::GetStringArray("n"), names);
    EXPECT_EQ(PlayerPrefsEx::MakePackSafe("plain"), "plain");
}

// This test uses no fixture and unbinds by itself, so it does not depend on which tests ran
// before. The write is dropped without an error, and the read then gives 0 and not 5.
TEST(PlayerPrefsExUnbound, ReadsZeroAndDropsWrites)
{
    PlayerPrefsEx::Unbind();
    PlayerPrefsEx::SetInt("x", 5);
    EXPECT_EQ(PlayerPrefsEx::GetInt("x"), 0);
    EXPECT_FALSE(PlayerPrefsEx::HasKey("x"));
}

} // namespace
} // namespace tarvo
