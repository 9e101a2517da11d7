// The board canvas: the spaces round the board and the button containers after a layout, the
// goodie bar's firing zone, and the buttons of the older layout that stay hidden.
#include "play/GameBoardUIElementCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Accepts null, so callers can pass buttons that were never set.
void Hide(engine::GameObject* object)
{
    if (object && object->ActiveSelf()) {
        object->SetActive(false);
    }
}

// The pause button is left out unless asked for, because ShowPauseButton and ShowLeftPauseButton
// handle it on their own.
void HideSet(const GoodieButtonSet& set, bool withPause)
{
    for (engine::GameObject* button :
         {set.WildCardButton, set.StoneButton, set.RowBuilderButton, set.MulliganButton, set.BackgroundButton}) {
        Hide(button);
    }
    if (withPause) {
        Hide(set.PauseButton);
    }
}

// A rectangle with its anchors and pivot at one point of its parent, at (x, y) from there,
// w x h pixels; sizes below 0 (the board filling the view) are 0.
void Lay(engine::RectTransform& rect, engine::Vec2 point, float x, float y, float w, float h)
{
    rect.SetAnchorsAndPivot(point);
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {std::max(0.0f, w), std::max(0.0f, h)};
}

bool Finite(float value)
{
    return std::isfinite(value);
}

} // namespace

// A null gameManager means the canvas is not yet set up, so the first call runs Init and later
// calls return the same canvas untouched.
GameBoardUIElementCanvas& GameBoardUIElementCanvasInstance(GameManagerState& gm)
{
    GameBoardUIElementCanvas& canvas = GameScreen::Objects(gm).boardCanvas;
    if (!canvas.gameManager) {
        canvas.Init(gm);
    }
    return canvas;
}

// Takes its pointers from the screen objects once. The accessor above won't run this again after
// gameManager is set, so those objects have to exist by the first call.
void GameBoardUIElementCanvas::Init(GameManagerState& gm)
{
    gameManager = &gm;
    drawingRoutines = &DrawingRoutines::Instance();
    GameScreenObjects& o = GameScreen::Objects(gm);
    GameBoardAreaCanvas = o.GameBoardAreaCanvas.object;
    leftBoardSpace = o.leftBoardSpace.rect;
    rightBoardSpace = o.rightBoardSpace.rect;
    topBoardSpace = o.topBoardSpace.rect;
    bottomBoardSpace = o.bottomBoardSpace.rect;
    gameButtonContainer = o.gameButtonContainer.rect;
    leftGameButtonContainer = o.leftGameButtonContainer.rect;
}

// The canvas covers the safe area, so the safe area's own offsets are 0 in it.
void GameBoardUIElementCanvas::ResizeCanvas(GameManagerState& gm)
{
    const DrawingRoutines& d = DrawingRoutines::Instance();
    const float px = d.TARVO_SIZE_IN_PIXELS;
    const float resX = d.resolution.x;
    const float resY = d.resolution.y;
    // Before the first layout, or on an empty screen, the last sizes stand.
    if (!(px > 0.0f) || !(resX > 0.0f) || !(resY > 0.0f) || !Finite(px) || !leftBoardSpace) {
        // The negated comparisons also turn away NaN, which a plain "px <= 0" would let through.
        // Finite then stops an infinite px, so the divisions below are sound.
        return;
    }
    const float frame = d.FrameWidth;
    const float view = d.LastCalculatedTarvosPerScreen;
    const float columns = static_cast<float>(d.kBallColumns);

    tarvosPerScreenWidth = resX / px;
    // Half of the units left over beside the view: 960 pixels at 32 per unit are 30 units, and a
    // view of 24 leaves 3 on each side. It goes negative when the view is wider than the screen.
    landscapePadding = (resX / px - view) * 0.5f;
    tarvosPerScreenHeight = resY / px;

    // The distance from the screen's left edge to the outer edge of the frame. With a frame of
    // 0.5, OrthoLeft at -4 and padding of 3, that is 6 units, or 192 pixels at 32 per unit.
    const float leftWidth = px * (-0.5f - frame - d.OrthoLeft + landscapePadding);
    Lay(*leftBoardSpace, {0.0f, 0.0f}, 0.0f, 0.0f, leftWidth, resY);
    Lay(*rightBoardSpace, {1.0f, 0.0f}, 0.0f, 0.0f, px * (landscapePadding + view - (frame + columns - d.OrthoLeft)),
        resY);
    // This half unit is taken off again in the height of bottomBoardSpace, so in landscape that
    // height is resY less px times the span from OrthoTop to OrthoBottom. Portrait also gives up
    // the danger bar and frame.
    float boardBottom = d.OrthoBottom + 0.5f;
    if (!d.Landscape) {
        boardBottom += d.DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 + frame;
    }
    Lay(*bottomBoardSpace, {0.5f, 0.0f}, 0.0f, 0.0f, resX, resY - px * (boardBottom - d.OrthoTop - 0.5f));
    Lay(*topBoardSpace, {0.5f, 1.0f}, 0.0f, 0.0f, resX, d.SpaceAboveFieldInPixels());
    Hide(&topBoardSpace->GetGameObject());

    // Lay clamped only the rectangle's own width, so the raw value needs clamping again here.
    setupGameButtonsContainer(gm, std::max(0.0f, leftWidth));
}

