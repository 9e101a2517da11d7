// The game's clip calls, forwarded to the audio manager.
#include "audio/AudioClipExtension.h"

#include "audio/AudioManager.h"

namespace tarvo {

// Looks the manager up afresh on every call and drops the call when there is none, so callers need
// neither a check nor a pointer of their own; the effects switch is left to the manager.
void AudioClipExtension::Play2D(const engine::AudioClipPtr& clip)
{
    if (AudioManager* manager = AudioManager::Existing()) {
        manager->Play2D(clip);
    }
}

void AudioClipExtension::PlayLoop(const engine::AudioClipPtr& clip, float volume, bool replayIfPlaying)
{
    if (AudioManager* manager = AudioManager::Existing()) {
        manager->PlayLoop(clip, volume, replayIfPlaying);
    }
}

void AudioClipExtension::StopLoop(const engine::AudioClipPtr& clip)
{
    if (AudioManager* manager = AudioManager::Existing()) {
        manager->StopLoop(clip);
    }
}

} // namespace tarvo
