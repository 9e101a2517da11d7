// The background mover: its pictures, the choice of one, and the tiles and still image that show it.
#include "play/BgMover.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"
#include "play/RandomGenerator.h"

#include <cmath>

namespace tarvo {

// Joins two picture lists into one, keeps an index into it, and draws the chosen picture on the
// tiles and the still image. The list is joined on the first call and never again, even if it came
// out empty, so both source lists must be filled before anything here asks for it. Index changes
// go through SetBgIndex, and drawing ends in ShowPicture, which LayOutTiles calls after placing
// the tiles. Nothing is drawn until SetTilesWidthAndHeight has given the tiles a size.
const std::vector<BgMover::Picture>& BgMover::AllBgSprites()
{
    if (!m_allBuilt) {
        m_allBuilt = true;
        m_allBgSprites = BgSprites;
        m_allBgSprites.insert(m_allBgSprites.end(), TarvoOriginalBgSprites.begin(), TarvoOriginalBgSprites.end());
    }
    return m_allBgSprites;
}

void BgMover::SetBgIndex(int index)
{
    const int count = static_cast<int>(AllBgSprites().size());
    if (count == 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the added count: with 5
    // pictures, -1 gives -1, then 4, and stays 4, while 7 gives 2, then 7, then 2.
    m_bgIndex = ((index % count) + count) % count;
}

void BgMover::InitBackground()
{
    StopSpinBackground();
    const int count = static_cast<int>(AllBgSprites().size());
    if (count == 0) {
        return;
    }
    SetBgIndex(RandomGenerator::EngineRange(0, count));
    LayOutTiles();
}

void BgMover::SelectBackground(bool random)
{
    // Leaves before the draw, so without pictures no number is taken from the generator.
    if (AllBgSprites().empty()) {
        return;
    }
    // Both choices may lie outside the list; SetBgIndex wraps them, so the picture after the last
    // is the first.
    SetBgIndex(random ? RandomGenerator::NewRand() : m_bgIndex + 1);
    ShowPicture();
}

void BgMover::SetTilesWidthAndHeight(float w, float h)
{
    m_bgTileWidth = w;
    m_bgTileHeight = h;
    LayOutTiles();
}

void BgMover::SpinBackground()
{
    LayOutTiles();
    m_spinning = true;
    rotationSpeed = kRotationSpeed;
}

void BgMover::StopSpinBackground()
{
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->rotationDegrees = 0.0f;
    }
    m_spinning = false;
    rotationSpeed = kRotationSpeed;
}

void BgMover::LayOutTiles()
{
    const DrawingRoutines& d = DrawingRoutines::Instance();
    for (std::size_t i = 0; i < MovingImages.size(); ++i) {
        auto* rect = MovingImages[i]->GetGameObject().GetComponent<engine::RectTransform>();
        if (!rect) {
            continue;
        }
        const int tile = static_cast<int>(i);
        rect->anchorMin = {0.5f, 0.5f};
        rect->anchorMax = {0.5f, 0.5f};
        // With the anchors at the parent's centre and the pivot at the tile's top left corner, the
        // position places that corner. Tile 6 is column 2, row 1, so its reference corner is x = 2
        // * 120 - 120 = 120, y = 80 - 80 = 0.
        rect->pivot = {0.0f, 1.0f};
        rect->anchoredPosition =
            d.RectPositionOnBoardUsingVxrPixelRefferenceCordinates(TileReferenceX(tile), TileReferenceY(tile));
        rect->sizeDelta = d.RectWidthAndHeightInTarvoUnits(m_bgTileWidth, m_bgTileHeight, false);
    }
    ShowPicture();
}

void BgMover::ShowPicture()
{
    const std::vector<Picture>& pictures = AllBgSprites();
    if (pictures.empty()) {
        return;
    }
    const float px = DrawingRoutines::Instance().TARVO_SIZE_IN_PIXELS;
    const int width = static_cast<int>(std::lround(m_bgTileWidth * px));
    const int height = static_cast<int>(std::lround(m_bgTileHeight * px));
    if (width <= 0 || height <= 0) {
        return; // no layout yet
    }
    // m_shown starts at index -1, so the first sized call always makes a texture. Later calls make
    // one only when the index or the rounded pixel size differs.
    const bool pictureChanged = m_shown.index != m_bgIndex || m_shown.width != width || m_shown.height != height;
    std::shared_ptr<engine::Texture> texture;
    if (pictureChanged) {
        texture = pictures[static_cast<std::size_t>(m_bgIndex)](width, height);
        if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
            engine::Log::Warn("background picture ", m_bgIndex, " has no pixels; the background stays as it was");
            // m_shown keeps its old value, so the next call tries the picture again, although
            // m_bgIndex already points at it.
            return;
        }
        m_shown = {m_bgIndex, width, height};
        for (engine::Image* tile : MovingImages) {
            tile->SetTexture(texture);
        }
    }
    if (!StaticTiledBackgroundRawImage) {
        return;
    }
    if (pictureChanged) {
        StaticTiledBackgroundRawImage->SetTexture(texture);
    }
    // The still image repeats the picture at the tiles' size over the mover's whole rectangle.
    const auto* mover = GetGameObject().GetComponent<engine::RectTransform>();
    // Worked out on every call, even for an unchanged picture, since the mover's rectangle may
    // have changed. An area 1200 wide over tiles 300 wide gives a uv width of 4, four repeats
    // across; the uv offset is kept.
    const engine::Rect area = mover ? mover->WindowBounds() : engine::Rect{};
    if (area.width > 0.0f && area.height > 0.0f) {
        engine::Rect uv = StaticTiledBackgroundRawImage->UvRect();
        uv.width = area.width / static_cast<float>(width);
        uv.height = area.height / static_cast<float>(height);
        StaticTiledBackgroundRawImage->SetUvRect(uv);
    }
}

void GameBackground::SpinBackground(GameManagerState& gm)
{
    GameScreen::Objects(gm).bgMover->SpinBackground();
}

void GameBackground::SelectBackground(GameManagerState& gm, bool random)
{
    GameScreen::Objects(gm).bgMover->SelectBackground(random);
}

} // namespace tarvo
