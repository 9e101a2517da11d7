// The mixer interface behind every sound: one-shots and loops on the effects bus, one music voice.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

// A started sound; 0 means none. Ids are never reused within one mixer.
using VoiceId = std::uint64_t;

enum class AudioBus {
    Effects, // at least 15 voices at once, one-shot or looped
    Music,   // a single voice: starting music stops the music that played
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // Starts the clip at the volume (0..1); returns 0 when it cannot sound (no clip, no free voice).
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus) = 0;
    // Stopping a voice that has ended or never was does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // False when it stands in for a missing audio device: clips made for it would never sound.
    virtual bool PlaysClips() const { return true; }
};

} // namespace engine
