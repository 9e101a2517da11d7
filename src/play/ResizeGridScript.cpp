// The grid that sizes its cells to its rectangle.
#include "play/ResizeGridScript.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tarvo {

namespace {

// The object and everything below it are visited by recursion; an object with no rectangle adds 0,
// but its children are still counted. The grid's own rectangle is included, so a grid of 12 plain
// cells gives 13.
int CountRectangles(const engine::GameObject& object)
{
    int count = object.GetComponent<engine::RectTransform>() ? 1 : 0;
    for (const auto& child : object.Children()) {
        count += CountRectangles(*child);
    }
    return count;
}

} // namespace

void ResizeGridScript::Start()
{
    if (!gridLayoutGroup) {
        gridLayoutGroup = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    }
    if (!rect) {
        rect = GetGameObject().GetComponent<engine::RectTransform>();
    }
    if (!gridLayoutGroup || !rect) {
        return;
    }
    using Constraint = engine::GridLayoutGroup::Constraint;
    const engine::Vec2 size = rect->RectSize();
    m_lastSize = size;
    // Square cells as high as the rectangle are the fallback: they stay when the constraint is
    // flexible, its count is not positive, or a division below comes to 0.
    gridLayoutGroup->cellSize = {size.y, size.y};
    cellCount = CountRectangles(GetGameObject());
    const int fixed = gridLayoutGroup->constraintCount;
    if (gridLayoutGroup->constraint == Constraint::Flexible || fixed <= 0) {
        return;
    }
    const engine::GridLayoutGroup::Padding& pad = gridLayoutGroup->padding;
    const engine::Vec2 gap = gridLayoutGroup->spacing;
    if (gridLayoutGroup->constraint == Constraint::FixedColumnCount) {
        numOfCols = fixed;
        // Integer division drops the remainder, which absorbs the grid's own rectangle: 13 counted
        // in 4 columns gives 3 rows.
        numOfRows = cellCount / fixed;
        if (numOfRows <= 0) {
            return;
        }
        const auto columns = static_cast<float>(numOfCols);
        const auto rows = static_cast<float>(numOfRows);
        // Padding and the gaps between cells come off before dividing: 335 wide with 10 of padding
        // on each side, gaps of 5 and 4 columns gives (335 - 20 - 15) / 4 = 75.
        gridLayoutGroup->cellSize = {(size.x - pad.left - pad.right - gap.x * (columns - 1.0f)) / columns,
                                     (size.y - pad.top - pad.bottom - gap.y * (rows - 1.0f)) / rows};
    } else {
        numOfRows = fixed;
        numOfCols = cellCount / fixed;
        if (numOfCols <= 0) {
            return;
        }
        gridLayoutGroup->cellSize = {size.x / static_cast<float>(numOfCols), size.y / static_cast<float>(numOfRows)};
    }
}

void ResizeGridScript::Update()
{
    if (!gridLayoutGroup || !rect) {
        return;
    }
    const engine::Vec2 size = rect->RectSize();
    // Start stored the size it worked with, so its cell sizes stand until the rectangle really
    // changes.
    if (size.x == m_lastSize.x && size.y == m_lastSize.y) {
        return;
    }
    m_lastSize = size;
    if (numOfCols <= 0 || numOfRows <= 0) {
        return;
    }
    gridLayoutGroup->cellSize = {size.x / static_cast<float>(numOfCols), size.y / static_cast<float>(numOfRows)};
}

} // namespace tarvo
