// The game's own start-up wires every seam of the controller it makes.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Scene.h"
#include "flow/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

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

TEST(GameWiring, TheGamesControllerHasEverySeamServed)
{
    StartedGame game;
    const auto* gm = game.app->GetScene().FindComponent<tarvo::GameManager>();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->seams.Unwired().empty()) << "unwired: " << gm->seams.Unwired().front();
}

} // namespace
