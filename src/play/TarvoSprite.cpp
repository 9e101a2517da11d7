// A piece's state changes and its saved form.
#include "play/TarvoSprite.h"

#include "audio/AudioManager.h"
#include "play/TarvoDecorations.h"

namespace tarvo {

// Copies a piece's plain values into a saved record and back, and handles the state change that
// has side effects. The record takes no timer, path, parachute flag or mesh pointers, so restoring
// leaves those as they were.
SavedTarvoSprite::SavedTarvoSprite(const TarvoSprite& piece)
    : state(piece.state), type(piece.type), pose(piece.pose), x(piece.x), y(piece.y), dx(piece.dx), dy(piece.dy),
      rotation(piece.rotation), rotspeed(piece.rotspeed), scale(piece.scale), scalespeed(piece.scalespeed)
{
}

void TarvoSprite::GetParametersFromSavedTarvoSprite(const SavedTarvoSprite& saved)
{
    // Assigned directly instead of through SetState, so restoring over a falling piece neither
    // stops the music nor hides the parachute.
    state = saved.state;
    type = saved.type;
    pose = saved.pose;
    x = saved.x;
    y = saved.y;
    dx = saved.dx;
    dy = saved.dy;
    rotation = saved.rotation;
    rotspeed = saved.rotspeed;
    scale = saved.scale;
    scalespeed = saved.scalespeed;
}

void TarvoSprite::SetState(TarvoState newState)
{
    // Going from falling to falling skips this block, so the parachute flag survives.
    if (state == TARVO_FALLING && newState != TARVO_FALLING) {
        if (parachuting) {
            if (AudioManager* audio = AudioManager::Existing()) {
                audio->StopParachuteMusic();
            }
        }
        parachuting = false;
        if (tarvoDecorations) {
            tarvoDecorations->SetParachuteActive(false);
        }
    }
    state = newState;
}

} // namespace tarvo
