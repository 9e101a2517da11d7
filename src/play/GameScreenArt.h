// The game screen's pictures, each made at the pixel size it is drawn at: the pieces in their poses,
// the launcher, ceiling, bricks, kill line, danger bar, hearts, wood bar and buttons, background.
#pragma once

#include "base/TarvoType.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

namespace tarvo {

enum class ScreenPicture {
    Background,
    DarkBricks,
    Ceiling,
    CeilingRim,
    KillLine,
    LauncherBase,
    LauncherBottom,
    Turret,
    DangerBarBg,
    DangerSign,
    DangerLiquid,
    DangerFrame,
    Heart,
    WoodBar,
    WoodButtonPause,
    WoodButtonHelp,
    WoodButtonZoomIn,
    WoodButtonZoomOut,
    GameFrame,
    Pusher,
    Floor,
};

namespace GameScreenArt {

struct PictureSize {
    ScreenPicture picture;
    int width;
    int height;
};

// A picture of the screen, width x height pixels (each at least 1).
std::shared_ptr<engine::Texture> Picture(ScreenPicture picture, int width, int height);
// The frames of a piece kind in pose order (four for the characters and the skull: open, blink,
// look, blink; two for the stone: closed and glowing; one for the other specials), side x side pixels.
std::vector<std::shared_ptr<engine::Texture>> PieceFrames(TarvoType kind, int side);
// Paints, spread over the machine's cores, what Picture and PieceFrames are about to be asked for.
void PaintAhead(const std::vector<PictureSize>& pictures);
void PaintAhead(const std::vector<TarvoType>& kinds, int side);

} // namespace GameScreenArt

} // namespace tarvo