// Picks one of three layouts: a strip beside the board, landscape without that room, or portrait.
// Only the first gives the left container any height. ResizeCanvas must have passed its checks
// first, as the containers are used here without a null test.
void GameBoardUIElementCanvas::setupGameButtonsContainer(GameManagerState& gm, float leftSpaceWidth)
{
    const DrawingRoutines& d = DrawingRoutines::Instance();
    const GameScreenObjects& o = GameScreen::Objects(gm);
    const float px = d.TARVO_SIZE_IN_PIXELS;
    const float resX = d.resolution.x;
    const float safeHeight = d.SCREEN_HEIGHT();
    // The portrait branch may have shrunk the container to 0.7 in an earlier layout, so the scale
    // starts afresh each time.
    gameButtonContainer->scale = {1.0f, 1.0f};
    leftGameButtonContainer->scale = {1.0f, 1.0f};
    const float button = px * (d.kBallSize == Tarvo::SMALL_TARVO_SIZE ? 2.0f : 1.5f);

    // Half a button's width is enough: at 32 pixels per unit a 1.5 unit button is 48 wide, so a
    // strip of 30 qualifies and the container narrows to 30.
    if (leftSpaceWidth > button * 0.5f) {
        // Room beside the board: the left-hand buttons stand there, above the level bar.
        gameButtonContainer->anchoredPosition = {};
        gameButtonContainer->sizeDelta.y = 0.0f;
        const engine::RectTransform& bar = *o.LevelBar.rect;
        // The height depends on which end the level bar hangs from. With a safe height of 600, a
        // bar pivoted at 1 and placed at y -100 gives 300 + 100 = 400.
        const float height = bar.pivot.y != 1.0f ? safeHeight + bar.anchoredPosition.y - bar.sizeDelta.y
                                                 : safeHeight * 0.5f - bar.anchoredPosition.y;
        leftGameButtonContainer->sizeDelta = {std::min(button, leftSpaceWidth), std::max(0.0f, height)};
    } else if (d.Landscape) {
        gameButtonContainer->anchorMin = {0.5f, 0.5f};
        gameButtonContainer->anchorMax = {0.5f, 0.5f};
        gameButtonContainer->pivot = {0.0f, 0.5f};
        gameButtonContainer->sizeDelta = {14.0f, button};
        // Positions count from the screen's centre, so -resX / 2 is the left edge and the max
        // keeps the container from starting beyond it.
        gameButtonContainer->anchoredPosition = {
            std::max(px * d.GLXToEngineXTarvoUnits(-1.5f - d.FrameWidth), -resX * 0.5f), 0.0f};
        leftGameButtonContainer->sizeDelta.y = 0.0f;
    } else {
        gameButtonContainer->anchorMin = {0.5f, 0.5f};
        gameButtonContainer->anchorMax = {0.5f, 0.5f};
        gameButtonContainer->pivot = {0.0f, 0.5f};
        gameButtonContainer->sizeDelta = {resX, resX / 6.0f};
        gameButtonContainer->anchoredPosition.x = -resX * 0.5f;
        // Under the side danger bar there may be too little room for a full row of buttons.
        const engine::RectTransform& dark = *o.DangerBarDarkRect.rect;
        // The right side is the gap between the dark bar's lower edge and the bottom of the safe
        // area. With a safe height of 800, a bar at y -300 and 40 high leaves 60, so a 600 pixel
        // wide screen, wanting a row of 100, gets the smaller scale.
        if (resX / 6.0f > dark.anchoredPosition.y - dark.sizeDelta.y + safeHeight * 0.5f) {
            gameButtonContainer->scale = {0.7f, 0.7f};
            gameButtonContainer->anchoredPosition.x += px * 2.0f * 32.0f / static_cast<float>(d.kBallSize);
        }
        leftGameButtonContainer->sizeDelta.y = 0.0f;
    }
    // Shared by all three branches: with both anchors at the top left corner, sizeDelta is the
    // container's real size and it hangs down from there.
    leftGameButtonContainer->SetAnchorsAndPivot({0.0f, 1.0f});
    leftGameButtonContainer->anchoredPosition = {};

    // Every layout ends with both goodie bars' buttons hidden, so whoever wants them visible must
    // show them after the resize.
    gm.seams.goodies->ShowGoodieBarButtons(gm, false);
    gm.seams.goodies->ShowLeftGoodieBarButtons(gm, false);
    Hide(leftExpandButtonHolder);
    HideSet(leftGoodieButtons, true);
}

void GameBoardUIElementCanvas::ShowCanvas(bool show)
{
    if (GameBoardAreaCanvas && GameBoardAreaCanvas->ActiveSelf() != show) {
        GameBoardAreaCanvas->SetActive(show);
    }
}

void GameBoardUIElementCanvas::ShowGoodieBar(bool show, GameManagerState& gm)
{
    // During the first-time wait a request to show is dropped and the zone keeps its state, while
    // a request to hide still goes through.
    if (show && gm.FirstTimeWait) {
        return;
    }
    gm.Firezone.shown = show && PlayerData::FirezoneEnabled();
}

// The argument is ignored here and in the three methods below: these buttons end up hidden
// whichever value is passed.
void GameBoardUIElementCanvas::ShowGoodieButtons(bool /*show*/)
{
    HideSet(goodieButtons, false);
}

void GameBoardUIElementCanvas::ShowLeftGoodieButtons(bool /*show*/)
{
    HideSet(leftGoodieButtons, false);
}

void GameBoardUIElementCanvas::ShowPauseButton(bool /*show*/)
{
    Hide(goodieButtons.PauseButton);
}

void GameBoardUIElementCanvas::ShowLeftPauseButton(bool /*show*/)
{
    Hide(leftGoodieButtons.PauseButton);
}

} // namespace tarvo
