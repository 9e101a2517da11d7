// A piece's drawing: its picture placed on the board with its pose, rotation and scale, and a
// travelling stone's orbiters.
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "play/TarvoSprite.h"

namespace tarvo {

void TarvoSprite::PlacePicture(GameManagerState& gm, TarvoType kind, double atX, double atY, float drawScale)
{
    DrawingRoutines::Instance().DrawTarvo(gm, kind, pose, *this, static_cast<float>(atX), static_cast<float>(atY),
                                          drawScale, rotation, true);
}

void TarvoSprite::DrawScale(GameManagerState& gm, float drawScale)
{
    // A wild card flickers through the colours.
    const TarvoType kind =
        type == TARVO_WILDCARD ? static_cast<TarvoType>(RandomGenerator::NewRandNotArena() % kTarvoColours) : type;
    PlacePicture(gm, kind, x, y, drawScale);
}

void TarvoSprite::Draw(GameManagerState& gm)
{
    DrawScale(gm, 1.0f);
    if (type == TARVO_STONE) {
        KaboomSprite::Instance().DrawStoneOrbiters(*this, gm);
    }
}

} // namespace tarvo
