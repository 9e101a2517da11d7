// The tutorial's scene objects over the board: the canvas fitted to the board, the tool tip with
// its pop-in and pop-out, the click catcher, and the finger that swipes along its arrow or taps.
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ClickCatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"
#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"
#include "play/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

using engine::SortingLayer;

// Sizes in board units: the tool tip, the finger, and the arrow it swipes along.
constexpr engine::Vec2 kTipSize{7.0f, 1.6f};
constexpr engine::Vec2 kFingerSize{1.5f, 2.4f};
constexpr engine::Vec2 kArrowSize{4.5f, 1.2f};
// The finger and its arrow stand this far above the tip.
constexpr float kAimingLift = 0.2f;
// The finger's swipe: this far either way of its resting place, once every this many seconds.
constexpr float kSwipeReach = 1.6f;
constexpr float kSwipeSeconds = 2.0f;
// The tip pops in from a little smaller, and out to nothing.
constexpr float kPopInSeconds = 0.3f;
constexpr float kPopOutSeconds = 0.2f;
// Over everything of the game screen.
constexpr int kTipsOrder = 8;

engine::RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::GameObject& parent)
{
    return scene.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
}

engine::Image& MakeImage(engine::RectTransform& rect, int order)
{
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSortingLayer(SortingLayer::Bonus);
    image.SetSortingOrder(order);
    // The tips never take the pointer; only the click catcher does.
    image.SetRaycastTarget(false);
    return image;
}

// The picture at the size it is drawn at upright (a tapping finger only looks shorter), kept when
// already that size.
void Paint(engine::Image& image, ArtId art, engine::Vec2 units, float px)
{
    const int width = std::max(1, static_cast<int>(std::lround(units.x * px)));
    const int height = std::max(1, static_cast<int>(std::lround(units.y * px)));
    const auto& now = image.GetTexture();
    if (!now || now->Width() != width || now->Height() != height) {
        image.SetTexture(ArtLibrary::Instance().Texture(art, 0, ArtSize{width, height}));
    }
}

} // namespace

