// The audio manager on a scene with the null mixer: pooled one-shots, named loops, music, volumes.
#include "audio/AudioManager.h"
#include "audio/AudioClipExtension.h"
#include "audio/SoundBank.h"
#include "engine/Engine.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace {

using engine::AudioBus;
using engine::AudioCall;
using tarvo::AudioManager;
using tarvo::PlayerData;

// Each sample is the same non-zero 0.1, and the count is the seconds times the sample rate, cut
// down to a whole number. Only the name and length matter here: the name is how the mixer's log
// tells clips apart, and the length decides when a pooled source comes back.
engine::AudioClipPtr ClipOf(const std::string& name, double seconds)
{
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.1f));
}

// Half-second clips named after their slots, and the asked number of music tracks.
tarvo::SoundBank SmallBank(int musicTracks)
{
    tarvo::SoundBank bank;
    for (const tarvo::SoundSlot& slot : tarvo::SoundSlots()) {
        bank.clips.emplace(std::string(slot.name), ClipOf(std::string(slot.name), 0.5));
    }
    for (int i = 0; i < musicTracks; ++i) {
        // A track's name carries its index, so "track2" in the mixer's log means index 2 was
        // chosen. Twenty seconds is longer than any stretch of time these tests run. With a count
        // of zero the list stays empty, though every sound slot still has its clip.
        bank.musicTracks.push_back(ClipOf("track" + std::to_string(i), 20.0));
    }
    return bank;
}

// A scene with a fresh player record and the null mixer, holding the only audio manager.
struct AudioScene {
    // Members are built from top to bottom and destroyed in reverse, and the later ones hold the
    // addresses of earlier ones: time reads the clock, the scene reads time, and services points
    // at time, scene and mixer. Reordering them would leave something using a member that is not
    // yet built or already gone.
    engine::MemoryPreferenceStore store;
    engine::VirtualClock clock;
    engine::Time time{clock};
    engine::NullAudioMixer mixer{&clock}; // outlives the scene, whose sources stop on destruction
    engine::Scene scene{time};
    engine::Engine services{.time = &time, .scene = &scene, .audio = &mixer};
    AudioManager* manager = nullptr;

    explicit AudioScene(int musicTracks = 3)
    {
        // Both the player record and the single manager are static and carry over from test to
        // test. The record is bound to this scene's empty store and the old instance forgotten
        // before the new manager is added, so it starts from default settings and becomes the
        // instance itself.
        PlayerData::Bind(store);
        AudioManager::Reset();
        scene.SetEngine(&services);
        time.BeginFrame();
        manager = &scene.CreateObject("AudioManager").AddComponent<AudioManager>(SmallBank(musicTracks));
    }
    ~AudioScene() { PlayerData::Unbind(); }
    // A copy would keep pointers into the scene it was copied from, so copying is ruled out.
    AudioScene(const AudioScene&) = delete;
    AudioScene& operator=(const AudioScene&) = delete;
    void RunSeconds(double seconds)
    {
        // Time moves in frames of a sixtieth of a second: 2.4 seconds is 144 frames, 0.05 seconds
        // is 3. The clock advances first, then BeginFrame takes the new time, then Update acts on
        // it; any other order would have components work with the previous frame's time.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            clock.Advance(std::chrono::nanoseconds(16'666'667));
            time.BeginFrame();
            scene.Update();
        }
    }
    std::multiset<std::string> PlayingClips() const
    {
        // A multiset keeps repeats, so the same clip sounding on fifteen voices counts as fifteen.
        std::multiset<std::string> names;
        for (const AudioCall& call : mixer.Playing()) {
            names.insert(call.clip);
        }
        return names;
    }
    int PlaysOf(const std::string& clip) const
    {
        int plays = 0;
        // This goes through the whole log of calls, not just the voices still sounding, so a clip
        // that was stopped or restarted still counts for each time it was started.
        for (const AudioCall& call : mixer.Calls()) {
            plays += call.kind == AudioCall::Kind::Play && call.clip == clip ? 1 : 0;
        }
        return plays;
    }
    std::size_t ChildrenNamed(const std::string& name) const
    {
        std::size_t count = 0;
        for (const auto& child : manager->GetGameObject().Children()) {
            count += child->Name() == name ? 1 : 0;
        }
        return count;
    }
};

