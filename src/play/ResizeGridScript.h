// A grid whose cells are sized to fill its rectangle: counted once, then resized whenever the
// rectangle's size changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

namespace tarvo {

class ResizeGridScript final : public engine::Component {
public:
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    engine::RectTransform* rect = nullptr;
    // The rectangles of the grid's object and all below it, itself included.
    int cellCount = 2;
    int numOfRows = 1;
    int numOfCols = 1;

    // Counts the cells and sizes them for the grid's constraint (the grid and the rectangle on
    // its own object unless given).
    void Start() override;
    // A new rectangle size sizes the cells again; a grid of no rows or columns keeps its cells.
    void Update() override;

private:
    engine::Vec2 m_lastSize{-1.0f, -1.0f};
};

} // namespace tarvo
