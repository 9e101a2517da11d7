// The grid layout of a rectangle's children.
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The result is at least 1, which LayOut needs because it divides by it.
int GridLayoutGroup::Columns(int children) const
{
    const int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return count;
    case Constraint::FixedRowCount:
        // Rounds up so that the children fit in the given rows: 5 children in 2 rows need (5 + 1)
        // / 2 = 3 columns.
        return std::max(1, (children + count - 1) / count);
    case Constraint::Flexible:
        break;
    }
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    const float width = rect ? rect->RectSize().x - padding.left - padding.right : 0.0f;
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

void GridLayoutGroup::LayOut()
{
    std::vector<RectTransform*> cells;
    for (const auto& child : GetGameObject().Children()) {
        // An inactive child takes no cell, so the ones after it close the gap.
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->ActiveSelf()) {
            cells.push_back(rect);
        }
    }
    const int columns = Columns(static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        RectTransform& cell = *cells[i];
        // Anchor and pivot at the top left make the position an offset from that corner, with y
        // negative going down. With 3 columns, cells of 100, spacing 10 and no padding, child 4
        // lands at (110, -110).
        cell.SetAnchorsAndPivot({0.0f, 1.0f});
        cell.sizeDelta = cellSize;
        cell.anchoredPosition = {padding.left + static_cast<float>(column) * (cellSize.x + spacing.x),
                                 -(padding.top + static_cast<float>(row) * (cellSize.y + spacing.y))};
    }
}

} // namespace engine
