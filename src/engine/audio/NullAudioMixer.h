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
    // With a clock a one-shot plays for its clip's length; without one it ends at once. Headless
    // runs play the game's clips silently, in time; standing in for a missing device it plays none.
    explicit NullAudioMixer(const Clock* clock = nullptr, bool playsClips = true)
        : m_clock(clock), m_playsClips(playsClips)
    {
    }

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool PlaysClips() const override { return m_playsClips; }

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
    bool m_playsClips;
    std::map<VoiceId, Voice> m_voices;
    std::vector<AudioCall> m_calls;
    VoiceId m_nextVoice = 1;
    VoiceId m_musicVoice = 0;
};

} // namespace engine
