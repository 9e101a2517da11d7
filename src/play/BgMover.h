// The picture behind the board: chosen from the background pictures in turn, at random or by
// index, shown on a 4 x 4 grid of tiles over the play area and repeated by a still tiled image
// over the whole screen.
#pragma once

#include "engine/core/Component.h"
#include "play/GameSeams.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class RawImage;
class RectTransform;
class Texture;
} // namespace engine

namespace tarvo {

class BgMover final : public engine::Component {
public:
    // The tile grid, in pixels of the 240 x 160 reference screen.
    static constexpr float TILE_WIDTH = 120.0f;
    static constexpr float TILE_HEIGHT = 80.0f;
    static constexpr int NUM_OF_TILE_ROWS = 4;
    static constexpr int NUM_OF_TILE_COLS = 4;
    static constexpr float kRotationSpeed = -180.0f;

    // A background picture, made at the pixel size it is drawn at; one of width 0 is refused.
    using Picture = std::function<std::shared_ptr<engine::Texture>(int width, int height)>;

    // The current set's pictures and the classic ones; the game's own set when the screen is built.
    std::vector<Picture> BgSprites;
    std::vector<Picture> TarvoOriginalBgSprites;
    // The tiles in row order and the still tiled image; the mover's own rectangle is the area the
    // still image repeats the picture over.
    std::vector<engine::Image*> MovingImages;
    engine::RawImage* StaticTiledBackgroundRawImage = nullptr;
    float rotationSpeed = kRotationSpeed;

    // BgSprites then TarvoOriginalBgSprites, put together on first use and kept.
    const std::vector<Picture>& AllBgSprites();
    int BgIndex() const { return m_bgIndex; }
    // Taken modulo the number of pictures; nothing changes without pictures.
    void SetBgIndex(int index);
    bool Spinning() const { return m_spinning; }

    // A picture chosen with the engine's own generator (never the game's), the spin stopped.
    void InitBackground();
    // The next picture, or one from the game's content generator when `random` (in a match the
    // match's stream, as every draw that decides a game).
    void SelectBackground(bool random);
    // Tiles of w x h board units, laid out again.
    void SetTilesWidthAndHeight(float w, float h);
    // The spin is a mark only: the background stays still.
    void SpinBackground();
    void StopSpinBackground();

    // Where tile i lies in the reference screen: its top left corner.
    static float TileReferenceX(int i) { return static_cast<float>(i % NUM_OF_TILE_COLS) * TILE_WIDTH - TILE_WIDTH; }
    static float TileReferenceY(int i) { return static_cast<float>(i / NUM_OF_TILE_COLS) * TILE_HEIGHT - TILE_HEIGHT; }

private:
    void LayOutTiles();
    // The tiles and the still image show the current picture at the tiles' pixel size.
    void ShowPicture();
    struct Shown {
        int index = -1;
        int width = 0;
        int height = 0;
    };

    std::vector<Picture> m_allBgSprites;
    bool m_allBuilt = false;
    int m_bgIndex = 0;
    float m_bgTileWidth = 0.0f;
    float m_bgTileHeight = 0.0f;
    bool m_spinning = false;
    Shown m_shown;
};

// The game screen's background mover answers the background's seam: a cleared board spins it.
class GameBackground final : public Background {
public:
    void SpinBackground(GameManagerState& gm) override;
    void SelectBackground(GameManagerState& gm, bool random) override;
};

} // namespace tarvo
