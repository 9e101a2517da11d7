// Remote values: built-in defaults, activated values, every fetch outcome and bad values.
#include "economy/RemoteConfigFixture.h"

#include "engine/core/Log.h"

#include <limits>

namespace {

using economytest::RemoteConfigTest;
using tarvo::RemoteConfigSettings;
using Script = engine::LocalRemoteConfig::Script;

TEST_F(RemoteConfigTest, PropertiesReadTheirBuiltInDefaultsBeforeAnyFetch)
{
    // Without a service and with one that has fetched nothing, the answers must be the same.
    for (const bool bound : {false, true}) {
        Settings().Bind(bound ? service.get() : nullptr, &dispatcher);
        auto& s = Settings();
        EXPECT_EQ(s.InterstitialSecondsFromNowToResetConstraintsAfterInterstitialIsShown(), 600); // int32 read as long
        EXPECT_EQ(s.RewardedVideoEventFiredTimeoutInSeconds(), 1);
        EXPECT_FLOAT_EQ(s.RewardVideoLoadTimeoutInSeconds(), 7.0f);
        EXPECT_FLOAT_EQ(s.SecondsToHoldFirezoneToMove(), 0.3f);
        EXPECT_TRUE(s.ReportSetModeToAnalytics());
        EXPECT_FALSE(s.ForceAppUpdate());
        EXPECT_EQ(s.StonePack2Price(), 66);
        EXPECT_EQ(s.MulliganPack3Amount(), 18);
        EXPECT_EQ(s.Revive3Price(), 30);
        EXPECT_EQ(s.DailyRewardNumberOfGoldOnDay5(), 1);
        EXPECT_EQ(s.DailyRewardNumberOfGoldOnDay6(), 0);
        // The defaults are the ends of the int range, so no date ID is later than the expiration
        // and none is earlier than the refresh date.
        EXPECT_EQ(s.TarvoSetExpirationDateID(), std::numeric_limits<int>::max());
        EXPECT_EQ(s.TarvoSetAbsoluteDateIDRefresh(), std::numeric_limits<int>::min());
        EXPECT_EQ(s.TarvoSetName(), "halloweennewwithoutsome");
        EXPECT_EQ(s.ShareTextFormat(), "Tarvo Tournaments! Play for real prizes!\n{0}");
        EXPECT_EQ(s.GetSupportedGameTypeIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(s.EncryptionKey(), "Qw7xLp4#Zr"); // from the game's settings, not the code
    }
    // Falling back to a default is normal and must not be reported as an error.
    EXPECT_TRUE(analytics.Lines().empty());
}

TEST_F(RemoteConfigTest, EveryKeyIsInTheDefaultsOnceAndEveryPropertyReadsItsDefaultCleanly)
{
    Settings().Bind(nullptr, nullptr); // strict: a property whose type does not fit its default reports it
    std::size_t properties = 0;
// The key list is a macro that applies its argument to each row. This one counts the row and calls
// the getter of that name, so a key added to the list is tested without touching this code.
#define TARVO_READ_PROPERTY(type, name, key, defaultValue)                                                             \
    ++properties;                                                                                                      \
    (void)Settings().name();
    TARVO_REMOTE_CONFIG_KEYS(TARVO_READ_PROPERTY)
#undef TARVO_READ_PROPERTY
    EXPECT_EQ(RemoteConfigSettings::getRemoteConfigDefaultsDict().size(), properties);
    EXPECT_TRUE(analytics.Lines().empty());
}

TEST_F(RemoteConfigTest, ActivatedValuesReplaceTheDefaultsAndAreKeptForTheNextStart)
{
    // The kinds of value are mixed on purpose: a number sent as text, an object read back as
    // compact JSON text, and a text that itself holds JSON, from which the IDs 3 and 9 are taken.
    WriteSource(R"({"Revive1Price": 15, "ShareUrl": "https://share.example/", "reportSetModeToAnalytics": false,
                    "MaxZoomY": "1.5", "TimeBetweenInterstitial": 120,
                    "StoreItems": {"ItemAttributesArray": []}, "GameTypeIdsJson": "{\"a\": [3, 9]}"})");
    FetchAndWait();
    EXPECT_EQ(Settings().Revive1Price(), 15);
    EXPECT_EQ(Settings().Revive2Price(), 20); // not fetched: still the default
    EXPECT_EQ(Settings().ShareUrl(), "https://share.example/");
    EXPECT_FALSE(Settings().ReportSetModeToAnalytics());
    EXPECT_FLOAT_EQ(Settings().MaxZoomY(), 1.5f); // the service's own conversion of a text
    // This property reads the key TimeBetweenInterstitial, so its default of 600 gives way to 120.
    EXPECT_EQ(Settings().InterstitialSecondsFromNowToResetConstraintsAfterInterstitialIsShown(), 120);
    EXPECT_EQ(Settings().StoreItems(), R"({"ItemAttributesArray":[]})");
    EXPECT_EQ(Settings().GetSupportedGameTypeIds(), (std::vector<int>{3, 9}));
    EXPECT_EQ(FetchReports(), (std::vector<std::pair<std::string, std::string>>{{"Success", ""}}));

    // Nothing is fetched after the restart. The new service can only have 15 from the store, as
    // the built-in default is 10.
    Restart();
    EXPECT_EQ(Settings().Revive1Price(), 15);
}

TEST_F(RemoteConfigTest, EachFetchOutcomeIsReportedEndsTheFetchAndKeepsTheLastValues)
{
    WriteSource(R"({"Revive1Price": 15})");
    // This first fetch puts 15 in place, which differs from the default of 10, so the checks below
    // can tell kept values from a fall-back to the defaults. The source is then removed for the
    // last case.
    FetchAndWait();
    std::filesystem::remove(config.Path() / "remote-config.json");

    using Clock = std::chrono::system_clock;
    // sys_days is midnight UTC, so adding 6 hours and 30 minutes must be reported as 06:30:00
    // whatever the machine's time zone.
    const auto throttledUntil =
        std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(6) + std::chrono::minutes(30);
    struct Case {
        Script script;
        std::pair<std::string, std::string> report;
    };
    // A timed-out fetch is reported as "Pending", not as a failure. Only the throttled case
    // carries extra data, the time at which throttling ends.
    const std::vector<Case> cases{
        {{Script::Outcome::Fail, {}, {}}, {"Failure_Error", ""}},
        {{Script::Outcome::Throttle, {}, Clock::time_point(throttledUntil)},
         {"Failure_Throttled", "2026-12-30 06:30:00"}},
        {{Script::Outcome::TimeOut, {}, {}}, {"Pending", ""}},
        {{Script::Outcome::Answer, std::chrono::milliseconds(20), {}}, {"Failure_Error", ""}}, // the source is gone
    };
    for (const auto& c : cases) {
        const auto before = FetchReports().size();
        service->SetScript(c.script);
        FetchAndWait();
        const auto reports = FetchReports();
        // Exactly one new report per fetch, which also makes sure that back() below belongs to
        // this case and not to the one before.
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(reports.back(), c.report);
        EXPECT_EQ(Settings().Revive1Price(), 15);
    }
}

TEST_F(RemoteConfigTest, ABadValueReadsTheDefaultAndIsReportedOnce)
{
    WriteSource(R"({"Revive1Price": "lots", "ForceAppUpdate": "maybe", "GameTypeIdsJson": "not json"})");
    FetchAndWait();
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so the old sink must be back before the test ends. The
    // line is a view and is copied to keep it.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // Two bad values read three times each make six reads, but just two warnings are expected.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Settings().Revive1Price(), 10);
        EXPECT_FALSE(Settings().ForceAppUpdate());
    }
    // Restored before the game type list is read, so whatever that logs stays out of the count of
    // 2.
    engine::Log::SetSink(previous);
    EXPECT_TRUE(Settings().GetSupportedGameTypeIds().empty());
    EXPECT_EQ(warnings.size(), 2u);

