// Whole games to their end: a loss brings up the summary, which counts up and submits by itself;
// the final score goes to the tournament platform, and a failed submission tells the player and
// counts nothing.
#include "E2eSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/PixelImage.h"
#include "engine/services/TournamentStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Evil with this seed is lost within a few shots straight up; no tap comes after the loss.
const std::string kShotsToALoss = e2e::TapsEvery(120, 25, 250, 640, 300);
const std::vector<std::string> kEvilPastTheTutorial{"difficulty=4", "TutorialCompleted=1", "MagicFrequency=0"};

// The popup's layout: a card centred a little below the middle, 0.78 as wide as it is tall.
struct Card {
    float x, y, w, h;
    engine::Rect Region(float left, float top, float width, float height) const
    {
        return {x + w * left, y + h * top, w * width, h * height};
    }
};

Card SummaryCard()
{
    const float h = std::min(kHeight * 0.9f, kWidth * 0.95f / 0.78f);
    const float w = h * 0.78f;
    return {(kWidth - w) / 2.0f, (kHeight - h) / 2.0f + kHeight * 0.02f, w, h};
}

int Count(const engine::PixelImage& image, engine::Rect r, const std::function<bool(engine::Color32)>& wanted)
{
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            count += wanted(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Yellow(engine::Color32 c)
{
    return c.r > 200 && c.g > 170 && c.b < 120;
}
bool Green(engine::Color32 c)
{
    return c.g > 200 && c.r < 140 && c.b < 140;
}
bool Cream(engine::Color32 c)
{
    return c.r > 225 && c.g > 215 && c.b > 160;
}

TEST(SummaryEndToEnd, ALossShowsTheSummaryWithItsTextsInPlace)
{
    testsupport::TempDir dir;
    const auto shot = dir / "summary.png";
    const auto input = dir / "input.txt";
    std::ofstream(input) << kShotsToALoss;
    std::vector<std::string> args{"--headless",
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--input",
                                  input.string(),
                                  "--frames",
                                  "560",
                                  "--seed",
                                  "7",
                                  "--size",
                                  "1280x720",
                                  "--screenshot",
                                  "540:" + shot.string(),
                                  "--skip-start-screen"};
    for (const auto& pref : e2e::ReturningPlayer()) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    for (const auto& pref : kEvilPastTheTutorial) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    const auto run = testsupport::RunTarvo(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto image = engine::LoadPngImage(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kWidth);
    const Card card = SummaryCard();
    // The title, the final score's number, the best scores' row and the submit button's word.
    EXPECT_GT(Count(*image, card.Region(0.2f, 0.05f, 0.6f, 0.07f), Yellow), 200) << "title";
    EXPECT_GT(Count(*image, card.Region(0.6f, 0.33f, 0.3f, 0.08f), Green), 50) << "final score";
    EXPECT_GT(Count(*image, card.Region(0.05f, 0.81f, 0.9f, 0.07f), Green), 50) << "best scores";
    EXPECT_GT(Count(*image, card.Region(0.3f, 0.9f, 0.4f, 0.06f), Cream), 100) << "submit";
    // The game behind is dimmed by the tint.
    const engine::Color32 corner = image->At(20, 20);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 120);
}

TEST(SummaryEndToEnd, AScoreOutsideAMatchIsTriedAgainThenNothingIsCountedAndTheLogSaysSo)
{
    testsupport::TempDir dir;
    const auto run = e2e::RunGame(dir, kShotsToALoss, 2400, kEvilPastTheTutorial);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    ASSERT_EQ(run.summary["lost"], true);
    const std::string& log = run.result.err;
    // Submitted by the popup itself, then three tries.
    EXPECT_EQ(e2e::Occurrences(log, "Fail: "), 3) << log;
    EXPECT_NE(log.find("was not submitted after 3 tries; the match does not count it"), std::string::npos) << log;
    engine::TournamentStore store(dir / "data" / "arena.db");
    EXPECT_TRUE(store.BestResults("", 10).empty());
}

} // namespace
