// The user profile written as the online user record (its fields in order, filled from the record,
// valid JSON whatever the texts hold), the week's start, the date ids and the Unix-time conversions.
#include "player/UserProfile.h"
#include "RecordFixture.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using namespace std::chrono;

// Builds a date at a full hour, by adding the hours as ticks to midnight of that day.
DateTime At(int year, int month, int day, int hour = 0)
{
    return DateTime::FromDate(year, month, day).AddTicks(hour * 3600 * DateTime::kTicksPerSecond);
}

// The result steps back between zero and six days and drops the time. Saturday the 16th with a
// Sunday start goes back six days to the 10th; Sunday the 10th goes back none, but with a Monday
// start it goes back six to the 4th.
TEST(ProfileDates, TheWeekStartsOnTheLastGivenWeekdayOnOrBeforeTheDayAtMidnight)
{
    struct Case {
        DateTime day;
        Weekday first;
        DateTime start;
    };
    const Case cases[] = {
        {At(2024, 3, 10, 15), Weekday::Sunday, At(2024, 3, 10)},
        {At(2024, 3, 16, 23), Weekday::Sunday, At(2024, 3, 10)},
        {At(2024, 3, 10, 15), Weekday::Monday, At(2024, 3, 4)},
        {At(2024, 3, 4), Weekday::Monday, At(2024, 3, 4)},
        // The calendar's first day (a Monday) has no Sunday before it: the week stays in range.
        {DateTime::MinValue(), Weekday::Sunday, DateTime::MinValue()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeExtensions::StartOfWeek(c.day, c.first), c.start) << c.day.DateId();
    }
}

TEST(ProfileDates, ADateIdIsEightDigitsAndTheGeneralTextIsMonthDayYearAndTime)
{
    EXPECT_EQ(At(2024, 3, 5, 14).DateIdText(), "20240305");
    EXPECT_EQ(DateTime::MinValue().DateIdText(), "00010101");
    EXPECT_EQ(DateTime::MaxValue().DateIdText(), "99991231");
    // The minutes and seconds are added as ticks to 14:00, seven minutes and nine seconds, which
    // also shows the 24-hour clock and the zero padding.
    EXPECT_EQ(
        At(2024, 3, 5, 14).AddTicks(7 * 60 * DateTime::kTicksPerSecond + 9 * DateTime::kTicksPerSecond).GeneralText(),
        "03/05/2024 14:07:09");
    EXPECT_EQ(DateTime::MinValue().GeneralText(), "01/01/0001 00:00:00");
}

