// The run's outside services: analytics into the data folder, remote values from the config folder.
#include "app/OutsideServices.h"
#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Scene.h"
#include "engine/net/CurlFetcher.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/store/PreferenceStore.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

namespace {

// Runs the outside services against real temporary folders: a remote value is read from a file in
// the config folder, and analytics events are written as JSON lines into the data folder. The
// services live in an inner block, so events sent during it are recorded and one sent after it
// must leave no trace. Player data, remote settings, analytics and the resource root are global,
// so they are set up before and put back at the end.
TEST(OutsideServices, EventsLandInTheDataFolderAndRemoteValuesComeFromTheConfigFolder)
{
    testsupport::TempDir dir;
    const engine::DataFolders folders{dir / "data", dir / "config"};
    engine::CreateDataFolders(folders);
    // Needs the config folder to exist already, because opening a file for writing does not create
    // its folder.
    std::ofstream(folders.config / "remote-config.json") << R"({"Revive2Price": 25})";
    tarvo::SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
    tarvo::RemoteConfigSettings::Reset();

    engine::Screen screen;
    engine::HeadlessBackend backend(64, 64, screen);
    engine::Platform platform(folders, backend);
    engine::MemoryPreferenceStore store;
    // Binding comes before the user id is set, so that the id goes into this test's store.
    tarvo::PlayerData::Bind(store);
    tarvo::PlayerData::userId.Set("install-1");
    engine::Dispatcher dispatcher;
    engine::CurlFetcher fetcher;
    engine::VirtualClock clock;
    engine::Time time(clock);
    engine::Scene scene(time);
    engine::Engine engine;
    engine.platform = &platform;
    engine.preferences = &store;
    engine.dispatcher = &dispatcher;
    engine.fetcher = &fetcher;
    engine.scene = &scene;
    {
        tarvo::OutsideServices services(engine);
        // The analytics object, as every scene's persistent objects make it.
        scene.CreateObject("Analytics").AddComponent<tarvo::AnalyticsComponent>();
        time.BeginFrame();
        scene.Update(); // the analytics component starts: the user id
        tarvo::AnalyticsComponent::PauseGame();

        auto& settings = tarvo::RemoteConfigSettings::instance();
        settings.FetchDataWithTimeOut();
        // The fetch finishes later, so the dispatcher is drained on this thread until the settings
        // report that they are done. The loop gives up after 5000 rounds of at least 1 ms, about
        // five seconds, so a fetch that hangs ends in a failed check and not an endless test.
        for (int i = 0; i < 5000 && !settings.RemoteConfigIsDone(); ++i) {
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(settings.Revive2Price(), 25);
    }
    tarvo::AnalyticsComponent::PauseGame(); // unbound: goes nowhere

    std::vector<nlohmann::json> lines;
    std::ifstream in(folders.data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 5u); // user id, pause twice (two sinks), fetch status twice
    // With each event written twice, the pause fills entries 1 and 2 and the fetch status 3 and 4,
    // so 1 and 3 are the first copies. The pause sent after the block would have made seven.
    EXPECT_EQ(lines[0]["user_id"], "install-1");
    EXPECT_EQ(lines[1]["event"], "pause_game");
    EXPECT_EQ(lines[3]["event"], "RC_fetch_status");
    EXPECT_EQ(lines[3]["params"]["fetch_status"], "Success");

    // The store is a local of this test, so the global binding has to go before the store does.
    tarvo::PlayerData::Unbind();
    tarvo::RemoteConfigSettings::Reset();
    tarvo::AnalyticsComponent::Reset();
    tarvo::SetResourceRoot({});
}

} // namespace
