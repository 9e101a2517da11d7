// The silent mixer of headless runs and tests: it plays nothing and records every call.
#pragma once

#include "engine/audio/AudioMixer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Clock;

struct AudioCall {
    enum class Kind { Play, Stop, SetVolume };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip; // the clip's name
    float volume = 0.0f;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

class NullAudioMixer final : public AudioMixer {
public:
    // With a clock a one-shot plays for its clip's length; without one it ends at once.
    explicit NullAudioMixer(const Clock* clock = nullptr) : m_clock(clock) {}

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    const std::vector<AudioCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // The voices sounding now, as their last Play or SetVolume left them, in start order.
    std::vector<AudioCall> Playing() const;

private:
    struct Voice {
        AudioCall state;
        double endSeconds = 0.0; // one-shots only
    };
    double Now() const;
    const Clock* m_clock;
    std::map<VoiceId, Voice> m_voices;
    std::vector<AudioCall> m_calls;
    VoiceId m_nextVoice = 1;
    VoiceId m_musicVoice = 0;
};

} // namespace engine
