// The game screen's set-up after every layout: bricks, lives, kill line, launcher, pushers, danger
// bar, signs, background, the top bar and buttons, and the objects the screen never shows.
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/BgMover.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/TarvoSprite.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vec2 kBottomLeft{0.0f, 0.0f};

void Show(engine::GameObject* object, bool shown)
{
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// The pivot at board (x, y) of a centre-anchored rectangle, w x h units.
void Place(const DrawingRoutines& d, engine::RectTransform& rect, engine::Vec2 pivot, float x, float y, float w,
           float h, float rotation = 0.0f)
{
    rect.anchorMin = kCentre;
    rect.anchorMax = kCentre;
    rect.pivot = pivot;
    rect.anchoredPosition = d.RectPositionOnBoardUsingTarvoGLUnits(x, y);
    rect.sizeDelta = d.RectWidthAndHeightInTarvoUnits(w, h, false);
    rect.rotationDegrees = rotation;
    rect.scale = {1.0f, 1.0f};
}

// The same at a point of the 240 x 160 reference screen.
void PlaceAtReference(const DrawingRoutines& d, engine::RectTransform& rect, engine::Vec2 pivot, float refX, float refY,
                      float w, float h)
{
    Place(d, rect, pivot, d.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(refX),
          d.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(refY), w, h);
}

// A rectangle anchored at the top left of the canvas with its pivot there too, at board (x, y).
void PlaceTopLeftAnchored(const DrawingRoutines& d, engine::RectTransform& rect, float x, float y, float w, float h)
{
    rect.SetAnchorsAndPivot(kTopLeft);
    rect.anchoredPosition = d.RectPositionOnBoardUsingTarvoGLUnitsAnchoredToTopLeft(x, y);
    rect.sizeDelta = d.RectWidthAndHeightInTarvoUnits(w, h, false);
    rect.rotationDegrees = 0.0f;
}

// The row below which a locked-in piece loses the game.
float KillLineY(const DrawingRoutines& d)
{
    return static_cast<float>(d.kBallRows) - 0.5f;
}

} // namespace

