// The effects that shots and scoring play through the audio manager.
#include "audio/GameSounds.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"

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
