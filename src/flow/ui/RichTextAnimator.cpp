// Cycling a label through its texts.
#include "flow/ui/RichTextAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RichText.h"

namespace tarvo {

// Steps a label through a list of texts on a countdown run by Update. Awake must find the label
// first, since ShowCurrent does nothing without one.
void RichTextAnimator::Awake()
{
    textComponent = GetGameObject().GetComponent<engine::RichText>();
    ShowCurrent();
}

void RichTextAnimator::Update()
{
    if (currentIntervalValue > 0.0f) {
        currentIntervalValue -= GetScene().GetTime().DeltaTime();
        // The frame that uses up the interval still ends here; the text changes on the following
        // Update.
        return;
    }
    if (stringList.empty()) {
        return;
    }
    // With three texts, index 2 gives 3 % 3 = 0, back to the first.
    currentIndex = (currentIndex + 1) % static_cast<int>(stringList.size());
    ShowCurrent();
    currentIntervalValue = updateInterval;
}

void RichTextAnimator::SetStringListValue(int index, const std::string& value)
{
    if (index >= 0 && index < static_cast<int>(stringList.size())) {
        stringList[static_cast<std::size_t>(index)] = value;
    }
}

void RichTextAnimator::ShowCurrent()
{
    if (!textComponent) {
        return;
    }
    const bool inList = currentIndex >= 0 && currentIndex < static_cast<int>(stringList.size());
    // An index outside the list blanks the label.
    textComponent->SetText(inList ? stringList[static_cast<std::size_t>(currentIndex)] : std::string());
}

} // namespace tarvo