TEST(AudioManager, Play2DFollowsTheEffectsSwitchAndVolume)
{
    for (const bool sfxActive : {true, false}) {
        AudioScene audio;
        PlayerData::sfxActive.Set(sfxActive);
        PlayerData::SfxVolume.Set(0.3f);
        tarvo::AudioClipExtension::Play2D(audio.manager->SOUND_CLICK);
        ASSERT_EQ(audio.PlaysOf("SOUND_CLICK"), sfxActive ? 1 : 0) << sfxActive;
        if (sfxActive) {
            // The last logged call is the play itself, so its volume shows that the setting was
            // applied when the voice started and not by a later change.
            EXPECT_FLOAT_EQ(audio.mixer.Calls().back().volume, 0.3f);
            EXPECT_FALSE(audio.mixer.Calls().back().loop);
        }
    }
}

TEST(AudioManager, PoolSoundsFifteenAtOnceThenReusesTheOldestAndTakesSourcesBack)
{
    AudioScene audio;
    EXPECT_EQ(audio.ChildrenNamed("AudioSourcePoolObj"), static_cast<std::size_t>(AudioManager::kPoolSize));
    // The same clip may sound many times at once.
    for (int i = 0; i < AudioManager::kPoolSize; ++i) {
        audio.manager->Play2D(audio.manager->SOUND_DONG);
    }
    EXPECT_EQ(audio.PlayingClips().count("SOUND_DONG"), static_cast<std::size_t>(AudioManager::kPoolSize));

    // One more sound than the pool holds. No sixteenth source is made: one of the fifteen is cut
    // and reused, which leaves fourteen dongs and one whoosh.
    audio.manager->Play2D(audio.manager->SOUND_WHOOSH);
    EXPECT_EQ(audio.ChildrenNamed("AudioSourcePoolObj"), static_cast<std::size_t>(AudioManager::kPoolSize));
    EXPECT_EQ(audio.PlayingClips().count("SOUND_DONG"), static_cast<std::size_t>(AudioManager::kPoolSize - 1));
    EXPECT_EQ(audio.PlayingClips().count("SOUND_WHOOSH"), 1u);
    // The cut and the new sound are the last two calls, a stop followed by a play, so the stop is
    // second from the end. Its voice must match that of the very first call.
    const AudioCall& cut = audio.mixer.Calls()[audio.mixer.Calls().size() - 2];
    EXPECT_EQ(cut.kind, AudioCall::Kind::Stop);
    EXPECT_EQ(cut.voice, audio.mixer.Calls().front().voice) << "the oldest one-shot is the one cut";

    // Each source comes back its clip's length plus two seconds after it started.
    audio.RunSeconds(2.4);
    // The clips last 0.5 seconds, so sources are due back at 2.5. At 2.4 all fifteen are still
    // active although their sound has long ended; the further 0.2 seconds pass the mark. All
    // sounds started in the same frame, the reused source's too, so they come due together.
    std::size_t active = 0;
    for (const auto& child : audio.manager->GetGameObject().Children()) {
        active += child->Name() == "AudioSourcePoolObj" && child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 15u);
    audio.RunSeconds(0.2);
    active = 0;
    for (const auto& child : audio.manager->GetGameObject().Children()) {
        active += child->Name() == "AudioSourcePoolObj" && child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 0u);
}

