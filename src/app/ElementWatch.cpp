// Finding the inspected element, and the log of its positions.
#include "app/ElementWatch.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/EditorRectTransformTool.h"

#include <cstdio>

namespace tarvo {

namespace {

std::string Pair(engine::Vec2 v)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

} // namespace

std::string ElementWatch::Describe(const std::string& element, const EditorRectTransformTool& tool)
{
    return "layout: " + element + " rect " + Pair(tool.rectPosition) + " local " + Pair(tool.rectLocalPosition) +
           " anchored " + Pair(tool.anchoredPosition) + " transform " + Pair(tool.position) + " local " +
           Pair(tool.localPosition);
}

void ElementWatch::Update()
{
    engine::GameObject* element = GetScene().Find(m_element);
    // A hidden element's tool does not run: its positions are not known.
    if (!element || !element->ActiveInHierarchy()) {
        return;
    }
    auto* tool = element->GetComponent<EditorRectTransformTool>();
    if (!tool) {
        // A new scene's element: its tool reads the positions from this frame on, and moves it
        // once if asked; they are logged from the next.
        tool = &element->AddComponent<EditorRectTransformTool>();
        if (m_placement) {
            tool->setposition = m_placement->which;
            tool->vector3 = m_placement->at;
            tool->run_setPosition = true;
        }
        return;
    }
    const std::string line = Describe(m_element, *tool);
    if (line != m_lastLogged) {
        m_lastLogged = line;
        engine::Log::Info(line);
    }
}

} // namespace tarvo
