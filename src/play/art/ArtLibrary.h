// Every picture of the game screen, painted by our own code at the size it is drawn at, and cached.
//
// Use: `ArtLibrary::Instance().Texture(ArtId::Jake, frame, pixelSize)` gives a texture to put on a
// SpriteRenderer (drawn unscaled, one texel to one pixel, when the renderer's size matches).
// `Picture` gives the same picture as a PixelImage. A request carries the pixel size, so after a
// layout change the drawing code asks again with the new sizes; each (id, frame, size) is painted
// once and kept until Clear. Frames wrap: frame n of an id with k frames is frame n mod k.
//
// Which picture is which:
// - Jake ... Spike, Skull: one piece of each kind (CharacterArt(kind)), a round face filling the
//   square. kFramesPerPoseList (4) frames make the pose list: normal, blink, look left, look right;
//   frames 4 and 5 are extra expressions (happy, worried).
// - Stone, Stone1 (cracked), RowBuilder, RowBuilder1, Wildcard: the goodie pieces, square. Coin
//   and Mulligan (an arrow curling back): the coins' and the mulligan's signs, square.
// - Flame (4 frames, point up, flickering), Spark (2 frames), Orbiter: the explosion's parts, square.
// - ParachuteClosedA/B, ParachuteOpening1/2, ParachuteOpen: drawn above a falling piece; the
//   canopy fills the top and the cords meet at the bottom centre, where the piece hangs. Square.
// - Robot (4 walk frames, square) and RobotArm (any size: the shoulder at the top centre, the
//   open claw at the bottom; rotate about the shoulder): the carrier.
// - The launcher, square, all centred on the launcher's point: BaseBottom (the stand, lower half)
//   under LauncherBase (the riveted dish the piece sits in), the piece, then Turret (a ring round
//   the piece with the barrel pointing up; it turns about the picture's centre). Porthole: a round
//   window, tinted glass in a riveted frame.
// - Pusher: a horizontal bar of any size. DarkBricks, Background (kBackgroundCount frames): tiles
//   that repeat seamlessly. Ceiling (bottom edge is the ceiling's line), CeilingRim, KillLine
//   (horizontal laser), DangerLiquid (horizontal, repeats across): any size.
// - DangerBarBg (a framed tube, any size), DangerSign and Heart (square).
// - TopBar: the wooden plank bar, any size. It scales with its width (kTopBarReferenceWidth units
//   across); its danger slot is kTopBarDangerSlot units, centred, where the meter sits: the liquid,
//   then DangerFrame over it (a steel bezel, see-through inside, any size; its opening is inset by
//   kDangerFrameBorder of its shorter side, so a 340 x 160 frame shows 317 x 137 of liquid).
// - GameFrame: a wooden beam of any size (its grain follows the longer side). Floor: the strip at
//   the bottom of the screen under the launcher, any size.
// - PauseButton, HelpButton, ZoomInButton, ZoomOutButton (square). WoodPopup: a wooden panel of any size; its frame and corners
//   lie within kWoodPopupBorder of its shorter side from each edge, so it also stretches as nine slices.
// - The tutorial's: Finger (a hand pointing up, 1 wide to 1.6 high; the fingertip is the top
//   centre), SwipeArrow (a double-headed arrow across, any size) and TipFrame (the tool tip's
//   cream card, any size).
#pragma once

#include "base/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace tarvo {

