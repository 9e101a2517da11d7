// One data folder, one running game: a second game on the folder says so and stops before touching
// anything; once the first has ended, even killed, the folder is free again.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

std::vector<std::string> Headless(const testsupport::TempDir& dir, int frames)
{
    return {"--headless", "--no-draw", "--data-dir", (dir / "data").string(), "--frames", std::to_string(frames)};
}

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefusedWithExitCodeOne)
{
    testsupport::TempDir dir;
    // Long enough to outlast the second game's start; it is killed once the second has been refused.
    testsupport::TarvoProcess first(Headless(dir, 50'000'000));
    // The key file is made after the folder is held.
    for (int i = 0; i < 5000 && !std::filesystem::exists(dir / "data" / "prefs.key"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(std::filesystem::exists(dir / "data" / "prefs.key"));
    const std::string key = e2e::ReadText(dir / "data" / "prefs.key");

    const auto second = testsupport::RunTarvo(Headless(dir, 10));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("is in use by another running game"), std::string::npos) << second.err;
    EXPECT_EQ(e2e::ReadText(dir / "data" / "prefs.key"), key);

    ASSERT_FALSE(first.WaitFor(std::chrono::milliseconds(0))) << "the first game ended before the second began";
    first.Kill();
    const auto after = testsupport::RunTarvo(Headless(dir, 10));
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

} // namespace
