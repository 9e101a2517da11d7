// The SDL_mixer backend: effects on mixer channels, music on a reserved channel, mixed in one
// channel so that a clip plays from its own samples; each clip is held while the mixer lives.
#include "engine/backend/sdl/SdlAudioMixer.h"

#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannel = 0; // reserved: effects never take it

int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioMixer final : public AudioMixer {
public:
    SdlAudioMixer() : m_channelVoice(kChannels, 0) {}
    ~SdlAudioMixer() override
    {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : m_chunks) {
            Mix_FreeChunk(chunk.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus) override
    {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) {
            return 0;
        }
        if (bus == AudioBus::Music) {
            Mix_HaltChannel(kMusicChannel);
        }
        const int channel = Mix_PlayChannel(bus == AudioBus::Music ? kMusicChannel : -1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            Log::Debug("no free channel for '", clip->Name(), "': ", Mix_GetError());
            return 0;
        }
        Mix_Volume(channel, MixVolume(volume));
        const VoiceId voice = m_nextVoice++;
        m_channelVoice[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override
    {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            m_channelVoice[static_cast<std::size_t>(channel)] = 0;
        }
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, MixVolume(volume));
        }
    }

    bool IsPlaying(VoiceId voice) const override
    {
        const int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    struct Chunk {
        AudioClipPtr clip;       // held: a mono chunk plays the clip's own samples
        std::vector<Sint16> pcm; // a stereo clip's samples mixed down to one channel
        Mix_Chunk* chunk = nullptr;
    };

    int ChannelOf(VoiceId voice) const
    {
        if (voice == 0) {
            return -1;
        }
        const auto found = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
        return found == m_channelVoice.end() ? -1 : static_cast<int>(found - m_channelVoice.begin());
    }

    Mix_Chunk* ChunkOf(const AudioClipPtr& clip)
    {
        if (!clip || clip->FrameCount() == 0) {
            return nullptr;
        }
        if (const auto found = m_chunks.find(clip.get()); found != m_chunks.end()) {
            return found->second.chunk;
        }
        Chunk made{clip, {}, nullptr};
        const std::vector<std::int16_t>& samples = clip->Pcm();
        const Sint16* mono = samples.data();
        if (clip->Channels() == 2) {
            made.pcm.reserve(clip->FrameCount());
            for (std::size_t frame = 0; frame < clip->FrameCount(); ++frame) {
                made.pcm.push_back(static_cast<Sint16>((samples[2 * frame] + samples[2 * frame + 1]) / 2));
            }
            mono = made.pcm.data();
        }
        // Not copied: SDL_mixer reads the samples where they are, for as long as the chunk lives.
        made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<Sint16*>(mono)),
                                       static_cast<Uint32>(clip->FrameCount() * sizeof(Sint16)));
        if (!made.chunk) {
            Log::Warn("audio clip '", clip->Name(), "' could not be loaded: ", Mix_GetError());
            return nullptr;
        }
        return m_chunks.emplace(clip.get(), std::move(made)).first->second.chunk;
    }

    std::vector<VoiceId> m_channelVoice;
    std::map<const AudioClip*, Chunk> m_chunks;
    VoiceId m_nextVoice = 1;
};

// Silence where the device would not open. SDL's audio is shut down on a worker: stopping its
// device watcher takes a tenth of a second, which the first picture need not wait for.
class NoDeviceMixer final : public AudioMixer {
public:
    explicit NoDeviceMixer(const Clock* clock)
        : m_silence(clock, false), m_closing([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); })
    {
    }

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop, AudioBus bus) override
    {
        return m_silence.Play(clip, volume, loop, bus);
    }
    void Stop(VoiceId voice) override { m_silence.Stop(voice); }
    void SetVolume(VoiceId voice, float volume) override { m_silence.SetVolume(voice, volume); }
    bool IsPlaying(VoiceId voice) const override { return m_silence.IsPlaying(voice); }
    bool PlaysClips() const override { return false; }

private:
    NullAudioMixer m_silence;
    std::jthread m_closing; // joined before the window's SDL goes
};

} // namespace

std::unique_ptr<AudioMixer> CreateSdlAudioMixer(const Clock* clock)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio (", SDL_GetError(), "); playing silently");
        return std::make_unique<NullAudioMixer>(clock, false);
    }
    // No format changes allowed: SDL converts, so our chunks are always 44.1 kHz mono int16, the
    // clips' own format, and the device plays each sound on both sides as before.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::Info("no audio device (", Mix_GetError(), "); playing silently");
        return std::make_unique<NoDeviceMixer>(clock);
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    Log::Info("audio: ", SDL_GetCurrentAudioDriver(), ", ", kChannels - 1, " effect channels and one for music");
    return std::make_unique<SdlAudioMixer>();
}

} // namespace engine
