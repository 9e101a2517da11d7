// A scene object's sound player, forwarding to its engine's mixer.
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

// Each call fetches the mixer afresh from the scene's engine and hands it the one voice id kept
// here, where 0 means there is no sound to act on.
AudioMixer* AudioSource::Mixer() const
{
    const Engine* services = GetScene().GetEngine();
    return services ? services->audio : nullptr;
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioMixer* mixer = Mixer(); mixer && m_voice != 0) {
        mixer->SetVolume(m_voice, m_volume);
    }
}

void AudioSource::Play()
{
    AudioMixer* mixer = Mixer();
    if (!mixer) {
        return;
    }
    // The id is about to be overwritten, and after that the old sound could no longer be stopped
    // from here.
    Stop();
    m_voice = mixer->Play(m_clip, m_volume, m_loop, m_bus);
}

void AudioSource::Stop()
{
    if (m_voice == 0) {
        return;
    }
    if (AudioMixer* mixer = Mixer()) {
        mixer->Stop(m_voice);
    }
    // Cleared even when there is no mixer, so later calls do not act on an old id.
    m_voice = 0;
}

bool AudioSource::IsPlaying() const
{
    const AudioMixer* mixer = Mixer();
    return mixer && m_voice != 0 && mixer->IsPlaying(m_voice);
}

} // namespace engine