void DrawingRoutines::SetupFastDrawBackground(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    if (ScreenIsEmpty()) {
        return;
    }
    const float px = TARVO_SIZE_IN_PIXELS;
    const float hu = SCREEN_HEIGHT() / px;
    const float r = Landscape ? hu : static_cast<float>(kBallRows) + 2.0f;
    const float columns = static_cast<float>(kBallColumns);
    const float screenBottom = OrthoTop + hu;
    const float killY = KillLineY(*this);
    const bool big = kBallSize == Tarvo::BIG_TARVO_SIZE;

    // 1. Bricks under the board, from the kill line to the bottom of the screen.
    const float e = big ? 0.648648f : 0.486486f;
    const float brickWidth = columns + 0.5f;
    const float brickHeight = std::max(OrthoBottom, screenBottom) - killY;
    o.DarkBricks.rect->pivot = kTopLeft;
    tileRawImage(o.DarkBricks, -0.5f, killY, brickWidth, brickHeight, e * 0.5f * brickWidth, e * 0.5f * brickHeight);

    // 2. Lives: the text and three hearts left of the launcher.
    float v = 0.05f * r;
    float w = r / 8.0f;
    if (5.0f * v + w + OrthoLeft > CenterX - 0.5f) {
        v = (CenterX - 0.5f - OrthoLeft) / 7.5f;
        w = 2.5f * v;
    }
    Place(*this, *o.VxrLivesTMP.rect, Landscape ? engine::Vec2{1.0f, 1.0f} : kTopLeft,
          Landscape ? OrthoLeft + v + 1.5f * w : OrthoLeft + v, CenterY, w, v);
    o.VxrLivesTMP.label->SetAlignment(Landscape ? engine::TextAlign::Right : engine::TextAlign::Left);
    for (std::size_t k = 0; k < o.Hearts.size(); ++k) {
        const float step = static_cast<float>(k + 1) * v;
        Place(*this, *o.Hearts[k].rect, kTopLeft, OrthoLeft + v + step + (Landscape ? 1.5f * w : w), CenterY, v, v);
    }

    // 3. The kill line across the board, and the kill-zone bar along the bottom in landscape.
    Place(*this, *o.KillZoneLaserImage.rect, kCentre, CenterX, killY, columns + 0.5f, r * 0.001375f);
    Place(*this, *o.KillZoneLaserRawImage.rect, kCentre, CenterX, killY, columns + 0.5f, r * 0.0859375f);
    o.KillZoneLaserRawImage.image->SetUvRect({0.0f, 0.0f, std::max(1.0f, std::round(columns * 0.5f)), 1.0f});
    Show(o.KillZoneBarSafeArea.object, Landscape);
    if (Landscape) {
        o.KillZoneBarSafeArea.rect->SetAnchorsAndPivot({0.5f, 0.0f});
        o.KillZoneBarSafeArea.rect->anchoredPosition = {};
        o.KillZoneBarSafeArea.rect->sizeDelta = RectWidthAndHeightInTarvoUnits(4.0f * r, 0.2f * r, false);
    }

    // 4. The pause button at the bottom left (landscape; portrait has the wood one).
    Show(o.NewPauseButtonRT.object, Landscape);
    if (Landscape) {
        o.NewPauseButtonRT.rect->SetAnchorsAndPivot(kBottomLeft);
        o.NewPauseButtonRT.rect->anchoredPosition = {};
        o.NewPauseButtonRT.rect->sizeDelta = RectWidthAndHeightInTarvoUnits(0.2f * r, 0.2f * r, false);
    }

    // 5. The launcher; the turret is centred in its turning container.
    constexpr float kGun = LAUNCHER_SIZE;
    Place(*this, *o.GunBase.rect, kCentre, CenterX, CenterY, kGun, kGun);
    Place(*this, *o.GunBottomOfBase.rect, kCentre, CenterX, CenterY, kGun, kGun);
    const float turretRotation = o.GunTurretContainer.rect->rotationDegrees;
    Place(*this, *o.GunTurretContainer.rect, kCentre, CenterX, CenterY, kGun, kGun, turretRotation);
    o.GunTurret.rect->anchorMin = kCentre;
    o.GunTurret.rect->anchorMax = kCentre;
    o.GunTurret.rect->pivot = {0.5f, 0.0f};
    o.GunTurret.rect->sizeDelta = RectWidthAndHeightInTarvoUnits(kGun, kGun, false);
    o.GunTurret.rect->anchoredPosition = {0.0f, -o.GunTurretContainer.rect->sizeDelta.y * 0.5f};

    // 6. The lift's pushers and its piece.
    if (Landscape) {
        PlaceAtReference(*this, *o.TarvoPusherImage.rect, kTopLeft, 204.0f, 136.0f, 16.0f, 1.2f);
        PlaceAtReference(*this, *o.movingTarvoPusherImage.rect, kTopLeft, TARVO_PUSHER_X_CORD, 136.0f, 0.2f * r, 1.2f);
        if (gm.VatorTarvo.instTarvo) {
            SetPositionOnBoardUsingTarvoGLUnits(
                *gm.VatorTarvo.instTarvo,
                GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(VATOR_TARVO_X_CORD) - 0.5f,
                GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(152.0f) - 0.5f);
        }
    } else {
        Place(*this, *o.TarvoPusherImage.rect, {0.0f, 0.5f}, -1.0f, CenterY - 0.6f, 16.0f, 1.2f, 180.0f);
        Place(*this, *o.movingTarvoPusherImage.rect, {0.0f, 0.5f}, -0.5f, CenterY - 0.6f, 0.2f * r, 1.2f, 180.0f);
        if (gm.VatorTarvo.instTarvo) {
            SetPositionOnBoardUsingTarvoGLUnits(*gm.VatorTarvo.instTarvo, 0.0f, CenterY - 0.5f);
        }
    }

    // 7. The side danger bar.
    if (Landscape) {
        PlaceAtReference(*this, *o.DangerBarBgImage.rect, kTopLeft, 189.0f, 69.0f, 0.2f * r, 0.4f * r);
        Show(o.DangerSignImage.object, true);
        PlaceAtReference(*this, *o.DangerSignImage.rect, kCentre, 204.0f, 55.5f, 0.2f * r, 0.2f * r);
    } else {
        const float f = hu - r - hu / 20.0f;
        const float edge = 0.2f * r;
        const bool fits = f >= 2.0f * edge;
        const float k = fits ? 1.0f : f / (2.0f * edge);
        Place(*this, *o.DangerBarBgImage.rect, kTopLeft, OrthoLeft + v, CenterY + v, fits ? edge : f / 2.0f,
              fits ? 2.0f * edge : f);
        const float darkWidth = r * 18.0f / 160.0f * k;
        Place(*this, *o.DangerBarDarkRect.rect, kTopLeft, OrthoLeft + v + 0.1f * r * k - darkWidth / 2.0f,
              CenterY + 0.05f * r + 0.0375f * r * k, darkWidth, 0.2625f * r * k);
        Show(o.DangerSignImage.object, false);
    }
    // In portrait the top bar's meter shows the danger; the side bar is only laid out.
    Show(o.DangerBarBgImage.object, Landscape);
    PlaceAtReference(*this, *o.DangerLabelTMP.rect, kCentre, 204.0f, 55.5f, r * 55.0f / 160.0f, r * 0.10625f);

    // 8. The level sign, the press-to-play sign and the bonus score.
    if (Landscape) {
        PlaceAtReference(*this, *o.VxrLevelSignTMP.rect, {0.0f, 0.5f}, 181.0f, 57.0f, 1.5f * r, 0.0875f * r);
        PlaceAtReference(*this, *o.VxrPressToPlaySignTMP.rect, {0.0f, 0.5f}, 181.0f, 78.0f, 1.5f * r, 0.04375f * r);
        // On a screen narrower than 3:2 the signs would run past its right edge: they end a quarter
        // of a unit before it, and their texts shrink to fit.
        for (ScreenText* sign : {&o.VxrLevelSignTMP, &o.VxrPressToPlaySignTMP}) {
            const float room = SCREEN_WIDTH() * 0.5f - 0.25f * px - sign->rect->anchoredPosition.x;
            sign->rect->sizeDelta.x = std::clamp(room, 0.0f, sign->rect->sizeDelta.x);
        }
        PlaceAtReference(*this, *o.VxrBonusScoreTMP.rect, kCentre, 118.0f, 90.5f, 1.5f * r, 0.04375f * r);
    } else {
        const float middle = static_cast<float>(kBallRows) * 0.5f;
        Place(*this, *o.VxrLevelSignTMP.rect, kCentre, CenterX, middle, columns, 0.0875f * r);
        Place(*this, *o.VxrPressToPlaySignTMP.rect, kCentre, CenterX, middle + 0.13125f * r, columns, 0.04375f * r);
        Place(*this, *o.VxrBonusScoreTMP.rect, kCentre, CenterX + 1.0f, static_cast<float>(kBallRows / 2 + 2), columns,
              0.04375f * r);
    }
    const engine::TextAlign signAlign = Landscape ? engine::TextAlign::Left : engine::TextAlign::Center;
    o.VxrLevelSignTMP.label->SetAlignment(signAlign);
    o.VxrPressToPlaySignTMP.label->SetAlignment(signAlign);

    // 9. The background's tiles, 0.75 x 0.5 screen heights each, and the hidden level bar.
    o.bgMover->SetTilesWidthAndHeight(0.75f * hu, 0.5f * hu);
    if (const engine::Screen* screen = o.fullScreenCanvas->GetScreen()) {
        o.FullScreenCamera->SetViewport(
            engine::Rect{0.0f, 0.0f, static_cast<float>(screen->Width()), static_cast<float>(screen->Height())});
    }
    if (Landscape) {
        o.LevelBar.rect->SetAnchorsAndPivot({0.5f, 0.0f});
        o.LevelBar.rect->anchoredPosition = {};
        o.LevelBar.rect->sizeDelta = RectWidthAndHeightInTarvoUnits(4.0f * r, 0.05f * r, false);
    } else {
        Place(*this, *o.LevelBar.rect, {0.5f, 1.0f}, CenterX, CenterY, 4.0f * r, 0.05f * r);
    }

    // 10. The board canvas; what the screen never shows; the ceiling at its place for the new size.
    GameBoardUIElementCanvasInstance(gm).ResizeCanvas(gm);
    HideUnneededGameBoardUI(gm);
    PlaceCeiling(gm);

    // 11. The score and counter signs with their values beside them.
    placeScoreSignText(gm);
    placeScoreTextForZoomedMode(o.ScoreText, gm);
    placeTarvosUsedTextForZoomedMode(o.TarvosUsedText, gm);
    // The score's increment: low in the middle in landscape, over the board's top in portrait.
    if (Landscape) {
        o.IncScoreTMP.rect->SetAnchorsAndPivot(kTopLeft);
        o.IncScoreTMP.rect->anchoredPosition = RectPositionByPercentageOfScreenSizeAnchoredToTopLeft(0.51f, 0.95f);
        o.IncScoreTMP.rect->sizeDelta = {SCREEN_WIDTH() * 0.1f, SCREEN_HEIGHT() * 0.05f};
    } else {
        // Between the score and the shots used, as high as their texts.
        Place(*this, *o.IncScoreTMP.rect, kCentre, static_cast<float>(kBallColumns / 2) - 0.5f, -1.0f - FrameWidth,
              2.0f, SCORE_SIGN_TEXT_HEIGHT_IN_TARVO_UNITS_IN_PORTRAIT);
    }

    GameScreen::MakePiecePictures(gm, static_cast<int>(std::lround(px)));
    GameScreen::RefreshPictures(o);
}

