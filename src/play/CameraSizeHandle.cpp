// The cameras fitted to the screen: the safe area and its margins, and the cut scenes' band.
#include "play/CameraSizeHandle.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"

namespace tarvo {

namespace {

const engine::Screen* ScreenOf(const engine::Component& component)
{
    const engine::Engine* services = component.GetScene().GetEngine();
    return services ? services->screen : nullptr;
}

// A rectangle stretched over its parent, its edges offset from the parent's: min from the
// bottom left, max from the top right (negative inwards), in pixels.
void SetOffsets(engine::RectTransform& rect, engine::Vec2 offsetMin, engine::Vec2 offsetMax)
{
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    rect.anchoredPosition = {offsetMin.x + rect.sizeDelta.x * rect.pivot.x,
                             offsetMin.y + rect.sizeDelta.y * rect.pivot.y};
}

} // namespace

void CameraSizeHandle::Start()
{
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>(); camera && gameManager) {
        ResizeCamera(*camera, *gameManager);
    }
}

engine::Rect CameraSizeHandle::GetSafeArea(const engine::Screen& screen)
{
    const engine::Rect safe = screen.SafeArea();
    return {safe.x, static_cast<float>(screen.Height()) - safe.y - safe.height, safe.width, safe.height};
}

void CameraSizeHandle::ResizeCamera(engine::Camera& camera, GameManagerState& gm)
{
    const engine::Screen* screen = ScreenOf(camera);
    if (!screen || screen->Width() <= 0 || screen->Height() <= 0) {
        return;
    }
    const float w = static_cast<float>(screen->Width());
    const float h = static_cast<float>(screen->Height());
    const engine::Rect safe = GetSafeArea(*screen);
    // The viewport as fractions of the screen from its bottom left, as a camera's viewport is given.
    const engine::Rect view{safe.x / w, safe.y / h, safe.width / w, safe.height / h};
    camera.SetViewport(engine::Rect{view.x * w, (1.0f - view.y - view.height) * h, view.width * w, view.height * h});

    GameScreenObjects& o = GameScreen::Objects(gm);
    o.FullScreenCamera->SetEnabled(true);
    SetOffsets(*o.IphoneXTintTop.rect, {0.0f, (view.y + view.height) * h}, {0.0f, 0.0f});
    SetOffsets(*o.IphoneXTintBottom.rect, {0.0f, 0.0f}, {0.0f, -(1.0f - view.y) * h});
    const float bottom = o.IphoneXTintBottom.rect->RectSize().y;
    const float top = o.IphoneXTintTop.rect->RectSize().y;
    SetOffsets(*o.IphoneXTintLeft.rect, {0.0f, bottom}, {-(1.0f - view.x) * w, -top});
    SetOffsets(*o.IphoneXTintRight.rect, {(view.x + view.width) * w, bottom}, {0.0f, -top});
}

void CutSceneCameraResizer::Start()
{
    auto* camera = GetGameObject().GetComponent<engine::Camera>();
    const engine::Screen* screen = ScreenOf(*this);
    if (!camera || !screen || screen->Width() <= 0 || screen->Height() <= 0) {
        return;
    }
    const float w = static_cast<float>(screen->Width());
    const float h = static_cast<float>(screen->Height());
    const float aspect = w / h;
    if (aspect >= kWidestUnchanged) {
        return;
    }
    const float band = aspect / kPictureAspect;
    // From the bottom the band starts at (1 - band) / 2 of the height: centred either way.
    camera->SetViewport(engine::Rect{0.0f, (1.0f - band) * 0.5f * h, w, band * h});
}

} // namespace tarvo