TEST(AudioManager, LoopsHaveOneSourcePerClipAndStopByClip)
{
    AudioScene audio;
    PlayerData::SfxVolume.Set(0.6f);
    const auto& alarm = audio.manager->SOUND_DANGER_ALARM;
    tarvo::AudioClipExtension::PlayLoop(alarm);
    tarvo::AudioClipExtension::PlayLoop(alarm, 0.25f);
    EXPECT_EQ(audio.ChildrenNamed("Audio: SOUND_DANGER_ALARM"), 1u);
    EXPECT_EQ(audio.PlaysOf("SOUND_DANGER_ALARM"), 1) << "a playing loop only changes its volume";
    ASSERT_EQ(audio.mixer.Playing().size(), 1u);
    EXPECT_TRUE(audio.mixer.Playing()[0].loop);
    EXPECT_FLOAT_EQ(audio.mixer.Playing()[0].volume, 0.25f);

    // A negative volume stands for the stored effects volume, hence 0.6 and not the 0.25 set
    // before. The last argument forces a restart, which is why the play count goes up this time.
    tarvo::AudioClipExtension::PlayLoop(alarm, -1.0f, true);
    EXPECT_EQ(audio.PlaysOf("SOUND_DANGER_ALARM"), 2);
    EXPECT_FLOAT_EQ(audio.mixer.Playing()[0].volume, 0.6f);

    tarvo::AudioClipExtension::StopLoop(audio.manager->SOUND_STONESOUND); // never looped
    tarvo::AudioClipExtension::StopLoop(nullptr);
    EXPECT_EQ(audio.mixer.Playing().size(), 1u);
    tarvo::AudioClipExtension::StopLoop(alarm);
    EXPECT_TRUE(audio.mixer.Playing().empty());

    // With effects switched off a loop must not start at all, not merely start silent.
    PlayerData::sfxActive.Set(false);
    tarvo::AudioClipExtension::PlayLoop(alarm);
    EXPECT_TRUE(audio.mixer.Playing().empty());
}

TEST(AudioManager, CurrentTrackFallsBackToTheMenuTrack)
{
    struct Case {
        int stored;
        std::string plays;
    };
    // With three tracks the valid indices are 0 to 2. Index 3 is the first one past the end, 7 is
    // well past it and -1 lies below; all of these must play track 0.
    for (const Case& c :
         {Case{0, "track0"}, Case{2, "track2"}, Case{3, "track0"}, Case{7, "track0"}, Case{-1, "track0"}}) {
        AudioScene audio;
        PlayerData::musicTrack.Set(c.stored);
        PlayerData::MusicVolume.Set(0.4f);
        audio.manager->PlayCurrentTrack();
        ASSERT_EQ(audio.mixer.Playing().size(), 1u) << c.stored;
        EXPECT_EQ(audio.mixer.Playing()[0].clip, c.plays) << c.stored;
        EXPECT_EQ(audio.mixer.Playing()[0].bus, AudioBus::Music);
        EXPECT_FLOAT_EQ(audio.mixer.Playing()[0].volume, 0.4f);
    }
}

TEST(AudioManager, RandomTrackIsNeverTheMenuTrackWhileThereIsAnother)
{
    {
        // The inner block destroys this scene before the next is built. Its destructor unbinds the
        // shared player record, which must happen before another scene binds its own.
        AudioScene three(3);
        std::set<std::string> heard;
        for (int i = 0; i < 60; ++i) {
            three.manager->PlayRandomTrack();
            // Exactly one voice after each draw shows that starting a track stops the previous
            // one.
            ASSERT_EQ(three.mixer.Playing().size(), 1u);
            heard.insert(three.mixer.Playing()[0].clip);
        }
        // Sixty draws make it practically certain that both in-game tracks turn up, while track0
        // must never appear.
        EXPECT_EQ(heard, (std::set<std::string>{"track1", "track2"}));
        three.manager->PlayMainMenuTrack();
        EXPECT_EQ(PlayerData::musicTrack(), 0);
        EXPECT_EQ(three.mixer.Playing()[0].clip, "track0");
    }
    {
        AudioScene one(1);
        one.manager->PlayRandomTrack();
        ASSERT_EQ(one.mixer.Playing().size(), 1u);
        EXPECT_EQ(one.mixer.Playing()[0].clip, "track0");
    }
    // One manager per scene at a time: the game's single instance.
    AudioScene none(0);
    // With no tracks, each of these calls has to cope with an empty list. The parachute sound
    // itself still has a clip, so only the track handling is missing.
    none.manager->PlayRandomTrack();
    none.manager->PlayParachuteMusic();
    none.manager->StopParachuteMusic();
    none.manager->SetMusicVolume(0.2f);
    EXPECT_EQ(none.PlaysOf("track0"), 0);
}

