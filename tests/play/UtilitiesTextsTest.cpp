// Link escaping, key=value lists and date ids, from the game's own examples.
#include "base/KeyValueParser.h"
#include "base/UrlEscape.h"
#include "engine/store/PreferenceStore.h"
#include "play/DateIds.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace {

// Checks the text helpers by tables of input and expected output: URL escaping with its reverse,
// key=value lists, and dates written as one number. Each escaping case is run in both directions,
// so the two functions must stay exact opposites. Only today's date needs shared state, a clock
// bound through PlayerData.
TEST(UtilitiesUrlEscape, SpacesBecomePercentTwentyAndEverythingButFormCharactersIsEscaped)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Bug Reports", "Bug%20Reports"},
        {"a+b", "a%2Bb"}, // a real plus stays distinct from a space
        {"user@mail.example", "user%40mail.example"},
        {"x&y=z/?#", "x%26y%3Dz%2F%3F%23"},
        {"Tarvo Crest Game Feedback", "Tarvo%20Crest%20Game%20Feedback"},
        {"keep-_.*", "keep-_.*"},
        {"\xc3\xa9", "%C3%A9"},
        {"line\r\n", "line%0D%0A"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(tarvo::MyEscapeURL(text), escaped) << text;
        EXPECT_EQ(tarvo::PercentDecode(escaped), text) << escaped;
    }
    // Decoding never fails: a percent sign without two hex digits after it stays as it is, and so
    // does a plus, which is not read as a space.
    EXPECT_EQ(tarvo::PercentDecode("100%+%zz%4"), "100%+%zz%4");
}

TEST(UtilitiesKeyValueParser, OnlyWellFormedPairsAreTakenAndDecoded)
{
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string text;
        std::string separators;
        Map pairs;
    };
    // The second case drops an empty piece, one without "=", one with two "=" and one with an
    // empty key, but keeps "c=" with an empty value. A repeated key keeps its last value.
    // Splitting comes before decoding, so in "a%3Db=c%26d" the escaped signs end up inside key and
    // value. Each character of the separators splits on its own.
    const std::vector<Case> cases{
        {"url_type=bonuspack&coins=50&showMessage=1",
         "&",
         {{"url_type", "bonuspack"}, {"coins", "50"}, {"showMessage", "1"}}},
        {"a=1&&noequals&b=x=y&=empty&msg=hello%20there&c=", "&", {{"a", "1"}, {"msg", "hello there"}, {"c", ""}}},
        {"k=1&k=2", "&", {{"k", "2"}}},
        {"a%3Db=c%26d", "&", {{"a=b", "c&d"}}},
        {"a=1;b=2&c=3", ";&", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"", "&", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tarvo::KeyValueStringToDict(c.text, c.separators), c.pairs) << c.text;
    }
    EXPECT_EQ(tarvo::KeyValueStringToDict("a=1&b=2"), (Map{{"a", "1"}, {"b", "2"}}));
}

TEST(UtilitiesDateIds, ADateIsItsYearMonthAndDayAsOneNumberInUniversalTime)
{
    using tarvo::DateTime;
    // The number is year * 10000 + month * 100 + day: 20240000 + 300 + 5 = 20240305. The last tick
    // of a day still belongs to that day, and the smallest date gives 10000 + 100 + 1 = 10101.
    EXPECT_EQ(tarvo::GetDateAsDateID(DateTime::FromDate(2024, 3, 5)), 20240305);
    EXPECT_EQ(tarvo::GetDateAsDateID(DateTime::FromDate(1999, 12, 31).AddTicks(DateTime::kTicksPerDay - 1)), 19991231);
    EXPECT_EQ(tarvo::GetDateAsDateID(DateTime::MinValue()), 10101);

    engine::MemoryPreferenceStore store;
    using namespace std::chrono;
    system_clock::time_point now = sys_days(year(2026) / 12 / 31) + 23h + 59min + 59s;
    // The lambda holds `now` by reference, so adding a second below moves the bound clock across
    // the new year. Unbind has to come before `now` and the store go out of scope.
    tarvo::PlayerData::Bind(store, {.utcNow = [&] { return now; }, .currentLevel = {}});
    EXPECT_EQ(tarvo::GetTodaysDateAsDateID(), 20261231);
    now += 1s;
    EXPECT_EQ(tarvo::GetTodaysDateAsDateID(), 20270101);
    tarvo::PlayerData::Unbind();
}

} // namespace
