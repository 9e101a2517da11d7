// The drifting tiles of a picture.
#include "play/animations/RawImageTileScroller.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace tarvo {

namespace {

float WrapToTile(float value)
{
    const float wrapped = value - std::floor(value);
    // A value just below a whole number can round up to 1.
    return wrapped >= 1.0f ? 0.0f : wrapped;
}

} // namespace

void RawImageTileScroller::Start()
{
    m_image = GetGameObject().GetComponent<engine::RawImage>();
    ShowRegion();
}

void RawImageTileScroller::Update()
{
    const float seconds = GetScene().GetTime().DeltaTime();
    offset = {WrapToTile(offset.x + scroll.x * seconds), WrapToTile(offset.y + scroll.y * seconds)};
    ShowRegion();
}

void RawImageTileScroller::ShowRegion()
{
    if (m_image) {
        m_image->SetUvRect({offset.x, offset.y, repeatCount.x, repeatCount.y});
    }
}

} // namespace tarvo
