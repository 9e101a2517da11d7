// The game screen: placing its objects after every layout, and each frame's danger bar, ceiling,
// turret and pieces.
#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/Robot.h"
#include "play/Timing.h"
#include "play/art/ArtLibrary.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvo {

namespace {

// The danger liquid when full, in the top bar's units: what the meter's bezel leaves open.
constexpr float kLiquidWidth = 317.0f;
constexpr float kLiquidHeight = 137.0f;
constexpr float kRadiansToDegrees = 57.295776f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

void Show(engine::GameObject* object, bool shown)
{
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

template <class Slot> void Show(Slot& slot, bool shown)
{
    Show(slot.object, shown);
}

// What the controller's state says the screen shows: lives and hearts, the level sign while the
// level waits for its first tap, the counter's value, the score's increment, the danger bar's flash.
void ShowControllerState(GameManagerState& gm, GameScreenObjects& o)
{
    Show(o.VxrLivesTMP, gm.LivesShown);
    for (std::size_t k = 0; k < o.Hearts.size(); ++k) {
        Show(o.Hearts[k], gm.LivesShown && static_cast<int>(k) < gm.HeartsShown);
    }
    // The level sign greets the level and goes with its first shot, so it never covers play.
    const bool levelSign = gm.LevelSignShown && gm.TarvosUsed == 0;
    if (levelSign) {
        o.VxrLevelSignTMP.label->SetText(gm.LevelSignText);
    }
    Show(o.VxrLevelSignTMP, levelSign);
    Show(o.VxrPressToPlaySignTMP, levelSign && gm.FirstTimeWait);
    // The score's own text comes from the controller's score display; the counter's from its text too.
    o.TarvosUsedText.label->SetText(gm.TarvosUsedDisplayText.empty() ? std::to_string(gm.TarvosUsed)
                                                                     : gm.TarvosUsedDisplayText);
    // The increment keeps its last, dark colour once its phase is over, until a new game.
    Show(o.IncScoreTMP, gm.IncScoreShown);
    if (gm.IncScoreShown) {
        o.IncScoreTMP.label->SetText(gm.IncScoreText);
        const auto& [red, green, blue] = gm.IncScoreShownColor;
        o.IncScoreTMP.label->SetColor({red, green, blue, 1.0f});
    }
    Show(o.DangerLabelTMP, gm.DangerBarFlashing && !levelSign);
    // The flash blinks the liquid about three times a second.
    const bool lit = !gm.DangerBarFlashing || (gm.GetScene().GetTime().FrameCount() / 10) % 2 == 0;
    o.TopBarDangerBarLiquidRect.image->SetColor(lit ? engine::Color{} : engine::Color{1.0f, 0.45f, 0.45f, 1.0f});
}

} // namespace

// ---- Placement helpers ------------------------------------------------------------------------

namespace {

// Puts a centre-anchored rectangle's pivot at board (x, y), w x h units.
void PlaceOnBoard(const DrawingRoutines& d, engine::RectTransform& rect, engine::Vec2 pivot, float x, float y, float w,
                  float h)
{
    rect.anchorMin = kCentre;
    rect.anchorMax = kCentre;
    rect.pivot = pivot;
    rect.anchoredPosition = d.RectPositionOnBoardUsingTarvoGLUnits(x, y);
    rect.sizeDelta = d.RectWidthAndHeightInTarvoUnits(w, h, false);
}

} // namespace

void DrawingRoutines::tileRawImage(ScreenRawImage& image, float x, float y, float w, float h, float xRepeat,
                                   float yRepeat) const
{
    image.rect->anchorMin = kCentre;
    image.rect->anchorMax = kCentre;
    image.rect->anchoredPosition = RectPositionOnBoardUsingTarvoGLUnits(x, y);
    image.rect->sizeDelta = {w * TARVO_SIZE_IN_PIXELS, h * TARVO_SIZE_IN_PIXELS};
    image.image->SetUvRect({0.0f, 0.0f, xRepeat, yRepeat});
}

// ---- Each frame -------------------------------------------------------------------------------

void DrawingRoutines::DrawGameScreen(GameManagerState& gm)
{
    if (PlayerData::UseFastDraw() && NeedBkgReset && !ScreenIsEmpty()) {
        SetupFastDrawBackground(gm);
        NeedBkgReset = false;
    }
    DrawDangerBar(gm);
    ShowControllerState(gm, GameScreen::Objects(gm));
    gm.DrawBoardTarvos();
    DrawWall(gm);
    DrawGunPart(GUN_PART, 0, gm);
    Robot::Instance(gm).Handle(gm);
}

void DrawingRoutines::DrawDangerBar(GameManagerState& gm)
{
    const bool quiet = CounterInterval < DangerIncrements - 1 || gm.IsGameWon() || gm.WeDied;
    if (const AudioManager* audio = AudioManager::Existing()) {
        if (quiet) {
            AudioClipExtension::StopLoop(audio->SOUND_DANGER_ALARM);
        } else {
            AudioClipExtension::PlayLoop(audio->SOUND_DANGER_ALARM);
        }
    }
    gm.FlashDangerBar(!quiet);
    // The character's picture follows the chosen character and the piece set in use.
    GameScreen::Objects(gm).TopBarDangerBarTarvo.image->SetTexture(gm.FirstPictureOf(gm.DangerBarCharacter, 0));

    const Timing& timing = Timing::Instance();
    float speed = PlayerData::GameSpeed();
    if (!(speed > 0.0f)) {
        speed = 1.0f;
    }
    const float step = std::clamp(timing.timefactor / speed *
                                      (timing.DangerCreep + static_cast<float>(CounterInterval) - CounterY) * 0.125f,
                                  -0.5f, 0.5f);
    if (step == 0.0f) {
        return;
    }
    CounterY = std::min(CounterY + step, static_cast<float>(DangerIncrements));
    positionDangerBarLiquidAndTarvo(gm);
}

void DrawingRoutines::positionDangerBarLiquidAndTarvo(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    const float f =
        DangerIncrements > 0 ? std::clamp(CounterY / static_cast<float>(DangerIncrements), 0.0f, 1.0f) : 0.0f;
    // The liquid keeps the full meter's rectangle and picture and shows its left part f: the same
    // look as a rectangle f as wide, without scaling the picture every frame.
    o.TopBarDangerBarLiquidRect.rect->sizeDelta = {kLiquidWidth, kLiquidHeight};
    o.TopBarDangerBarLiquidRect.image->SetFillAmount(f);
    // The player's character rides the liquid's edge.
    o.TopBarDangerBarTarvo.rect->anchoredPosition = {
        o.TopBarDangerBarLiquidRect.rect->anchoredPosition.x + kLiquidWidth * f, 0.0f};
}

void DrawingRoutines::DrawWall(GameManagerState& gm)
{
    const float t = Timing::Instance().timefactor;
    const float drops = static_cast<float>(gm.WallDrops);
    if (gm.SinkTimer > 0.0f) {
        gm.SinkTimer -= 20.0f * t;
        if (drops < WallY) {
            WallY += t * ((drops - WallY) / 5.0f - 0.01f);
        }
    } else {
        if (WallY < drops) {
            WallY += t * ((drops - WallY) / 10.0f + 0.02f);
        }
        if (WallY > drops) {
            WallY = drops;
        }
    }
    PlaceCeiling(gm);
}

void DrawingRoutines::PlaceCeiling(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    // The ceiling is a square of the screen's width, cut to the board's width so that it stays
    // over the board and off the side panel.
    const float side = SCREEN_WIDTH() / TARVO_SIZE_IN_PIXELS;
    const float width = std::min(side, static_cast<float>(kBallColumns) + 0.5f);
    PlaceOnBoard(*this, *o.Ceiling.rect, {0.0f, 0.0f}, -0.5f, WallY - 0.5f, width, side);
    PlaceOnBoard(*this, *o.CeilingRim.rect, {0.0f, 0.0f}, -0.5f, WallY - 0.5f, width, CEILING_RIM_HEIGHT);
}

void DrawingRoutines::DrawGunPart(GunPart part, int /*which*/, GameManagerState& gm)
{
    if (part != GUN_PART) {
        return;
    }
    GameScreenObjects& o = GameScreen::Objects(gm);
    o.GunTurretContainer.rect->rotationDegrees = -(gm.GunAngle * kRadiansToDegrees - 90.0f);
}

void DrawingRoutines::HideVxrLevelSignTMP(GameManagerState& gm)
{
    GameScreenObjects& o = GameScreen::Objects(gm);
    Show(o.VxrLevelSignTMP, false);
    Show(o.VxrPressToPlaySignTMP, false);
}

} // namespace tarvo
