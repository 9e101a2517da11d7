// The effects that shots and scoring play through the audio manager, and the loops a game's end
// stops.
#pragma once

#include "engine/audio/AudioClip.h"

namespace tarvo {

class AudioManager;

// An effect of the audio manager (`&AudioManager::SOUND_DONG`); nothing without an audio manager.
void PlayEffect(engine::AudioClipPtr AudioManager::*clip);
// The parachute music, the danger alarm and the stone's loop stop when a game ends either way.
void StopEndOfGameLoops();

} // namespace tarvo
