// The piece chart over a game: the bars and counts for what the board holds, the small pictures'
// scale, closing on Escape or Return, and poses that never draw from a match's stream, so that a
// match deals the same boards whether or not the chart was looked at.
#include "../NewGameFixture.h"

#include "engine/input/KeyCodes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "flow/chart/PieceChartScreen.h"
#include "play/RandomGenerator.h"
#include "play/TarvoDecorations.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

using namespace tarvo;

class PieceChart : public testsupport::NewGameTest {
protected:
    PieceChart()
    {
        s.screen.SetSize(1280, 720);
        StartGame(DIFF_EASY);
        gm.SetMode(MODE_CHART, SET_OLD_MODE_TO_NEW_MODE, MODE_PLAYGAME);
    }

    // The board holds `count[k]` pieces of kind k, the last of each fired `lastSeen[k]` shots ago.
    void Board(const std::array<int, 7>& count, const std::array<int, 7>& lastSeen)
    {
        for (int k = 0; k < 7; ++k) {
            gm.TarvoCount[k] = count[k];
            gm.LastSeen[k] = lastSeen[k];
        }
    }

    std::vector<const TarvoSprite*> ShownLittlePictures(int kind) const
    {
        std::vector<const TarvoSprite*> shown;
        for (const auto& picture : gm.LastSeenLittleTarvoSprites[kind]) {
            if (picture->instTarvo && picture->instTarvo->ActiveInHierarchy()) {
                shown.push_back(picture.get());
            }
        }
        return shown;
    }
    static float PictureScale(const TarvoSprite& piece)
    {
        return piece.tarvoDecorations->Tarvo->GetGameObject().transform.scale.x;
    }
    std::string Count(int row) const { return gm.TarvoChartNumbers[row]->GetComponent<engine::Label>()->Text(); }
};

TEST_F(PieceChart, AnEmptyBoardReadsNoneLeftOnEveryRowWithNoBar)
{
    Board({0, 0, 0, 0, 0, 0, 0}, {3, 0, 9, 1, 0, 40, 2});
    gm.display();
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Count(k), PieceChartScreen::kNoneLeft) << k;
        EXPECT_TRUE(ShownLittlePictures(k).empty()) << k;
        // Every row still shows its character.
        ASSERT_NE(gm.LastSeenTarvoSprites[k].instTarvo, nullptr);
        EXPECT_TRUE(gm.LastSeenTarvoSprites[k].instTarvo->ActiveInHierarchy()) << k;
        EXPECT_FLOAT_EQ(PictureScale(gm.LastSeenTarvoSprites[k]), 16.0f);
    }
    EXPECT_TRUE(gm.TarvoChartPanel->ActiveSelf());
}

TEST_F(PieceChart, TheLongestDroughtOnTheBoardSetsTheSmallPicturesScale)
{
    struct Case {
        const char* name;
        std::array<int, 7> count;
        std::array<int, 7> lastSeen;
        float scale;
    };
    const Case cases[] = {
        // 120 / 5 = 24 is capped at 12.
        {"a drought of 5", {1, 2, 0, 0, 0, 0, 0}, {5, 2, 0, 0, 0, 0, 0}, 12.0f},
        {"a drought of 30", {1, 2, 0, 0, 0, 0, 0}, {30, 2, 0, 0, 0, 0, 0}, 4.0f},
        // A kind gone from the board neither sets the scale nor keeps a bar.
        {"a long drought of a kind not on the board", {1, 0, 0, 0, 0, 0, 0}, {10, 200, 0, 0, 0, 0, 0}, 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.count, c.lastSeen);
        gm.display();
        for (int k = 0; k < 7; ++k) {
            const auto shown = ShownLittlePictures(k);
            ASSERT_EQ(shown.size(), c.count[k] > 0 ? static_cast<std::size_t>(c.lastSeen[k]) : 0u) << k;
            for (const TarvoSprite* picture : shown) {
                EXPECT_FLOAT_EQ(PictureScale(*picture), c.scale);
            }
            EXPECT_EQ(Count(k), c.count[k] > 0 ? std::to_string(c.lastSeen[k]) : PieceChartScreen::kNoneLeft);
        }
    }
    // The bars' pictures were made once, for the longest bar each row has shown.
    EXPECT_EQ(gm.LastSeenLittleTarvoSprites[0].size(), 30u);
    EXPECT_EQ(gm.LastSeenLittleTarvoSprites[1].size(), 2u);
}

