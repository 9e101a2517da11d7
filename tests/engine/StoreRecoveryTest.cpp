// The player's files after a crash: the encrypted preferences' killed writers and damaged files,
// analytics killed while they move to their old name, and the game killed while it writes a screenshot.
#include "StoreTestSupport.h"
#include "engine/render/PixelImage.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "support/RunTarvo.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace storetest;
using engine::LogLevel;

// Forks a writer that runs `write` on a store of `dataDir` and then dies without any clean-up.
template <class Write> pid_t StartWriter(const std::filesystem::path& dataDir, Write write)
{
    // The child must not return from here, or it would go on as a second copy of the test program.
    // _exit skips destructors, so the store gets no chance to save its pending changes as it does
    // when its scope ends.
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
    // The Commit in the middle is the border: Coins 2 and Name come before it and must survive,
    // while Coins 3 and Speed come after it and must be gone. The parent's own store is closed
    // before the fork, because an SQLite connection must not be carried into a child.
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
    // Each frame rewrites 40 records, two for each key, all derived from the frame's number. A
    // commit that was only partly applied would show as records of different frames.
    constexpr int kKeys = 20;
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t writer = StartWriter(m_dir.Path(), [&](engine::PreferenceStore& store) {
        // While the child held a read end of its own, its writes could not fail once the parent's
        // end was closed; they would block on a full pipe.
        close(acks[0]);
        for (int frame = 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key) {
                store.SetInt("Counter" + std::to_string(key), frame);
                store.SetString("Text" + std::to_string(key), std::string(500, static_cast<char>('a' + frame % 26)));
            }
            store.Commit();
            // Sent only after Commit returns, so a number that reaches the parent stands for a
            // frame that must be found on disk.
            if (write(acks[1], &frame, sizeof frame) != sizeof frame) {
                return;
            }
        }
    });
    // With the parent's write end closed, read returns 0 when the writer dies early, and the loop
    // below ends instead of blocking.
    close(acks[1]);
    int committed = 0;
    for (int frame = 0; committed < 30 && read(acks[0], &frame, sizeof frame) == sizeof frame;) {
        committed = frame;
    }
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that it no longer holds the database when the
    // store is opened again.
    waitpid(writer, nullptr, 0);
    close(acks[0]);
    ASSERT_EQ(committed, 30);

    auto store = Open();
    // The writer runs on between its thirtieth acknowledgement and the kill, so any frame from 30
    // up is right, as long as every other key agrees with Counter0.
    const int frame = store->GetInt("Counter0", -1);
    EXPECT_GE(frame, committed);
    for (int key = 0; key < kKeys; ++key) {
        EXPECT_EQ(store->GetInt("Counter" + std::to_string(key), -1), frame) << key;
        EXPECT_EQ(store->GetString("Text" + std::to_string(key)),
                  std::string(500, static_cast<char>('a' + frame % 26)));
    }
}

