// A piece's drawing: its picture placed on the board with its pose, rotation and scale.
#include "flow/GameManager.h"
#include "play/DrawingRoutines.h"
#include "play/RandomGenerator.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"

#include "engine/render/SpriteRenderer.h"

namespace tarvo {

void TarvoSprite::PlacePicture(GameManager& gm, TarvoType kind, double atX, double atY, float drawScale)
{
    SetInstanceActive(type != TARVO_EMPTY);
    if (!instTarvo || type == TARVO_EMPTY) {
        return;
    }
    DrawingRoutines::Instance().SetPositionOnBoardUsingTarvoGLUnits(*instTarvo, static_cast<float>(atX),
                                                                    static_cast<float>(atY));
    instTarvo->transform.scale = {drawScale, drawScale};
    instTarvo->transform.rotationDegrees = -rotation;
    if (tarvoDecorations && tarvoDecorations->Tarvo) {
        tarvoDecorations->Tarvo->SetTexture(gm.FirstPictureOf(kind, pose));
    }
}

void TarvoSprite::DrawScale(GameManager& gm, float drawScale)
{
    // A wild card flickers through the colours.
    const TarvoType kind =
        type == TARVO_WILDCARD ? static_cast<TarvoType>(RandomGenerator::NewRandNotArena() % kTarvoColours) : type;
    PlacePicture(gm, kind, x, y, drawScale);
}

void TarvoSprite::Draw(GameManager& gm)
{
    DrawScale(gm, 1.0f);
}

} // namespace tarvo
