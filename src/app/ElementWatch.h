// The command line's --inspect-layout: puts the tool on the named element of every scene that
// has one, logs the element's positions whenever they change, and moves it once where asked.
#pragma once

#include "app/CommandLine.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace tarvo {

class EditorRectTransformTool;

class ElementWatch final : public engine::Component {
public:
    ElementWatch(std::string element, std::optional<LayoutPlacement> placement)
        : m_element(std::move(element)), m_placement(placement)
    {
    }

    void Update() override;

    // "layout: NAME rect (X, Y) local (X, Y) anchored (X, Y) transform (X, Y) local (X, Y)".
    static std::string Describe(const std::string& element, const EditorRectTransformTool& tool);

private:
    std::string m_element;
    std::optional<LayoutPlacement> m_placement;
    std::string m_lastLogged;
};

} // namespace tarvo
