// A rich-text label that shows a list of texts in turn, one every half second by default,
// starting again after the last.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class RichText;
} // namespace engine

namespace tarvo {

class RichTextAnimator final : public engine::Component {
public:
    engine::RichText* textComponent = nullptr;
    std::vector<std::string> stringList;
    int currentIndex = 0;
    float updateInterval = 0.5f; // seconds
    float currentIntervalValue = 0.0f;

    // Takes the label on its own object and shows the current entry.
    void Awake() override;
    void Update() override;
    // Replaces an entry of the list; an index outside it changes nothing.
    void SetStringListValue(int index, const std::string& value);

private:
    void ShowCurrent();
};

} // namespace tarvo