void DrawingRoutines::placeScoreSignText(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    o.ScoreSign.label->SetText("Score: ");
    o.TarvosUsedSign.label->SetText("Tarvos Used:");
    if (isZoomActive()) {
        placeTarvosUsedSignTextForZoomedMode(gm);
        return;
    }
    if (Landscape) {
        for (auto [sign, across, down, wide] :
             {std::tuple{&o.ScoreSign, 0.81f, 0.91f, 0.07f}, std::tuple{&o.TarvosUsedSign, 0.8f, 0.02f, 0.15f}}) {
            sign->rect->SetAnchorsAndPivot(kTopLeft);
            sign->rect->anchoredPosition = RectPositionByPercentageOfScreenSizeAnchoredToTopLeft(across, down);
            sign->rect->sizeDelta = {SCREEN_WIDTH() * wide, SCREEN_HEIGHT() * 0.04f};
        }
        return;
    }
    const bool narrow = kBallColumns <= 5;
    const float y = -1.0f - FrameWidth;
    PlaceTopLeftAnchored(*this, *o.ScoreSign.rect, narrow ? OrthoLeft + 0.1f : -0.5f, y,
                         SCORE_SIGN_TEXT_HEIGHT_IN_TARVO_UNITS_IN_PORTRAIT * 2.5f,
                         SCORE_SIGN_TEXT_HEIGHT_IN_TARVO_UNITS_IN_PORTRAIT);
    PlaceTopLeftAnchored(*this, *o.TarvosUsedSign.rect,
                         narrow ? OrthoLeft + LastCalculatedTarvosPerScreen - 4.0f
                                : static_cast<float>(kBallColumns) - 3.0f,
                         y, 2.75f, SCORE_SIGN_TEXT_HEIGHT_IN_TARVO_UNITS_IN_PORTRAIT);
}

