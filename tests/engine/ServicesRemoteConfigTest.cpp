// The local remote-configuration service: typed conversions, shared fetches and shutting down.
#include "engine/core/Dispatcher.h"
#include "engine/net/CurlFetcher.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using engine::LocalRemoteConfig;

// Drives LocalRemoteConfig through a real file URL: a test writes the source, asks for a fetch and
// drains the dispatcher on its own thread until the completion has run. The typed getters then
// read the activated values or the defaults, and give nullopt with an error text where a value
// does not convert. Activated values are also kept as text in the preference store, so a service
// built later on the same store starts from them. Each test gets a fresh fixture, with its own
// folder, store and service.
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the source is complete before a
    // fetch can read it. The space in the name also tries FileUrl, as a URL cannot hold a raw
    // space.
    void WriteSource(const std::string& json) { std::ofstream(dir / "remote config.json") << json; }
    // Drains the dispatcher until `done` holds (or a few seconds pass).
    template <class Done> void DrainUntil(const Done& done)
    {
        // The limit turns a completion that never comes into a failed expectation after the loop,
        // not a hanging test.
        for (int i = 0; i < 5000 && !done(); ++i) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testsupport::TempDir dir;
    engine::MemoryPreferenceStore store;
    engine::Dispatcher dispatcher;
    engine::CurlFetcher fetcher;
    // Declared last and so destroyed first, while the store, dispatcher and fetcher it was given
    // still exist.
    std::unique_ptr<LocalRemoteConfig> service = std::make_unique<LocalRemoteConfig>(
        store, dispatcher, fetcher, LocalRemoteConfig::FileUrl(dir / "remote config.json"));
};

TEST_F(LocalRemoteConfigTest, ReadsConvertActivatedValuesAndDefaultsOrSayWhyNot)
{
    service->SetDefaults({{"i32", std::int32_t{600}}, {"f", 0.25f}, {"t", std::string("7")}, {"b", true}});
    WriteSource(R"({"n": 12, "whole": 3.0, "half": 2.5, "text": "41", "yes": "true", "one": 1, "obj": {"k": [1]},
                    "huge": 1e300})");
    bool done = false;
    service->FetchAndActivate([&] { done = true; });
    DrainUntil([&] { return done; });
    ASSERT_EQ(service->LastFetchInfo().status, engine::RemoteFetchStatus::Success);

    std::string error;
    struct LongCase {
        const char* key;
        std::optional<std::int64_t> value;
    };
    // 3.0 is a whole number and converts, while 2.5 is refused and not rounded. 1e300 is far above
    // the int64 limit of about 9.2e18, where a plain cast would be undefined.
    for (const auto& c : std::vector<LongCase>{{"n", 12},
                                               {"whole", 3},
                                               {"half", std::nullopt},
                                               {"text", 41},
                                               {"i32", 600},
                                               {"t", 7},
                                               {"b", std::nullopt},
                                               {"huge", std::nullopt},
                                               {"absent", std::nullopt}}) {
        EXPECT_EQ(service->GetLong(c.key, error), c.value) << c.key;
    }
    EXPECT_EQ(service->GetDouble("half", error), 2.5);
    EXPECT_EQ(service->GetDouble("f", error), 0.25);
    EXPECT_EQ(service->GetBoolean("yes", error), true);
    EXPECT_EQ(service->GetBoolean("one", error), true);
    EXPECT_EQ(service->GetBoolean("b", error), true);
    // Only some numbers read as booleans: 1 is true, 12 is refused. The error checked next comes
    // from this call, so no other failing read may stand between them.
    EXPECT_EQ(service->GetBoolean("n", error), std::nullopt);
    EXPECT_EQ(error, "the value of n is not a boolean");
    EXPECT_EQ(service->GetString("obj", error), R"({"k":[1]})");
    EXPECT_EQ(service->GetString("n", error), "12");
    EXPECT_EQ(service->GetString("absent", error), std::nullopt);
    EXPECT_EQ(error, "no value for absent");
}

TEST_F(LocalRemoteConfigTest, AFetchAskedForWhileOneRunsSharesItsOutcome)
{
    WriteSource(R"({"n": 1})");
    // The 50 ms delay keeps the first fetch running when the second is asked for.
    service->SetScript({LocalRemoteConfig::Script::Outcome::Answer, std::chrono::milliseconds(50), {}});
    int calls = 0;
    service->FetchAndActivate([&] { ++calls; });
    service->FetchAndActivate([&] { ++calls; });
    DrainUntil([&] { return calls == 2; });
    EXPECT_EQ(calls, 2);
    std::string error;
    EXPECT_EQ(service->GetLong("n", error), 1);
}

TEST_F(LocalRemoteConfigTest, ASourceThatIsNotAnObjectFailsAndStoredValuesThatDoNotReadAreIgnored)
{
    // 100,000 nested arrays would strain a parser that recurses. The last source closes them all
    // and is well-formed JSON, yet it must fail as well.
    const std::string deep = R"({"n": 1, "x":)" + std::string(100000, '[');
    for (const std::string& source :
         {std::string("[1, 2]"), std::string("{broken"), deep, deep + std::string(100000, ']') + "}"}) {
        SCOPED_TRACE(source.substr(0, 20));
        // Seeded before the service is built, as the previous round left its bad source under this
        // key.
        store.SetString(LocalRemoteConfig::kActivatedValuesKey, R"({"n": 5})");
        service = std::make_unique<LocalRemoteConfig>(store, dispatcher, fetcher,
                                                      LocalRemoteConfig::FileUrl(dir / "remote config.json"));
        WriteSource(source);
        bool done = false;
        service->FetchAndActivate([&] { done = true; });
        DrainUntil([&] { return done; });
        EXPECT_EQ(service->LastFetchInfo().status, engine::RemoteFetchStatus::Failure);
        EXPECT_EQ(service->LastFetchInfo().failureReason, engine::RemoteFailureReason::Error);
        std::string error;
        EXPECT_EQ(service->GetLong("n", error), 5); // the last activated values stay in force

        store.SetString(LocalRemoteConfig::kActivatedValuesKey, source);
        LocalRemoteConfig restarted(store, dispatcher, fetcher, LocalRemoteConfig::FileUrl(dir / "remote config.json"));
        EXPECT_EQ(restarted.GetLong("n", error), std::nullopt);
        EXPECT_EQ(store.GetString(LocalRemoteConfig::kActivatedValuesKey), source); // kept, not wiped
    }
}

TEST_F(LocalRemoteConfigTest, DestroyingTheServiceStopsAFetchInFlightAndDropsItsCompletion)
{
    service->SetScript({LocalRemoteConfig::Script::Outcome::Answer, std::chrono::hours(1), {}});
    bool called = false;
    service->FetchAndActivate([&] { called = true; });
    const auto start = std::chrono::steady_clock::now();
    // The scripted answer is an hour away, so returning within five seconds shows that the
    // destructor cancels the fetch and does not wait for it. The Drain below would run a
    // completion that was already queued.
    service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    dispatcher.Drain();
    EXPECT_FALSE(called);
}

} // namespace
