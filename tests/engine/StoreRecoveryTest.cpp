// The encrypted preferences after a crash: killed writers and damaged files.
#include "StoreTestSupport.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace storetest;
using engine::LogLevel;

// Forks a writer that runs `write` on a store of `dataDir` and then dies without any clean-up.
template <class Write> pid_t StartWriter(const std::filesystem::path& dataDir, Write write)
{
    const pid_t pid = fork();
    if (pid == 0) {
        auto store = engine::OpenPreferenceStore(dataDir);
        write(*store);
        _exit(0);
    }
    return pid;
}

TEST_F(StoreTest, KilledWriterLosesOnlyTheChangesSinceItsLastCommit)
{
    {
        auto store = Open();
        store->SetInt("Coins", 1);
        store->Commit();
    }
    const pid_t writer = StartWriter(m_dir.Path(), [](engine::PreferenceStore& store) {
        store.SetInt("Coins", 2);
        store.SetString("Name", "Ann");
        store.Commit();
        store.SetInt("Coins", 3);
        store.SetFloat("Speed", 2.0f);
    });
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status));
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 2);
    EXPECT_EQ(store->GetString("Name"), "Ann");
    EXPECT_FALSE(store->HasKey("Speed"));
}

TEST_F(StoreTest, WriterKilledAtAnyMomentLeavesOneWholeFrame)
{
    constexpr int kKeys = 20;
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t writer = StartWriter(m_dir.Path(), [&](engine::PreferenceStore& store) {
        close(acks[0]);
        for (int frame = 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key) {
                store.SetInt("Counter" + std::to_string(key), frame);
                store.SetString("Text" + std::to_string(key), std::string(500, static_cast<char>('a' + frame % 26)));
            }
            store.Commit();
            if (write(acks[1], &frame, sizeof frame) != sizeof frame) {
                return;
            }
        }
    });
    close(acks[1]);
    int committed = 0;
    for (int frame = 0; committed < 30 && read(acks[0], &frame, sizeof frame) == sizeof frame;) {
        committed = frame;
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(acks[0]);
    ASSERT_EQ(committed, 30);

    auto store = Open();
    const int frame = store->GetInt("Counter0", -1);
    EXPECT_GE(frame, committed);
    for (int key = 0; key < kKeys; ++key) {
        EXPECT_EQ(store->GetInt("Counter" + std::to_string(key), -1), frame) << key;
        EXPECT_EQ(store->GetString("Text" + std::to_string(key)),
                  std::string(500, static_cast<char>('a' + frame % 26)));
    }
}

std::string StoreFileBytes()
{
    testsupport::TempDir dir;
    {
        auto store = engine::OpenPreferenceStore(dir.Path());
        for (int i = 0; i < 200; ++i) {
            store->SetString("Entry" + std::to_string(i), std::string(300, 'x'));
        }
    }
    return ReadFile(dir / "prefs.db");
}

std::string OtherDatabaseBytes(const char* sql)
{
    testsupport::TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir / "other.db").c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(dir / "other.db");
}

TEST_F(StoreTest, DamagedDatabaseIsKeptAsideAndAFreshOneStarts)
{
    const std::string whole = StoreFileBytes();
    ASSERT_GT(whole.size(), 40000u);
    std::string flippedPage = whole;
    for (std::size_t i = 8192; i < 8192 + 4096; ++i) {
        flippedPage[i] = static_cast<char>(~flippedPage[i]);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, 'G')},
        {"cut inside the header", whole.substr(0, 50)},
        {"cut after some pages", whole.substr(0, 3 * 4096)},
        {"cut inside a page", whole.substr(0, whole.size() / 2 + 123)},
        {"a page overwritten", flippedPage},
        {"another program's database", OtherDatabaseBytes("CREATE TABLE scores (name TEXT, points INTEGER)")},
        {"our table with other columns",
         OtherDatabaseBytes("CREATE TABLE prefs (key TEXT, value TEXT); PRAGMA user_version = 1")},
        {"a later layout", OtherDatabaseBytes("PRAGMA user_version = 7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        {
            auto first = engine::OpenPreferenceStore(dir.Path()); // makes the key
        }
        WriteFile(dir / "prefs.db", c.bytes);
        m_log.clear();
        {
            auto store = engine::OpenPreferenceStore(dir.Path());
            ASSERT_NE(dynamic_cast<engine::EncryptedPreferenceStore*>(store.get()), nullptr);
            EXPECT_TRUE(Logged(LogLevel::Warning, "aside"));
            EXPECT_FALSE(store->HasKey("Entry0"));
            store->SetInt("Coins", 9);
            store->Commit();
        }
        const auto copies = CorruptCopies(dir.Path(), "prefs.db");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), c.bytes);
        EXPECT_EQ(engine::OpenPreferenceStore(dir.Path())->GetInt("Coins"), 9);
        EXPECT_EQ(CorruptCopies(dir.Path(), "prefs.db").size(), 1u);
    }
}

} // namespace
