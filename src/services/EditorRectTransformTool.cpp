// The layout tool's reading and writing of an element's positions.
#include "services/EditorRectTransformTool.h"

#include "engine/render/WorldPose.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// Window pixels in the parent rectangle's space (from its pivot, y up); the window point itself
// without a parent rectangle, or when the parent is folded flat.
engine::Vec2 InParent(const engine::GameObject& object, engine::Vec2 window)
{
    const engine::GameObject* parent = object.Parent();
    const auto* rect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return window;
    }
    const engine::Affine2 m = rect->ToWindow();
    const float det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-9f) {
        return window;
    }
    const float x = window.x - m.tx;
    const float y = window.y - m.ty;
    return {(m.d * x - m.c * y) / det, (m.a * y - m.b * x) / det};
}

engine::Vec2 PivotInWindow(const engine::RectTransform& rect)
{
    return rect.ToWindow().Apply({0.0f, 0.0f});
}

} // namespace

void EditorRectTransformTool::OnEnable()
{
    if (!thisTransform) {
        thisTransform = &GetGameObject();
    }
    if (!rectTransform) {
        rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    }
}

void EditorRectTransformTool::Update()
{
    Refresh();
    if (run_setPosition) {
        run_setPosition = false;
        Apply();
    }
}

void EditorRectTransformTool::Refresh()
{
    if (rectTransform) {
        rectPosition = PivotInWindow(*rectTransform);
        rectLocalPosition = InParent(GetGameObject(), rectPosition);
        anchoredPosition = rectTransform->anchoredPosition;
    }
    position = engine::WorldPoseOf(*thisTransform).position;
    localPosition = thisTransform->transform.position;
}

void EditorRectTransformTool::Apply()
{
    switch (setposition) {
    case rectpos:
    case rectLocalpos:
        if (rectTransform) {
            // The anchored position moves the pivot in the parent's units.
            const engine::Vec2 wanted = setposition == rectpos ? InParent(GetGameObject(), vector3) : vector3;
            rectTransform->anchoredPosition.x += wanted.x - rectLocalPosition.x;
            rectTransform->anchoredPosition.y += wanted.y - rectLocalPosition.y;
        }
        break;
    case transPosition: {
        // The world offset, turned and scaled back into the parent's space.
        const engine::GameObject* parent = thisTransform->Parent();
        const engine::WorldPose pose = parent ? engine::WorldPoseOf(*parent) : engine::WorldPose{};
        const float dx = vector3.x - position.x;
        const float dy = vector3.y - position.y;
        const float turn = -pose.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float sx = pose.scale.x != 0.0f ? pose.scale.x : 1.0f;
        const float sy = pose.scale.y != 0.0f ? pose.scale.y : 1.0f;
        thisTransform->transform.position.x += (dx * std::cos(turn) - dy * std::sin(turn)) / sx;
        thisTransform->transform.position.y += (dx * std::sin(turn) + dy * std::cos(turn)) / sy;
        break;
    }
    case transLocalPosition:
        thisTransform->transform.position = vector3;
        break;
    }
}

} // namespace tarvo
