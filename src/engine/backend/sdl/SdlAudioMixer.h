// The SDL_mixer backend of the audio mixer, and the factory that falls back to silence.
#pragma once

#include "engine/audio/AudioMixer.h"

#include <memory>

namespace engine {

class Clock;

// Opens the audio device through SDL_mixer. Without a device (a machine with no sound, CI) it
// logs why and returns the null mixer, timed by `clock` when one is given.
std::unique_ptr<AudioMixer> CreateSdlAudioMixer(const Clock* clock = nullptr);

} // namespace engine