void TutorialManager::BuildObjects()
{
    engine::Scene& scene = m_gm.GetScene();
    engine::GameObject& screen = GameScreen::Objects(m_gm).canvas->GetGameObject();

    // Board units inside the canvas: ResizeCanvas scales it by the pixels of one unit.
    TutorialCanvasRect = &MakeRect(scene, "TutorialCanvas", screen);
    TutorialCanvasRect->pivot = {0.0f, 1.0f};

    engine::RectTransform& catcher = MakeRect(scene, "TutorialClickCatcher", TutorialCanvasRect->GetGameObject());
    catcher.anchorMin = {0.0f, 0.0f};
    catcher.anchorMax = {1.0f, 1.0f};
    catcher.sizeDelta = {};
    engine::Image& cover = MakeImage(catcher, kTipsOrder);
    cover.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    cover.SetRaycastTarget(true);
    catcher.GetGameObject().AddComponent<engine::ClickCatcher>();
    TutorialClickCatcher = &catcher.GetGameObject();
    TutorialClickCatcher->SetActive(false);

    engine::RectTransform& animated = MakeRect(scene, "TutorialTooltipAnim", TutorialCanvasRect->GetGameObject());
    animated.anchorMin = {0.0f, 0.0f};
    animated.anchorMax = {1.0f, 1.0f};
    animated.sizeDelta = {};
    TutorialTooltipAnim = &animated.GetGameObject().AddComponent<engine::Animator>();
    TutorialToolTipRect = &MakeRect(scene, "TutorialToolTip", animated.GetGameObject());
    TutorialToolTipRect->anchorMin = {0.5f, 1.0f};
    TutorialToolTipRect->anchorMax = {0.5f, 1.0f};
    TutorialToolTipRect->pivot = {0.5f, 1.0f};
    TutorialToolTipRect->sizeDelta = kTipSize;
    m_tipFrame = &MakeImage(*TutorialToolTipRect, kTipsOrder + 1);
    engine::RectTransform& text = MakeRect(scene, "TutorialToolTipText", TutorialToolTipRect->GetGameObject());
    text.anchorMin = {0.08f, 0.2f};
    text.anchorMax = {0.92f, 0.8f};
    text.sizeDelta = {};
    TutorialToolTipText = &text.GetGameObject().AddComponent<engine::Label>();
    TutorialToolTipText->SetSortingLayer(SortingLayer::Bonus);
    TutorialToolTipText->SetSortingOrder(kTipsOrder + 2);
    TutorialToolTipText->SetRaycastTarget(false);
    TutorialToolTipText->SetColor({0.3f, 0.17f, 0.08f, 1.0f});
    TutorialToolTipText->SetBold(true);
    TutorialToolTipText->SetAlignment(engine::TextAlign::Center);
    TutorialToolTipRect->GetGameObject().SetActive(false);
    engine::RectTransform* tip = TutorialToolTipRect;
    TutorialTooltipAnim->AddState(kTipInState, {.seconds = kPopInSeconds, .loop = false, .pose = [tip](float t) {
                                                    // Overshoots a little before it settles.
                                                    const float grow = std::sin(t * 0.75f * std::numbers::pi_v<float>);
                                                    const float size = t >= 1.0f ? 1.0f : 0.7f + 0.42f * grow;
                                                    tip->scale = {size, size};
                                                }});
    TutorialTooltipAnim->AddState(kTipOutState, {.seconds = kPopOutSeconds, .loop = false, .pose = [tip](float t) {
                                                     tip->scale = {1.0f - t, 1.0f - t};
                                                 }});

    // The finger stands on the tip in the empty field above the launcher; the arrow over its
    // fingertip shows the way to swipe.
    engine::RectTransform& aiming = MakeRect(scene, "AimingTutorialContainer", TutorialCanvasRect->GetGameObject());
    aiming.anchorMin = {0.5f, 1.0f};
    aiming.anchorMax = {0.5f, 1.0f};
    aiming.pivot = {0.5f, 0.0f};
    aiming.sizeDelta = {kArrowSize.x, kArrowSize.y + kFingerSize.y};
    AimingTutorialContainer = &aiming.GetGameObject();
    engine::RectTransform& arrow = MakeRect(scene, "TutorialFingerArrow", aiming.GetGameObject());
    arrow.SetAnchorsAndPivot({0.5f, 1.0f});
    arrow.sizeDelta = kArrowSize;
    m_arrowImage = &MakeImage(arrow, kTipsOrder + 1);
    TutorialFingerArrow = &arrow.GetGameObject();
    TutorialFinger = &MakeRect(scene, "TutorialFinger", aiming.GetGameObject());
    TutorialFinger->SetAnchorsAndPivot({0.5f, 1.0f});
    TutorialFinger->anchoredPosition = {0.0f, -0.5f * kArrowSize.y};
    TutorialFinger->sizeDelta = kFingerSize;
    m_fingerImage = &MakeImage(*TutorialFinger, kTipsOrder + 2);
    TutorialFingerAnim = &TutorialFinger->GetGameObject().AddComponent<engine::Animator>();
    engine::RectTransform* finger = TutorialFinger;
    const engine::Vec2 rest = finger->anchoredPosition;
    TutorialFingerAnim->AddState("TutorialFingerSwipe",
                                 {.seconds = kSwipeSeconds, .loop = true, .pose = [finger, rest](float t) {
                                      const float swing = std::sin(2.0f * std::numbers::pi_v<float> * t);
                                      finger->anchoredPosition = {rest.x + kSwipeReach * swing, rest.y};
                                  }});
    TutorialFingerAnim->Play("TutorialFingerSwipe", 0, 0.0f);
    finger->anchoredPosition = rest;
    AimingTutorialContainer->SetActive(false);
}

void TutorialManager::ResizeCanvas()
{
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    const float px = drawing.TARVO_SIZE_IN_PIXELS;
    float height = drawing.OrthoBottom + 0.5f;
    if (!drawing.Landscape) {
        height += drawing.DANGER_BAR_GRAY_BG_WIDTH_FOR_400_BY_300 + drawing.FrameWidth;
    }
    TutorialCanvasRect->sizeDelta = {static_cast<float>(drawing.kBallColumns) + 0.5f, height};
    TutorialCanvasRect->scale = {px, px};
    TutorialCanvasRect->anchoredPosition = drawing.RectPositionOnBoardUsingTarvoGLUnits(-0.5f, -0.5f);
    TutorialToolTipRect->anchoredPosition = {0.0f, -static_cast<float>(drawing.kBallRows)};
    AimingTutorialContainer->GetComponent<engine::RectTransform>()->anchoredPosition = {
        0.0f, kAimingLift - static_cast<float>(drawing.kBallRows)};
    Paint(*m_tipFrame, ArtId::TipFrame, kTipSize, px);
    Paint(*m_arrowImage, ArtId::SwipeArrow, kArrowSize, px);
    Paint(*m_fingerImage, ArtId::Finger, kFingerSize, px);
}

} // namespace tarvo
