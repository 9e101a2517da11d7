// The SDL_mixer backend on SDL's dummy device, and its fall-back to silence without a device.
#include "engine/backend/sdl/SdlAudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::AudioBus;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_hadOld = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (m_hadOld) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_hadOld = false;
};

engine::AudioClipPtr Tone(const char* name, double seconds, int channels)
{
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<const engine::AudioClip>(name, std::vector<float>(frames * channels, 0.2f), channels);
}

TEST(SdlAudioMixer, PlaysManyEffectsAndMusicOnTheDummyDevice)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto mixer = engine::CreateSdlAudioMixer();
    ASSERT_TRUE(mixer->PlaysClips()) << "the dummy device should open";

    const auto stereo = Tone("stereo", 2.0, 2);
    const auto music = Tone("music", 2.0, 1);
    const engine::VoiceId track = mixer->Play(music, 0.5f, true, AudioBus::Music);
    std::vector<engine::VoiceId> effects;
    for (int i = 0; i < 31; ++i) {
        effects.push_back(mixer->Play(stereo, 0.8f, false, AudioBus::Effects));
        ASSERT_NE(effects.back(), 0u) << i;
    }
    // Every effect channel is taken; the music keeps its own.
    EXPECT_EQ(mixer->Play(stereo, 0.8f, false, AudioBus::Effects), 0u);
    EXPECT_TRUE(mixer->IsPlaying(track));
    EXPECT_TRUE(mixer->IsPlaying(effects.front()));

    mixer->Stop(effects.front());
    EXPECT_FALSE(mixer->IsPlaying(effects.front()));
    // The freed channel serves a new voice; the old id stays stopped.
    const engine::VoiceId again = mixer->Play(stereo, 0.8f, false, AudioBus::Effects);
    EXPECT_NE(again, 0u);
    EXPECT_FALSE(mixer->IsPlaying(effects.front()));
    EXPECT_TRUE(mixer->IsPlaying(again));

    const engine::VoiceId next = mixer->Play(music, 0.5f, true, AudioBus::Music);
    EXPECT_FALSE(mixer->IsPlaying(track));
    EXPECT_TRUE(mixer->IsPlaying(next));
}

TEST(SdlAudioMixer, FallsBackToSilenceWithoutADeviceAndClosesSdlAudio)
{
    // No driver at all; a driver whose device will not open (SDL's disk writer into no folder).
    auto mixer = [] {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        return engine::CreateSdlAudioMixer();
    }();
    EXPECT_FALSE(mixer->PlaysClips());
    mixer = [] {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", "/no-such-folder/sound.raw");
        return engine::CreateSdlAudioMixer();
    }();
    EXPECT_FALSE(mixer->PlaysClips());
    const engine::VoiceId loop = mixer->Play(Tone("loop", 1.0, 1), 0.5f, true, AudioBus::Effects);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
    // SDL's audio, opened to look for a device, is shut by the time the silent mixer is gone:
    // a device opens afresh.
    mixer.reset();
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    mixer = engine::CreateSdlAudioMixer();
    EXPECT_TRUE(mixer->PlaysClips());
    EXPECT_NE(mixer->Play(Tone("after", 1.0, 2), 0.5f, false, AudioBus::Effects), 0u);
}

} // namespace
