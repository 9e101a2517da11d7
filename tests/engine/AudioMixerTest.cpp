// The null mixer's records and timing, and audio sources on a scene: volumes, replays, disabling.
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using engine::AudioBus;
using engine::AudioCall;

// Makes a clip of a constant level whose length is the given seconds times the sample rate. The
// tests need its name and duration, not its sound.
engine::AudioClipPtr ClipOf(const char* name, double seconds)
{
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.1f));
}

TEST(NullAudioMixer, RecordsPlaysStopsAndVolumesOfLiveVoices)
{
    engine::NullAudioMixer mixer;
    const auto alarm = ClipOf("alarm", 1.0);
    const auto click = ClipOf("click", 0.05);

    const engine::VoiceId loop = mixer.Play(alarm, 0.4f, true, AudioBus::Effects);
    const engine::VoiceId once = mixer.Play(click, 0.7f, false, AudioBus::Effects);
    mixer.SetVolume(loop, 0.2f);
    mixer.Stop(loop);
    // Stopping a voice that has ended or never existed does nothing and is not recorded.
    mixer.Stop(loop);  // already stopped
    mixer.Stop(12345); // never was
    // Voice 0 means that nothing is playing, and a missing clip gives it without leaving a record.
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false, AudioBus::Effects), 0u);

    const std::vector<AudioCall>& calls = mixer.Calls();
    // Seven calls were made but four are recorded: two plays, one volume change and the first
    // stop. ASSERT ends the test here if there are fewer, before the indexing below.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, AudioCall::Kind::Play);
    EXPECT_EQ(calls[0].clip, "alarm");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].clip, "click");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.7f);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::SetVolume);
    EXPECT_FLOAT_EQ(calls[2].volume, 0.2f);
    EXPECT_EQ(calls[3].kind, AudioCall::Kind::Stop);
    EXPECT_EQ(calls[3].voice, loop);
    // Without a clock a one-shot is over as soon as it starts.
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_FALSE(mixer.IsPlaying(loop));
}

TEST(NullAudioMixer, TimesOneShotsByTheClockAndKeepsOneMusicVoice)
{
    engine::VirtualClock clock;
    engine::NullAudioMixer mixer(&clock);
    const engine::VoiceId once = mixer.Play(ClipOf("boom", 0.5), 1.0f, false, AudioBus::Effects);
    const engine::VoiceId menu = mixer.Play(ClipOf("menu", 2.0), 0.5f, true, AudioBus::Music);
    // The clip lasts 0.5 s: at 400 ms it still plays, at 600 ms it is over, with no call to stop
    // it.
    clock.Advance(std::chrono::milliseconds(400));
    EXPECT_TRUE(mixer.IsPlaying(once));
    clock.Advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(mixer.IsPlaying(once));

    // Starting a second track on the music bus ends the first, although the menu track is a loop
    // and was never stopped. The effect has run out, so one voice is left.
    const engine::VoiceId game = mixer.Play(ClipOf("game", 2.0), 0.5f, true, AudioBus::Music);
    EXPECT_FALSE(mixer.IsPlaying(menu));
    EXPECT_TRUE(mixer.IsPlaying(game));
    ASSERT_EQ(mixer.Playing().size(), 1u);
    EXPECT_EQ(mixer.Playing()[0].clip, "game");
}

// Members are built from top to bottom, and each one that points to another comes after it: the
// time and the mixer need the clock, the scene needs the time, and the services need all three.
struct SourceScene : ::testing::Test {
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::NullAudioMixer mixer{&clock}; // outlives the scene, whose sources stop on destruction
    engine::Scene scene{time};
    engine::Engine services{.time = &time, .scene = &scene, .audio = &mixer};

    // Sources reach the mixer through these services; a scene without them stays silent, as the
    // last test shows.
    SourceScene() { scene.SetEngine(&services); }
    // Each call makes a new object, so sources from earlier calls go on playing beside the new
    // one.
    engine::AudioSource& MakeSource(engine::AudioClipPtr clip, bool loop)
    {
        return scene.CreateObject("speaker").AddComponent<engine::AudioSource>(std::move(clip), loop);
    }
};

TEST_F(SourceScene, VolumeIsClampedAndReachesThePlayingVoice)
{
    struct Case {
        float asked;
        float kept;
    };
    // The cases cover both ends of the range and a value beyond each: -0.5 is kept as 0 and 1.7 as
    // 1.
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.3f, 0.3f}, Case{1.0f, 1.0f}, Case{1.7f, 1.0f}}) {
        engine::AudioSource& source = MakeSource(ClipOf("hum", 1.0), true);
        source.Play();
        source.SetVolume(c.asked);
        EXPECT_FLOAT_EQ(source.Volume(), c.kept) << c.asked;
        // Loops of earlier cases are still playing, so the last recorded call is the one to check.
        // It must carry the clamped volume, not the one asked for.
        ASSERT_EQ(mixer.Calls().back().kind, AudioCall::Kind::SetVolume);
        EXPECT_FLOAT_EQ(mixer.Calls().back().volume, c.kept) << c.asked;
    }
}

TEST_F(SourceScene, PlayingAgainRestartsAndDisablingStops)
{
    engine::AudioSource& source = MakeSource(ClipOf("hum", 1.0), true);
    source.Play();
    // The second Play replaces the first voice; if it only added one, two loops would sound and
    // the source could stop just one of them.
    source.Play();
    ASSERT_EQ(mixer.Playing().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());

    // The object is switched off, not the source itself, and the loop would never end on its own,
    // so the silence must come from the disabling.
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST(AudioSource, WithoutAMixerStaysSilent)
{
    engine::VirtualClock clock;
    engine::Time time{clock};
    // SetEngine is not called on this scene, so the source finds no mixer. Play and Stop must
    // still be allowed, and the source must not claim to be playing.
    engine::Scene scene{time};
    auto& source = scene.CreateObject("speaker").AddComponent<engine::AudioSource>(ClipOf("hum", 1.0), true);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
}

} // namespace
