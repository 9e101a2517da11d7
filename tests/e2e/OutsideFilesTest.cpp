// Files in the player's folders that a stranger could plant or damage: each run still starts, plays
// and quits, saying what it refused.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Plants awkward files in the run's folders before the game starts, then checks that it ends with
// exit code 0 and what it logged or left untouched. The first test takes one remote configuration
// per case, each in a fresh folder, and gives the game a deadline. The second puts symbolic links
// where a screenshot's temporary file might go and reads their target afterwards.
TEST(OutsideFiles, ARemoteConfigurationThatIsTooDeepOrNeverEndsIsRefusedAndTheGameQuits)
{
    struct Case {
        const char* name;
        void (*plant)(const std::filesystem::path& file);
        const char* logged;
    };
    const Case cases[] = {
        {"a hundred thousand open lists",
         [](const std::filesystem::path& file) { std::ofstream(file) << R"({"x":)" << std::string(100000, '['); },
         "nested deeper than"},
        {"a FIFO nobody writes to", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        std::filesystem::create_directories(dir / "data" / "config");
        c.plant(dir / "data" / "config" / "remote-config.json");
        // Started as a process with a deadline because opening a FIFO for reading normally blocks
        // until somebody writes. A game stuck there would otherwise hang the whole test.
        testsupport::TarvoProcess game(
            {"--headless", "--no-draw", "--data-dir", (dir / "data").string(), "--frames", "120", "--summary"});
        const auto result = game.WaitFor(std::chrono::seconds(60));
        ASSERT_TRUE(result) << "the game did not quit";
        EXPECT_EQ(result->exitCode, 0) << result->err;
        EXPECT_NE(result->err.find("remote config: fetch failed"), std::string::npos) << result->err;
        EXPECT_NE(result->err.find(c.logged), std::string::npos) << result->err;
        // All 120 frames must have been played: a refused configuration may not cut the run short.
        EXPECT_NE(result->out.find("\"frames\":120"), std::string::npos) << result->out;
    }
}

TEST(OutsideFiles, AScreenshotNeverWritesThroughALinkPlantedBesideIt)
{
    testsupport::TempDir dir;
    std::ofstream(dir / "victim.txt") << "precious";
    const auto shot = dir / "shot.png";
    // Two likely temporary names, with and without a leading dot, both lead to the victim. Writing
    // through either link would replace its text.
    std::filesystem::create_symlink(dir / "victim.txt", dir / "shot.png.tmp");
    std::filesystem::create_symlink(dir / "victim.txt", dir / ".shot.png.tmp");
    const auto result = testsupport::RunTarvo(
        {"--headless", "--data-dir", (dir / "data").string(), "--frames", "3", "--screenshot", "2:" + shot.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(e2e::ReadText(dir / "victim.txt"), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "shot.png.tmp"));
    // A PNG file starts with one byte that isn't text, followed by these three letters, hence the
    // offset of 1.
    EXPECT_EQ(e2e::ReadText(shot).substr(1, 3), "PNG");
}

} // namespace
