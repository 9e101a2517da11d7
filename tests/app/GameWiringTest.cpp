// The game's own start-up wires every seam of the controller it makes, and the placeholder serves
// exactly the parts that the README's "What it does not do" lists.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Scene.h"
#include "flow/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// The list under "The game does not yet" in the README's "What it does not do".
std::set<std::string> ReadmeMissingParts()
{
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/README.md");
    std::set<std::string> parts;
    std::string line;
    bool inSection = false;
    bool inList = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            inSection = line == "## What it does not do";
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.starts_with("- ")) {
            inList = true;
            parts.insert(line.substr(2));
        } else if (inList) {
            break;
        }
    }
    return parts;
}

// The game as the command line starts it, a frame in.
struct StartedGame {
    testsupport::TempDir dir;
    tarvo::Options options;
    std::unique_ptr<tarvo::Application> app;

    StartedGame()
    {
        options = tarvo::ParseCommandLine(
            {"--headless", "--no-draw", "--frames", "2", "--skip-start-screen", "--data-dir", dir.Path().string()});
        app = std::make_unique<tarvo::Application>(options);
        app->Run();
    }
};

TEST(GameWiring, TheGamesControllerHasEverySeamServedAndThePlaceholderOnlyWhereTheReadmeSaysSo)
{
    StartedGame game;
    const auto* gm = game.app->GetScene().FindComponent<tarvo::GameManager>();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->seams.Unwired().empty()) << "unwired: " << gm->seams.Unwired().front();

    const tarvo::GameWiring& wiring = *game.app->Game().wiring;
    std::set<std::string> served;
    for (const std::string_view part : wiring.Placeholder().PartsServed(gm->seams)) {
        served.emplace(part);
    }
    const std::set<std::string> listed = ReadmeMissingParts();
    ASSERT_FALSE(listed.empty()) << "the README's list of what the game does not do yet";
    for (const std::string& part : served) {
        EXPECT_TRUE(listed.contains(part)) << "served by the placeholder, but not in the README: " << part;
    }
    for (const std::string& part : listed) {
        EXPECT_TRUE(served.contains(part)) << "in the README, but no seam waits for it: " << part;
    }
}

} // namespace
