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

// Pixels near the colour, in a rectangle of the screenshot.
int CountNear(const engine::PixelImage& image, engine::Color32 colour, int tolerance, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            const engine::Color32 p = image.At(x, y);
            count += std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                             std::abs(p.b - colour.b) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

TEST(CutScenes, TheOpeningDropsTheChosenCharacterOntoASplatOfItsColour)
{
    // Zod is red: its splat is "#DB0000".
    CutSceneRun run(OPENING, TARVO_ZOD, 230, {{20, "early.png"}, {110, "landed.png"}, {220, "late.png"}});
    ASSERT_EQ(run.app->Run(), 0);
    const engine::PixelImage early = run.Picture("early.png");
    const engine::PixelImage landed = run.Picture("landed.png");
    const engine::PixelImage late = run.Picture("late.png");
    constexpr engine::Color32 kSplat{0xDB, 0x00, 0x00, 255};
    // Before the landing there is no splat; after it, round the character's feet, there is.
    EXPECT_LT(CountNear(early, kSplat, 30, 340, 100, 940, 700), 200);
    EXPECT_GT(CountNear(landed, kSplat, 30, 340, 100, 940, 700), 5000);
    EXPECT_GT(CountNear(late, kSplat, 30, 340, 100, 940, 700), 5000);
    // Only the chosen character is shown, and the cut scene is the opening.
    const auto players = CutScenes::Players(run.app->GetScene());
    ASSERT_EQ(players.size(), 3u);
    EXPECT_TRUE(players[OPENING]->CutSceneContainer->ActiveSelf());
    EXPECT_FALSE(players[LOSE]->CutSceneContainer->ActiveSelf());
    EXPECT_FALSE(players[WIN]->CutSceneContainer->ActiveSelf());
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(players[OPENING]->TarvoOutArray[k]->ActiveSelf(), k == TARVO_ZOD) << k;
    }
}

} // namespace
