// Test help for remote configuration: the local service over a temporary config folder, an
// in-memory store, the real fetcher and analytics written to a temporary file.
#pragma once

#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Dispatcher.h"
#include "engine/net/CurlFetcher.h"
#include "engine/services/LocalRemoteConfig.h"
#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace economytest {

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest()
    {
        tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        tarvo::RemoteConfigSettings::Reset();
        Settings().Bind(service.get(), &dispatcher);
    }
    ~RemoteConfigTest() override
    {
        tarvo::RemoteConfigSettings::Reset();
        tarvo::SetResourceRoot({});
    }

    static tarvo::RemoteConfigSettings& Settings() { return tarvo::RemoteConfigSettings::instance(); }

    void WriteSource(const std::string& json) { std::ofstream(config.Path() / "remote-config.json") << json; }
    // A fresh service over the same store and source, as at the next start.
    void Restart()
    {
        service = MakeService();
        Settings().Bind(service.get(), &dispatcher);
    }
    // Fetches and drains the dispatcher, as frames would, until the fetch is done.
    void FetchAndWait()
    {
        Settings().FetchDataWithTimeOut();
        for (int i = 0; i < 5000 && !Settings().RemoteConfigIsDone(); ++i) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Settings().RemoteConfigIsDone());
    }
    // The "RC_fetch_status" reports so far, as (status, extra data).
    std::vector<std::pair<std::string, std::string>> FetchReports() const
    {
        std::vector<std::pair<std::string, std::string>> reports;
        for (const auto& event : analytics.Events("custom")) {
            if (event["event"] == "RC_fetch_status") {
                reports.emplace_back(event["params"]["fetch_status"], event["params"]["fetch_extra_data"]);
            }
        }
        return reports;
    }

    std::unique_ptr<engine::LocalRemoteConfig> MakeService()
    {
        return std::make_unique<engine::LocalRemoteConfig>(
            store, dispatcher, fetcher, engine::LocalRemoteConfig::FileUrl(config.Path() / "remote-config.json"));
    }

    servicestest::AnalyticsLog analytics;
    testsupport::TempDir config;
    engine::MemoryPreferenceStore store;
    engine::Dispatcher dispatcher;
    engine::CurlFetcher fetcher;
    std::unique_ptr<engine::LocalRemoteConfig> service = MakeService();
};

} // namespace economytest
