// The saved game's file: a damaged one is refused with its reason and kept aside, a failed write or
// a writer killed at any moment leaves a whole file behind, and a missing one is simply no game.
#include "SaveGameSamples.h"

#include "engine/core/Log.h"
#include "flow/GameManagerFixture.h"
#include "play/SaveGameFile.h"
#include "services/AnalyticsComponent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tarvo;
using savetest::Bytes;

class SaveGameFile : public ::testing::Test {
protected:
    SaveGameFile()
    {
        AnalyticsComponent::Reset();
        AnalyticsComponent::Bind({&analytics, nullptr, nullptr});
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log += line; });
    }
    ~SaveGameFile() override
    {
        engine::Log::SetSink(m_previousSink);
        AnalyticsComponent::Reset();
    }

    // The one file kept aside in the folder, and its bytes.
    std::vector<std::filesystem::path> KeptAside() const
    {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with("gamesave.save.corrupt-")) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }

    std::string ResumeError() const
    {
        const auto failed = analytics.Named(AnalyticsComponent::EVT_LEVEL_RESUME_FAILED);
        return failed.size() == 1 ? failed[0].Text(AnalyticsComponent::PARAM_ERROR)
                                  : "(" + std::to_string(failed.size()) + " reports)";
    }

    testsupport::TempDir dir;
    const std::filesystem::path path = dir / "gamesave.save";
    testsupport::RecordedAnalytics analytics;
    std::string log;

private:
    engine::Log::Sink m_previousSink;
};

TEST_F(SaveGameFile, TheGamesFileReadsBackIntoItsRecord)
{
    WriteSavedGame(path, savetest::GameRecord());
    const std::optional<Save> read = ReadSavedGame(path);
    ASSERT_TRUE(read) << log;
    EXPECT_TRUE(*read == savetest::GameRecord());
    EXPECT_TRUE(analytics.events.empty());
    // Reading leaves the file where it is: it goes when the game is restored or dismissed.
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SaveGameFile, WithoutAFileThereIsNoGameAndNothingToReport)
{
    EXPECT_FALSE(ReadSavedGame(path));
    DeleteSavedGameFile(path);
    EXPECT_TRUE(analytics.events.empty());
}

struct DamagedFile {
    const char* name;
    std::function<Bytes()> bytes;
    const char* error;  // LevelResumeFailed's
    std::string reason; // a part of the log line
};

TEST_F(SaveGameFile, ADamagedFileIsRefusedWithItsReasonAndKeptAside)
{
    const Bytes game = savetest::GameFileBytes();
    const auto changed = [](const std::function<void(Save&)>& change) {
        return [change] {
            Save s = savetest::GameRecord();
            change(s);
            return EncodeSave(s);
        };
    };
    const DamagedFile files[] = {
        {"truncated", [&] { return Bytes(game.begin(), game.begin() + 5000); }, "serialize_err", "ends early"},
        {"another class", [] { return savetest::HandBuiltStream({.saveClass = "Sage", .missingMember = ""}); },
         "serialize_err", "class 'Sage'"},
        {"a missing member",
         [] { return savetest::HandBuiltStream({.saveClass = "Save", .missingMember = "WallDrops"}); }, "serialize_err",
         "51 members"},
        {"a count off by one", changed([](Save& s) { ++(*s.TarvoCount)[TARVO_SUNNY]; }), "not_valid",
         "save invalid TarvoCount[4]"},
        {"kBallSize 0", changed([](Save& s) { s.kBallSize = 0; }), "not_valid", "kBallSize 0"},
        {"DangerCreepDivisor 0", changed([](Save& s) { s.DangerCreepDivisor = 0.0f; }), "not_valid",
         "DangerCreepDivisor"},
        {"20 columns", changed([](Save& s) { s.kBallColumns = 20; }), "not_valid", "kBallColumns 20"},
        {"a short sequence", changed([](Save& s) { s.TarvoSequence->resize(500); }), "not_valid", "shorter"},
        {"random bytes",
         [] {
             std::mt19937 random(11);
             Bytes bytes(30000);
             std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
             return bytes;
         },
         "serialize_err", "cannot be resumed"},
        {"too large",
         [&] {
             Bytes bytes = game;
             bytes.resize(2 * kMaxSaveFileBytes, 0xAB);
             return bytes;
         },
         "serialize_err", "larger than"},
    };
    for (const DamagedFile& file : files) {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        analytics.events.clear();
        log.clear();
        const Bytes bytes = file.bytes();
        savetest::WriteBytes(path, bytes);

        EXPECT_FALSE(ReadSavedGame(path)) << file.name;
        EXPECT_EQ(ResumeError(), file.error) << file.name;
        EXPECT_NE(log.find(file.reason), std::string::npos) << file.name << ": " << log;
        // Never deleted: the whole file waits under a new name.
        EXPECT_FALSE(std::filesystem::exists(path)) << file.name;
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u) << file.name;
        EXPECT_EQ(savetest::ReadBytes(kept[0]), bytes) << file.name;
    }
}

TEST_F(SaveGameFile, AFileThatCannotBeOpenedStaysAndIsReported)
{
    std::filesystem::create_directory(path); // a folder where the file belongs
    EXPECT_FALSE(ReadSavedGame(path));
    EXPECT_EQ(ResumeError(), "file_err");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Runs `work` in a child process that may not write into the folder: as root, the child gives up
// its rights first (root writes anywhere); the child's exit code is the result.
int InAReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& work)
{
    ::chmod(folder.c_str(), 0555);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
                _exit(3);
            }
        }
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0755);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveGameFile, AFailedWriteKeepsTheOldFileAndIsReported)
{
    const Save old = savetest::GameRecord();
    WriteSavedGame(path, old);
    const Bytes before = savetest::ReadBytes(path);
    Save newer = old;
    newer.Score += 500;

    const int result = InAReadOnlyFolder(dir.Path(), [&] {
        analytics.events.clear();
        WriteSavedGame(path, newer);
        const auto failed = analytics.Named(AnalyticsComponent::EVT_LEVEL_SAVE_FAILED);
        return failed.size() == 1 && failed[0].Text(AnalyticsComponent::PARAM_ERROR) == "file_err";
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(savetest::ReadBytes(path), before);
}

TEST_F(SaveGameFile, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole)
{
    // Two records of different sizes, written in turn as fast as the writer can.
    Save small = savetest::GameRecord();
    Save large = small;
    large.GameSessionId = std::string(250, 'z');
    large.Score += 1;
    WriteSavedGame(path, small);
    for (int round = 0; round < 6; ++round) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(acks[0]);
            for (int n = 0;; ++n) {
                WriteSavedGame(path, n % 2 == 0 ? large : small);
                if (write(acks[1], &n, sizeof n) != sizeof n) {
                    _exit(0);
                }
            }
        }
        close(acks[1]);
        // Let a few writes through, then kill the writer in the middle of whatever it is doing.
        int n = 0;
        for (int seen = 0; seen < 3 + round && read(acks[0], &n, sizeof n) == sizeof n; ++seen) {
        }
        usleep(static_cast<useconds_t>(round * 150));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(acks[0]);

        const DecodedSave decoded = DecodeSave(savetest::ReadBytes(path));
        ASSERT_TRUE(decoded.save) << "round " << round << ": " << decoded.error;
        EXPECT_TRUE(*decoded.save == small || *decoded.save == large) << "round " << round;
    }
}

} // namespace
