// Downloads through the cache folder: fresh copies are used, stale or unreadable ones are not.
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"
#include "engine/net/CurlFetcher.h"
#include "engine/net/FileCache.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/services/LocalRemoteConfig.h"
#include "play/CachedDownload.h"
#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

// Runs getCachedWWW against a real file fetched through a file URL, with the cache in a temporary
// data folder. The tests change or remove the source file between loads, so the text that comes
// back tells whether the cache or the source answered. Load steps the scene until the download is
// done, because the fetcher works in real time while the scene's own clock stands still. The
// Controller component does nothing itself; it is only the scene component that getCachedWWW is
// given.
class Controller final : public engine::Component {};

class CachedDownloadTest : public ::testing::Test {
protected:
    // The scene needs the engine, and the engine its platform and fetcher, before a download
    // starts. Each test begins with a source file holding "picture" and no cached copy.
    CachedDownloadTest()
    {
        engine.platform = &platform;
        engine.fetcher = &fetcher;
        scene.SetEngine(&engine);
        std::filesystem::create_directories(folders.data);
        Write("picture");
    }

    // The space in the name makes the URL need escaping. The stream is a temporary, so the file is
    // closed and complete when the statement ends.
    void Write(const std::string& text) { std::ofstream(source.Path() / "set 1.png", std::ios::binary) << text; }
    std::string Url() const { return engine::LocalRemoteConfig::FileUrl(source.Path() / "set 1.png"); }
    // Looks at the same folder that Load passes by name, so tests can inspect what a download left
    // there.
    engine::FileCache Cache() const { return engine::FileCache(folders.data / "tarvosets"); }

    // Frames until the download is done (the fetcher answers in real time).
    std::shared_ptr<tarvo::CachedDownload> Load(double hours = 24.0, int refreshDateId = 0,
                                                const std::string& name = "")
    {
        auto download = tarvo::getCachedWWW(controller, Url(), "tarvosets", name, hours, refreshDateId);
        // A refused request gives null and skips the loop. Otherwise the wait ends after 5000
        // rounds of at least 1 ms, so a stuck download comes back not done instead of hanging the
        // test.
        for (int i = 0; download && i < 5000 && !download->IsDone(); ++i) {
            time.BeginFrame();
            scene.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return download;
    }
    static std::string Text(const tarvo::CachedDownload& download)
    {
        return {download.Bytes().begin(), download.Bytes().end()};
    }

    // Members are built in this order and later ones use earlier ones: the folders need the
    // temporary directory, the platform needs folders and backend, and the controller needs the
    // scene, which needs time and clock.
    servicestest::AnalyticsLog analytics;
    testsupport::TempDir data;
    testsupport::TempDir source;
    engine::DataFolders folders{data / "data", data / "config"};
    engine::Screen screen;
    engine::HeadlessBackend backend{64, 64, screen};
    engine::Platform platform{folders, backend};
    engine::CurlFetcher fetcher;
    engine::Engine engine;
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::Scene scene{time};
    Controller& controller = scene.CreateObject("controller").AddComponent<Controller>();
};

TEST_F(CachedDownloadTest, ADownloadIsCachedAndTheFreshCopyIsUsedNextTime)
{
    const auto first = Load();
    ASSERT_TRUE(first && first->Succeeded());
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(Text(*first), "picture");

    // The source now differs from the cached copy, so reading "picture" again proves that the
    // second load did not fetch.
    Write("changed");
    const auto second = Load();
    ASSERT_TRUE(second && second->Succeeded());
    EXPECT_TRUE(second->FromCache());
    EXPECT_EQ(Text(*second), "picture");
}

TEST_F(CachedDownloadTest, CacheFileNamesAreNeverPathsAndStayShort)
{
    const std::string longName(400, 'n');
    // An empty name, a name with path parts and one of 400 characters, which is longer than the
    // 255 checked below.
    for (const std::string& name : {std::string(), std::string("a/b/../c"), longName}) {
        ASSERT_TRUE(Load(24.0, 0, name)->Succeeded());
    }
    std::size_t files = 0;
    // The iterator does not go into subfolders, so three regular files here mean that "a/b/../c"
    // created no directories and that no two names fell together.
    for (const auto& entry : std::filesystem::directory_iterator(folders.data / "tarvosets")) {
        const std::string fileName = entry.path().filename().string();
        EXPECT_EQ(fileName.find('/'), std::string::npos);
        EXPECT_LE(fileName.size(), 255u);
        EXPECT_TRUE(entry.is_regular_file()) << fileName;
        ++files;
    }
    EXPECT_EQ(files, 3u);
}

TEST_F(CachedDownloadTest, AStaleCopyOrOneWrittenOnTheRefreshDayIsFetchedAgain)
{
    ASSERT_TRUE(Load()->Succeeded());
    Write("changed");
    // Reads the day from the cached copy itself, so the test does not depend on today's date or on
    // midnight passing.
    const auto writtenAt = *Cache().WrittenAt(Url());
    const int writtenDateId = tarvo::DateTime::FromTimePoint(writtenAt).DateId();
    EXPECT_EQ(Text(*Load(24.0, writtenDateId)), "changed"); // the refresh day itself does not count as fresh

    const auto path = folders.data / "tarvosets" / engine::FileCache::FileName(Url());
    // Age is taken from the file's modification time. Moving it back 30 hours puts the copy past
    // the 24 hour limit without waiting.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(30));
    Write("newest");
    const auto stale = Load(24.0);
    EXPECT_FALSE(stale->FromCache());
    EXPECT_EQ(Text(*stale), "newest");
}

TEST_F(CachedDownloadTest, AnUnreadableCacheCopyIsDeletedAndTheDownloadFails)
{
    // A directory under the cache file's name exists and is new enough to be used, but cannot be
    // read as a file.
    std::filesystem::create_directories(folders.data / "tarvosets" / engine::FileCache::FileName(Url()));
    const auto download = Load();
    ASSERT_TRUE(download && download->IsDone());
    EXPECT_FALSE(download->Succeeded());
    // The failed load must have removed the bad entry; if it stayed, later loads would keep
    // finding it and failing.
    EXPECT_FALSE(Cache().WrittenAt(Url()).has_value());
    EXPECT_TRUE(Load()->Succeeded()); // the next try downloads again
}

TEST_F(CachedDownloadTest, AMissingSourceFailsAndABadCacheFolderIsReported)
{
    // Nothing was loaded before, so no cached copy can stand in for the missing source.
    std::filesystem::remove(source.Path() / "set 1.png");
    const auto missing = Load();
    ASSERT_TRUE(missing && missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());

    // A folder name that leads out of the data folder gives null at once instead of a download
    // that fails later.
    EXPECT_EQ(tarvo::getCachedWWW(controller, Url(), "../outside", "", 24.0, 0), nullptr);
    const auto events = analytics.Events("custom");
    // Exactly one event: the missing source above is reported through the download's own result
    // and adds none here.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "remote_tarvo_set_error");
    EXPECT_EQ(events[0]["params"]["error"], "exception: bad cache folder ../outside");
}

} // namespace