    std::vector<std::string> errors;
    for (const auto& event : analytics.Events("custom")) {
        if (event["event"] == "error_detected") {
            errors.push_back(event["params"]["error"]);
        }
    }
    // The errors come in the order of the first reads. The list that is not JSON gives an empty
    // result and adds no entry here.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"getValueLong(Revive1Price) the value of Revive1Price is not an integer",
                                        "getValueBoolean(ForceAppUpdate) the value of ForceAppUpdate is not "
                                        "a boolean"}));
}

TEST_F(RemoteConfigTest, TheEncryptionKeyIsNeverWrittenToTheLogOrToAnalytics)
{
    std::string logged;
    // Installed before the first fetch, so the log of the fetches and of the reads is searched as
    // well.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logged += line; });
    // Both values have an unexpected type, so the reads below go through the handling of bad
    // values, where a message could quote a value.
    WriteSource(R"({"encryptionKey_string": 5, "Revive1Price": "x"})");
    FetchAndWait();
    (void)Settings().EncryptionKey();
    (void)Settings().Revive1Price();
    service->SetScript({Script::Outcome::Fail, {}, {}});
    FetchAndWait();
    engine::Log::SetSink(previous);
    // Searches the raw text of the file rather than chosen fields, so the key would be found
    // wherever it stood.
    std::ifstream in(analytics.Sink().File());
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("Qw7xLp4#Zr"), std::string::npos);
    EXPECT_EQ(written.find("Qw7xLp4#Zr"), std::string::npos);
}

} // namespace