// Kills a child once it has acknowledged `count` through the pipe it writes to.
void KillAfter(pid_t child, int acks, int count)
{
    // The condition does all the work: it takes one number at a time until `count` has come or the
    // pipe ends. The caller must have closed its own write end first, or a dead child would leave
    // this waiting.
    for (int acked = 0; acked < count && read(acks, &acked, sizeof acked) == sizeof acked;) {
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The read end is used up here; the caller must not close it again.
    close(acks);
}

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    // An absent file gives no lines, as could happen when the kill falls between the move and the
    // first line of the new file.
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(StoreTest, AnalyticsKilledAtAnyMomentWhileMovingToTheirOldNameKeepWholeLinesInOrder)
{
    constexpr std::size_t kLimit = 2000;
    for (const int stopAt : {1500, 3001, 4567}) {
        SCOPED_TRACE(stopAt);
        testsupport::TempDir dir;
        const auto file = dir / "analytics.jsonl";
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(acks[0]);
            engine::JsonLinesAnalytics analytics(file, kLimit);
            for (int n = 1;; ++n) {
                // Lines of changing length, so the move falls at every place in a line.
                analytics.LogEvent("shot", {{"n", std::int64_t{n}}, {"pad", std::string(n % 97, 'p')}});
                // Each line is a frame's: written by the frame's end.
                analytics.Flush();
                // The number goes out after the Flush, so each acknowledged event has to be in one
                // of the two files. This is what the check of the last number against stopAt
                // relies on.
                if (write(acks[1], &n, sizeof n) != sizeof n) {
                    _exit(0);
                }
            }
        }
        close(acks[1]);
        KillAfter(writer, acks[0], stopAt);

        std::vector<std::string> kept = Lines(dir / "analytics.jsonl.1");
        const std::vector<std::string> current = Lines(file);
        kept.insert(kept.end(), current.begin(), current.end());
        ASSERT_FALSE(kept.empty());
        int previous = 0;
        for (const std::string& line : kept) {
            // With exceptions turned off, a half-written line parses to a discarded value, which
            // is not an object, so the next check fails and shows the line.
            const auto event = nlohmann::json::parse(line, nullptr, false);
            ASSERT_TRUE(event.is_object()) << line;
            const int n = event["params"]["n"].get<int>();
            // The first line may carry any number, since earlier ones went with a replaced old
            // file; from there on each must be one higher than the last.
            EXPECT_TRUE(previous == 0 || n == previous + 1) << previous << " then " << n;
            previous = n;
        }
        EXPECT_GE(previous, stopAt);
        EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl.1"), kLimit);
    }
}

TEST_F(StoreTest, TheGameKilledWhileWritingAScreenshotLeavesAWholePictureOrNone)
{
    // The fixed seed repeats the same delays in each run, though not the exact point the game has
    // reached.
    std::mt19937 random(20261230);
    for (int trial = 0; trial < 8; ++trial) {
        testsupport::TempDir dir;
        const auto shot = dir / "shot.png";
        std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string(), "--size", "320x240",
                                      "--frames",   "3000"};
        // Asks for 2999 pictures under the same name, so the file is being replaced over and over
        // when the kill comes.
        for (int frame = 1; frame < 3000; ++frame) {
            args.push_back("--screenshot");
            args.push_back(std::to_string(frame) + ":" + shot.string());
        }
        testsupport::TarvoProcess game(args);
        // Past start-up, at a moment of the screenshots that no one chose.
        for (int i = 0; i < 5000 && !std::filesystem::exists(shot); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 300000)(random)));
        const auto killed = game.Kill();
        // 128 + 9 = 137 shows that the signal ended the game; had it already finished its frames,
        // the trial would prove nothing.
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.err;

        const std::string bytes = ReadFile(shot);
        // A PNG ends with a 12-byte chunk: four bytes of length, the type IEND and four of
        // checksum. The type therefore starts eight bytes before the end.
        ASSERT_GE(bytes.size(), 12u);
        EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND") << "trial " << trial;
        const auto image = engine::LoadPngImage(shot);
        ASSERT_TRUE(image) << "trial " << trial;
        EXPECT_EQ(image->width, 320);
        EXPECT_EQ(image->height, 240);
    }
}

// The entries hold 60,000 characters, enough for a file of many pages. They are saved without a
// Commit, by the store closing at the end of the block, so the file must be read after it.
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
    // Makes sure that the page flipped below (bytes 8192 to 12287) and the cut at 12288 lie inside
    // the file.
    ASSERT_GT(whole.size(), 40000u);
    std::string flippedPage = whole;
    for (std::size_t i = 8192; i < 8192 + 4096; ++i) {
        flippedPage[i] = static_cast<char>(~flippedPage[i]);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // SQLite's header is 100 bytes long, so a cut at 50 falls inside it. The 123 added to half the
    // size keeps that cut off a page's edge. The last three are sound databases with a wrong
    // layout or version.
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
        // The key file from the first opening stays in place, so only the database is at fault
        // here and not a lost key.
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
        // The fresh database opens as a normal one, so reopening must not set a second copy aside.
        EXPECT_EQ(CorruptCopies(dir.Path(), "prefs.db").size(), 1u);
    }
}

} // namespace
