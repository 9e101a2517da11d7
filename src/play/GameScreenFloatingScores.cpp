// The floating score texts over the board: each is placed at its cell on the game canvas, moved,
// pulsed or grown and faded by tweens, and removed when its fade ends.
#include "play/FloatingScore.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Tweener.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/GlobalMembers.h"

namespace tarvo::GameScreen {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kFadeSeconds = 3.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulsePasses = 6;
constexpr float kGrowSeconds = 1.5f;
constexpr float kGrownScale = 1.5f;
// The texts rise to this share of the screen's height above its middle.
constexpr float kRiseShareOfHeight = 1.0f / 2.34f;
// Over the board and its panels.
constexpr int kOverPanels = 6;

} // namespace

void ShowFloatingScore(GameManagerState& gm, const FloatingScore& score)
{
    GameScreenObjects& o = Objects(gm);
    const DrawingRoutines& d = DrawingRoutines::Instance();
    engine::Scene& scene = gm.GetScene();
    engine::GameObject& object = scene.CreateObject("FloatingScore", o.GameTextsContainer.object);
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& text = object.AddComponent<engine::RichText>();
    text.SetText("<b>" + score.text + "</b>");
    text.SetAlignment(engine::TextAlign::Center);
    text.SetFontSize(d.TARVO_SIZE_IN_PIXELS * d.TARVO_Y_STRETCH);
    text.SetSortingLayer(engine::SortingLayer::Bonus);
    text.SetSortingOrder(kOverPanels);

    // As wide as the screen and three lines high, centred on the cell.
    rect.anchorMin = kCentre;
    rect.anchorMax = kCentre;
    rect.pivot = kCentre;
    rect.anchoredPosition = d.RectPositionOnBoardUsingTarvoGLUnits(GlobalMembers::GetX(score.column, score.row),
                                                                   GlobalMembers::GetY(score.row, gm));
    rect.sizeDelta = {d.SCREEN_WIDTH(), 3.0f * d.TARVO_SIZE_IN_PIXELS * d.TARVO_Y_STRETCH};
    rect.scale = {1.0f, 1.0f};
    const float riseTo = d.SCREEN_HEIGHT() * kRiseShareOfHeight;

    engine::Tweener& tweens = engine::Tweener::Of(scene);
    const auto fadeAway = [&tweens, &text, &object, &scene] {
        tweens.Fade(text, 0.0f, kFadeSeconds).SetTarget(object).OnComplete([&scene, &object] {
            scene.Destroy(object);
        });
    };
    switch (score.motion) {
    case FloatingScore::Motion::Rise:
        fadeAway();
        tweens.MoveY(rect, riseTo, kFadeSeconds).SetTarget(object);
        break;
    case FloatingScore::Motion::PulseAndRise: {
        // Hidden until its delay is over.
        engine::Color hidden = text.GetColor();
        hidden.a = 0.0f;
        text.SetColor(hidden);
        tweens
            .DelayedCall(score.delaySeconds,
                         [&tweens, &text, &rect, &object, fadeAway, riseTo] {
                             engine::Color shown = text.GetColor();
                             shown.a = 1.0f;
                             text.SetColor(shown);
                             tweens.Scale(rect, 1.0f + 0.5f, kPulseSeconds)
                                 .SetLoops(kPulsePasses, engine::LoopType::Yoyo)
                                 .SetTarget(object);
                             fadeAway();
                             tweens.MoveY(rect, riseTo, kFadeSeconds).SetTarget(object);
                         })
            .SetTarget(object);
        break;
    }
    case FloatingScore::Motion::Grow:
        rect.scale = {0.0f, 0.0f};
        fadeAway();
        tweens.Scale(rect, kGrownScale, kGrowSeconds).SetTarget(object);
        break;
    }
}

} // namespace tarvo::GameScreen
