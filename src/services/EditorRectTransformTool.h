// The layout tool: put on a user-interface element, it shows the element's positions
// as they are each frame and, once asked, moves the element to a given position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace tarvo {

// Which position `vector3` is written to.
enum SETPOSITION { rectpos = 0, rectLocalpos = 1, transPosition = 2, transLocalPosition = 3 };

// Positions are the engine's 2D ones: the rectangle's in window pixels (y down) and in its
// parent rectangle's units from the parent's pivot (y up); the transform's in the world and in
// its parent.
class EditorRectTransformTool final : public engine::Component {
public:
    engine::RectTransform* rectTransform = nullptr;
    engine::GameObject* thisTransform = nullptr;
    // Set to apply `vector3` once, to the position `setposition` names.
    bool run_setPosition = false;
    SETPOSITION setposition = rectpos;
    engine::Vec2 vector3;
    engine::Vec2 rectLocalPosition;
    engine::Vec2 rectPosition;
    engine::Vec2 anchoredPosition;
    engine::Vec2 position;
    engine::Vec2 localPosition;

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void Apply();
};

} // namespace tarvo
