// The cut-scene scene loaded on its own, as the game's bootstrap registers it: each cut scene plays
// for the chosen character, its pictures seen at three moments, and comes round again with the next
// character when it ends.
#include "play/animations/CutScenes.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/render/PixelImage.h"
#include "play/CutSceneManager.h"
#include "play/animations/OpeningAnimation.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace tarvo;

struct Shot {
    int frame;
    std::string name;
};

// The cut scene of this kind, on its own, for a chosen character; screenshots at the frames given.
struct CutSceneRun {
    testsupport::TempDir dir;
    Options options;
    std::unique_ptr<Application> app;

    CutSceneRun(CutSceneType type, TarvoType character, int frames, const std::vector<Shot>& shots,
                const std::string& size = "1280x720")
    {
        std::vector<std::string> args{"--headless",
                                      "--frames",
                                      std::to_string(frames),
                                      "--size",
                                      size,
                                      "--data-dir",
                                      (dir / "data").string(),
                                      "--pref",
                                      "selectedCharacter=" + std::to_string(static_cast<int>(character))};
        for (const Shot& shot : shots) {
            args.push_back("--screenshot");
            args.push_back(std::to_string(shot.frame) + ":" + (dir / shot.name).string());
        }
        options = ParseCommandLine(args);
        CutSceneManager::Reset();
        CutSceneManager::cutSceneType = type;
        app = std::make_unique<Application>(options);
        app->GetScene().LoadScene(CutSceneManager::SCENE_NAME);
    }
    ~CutSceneRun() { CutSceneManager::Reset(); }

    engine::PixelImage Picture(const std::string& name) const
    {
        auto image = engine::LoadPngImage(dir / name);
        EXPECT_TRUE(image) << name;
        return image.value_or(engine::PixelImage{});
    }
};

// Where the pixels near a colour lie in a screenshot: how many, and their mean height.
struct Spread {
    int count = 0;
    float meanY = 0.0f;
};
Spread Find(const engine::PixelImage& image, engine::Color32 colour, int tolerance)
{
    Spread spread;
    double ySum = 0.0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32 p = image.At(x, y);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance) {
                ++spread.count;
                ySum += y;
            }
        }
    }
    spread.meanY = spread.count ? static_cast<float>(ySum / spread.count) : 0.0f;
    return spread;
}

TEST(CutScenes, EachCutScenePlaysOnlyItsCharacterAndItsTitleComesUp)
{
    struct Case {
        const char* name;
        CutSceneType type;
        TarvoType character;
        engine::Color32 title;
    };
    const Case cases[] = {
        {"the opening", OPENING, TARVO_ZOD, {255, 217, 26, 255}},
        {"the loss", LOSE, TARVO_SUNNY, {204, 217, 255, 255}},
        {"the win", WIN, TARVO_GEJI, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutSceneRun run(c.type, c.character, 230, {{20, "early.png"}, {110, "middle.png"}, {220, "late.png"}});
        ASSERT_EQ(run.app->Run(), 0);
        const std::array<engine::PixelImage, 3> shots{run.Picture("early.png"), run.Picture("middle.png"),
                                                      run.Picture("late.png")};
        // The title is up from the middle on.
        const int titleEarly = Find(shots[0], c.title, 12).count;
        EXPECT_GT(Find(shots[1], c.title, 12).count, titleEarly + 2000);
        EXPECT_GT(Find(shots[2], c.title, 12).count, titleEarly + 2000);
        const auto players = CutScenes::Players(run.app->GetScene());
        ASSERT_EQ(players.size(), 3u);
        for (const OpeningAnimation* player : players) {
            EXPECT_EQ(player->CutSceneContainer->ActiveSelf(), player->CutSceneInstanceType == c.type);
        }
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(players[c.type]->TarvoOutArray[k]->ActiveSelf(), k == static_cast<std::size_t>(c.character)) << k;
        }
    }
}

TEST(CutScenes, TheOpeningDropsTheCharacterOntoASplatOfItsColour)
{
    // Zod is red: its splat is "#DB0000".
    CutSceneRun run(OPENING, TARVO_ZOD, 230, {{20, "early.png"}, {110, "landed.png"}, {220, "late.png"}});
    ASSERT_EQ(run.app->Run(), 0);
    constexpr engine::Color32 kSplat{0xDB, 0x00, 0x00, 255};
    EXPECT_LT(Find(run.Picture("early.png"), kSplat, 30).count, 200);
    const Spread landed = Find(run.Picture("landed.png"), kSplat, 30);
    EXPECT_GT(landed.count, 5000);
    // Round the middle of the screen, where the character landed.
    EXPECT_NEAR(landed.meanY, 360.0f, 60.0f);
    EXPECT_GT(Find(run.Picture("late.png"), kSplat, 30).count, 5000);
}

TEST(CutScenes, InAPortraitWindowTheStageKeepsItsShape)
{
    CutSceneRun run(WIN, TARVO_JAKE, 120, {{110, "portrait.png"}}, "720x1280");
    ASSERT_EQ(run.app->Run(), 0);
    const engine::PixelImage shot = run.Picture("portrait.png");
    // The band of the stage is 720 x 405 round the middle: nothing of it near the top or bottom.
    const Spread title = Find(shot, {255, 255, 255, 255}, 12);
    EXPECT_GT(title.count, 500);
    EXPECT_NEAR(title.meanY, 640.0f - 230.0f * 0.5625f, 60.0f);
}

} // namespace
