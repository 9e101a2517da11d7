// One text size for a group of labels.
#include "tourney/SharedTextSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo {

// Finds the smallest size that any label with a rectangle allows and gives it, rounded down and at
// least 1, to every label, those without a rectangle included.
void GiveSharedTextSize(const std::vector<engine::Label*>& labels)
{
    float size = std::numeric_limits<float>::max();
    for (const engine::Label* label : labels) {
        const auto* rect = label->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect) {
            continue;
        }
        const engine::Rect box = rect->WindowBounds();
        const auto characters = static_cast<float>(std::max<std::size_t>(1, label->Text().size()));
        // A box 100 wide and 40 high with 10 characters allows min(30, 16.1), so 16.
        size = std::min({size, box.height * 0.75f, box.width / (0.62f * characters)});
    }
    // Nothing was measured, so the sizes stay.
    if (size == std::numeric_limits<float>::max()) {
        return;
    }
    for (engine::Label* label : labels) {
        label->SetFontSize(std::max(1.0f, std::floor(size)));
    }
}

} // namespace tarvo
