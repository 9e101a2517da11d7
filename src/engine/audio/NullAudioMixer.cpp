// The silent mixer: voices kept as records, one-shots timed by the optional clock.
#include "engine/audio/NullAudioMixer.h"

#include "engine/core/Time.h"

namespace engine {

// Play hands out rising voice ids, logs the call and keeps a record of the voice while it has time
// to run; Stop and SetVolume look that record up, change it and log the outcome. Whether a voice
// sounds is worked out on demand from its end time and the clock, so finished records linger until
// a later Play sweeps them out. Without a clock time stands at 0 and just loops are kept.
double NullAudioMixer::Now() const
{
    return m_clock ? std::chrono::duration<double>(m_clock->Now()).count() : 0.0;
}

VoiceId NullAudioMixer::Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus)
{
    if (!clip) {
        return 0;
    }
    // Music has one voice at a time. Before the first tune the id is 0, which is no key in the
    // map, so Stop does nothing.
    if (bus == AudioBus::Music) {
        Stop(m_musicVoice);
    }
    std::erase_if(m_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    const VoiceId id = m_nextVoice++;
    const AudioCall call{AudioCall::Kind::Play, id, clip->Name(), volume, loop, bus};
    m_calls.push_back(call);
    if (!loop && !m_clock) {
        return id;
    }
    // A clip of 2 seconds started at 3 ends at 5, and at exactly 5 it no longer counts as playing.
    m_voices[id] = Voice{call, Now() + clip->Length()};
    if (bus == AudioBus::Music) {
        m_musicVoice = id;
    }
    return id;
}

void NullAudioMixer::Stop(VoiceId voice)
{
    // An id with no record, such as 0 or a voice already swept out, logs nothing.
    auto found = m_voices.find(voice);
    if (found == m_voices.end()) {
        return;
    }
    AudioCall call = found->second.state;
    call.kind = AudioCall::Kind::Stop;
    m_calls.push_back(call);
    m_voices.erase(found);
}

void NullAudioMixer::SetVolume(VoiceId voice, float volume)
{
    auto found = m_voices.find(voice);
    if (found == m_voices.end()) {
        return;
    }
    found->second.state.volume = volume;
    AudioCall call = found->second.state;
    call.kind = AudioCall::Kind::SetVolume;
    m_calls.push_back(call);
}

bool NullAudioMixer::IsPlaying(VoiceId voice) const
{
    auto found = m_voices.find(voice);
    if (found == m_voices.end()) {
        return false;
    }
    return found->second.state.loop || Now() < found->second.endSeconds;
}

std::vector<AudioCall> NullAudioMixer::Playing() const
{
    std::vector<AudioCall> playing;
    for (const auto& [id, voice] : m_voices) {
        if (IsPlaying(id)) {
            playing.push_back(voice.state);
        }
    }
    return playing;
}

} // namespace engine