TEST_F(PieceChart, ABarRunsRightFromItsCharacterOnePictureWidthApartWithTheCountAfterIt)
{
    Board({1, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0});
    gm.display();
    const auto shown = ShownLittlePictures(0);
    ASSERT_EQ(shown.size(), 4u);
    const float big = gm.LastSeenTarvoSprites[0].instTarvo->transform.position.x;
    float previous = big;
    for (const TarvoSprite* picture : shown) {
        const engine::Vec2 at = picture->instTarvo->transform.position;
        EXPECT_GT(at.x, previous);
        EXPECT_FLOAT_EQ(at.y, gm.LastSeenTarvoSprites[0].instTarvo->transform.position.y);
        previous = at.x;
    }
    EXPECT_FLOAT_EQ(shown[1]->instTarvo->transform.position.x - shown[0]->instTarvo->transform.position.x, 12.0f);
}

TEST_F(PieceChart, ReturnAndEscapeCloseItToTheModeItWasOpenedFromOtherKeysLeaveItOpen)
{
    struct Case {
        char16_t key;
        bool closes;
    };
    const Case cases[] = {{engine::key::Escape, true}, {engine::key::Return, true}, {u'A', false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        gm.SetMode(MODE_CHART, SET_OLD_MODE_TO_NEW_MODE, MODE_PAUSE);
        gm.LastChar = c.key;
        gm.display();
        EXPECT_EQ(gm.Mode, c.closes ? MODE_PAUSE : MODE_CHART);
        EXPECT_EQ(gm.OldMode, MODE_PAUSE);
        EXPECT_EQ(gm.TarvoChartPanel->ActiveSelf(), !c.closes);
        EXPECT_EQ(gm.TarvoChartScreen->ActiveSelf(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(gm.LastChar, 0);
        }
    }
}

TEST_F(PieceChart, ThePosesNeverDrawFromAMatchsStream)
{
    int matchDraws = 0;
    RandomGenerator::SetMatchSource([&matchDraws](int min, int /*max*/) {
        ++matchDraws;
        return min;
    });
    Board({3, 3, 3, 3, 3, 3, 3}, {20, 14, 9, 7, 3, 2, 1});
    for (int frame = 0; frame < 30; ++frame) {
        gm.display();
    }
    EXPECT_EQ(matchDraws, 0);
}

TEST_F(PieceChart, LookingAtItDuringASeededMatchLeavesTheMatchsNextBoardAsItWas)
{
    // What the match deals after a game's start: the next level's board and the pieces in hand.
    const auto nextBoard = [this](bool lookAtTheChart) {
        std::mt19937 stream{2024u};
        RandomGenerator::SetMatchSource([&stream](int min, int max) {
            return min + static_cast<int>(stream() % static_cast<unsigned>(max - min));
        });
        StartGame(DIFF_EASY);
        // Some shots since each kind was last fired, so that the bars have pictures to pose.
        gm.LastSeen = {3, 1, 4, 1, 5, 9, 2, 0};
        if (lookAtTheChart) {
            gm.keyup('c');
            EXPECT_EQ(gm.Mode, MODE_CHART);
            for (int frame = 0; frame < 20; ++frame) {
                gm.display();
            }
            gm.LastChar = engine::key::Escape;
            gm.display();
            EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
        }
        gm.nextLevel();
        std::vector<int> dealt;
        for (const auto& column : gm.MapValue) {
            dealt.insert(dealt.end(), column.begin(), column.end());
        }
        dealt.push_back(gm.CurrentTarvo.type);
        dealt.push_back(gm.VatorTarvo.type);
        RandomGenerator::SetMatchSource({});
        return dealt;
    };
    const std::vector<int> unseen = nextBoard(false);
    EXPECT_EQ(nextBoard(true), unseen);
}

} // namespace