TEST(AudioManager, TogglingMusicRestartsTheTrackAndTogglingEffectsFlipsTheSwitch)
{
    AudioScene audio;
    PlayerData::musicTrack.Set(2);
    // Silence first, so the one voice found afterwards must have been started by the toggle.
    audio.manager->StopAllMusic();
    // The record's music switch always reads on, so the toggle plays the current track again.
    audio.manager->ToggleMusic();
    ASSERT_EQ(audio.mixer.Playing().size(), 1u);
    EXPECT_EQ(audio.mixer.Playing()[0].clip, "track2");

    audio.manager->ToggleSFX();
    EXPECT_FALSE(PlayerData::sfxActive());
    audio.manager->ToggleSFX();
    EXPECT_TRUE(PlayerData::sfxActive());
}

TEST(AudioManager, VolumesAreClampedStoredAndPassedOn)
{
    struct Case {
        float asked;
        float stored;
    };
    for (const Case& c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.35f, 0.35f}}) {
        AudioScene audio;
        // Minus one lies outside the range of stored volumes, so a bridge function that is never
        // called fails the comparison below.
        float platformSfx = -1.0f;
        float platformMusic = -1.0f;
        audio.manager->SetPlatformVolumeBridge([&](float v) { platformSfx = v; }, [&](float v) { platformMusic = v; });
        audio.manager->PlayCurrentTrack();
        audio.manager->SetMusicVolume(c.asked);
        audio.manager->SetSfxVolume(c.asked);
        EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), c.stored) << c.asked;
        EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), c.stored) << c.asked;
        EXPECT_FLOAT_EQ(platformMusic, c.stored) << c.asked;
        EXPECT_FLOAT_EQ(platformSfx, c.stored) << c.asked;
        // Every track gets the volume, including those not playing, so a later change of track
        // does not bring back an old level.
        for (engine::AudioSource* track : audio.manager->musicTracks) {
            EXPECT_FLOAT_EQ(track->Volume(), c.stored) << c.asked;
        }
        EXPECT_FLOAT_EQ(audio.mixer.Playing()[0].volume, c.stored) << c.asked;
    }
}

TEST(AudioManager, ParachuteMusicDucksTheTrackAndRestoresIt)
{
    AudioScene audio;
    PlayerData::MusicVolume.Set(0.8f);
    PlayerData::SfxVolume.Set(0.5f);
    audio.manager->PlayCurrentTrack();
    audio.manager->PlayParachuteMusic();
    // The second call must neither start the sound again nor lower the track again: the music
    // drops from 0.8 to 0.4 once and stays there. The parachute sound is on the other bus and
    // plays at the effects volume, 0.5.
    audio.manager->PlayParachuteMusic();
    EXPECT_EQ(audio.PlaysOf("SOUND_PARACHUTE_MUSIC"), 1);
    for (const AudioCall& call : audio.mixer.Playing()) {
        EXPECT_FLOAT_EQ(call.volume, call.bus == AudioBus::Music ? 0.4f : 0.5f) << call.clip;
    }
    audio.manager->StopParachuteMusic();
    ASSERT_EQ(audio.mixer.Playing().size(), 1u);
    EXPECT_EQ(audio.mixer.Playing()[0].clip, "track0");
    EXPECT_FLOAT_EQ(audio.mixer.Playing()[0].volume, 0.8f);
}

TEST(AudioManager, IsTheSceneSingleInstance)
{
    // An instance left from an earlier test would point into a scene that no longer exists, so it
    // is cleared before the call that expects no manager.
    AudioManager::Reset();
    tarvo::AudioClipExtension::Play2D(nullptr); // no manager: nothing happens
    AudioScene audio;
    EXPECT_EQ(&AudioManager::Instance(audio.scene), audio.manager);
    engine::GameObject& second = audio.scene.CreateObject("AnotherAudioManager");
    second.AddComponent<AudioManager>(SmallBank(1));
    // The extra manager's object goes away as frames run, not at the moment it is added, so a few
    // frames pass before the scene is searched for it.
    audio.RunSeconds(0.05);
    EXPECT_EQ(&AudioManager::Instance(audio.scene), audio.manager);
    EXPECT_EQ(audio.scene.Find("AnotherAudioManager"), nullptr);
}

} // namespace
