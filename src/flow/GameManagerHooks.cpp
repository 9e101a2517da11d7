// The effects that shots and scoring play through the audio manager.
#include "flow/GameManagerHooks.h"

#include "flow/audio/AudioClipExtension.h"
#include "flow/audio/AudioManager.h"

namespace tarvo {

void PlayEffect(engine::AudioClipPtr AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->*clip);
    }
}

void StopEndOfGameLoops()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::StopLoop(audio->SOUND_STONESOUND);
        audio->StopParachuteMusic();
        AudioClipExtension::StopLoop(audio->SOUND_DANGER_ALARM);
    }
}

} // namespace tarvo
