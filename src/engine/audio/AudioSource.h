// A scene object's sound player: one clip at a volume, once or looped, on the effects or music bus.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays through the mixer of its scene's engine; without one it stays silent. Disabling or
// destroying the component stops its sound, as does playing it again.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, bool loop = false, AudioBus bus = AudioBus::Effects)
        : m_clip(std::move(clip)), m_loop(loop), m_bus(bus)
    {
    }

    const AudioClipPtr& Clip() const { return m_clip; }
    void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    // Clamped to 0..1; a sound already playing changes at once.
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    AudioBus Bus() const { return m_bus; }
    void SetBus(AudioBus bus) { m_bus = bus; }

    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    AudioMixer* Mixer() const;
    AudioClipPtr m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    AudioBus m_bus = AudioBus::Effects;
    VoiceId m_voice = 0;
};

} // namespace engine
