// The three calls through which the whole game plays a clip, on the scene's audio manager.
#pragma once

#include "engine/audio/AudioClip.h"

namespace tarvo {

// Before the audio manager exists every call does nothing.
struct AudioClipExtension {
    static void Play2D(const engine::AudioClipPtr& clip);
    // A negative volume means the effects volume.
    static void PlayLoop(const engine::AudioClipPtr& clip, float volume = -1.0f, bool replayIfPlaying = false);
    static void StopLoop(const engine::AudioClipPtr& clip);
};

} // namespace tarvo