enum class ArtId : int {
    Jake,
    Zod,
    Midoribe,
    Geji,
    Sunny,
    Mildred,
    Spike,
    Skull,
    Stone,
    Stone1,
    RowBuilder,
    RowBuilder1,
    Wildcard,
    Coin,
    Mulligan,
    Flame,
    Spark,
    Orbiter,
    ParachuteClosedA,
    ParachuteClosedB,
    ParachuteOpening1,
    ParachuteOpening2,
    ParachuteOpen,
    Robot,
    RobotArm,
    LauncherBase,
    BaseBottom,
    Turret,
    Porthole,
    Pusher,
    DarkBricks,
    Ceiling,
    CeilingRim,
    KillLine,
    DangerLiquid,
    DangerFrame,
    DangerBarBg,
    DangerSign,
    Heart,
    TopBar,
    PauseButton,
    HelpButton,
    ZoomInButton,
    ZoomOutButton,
    WoodPopup,
    GameFrame,
    Floor,
    Finger,
    SwipeArrow,
    TipFrame,
    Background,
};
constexpr int kArtIdCount = static_cast<int>(ArtId::Background) + 1;

// The character frames, in the order of their list.
enum CharacterFrame : int {
    kFrameNormal = 0,
    kFrameBlink = 1,
    kFrameLookLeft = 2,
    kFrameLookRight = 3,
    kFrameHappy = 4,
    kFrameWorried = 5,
};
// The frames of a kind's pose list (the first four frames of its picture).
constexpr int kFramesPerPoseList = 4;
constexpr int kBackgroundCount = 4;

constexpr float kTopBarReferenceWidth = 834.0f;
// The size of the top bar's danger slot, in the bar's units; it is centred in the bar.
constexpr engine::Vec2 kTopBarDangerSlot{340.0f, 160.0f};
constexpr float kDangerFrameBorder = 0.07f;
// The wood popup's border, as a fraction of its shorter side.
constexpr float kWoodPopupBorder = 0.12f;

struct ArtSize {
    int width = 1;
    int height = 1;
};

// One picture of the library: an id's frame at a pixel size.
struct ArtRequest {
    ArtId id = ArtId::Jake;
    int frame = 0;
    ArtSize size;
};

// The game's name of a picture ("Jake", "Stone1", "ParachuteOpen", "DarkBricks" ...).
std::string_view ArtName(ArtId id);
std::optional<ArtId> ArtIdFromName(std::string_view name);
int FrameCount(ArtId id);
// The picture of a piece kind 0 to 7 (the seven characters and the skull); empty for others.
std::optional<ArtId> CharacterArt(int kind);

// Paints one picture (not cached); sizes below 1 become 1.
engine::PixelImage PaintArt(ArtId id, int frame, ArtSize size);

class ArtLibrary final : public Singleton<ArtLibrary> {
public:
    // Valid until Clear or until the same picture is asked for as a texture.
    const engine::PixelImage& Picture(ArtId id, int frame, ArtSize size);
    const engine::PixelImage& Picture(ArtId id, int frame, int pixelSize)
    {
        return Picture(id, frame, ArtSize{pixelSize, pixelSize});
    }
    std::shared_ptr<engine::Texture> Texture(ArtId id, int frame, ArtSize size);
    std::shared_ptr<engine::Texture> Texture(ArtId id, int frame, int pixelSize)
    {
        return Texture(id, frame, ArtSize{pixelSize, pixelSize});
    }

    // Paints the pictures not cached yet, spread over the machine's cores, so that asking for
    // them next costs nothing: a layout asks for many at once.
    void PaintAhead(const std::vector<ArtRequest>& requests);

    // Forgets every picture (textures already handed out stay alive with their users).
    void Clear() { m_cache.clear(); }
    // Forgets the textures no one but the library holds.
    void DropUnused();
    std::size_t CachedCount() const { return m_cache.size(); }

private:
    // A picture asked for as a texture keeps only the texture, which paints it again if it is read
    // after the renderer took its copy: the pixels are not held twice.
    struct Entry {
        std::optional<engine::PixelImage> image;
        std::shared_ptr<engine::Texture> texture;
    };
    using Key = std::tuple<int, int, int, int>;

    static Key KeyOf(ArtId id, int frame, ArtSize size);
    Entry& Find(ArtId id, int frame, ArtSize size);

    std::map<Key, Entry> m_cache;
};

} // namespace tarvo