void DrawingRoutines::placeTarvosUsedSignTextForZoomedMode(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    const float height = landscapeZoomMode == LANDSCAPE_ZOOM_MODE::ZOOM2 ? 0.5625f : 0.75f;
    PlaceTopLeftAnchored(*this, *o.ScoreSign.rect, CenterX + 1.3f, 14.0f, 2.5f * height, height);
    PlaceTopLeftAnchored(*this, *o.TarvosUsedSign.rect, CenterX - 6.0f, 14.0f, 5.0f * height, height);
}

namespace {

// A value text right of its sign, at the sign's height, five sign-heights wide; a top-left-anchored
// one ends at the screen's right edge at most (its digits shrink to fit there).
void PlaceValueBesideSign(ScreenText& text, const ScreenText& sign, engine::Color color, float screenWidth)
{
    text.label->SetColor(color);
    text.rect->anchorMin = sign.rect->anchorMin;
    text.rect->anchorMax = sign.rect->anchorMax;
    text.rect->pivot = kTopLeft;
    const float height = sign.rect->sizeDelta.y;
    text.rect->anchoredPosition = {sign.rect->anchoredPosition.x +
                                       sign.rect->sizeDelta.x * (1.0f - sign.rect->pivot.x) + 0.2f * height,
                                   sign.rect->anchoredPosition.y + height * (1.0f - sign.rect->pivot.y)};
    text.rect->sizeDelta = {5.0f * height, height};
    if (text.rect->anchorMin.x == kTopLeft.x && text.rect->anchorMin.y == kTopLeft.y) {
        text.rect->sizeDelta.x = std::clamp(screenWidth - text.rect->anchoredPosition.x, 0.0f, 5.0f * height);
    }
}

// A top-left-anchored sign moves left as far as needed to leave room for four digits after it
// before the screen's right edge (the narrow portrait boards would push them off).
void KeepSignOnScreen(ScreenText& sign, float screenWidth)
{
    if (sign.rect->anchorMin.x != kTopLeft.x || sign.rect->anchorMin.y != kTopLeft.y) {
        return;
    }
    const float height = sign.rect->sizeDelta.y;
    const float overflow = sign.rect->anchoredPosition.x + sign.rect->sizeDelta.x + 2.4f * height - screenWidth;
    if (overflow > 0.0f) {
        sign.rect->anchoredPosition.x = std::max(0.0f, sign.rect->anchoredPosition.x - overflow);
    }
}

} // namespace

