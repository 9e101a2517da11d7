// The board canvas: the goodie bar's firing zone, the older layout's buttons that stay hidden, and
// the spaces and button containers sized round the board for each screen.
#include "flow/GameManagerFixture.h"

#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/GameScreenObjects.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tarvo;

class BoardCanvas : public ::testing::Test {
protected:
    BoardCanvas() { PlayerData::Bind(store); }
    ~BoardCanvas() override { PlayerData::Unbind(); }

    // The screen laid out by a frame of the controller, for a board of this shape.
    GameBoardUIElementCanvas& LaidOut(int width, int height, int columns, int ballSize)
    {
        s.screen.SetSize(width, height);
        DrawingRoutines::Instance().SetBoardShape(columns, ballSize);
        gm.applyOrthoLeftTop = true; // lays out again even when the size did not change
        s.Step();
        return GameBoardUIElementCanvasInstance(gm);
    }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    GameManager& gm = *s.gm;
};

TEST_F(BoardCanvas, TheGoodieBarShowsTheFireZoneOnlyWhenThePlayerHasItAndNotBeforeTheFirstTap)
{
    GameBoardUIElementCanvas& canvas = GameBoardUIElementCanvasInstance(gm);
    struct Case {
        bool zoneEnabled;
        bool firstTimeWait;
        bool shownBefore;
        bool show;
        bool shownAfter;
    };
    for (const Case c : {Case{true, false, false, true, true}, Case{false, false, true, true, false},
                         Case{true, true, false, true, false}, Case{true, true, true, true, true},
                         Case{true, true, true, false, false}, Case{true, false, true, false, false}}) {
        PlayerData::FirezoneEnabled.Set(c.zoneEnabled);
        gm.FirstTimeWait = c.firstTimeWait;
        gm.Firezone.shown = c.shownBefore;
        canvas.ShowGoodieBar(c.show, gm);
        EXPECT_EQ(gm.Firezone.shown, c.shownAfter)
            << "enabled " << c.zoneEnabled << " waiting " << c.firstTimeWait << " show " << c.show;
    }
}

TEST_F(BoardCanvas, TheOlderLayoutsGoodieAndPauseButtonsStayHiddenWhateverIsAsked)
{
    GameBoardUIElementCanvas& canvas = GameBoardUIElementCanvasInstance(gm);
    engine::GameObject& stone = s.scene.CreateObject("StoneButton");
    engine::GameObject& pause = s.scene.CreateObject("PauseButton");
    engine::GameObject& leftPause = s.scene.CreateObject("LeftPauseButton");
    canvas.goodieButtons.StoneButton = &stone;
    canvas.goodieButtons.PauseButton = &pause;
    canvas.leftGoodieButtons.PauseButton = &leftPause;

    canvas.ShowGoodieButtons(true);
    EXPECT_FALSE(stone.ActiveSelf());
    EXPECT_TRUE(pause.ActiveSelf()) << "the goodie buttons' switch leaves the pause button";
    canvas.ShowPauseButton(true);
    canvas.ShowLeftPauseButton(true);
    EXPECT_FALSE(pause.ActiveSelf());
    EXPECT_FALSE(leftPause.ActiveSelf());
}

TEST_F(BoardCanvas, TheSpacesFrameTheBoardAndNeverGoNegative)
{
    struct Case {
        int width;
        int height;
        int columns;
        int ballSize;
    };
    for (const Case c : {Case{1280, 720, 8, 32}, Case{1280, 720, 11, 24}, Case{720, 1280, 8, 32},
                         Case{1024, 768, 16, 32}, Case{1920, 1080, 19, 24}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.columns << "x" << c.ballSize);
        GameBoardUIElementCanvas& canvas = LaidOut(c.width, c.height, c.columns, c.ballSize);
        const DrawingRoutines& d = DrawingRoutines::Instance();
        const float px = d.TARVO_SIZE_IN_PIXELS;
        EXPECT_NEAR(canvas.tarvosPerScreenWidth, static_cast<float>(c.width) / px, 1e-3f);
        EXPECT_NEAR(canvas.tarvosPerScreenHeight, static_cast<float>(c.height) / px, 1e-3f);
        for (const engine::RectTransform* space :
             {canvas.leftBoardSpace, canvas.rightBoardSpace, canvas.bottomBoardSpace, canvas.topBoardSpace}) {
            EXPECT_GE(space->sizeDelta.x, 0.0f) << space->GetGameObject().Name();
            EXPECT_GE(space->sizeDelta.y, 0.0f) << space->GetGameObject().Name();
        }
        // The left space reaches from the screen's left edge to the board's frame.
        const engine::Rect left = canvas.leftBoardSpace->WindowBounds();
        const engine::Vec2 frame = d.RectPositionOnBoardUsingTarvoGLUnits(-0.5f - d.FrameWidth, 0.0f);
        EXPECT_NEAR(left.x, 0.0f, 0.5f);
        EXPECT_NEAR(left.x + left.width, std::max(0.0f, static_cast<float>(c.width) * 0.5f + frame.x), 0.5f);
        EXPECT_FALSE(canvas.topBoardSpace->GetGameObject().ActiveSelf());
    }
}

TEST_F(BoardCanvas, ALandscapeViewWithNoSideRoomKeepsTheButtonContainerOnTheScreen)
{
    // A 3:2 screen shows the big pieces' view exactly, and 19 columns reach past its left edge: no
    // room beside the board, and the container's place left of the board lies off the screen.
    GameBoardUIElementCanvas& canvas = LaidOut(1200, 800, 19, 32);
    ASSERT_TRUE(DrawingRoutines::Instance().Landscape);
    ASSERT_EQ(canvas.leftBoardSpace->sizeDelta.x, 0.0f);
    const engine::RectTransform& container = *canvas.gameButtonContainer;
    EXPECT_FLOAT_EQ(container.sizeDelta.x, 14.0f);
    EXPECT_FLOAT_EQ(container.anchoredPosition.x, -600.0f);
    EXPECT_NEAR(container.WindowBounds().x, 0.0f, 0.5f);
}

} // namespace