// Counts outside the calendar are clamped to its first or last day instead of wrapping round. The
// extreme 64-bit counts matter because scaling them to ticks would overflow, so the limit has to
// apply before the multiplication.
TEST(ProfileDates, UnixCountsGoBothWaysAndStayInTheCalendarAtAny64BitCount)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(UserProfile::DateTimeFromUnixTimestampMillis(0).DateIdText(), "19700101");
    EXPECT_EQ(UserProfile::DateTimeFromUnixTimestampMillis(1500).UnixMillis(), 1500);
    // A time before 1970 that is not a whole second must keep both its sign and its milliseconds.
    EXPECT_EQ(UserProfile::DateTimeFromUnixTimestampMillis(-1500).UnixMillis(), -1500);
    EXPECT_EQ(UserProfile::DateTimeFromUnixTimestampSeconds(86'400).DateIdText(), "19700102");
    EXPECT_EQ(DateTime::MinValue().UnixMillis(), -62'135'596'800'000);
    EXPECT_EQ(UserProfile::DateTimeFromUnixTimestampMillis(DateTime::MinValue().UnixMillis()), DateTime::MinValue());
    // Two of these lie just outside the range in milliseconds: one millisecond before the first
    // day of year 1, and the first millisecond of year 10000. Read as seconds they are far outside
    // it, so both conversions must clamp.
    for (const std::int64_t count : {kMin, kMin + 1, -62'135'596'800'001, kMax, kMax - 1, 253'402'300'800'000}) {
        const DateTime fromMillis = UserProfile::DateTimeFromUnixTimestampMillis(count);
        const DateTime fromSeconds = UserProfile::DateTimeFromUnixTimestampSeconds(count);
        EXPECT_TRUE(DateTime::IsValidTicks(fromMillis.Ticks())) << count;
        EXPECT_TRUE(DateTime::IsValidTicks(fromSeconds.Ticks())) << count;
        EXPECT_EQ(fromMillis.DateIdText(), count < 0 ? "00010101" : "99991231") << count;
        EXPECT_EQ(fromSeconds.DateIdText(), count < 0 ? "00010101" : "99991231") << count;
    }
}

// Adds nothing to the shared fixture; it gives these tests their own suite name with the player
// record already bound.
class UserProfileTest : public testing::RecordTest {};

TEST_F(UserProfileTest, TheCurrentUnixTimeIsWholeMillisecondsAndSecondsOfTheRecordsClock)
{
    // The record asks for the time through a function that returns m_now, so the new time counts
    // at once. The seconds are cut, not rounded: 1500 ms gives 1.
    m_now = sys_days(year(1970) / 1 / 1) + 1500ms;
    EXPECT_EQ(UserProfile::GetCurrentUnixTimestampMillis(), 1500);
    EXPECT_EQ(UserProfile::GetCurrentUnixTimestampSeconds(), 1);
}

// Each value is set on the player record before init() copies it into the profile, and the profile
// is then checked through its JSON text, so the test covers both the filling and the writing.
TEST_F(UserProfileTest, TheRecordHoldsEveryFieldInItsOrderFilledFromThePlayerRecord)
{
    SetNow(year(2024) / 3 / 13, 9);
    PlayerData::InstallDate.Set(At(2023, 11, 2, 8));
    PlayerData::userId.Set("install-1");
    PlayerData::BackendAuthUserId.Set("backend1");
    // The quote and the backslash have to be escaped in the text for the parse below to succeed
    // and give the same address back.
    PlayerData::SocialEmail.Set("a\"b\\c@example.org");
    PlayerData::ActiveDaysInARow.Set(3);
    PlayerData::TotalActiveDaysSinceInstall.Set(12);
    PlayerData::CoinBalance.Set(250);
    PlayerData::GamesPlayed.Set(7);
    PlayerData::GamesPlayedDiff.Set(2, 5);
    PlayerData::IsBeta.Set(true);
    PlayerData::ArenaDisplayName.Set("Tester");

    UserProfile profile;
    profile.init();
    // The ordered variant keeps the keys as they stand in the text. The plain json type sorts its
    // keys, which would hide a field written in the wrong place.
    const auto json = nlohmann::ordered_json::parse(profile.ToJsonText());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    // The order is part of what is checked, so a field that is added, removed or moved in the
    // profile has to change here too.
    const std::vector<std::string> expected{"InstallDateID",
                                            "UserID",
                                            "BackendAuthUserId",
                                            "SocialID",
                                            "SocialEmail",
                                            "SocialLastName",
                                            "SocialFirstName",
                                            "LastActiveDateID",
                                            "ActiveDaysInARow",
                                            "NumberOfSessions",
                                            "TotalActiveDaysSinceInstall",
                                            "LastRateUsFlowDate",
                                            "LastUserProfileUpdateDateID",
                                            "LastUserProfileUpdateDateInMillis",
                                            "PushToken",
                                            "UserDisabledPushNotifications",
                                            "GoldBalance",
                                            "AppVersion",
                                            "AppBuildGUID",
                                            "DeviceModel",
                                            "DeviceType",
                                            "OperatingSystem",
                                            "Language",
                                            "UTCOffsetInMinutes",
                                            "GamesPlayed",
                                            "GamesWon",
                                            "GamesPlayedDiff",
                                            "GamesWonDiff",
                                            "BetaEmail",
                                            "BetaName",
                                            "IsBeta",
                                            "ArenaDisplayName",
                                            "ArenaID",
                                            "ArenaTournamentPlayerID",
                                            "ArenaAvatarURL",
                                            "ArenaFlagURL"};
    EXPECT_EQ(keys, expected);
    // The install time of 08:00 is dropped, since the id holds the date alone.
    EXPECT_EQ(json["InstallDateID"], "20231102");
    EXPECT_EQ(json["UserID"], "install-1");
    EXPECT_EQ(json["BackendAuthUserId"], "backend1");
    EXPECT_EQ(json["SocialEmail"], "a\"b\\c@example.org");
    // No last active day stored: the minimum date.
    EXPECT_EQ(json["LastActiveDateID"], "00010101");
    EXPECT_EQ(json["ActiveDaysInARow"], 3);
    // Nothing in this test set the number of sessions, so it is written as 0 and not left out.
    EXPECT_EQ(json["NumberOfSessions"], 0);
    EXPECT_EQ(json["TotalActiveDaysSinceInstall"], 12);
    // This id and the milliseconds on the next line both come from the clock set at the top, one
    // as a bare date and the other with the hour.
    EXPECT_EQ(json["LastUserProfileUpdateDateID"], "20240313");
    EXPECT_EQ(json["LastUserProfileUpdateDateInMillis"], At(2024, 3, 13, 9).UnixMillis());
    // The name in the profile differs from the one in the record: this value comes from
    // CoinBalance.
    EXPECT_EQ(json["GoldBalance"], 250);
    EXPECT_EQ(json["DeviceType"], "Desktop");
    EXPECT_EQ(json["GamesPlayed"], 7);
    // The whole array is written even though a single entry was set, so an index keeps its meaning
    // for the reader of the JSON.
    EXPECT_EQ(json["GamesPlayedDiff"].size(), 10u);
    EXPECT_EQ(json["GamesPlayedDiff"][2], 5);
    EXPECT_EQ(json["IsBeta"], true);
    EXPECT_EQ(json["ArenaDisplayName"], "Tester");
}

TEST_F(UserProfileTest, TextsThatAreNotUtf8StillMakeValidJson)
{
    // The bytes FF and FE never occur in UTF-8, and a JSON writer that is strict about its input
    // would fail on them. What replaces them is left open; the readable start of the name must
    // survive.
    PlayerData::SocialFirstName.Set("Ann\xff\xfe");
    // The length is given because a string built from the bare literal would end at the nul after
    // three characters.
    PlayerData::BetaName.Set(std::string("nul\0byte", 8));
    UserProfile profile;
    profile.init();
    // With exceptions turned off, a bad text gives a discarded value, which the next line reports
    // as a plain test failure.
    const auto json = nlohmann::ordered_json::parse(profile.ToJsonText(), nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_TRUE(json["SocialFirstName"].get<std::string>().starts_with("Ann"));
    // All eight characters come back, so the nul was escaped and did not cut the text short.
    EXPECT_EQ(json["BetaName"].get<std::string>().size(), 8u);
}

// LC_ALL and LC_MESSAGES each win over LANG. The region, the encoding and an @ modifier do not
// matter, the C locale counts as English, and an unknown code or no setting at all gives
// "Unknown".
TEST(PlatformLanguage, TheLocaleSettingsNameTheLanguageInTheirOrder)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "German"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR"}}, "French"},
        {{{"LC_MESSAGES", "pt_BR@x"}, {"LANG", "en_US"}}, "Portuguese"},
        {{{"LANG", "C.UTF-8"}}, "English"},
        {{{"LANG", "xx_YY"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const Case& c : cases) {
        // The lookup reads the case's own map instead of the real environment, so the result does
        // not depend on the machine. An empty optional stands for a variable that is not set.
        const auto lookup = [&c](const std::string& name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional(found->second);
        };
        EXPECT_EQ(engine::Platform::SystemLanguage(lookup), c.language);
    }
}

} // namespace
} // namespace tarvo