void DrawingRoutines::placeScoreTextForZoomedMode(ScreenText& text, GameManagerState& gm)
{
    ScreenText& sign = GameScreen::Objects(gm).ScoreSign;
    KeepSignOnScreen(sign, SCREEN_WIDTH());
    PlaceValueBesideSign(text, sign, {0.3f, 1.0f, 0.3f, 1.0f}, SCREEN_WIDTH());
}

void DrawingRoutines::placeTarvosUsedTextForZoomedMode(ScreenText& text, GameManagerState& gm)
{
    ScreenText& sign = GameScreen::Objects(gm).TarvosUsedSign;
    KeepSignOnScreen(sign, SCREEN_WIDTH());
    PlaceValueBesideSign(text, sign, {0.3f, 1.0f, 1.0f, 1.0f}, SCREEN_WIDTH());
}

void DrawingRoutines::HideUnneededGameBoardUI(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    Show(o.LevelBar.object, false);
    Show(o.DangerBarDarkRect.object, false);
    // The top bar's own picture goes; its plank and meter stay.
    o.TopBarImage.image->SetPictureShown(false);
}

void DrawingRoutines::PlaceTopAndBottomBar(GameManagerState& gm, float barWidth)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    if (ScreenIsEmpty()) {
        return;
    }
    if (o.MainCamera) {
        o.MainCamera->SetOrthographicSize(sceneLayout.cameraHalfHeight);
    }
    const float px = TARVO_SIZE_IN_PIXELS;
    const float columns = static_cast<float>(kBallColumns);

    // 1. The top bar across the screen above the board, 834 art units wide.
    const float barX = -0.5f - FrameWidth - (barWidth - (2.0f * FrameWidth + columns + 0.5f)) * 0.5f;
    const float scale = SCREEN_WIDTH() / kTopBarReferenceWidth;
    engine::RectTransform& bar = *o.TopBarImage.rect;
    bar.anchorMin = kCentre;
    bar.anchorMax = kCentre;
    bar.pivot = kBottomLeft;
    bar.anchoredPosition = RectPositionOnBoardUsingTarvoGLUnits(barX, -0.75f);
    // Across the screen, as high as the space above the board.
    const float space = std::max(1.0f, (-0.75f - OrthoTop) * px);
    bar.scale = {scale, scale};
    bar.sizeDelta = {kTopBarReferenceWidth, space / scale};
    engine::RectTransform& wood = *o.TopBarWood.rect;
    wood.anchorMin = {0.0f, 0.0f};
    wood.anchorMax = {1.0f, 1.0f};
    wood.sizeDelta = {};
    wood.anchoredPosition = {};
    Show(o.TopBarWood.object, !Landscape);

    // The danger meter: in the plank's slot, centred, in portrait; in landscape it stands upright in
    // the side bar's tube (the plank is hidden there, and the tube is the meter's frame).
    engine::RectTransform& meter = *o.TopBarDangerMeter.rect;
    meter.anchorMin = kCentre;
    meter.anchorMax = kCentre;
    meter.pivot = kCentre;
    meter.sizeDelta = kTopBarDangerSlot;
    Show(o.TopBarDangerBarFrame.object, !Landscape);
    if (Landscape) {
        const engine::Rect side{GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(189.0f),
                                GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(69.0f),
                                0.2f * SCREEN_HEIGHT() / px, 0.4f * SCREEN_HEIGHT() / px};
        const engine::Vec2 centre =
            RectPositionOnBoardUsingTarvoGLUnits(side.x + side.width * 0.5f, side.y + side.height * 0.5f);
        // The bar's centre, where the meter is anchored.
        const engine::Vec2 barCentre{bar.anchoredPosition.x + kTopBarReferenceWidth * 0.5f * scale,
                                     bar.anchoredPosition.y + bar.sizeDelta.y * 0.5f * scale};
        meter.anchoredPosition = {(centre.x - barCentre.x) / scale, (centre.y - barCentre.y) / scale};
        meter.rotationDegrees = 90.0f;
        // Inside the tube's glass, which is inset by about a sixth of its width on each side.
        const float fit =
            std::min(side.height * 0.72f * px / kTopBarDangerSlot.x, side.width * 0.6f * px / kTopBarDangerSlot.y) /
            scale;
        meter.scale = {fit, fit};
    } else {
        meter.rotationDegrees = 0.0f;
        meter.anchoredPosition = {};
        const float fit = std::min(1.0f, bar.sizeDelta.y * 0.85f / kTopBarDangerSlot.y);
        meter.scale = {fit, fit};
    }
    engine::RectTransform& frame = *o.TopBarDangerBarFrame.rect;
    frame.anchorMin = {0.0f, 0.0f};
    frame.anchorMax = {1.0f, 1.0f};
    frame.sizeDelta = {};
    frame.anchoredPosition = {};
    engine::RectTransform& liquid = *o.TopBarDangerBarLiquidRect.rect;
    liquid.anchorMin = {0.0f, 0.5f};
    liquid.anchorMax = {0.0f, 0.5f};
    liquid.pivot = {0.0f, 0.5f};
    liquid.anchoredPosition = {(kTopBarDangerSlot.x - 317.0f) * 0.5f, 0.0f};
    engine::RectTransform& rider = *o.TopBarDangerBarTarvo.rect;
    rider.anchorMin = {0.0f, 0.5f};
    rider.anchorMax = {0.0f, 0.5f};
    rider.pivot = {0.5f, 0.5f};
    rider.sizeDelta = {kTopBarDangerSlot.y * 0.9f, kTopBarDangerSlot.y * 0.9f};
    // Upright in the side bar's tube too, where the meter stands on end.
    rider.rotationDegrees = -meter.rotationDegrees;
    positionDangerBarLiquidAndTarvo(gm);

    // 2. The wood buttons in the bar under the board (portrait; landscape has the pause button).
    for (auto [button, x] : {std::pair{&o.WoodPauseButton, 8.066667f}, std::pair{&o.WoodHelpButton, 0.65f}}) {
        Place(*this, *button->rect, kCentre, x, 16.091667f, 1.6f, 1.6f);
        Show(button->object, !Landscape);
    }

    // 3. The landscape zoom button, where the layout put it (its icon is the controller's).
    engine::RectTransform& zoom = *o.LandscapeZoomButton.rect;
    zoom.SetAnchorsAndPivot(kTopLeft);
    zoom.sizeDelta = sceneLayout.zoomButtonSize;
    zoom.anchoredPosition = sceneLayout.zoomButtonAnchoredPosition;
    Show(o.LandscapeZoomButton.object, sceneLayout.zoomButtonVisible);

    // 4. The frame round the board: left and right posts down from the top bar, and the lintel.
    const float top = -0.5f - FrameWidth;
    const float bottom = OrthoTop + SCREEN_HEIGHT() / px;
    Place(*this, *o.FrameBars[0].rect, kTopLeft, -0.5f - FrameWidth, top, FrameWidth, bottom - top);
    Place(*this, *o.FrameBars[1].rect, kTopLeft, columns, top, FrameWidth, bottom - top);
    Place(*this, *o.FrameBars[2].rect, kTopLeft, -0.5f - FrameWidth, top, columns + 0.5f + 2.0f * FrameWidth,
          FrameWidth);

    // 5. What the screen never shows.
    HideUnneededGameBoardUI(gm);
    GameScreen::RefreshPictures(o);
}

} // namespace tarvo
