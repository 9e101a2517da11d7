// A grid layout: places the active children of a rectangle in equal cells, row by row from the
// top left, within its padding and with spacing between the cells.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class GridLayoutGroup final : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows of a fixed grid (at least 1).
    int constraintCount = 2;

    // Lays the children out each frame.
    void Update() override { LayOut(); }
    void LayOut();
    // Columns of the grid for this many children.
    int Columns(int children) const;
};

} // namespace engine
