// A tiled picture whose tiles drift: the shown region of its texture moves on every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class RawImage;
} // namespace engine

namespace tarvo {

// Sits beside a RawImage.
class RawImageTileScroller final : public engine::Component {
public:
    // Tiles across and down, and tiles per second.
    engine::Vec2 repeatCount{1.0f, 1.0f};
    engine::Vec2 scroll;
    // Where the shown region starts, in tiles; kept within [0, 1) so it never loses precision.
    engine::Vec2 offset;

    void Start() override;
    void Update() override;

private:
    void ShowRegion();
    engine::RawImage* m_image = nullptr;
};

} // namespace tarvo
