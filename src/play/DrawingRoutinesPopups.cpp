// The wood popups' slide in from the left and out to it, with the whoosh.
#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "play/DrawingRoutines.h"

#include <vector>

namespace tarvo {

namespace {

// On a sliding popup: which of its slides is the latest, so that only that one's end acts.
class PopupSlideMark final : public engine::Component {
public:
    unsigned latest = 0;
};

PopupSlideMark& MarkOf(engine::GameObject& popup)
{
    auto* mark = popup.GetComponent<PopupSlideMark>();
    return mark ? *mark : popup.AddComponent<PopupSlideMark>();
}

void Show(const std::vector<engine::GameObject*>& objects, bool shown)
{
    for (engine::GameObject* object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

// A new slide takes the popup over: whatever was still moving it stops without finishing.
unsigned StartSlide(engine::RectTransform& rect)
{
    engine::GameObject& popup = rect.GetGameObject();
    engine::Tweener::Of(popup.GetScene()).Kill(popup);
    return ++MarkOf(popup).latest;
}

void SlideIn(engine::RectTransform& rect, float fromX, float x, float y, const std::vector<engine::GameObject*>& others)
{
    StartSlide(rect);
    rect.anchoredPosition = {fromX, y};
    rect.GetGameObject().SetActive(true);
    Show(others, true);
    PlayEffect(&AudioManager::SOUND_WHOOSH);
    engine::Tweener::Of(rect.GetScene()).MoveX(rect, x, DrawingRoutines::kPopupSlideSeconds);
}

void SlideOut(engine::RectTransform& rect, float toX, const std::vector<engine::GameObject*>& others)
{
    const unsigned slide = StartSlide(rect);
    const float restingX = rect.anchoredPosition.x;
    PlayEffect(&AudioManager::SOUND_WHOOSH);
    engine::Tweener::Of(rect.GetScene())
        .MoveX(rect, toX, DrawingRoutines::kPopupSlideSeconds)
        .OnComplete([&rect, slide, restingX, others] {
            if (MarkOf(rect.GetGameObject()).latest != slide) {
                return;
            }
            rect.GetGameObject().SetActive(false);
            Show(others, false);
            rect.anchoredPosition = {restingX, rect.anchoredPosition.y};
        });
}

} // namespace

void DrawingRoutines::AnimatePopupIn(engine::RectTransform& rect, GameManagerState& /*gm*/, float x, float y,
                                     float /*z*/, const std::vector<engine::GameObject*>& others)
{
    // The main camera covers the safe area, so its pixel width is the safe area's.
    SlideIn(rect, -SCREEN_WIDTH(), x, y, others);
}

void DrawingRoutines::AnimatePopupOut(engine::RectTransform& rect, GameManagerState& /*gm*/,
                                      const std::vector<engine::GameObject*>& others)
{
    SlideOut(rect, -SCREEN_WIDTH(), others);
}

void DrawingRoutines::AnimatePopupIn(engine::RectTransform& rect, const ArenaStartScreen& /*screen*/, float x, float y,
                                     float /*z*/, const std::vector<engine::GameObject*>& others)
{
    SlideIn(rect, -3.0f * rect.RectSize().x, x, y, others);
}

void DrawingRoutines::AnimatePopupOut(engine::RectTransform& rect, const ArenaStartScreen& /*screen*/,
                                      const std::vector<engine::GameObject*>& others)
{
    SlideOut(rect, -3.0f * rect.RectSize().x, others);
}

} // namespace tarvo
