// The game's sounds and music: named clip slots, pooled one-shots, named loops, music tracks
// with ducking, and the effect and music volumes.
#pragma once

#include "base/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class GameObject;
}

namespace tarvo {

struct SoundBank;

// The scene's single audio manager. Its switches and volumes are the player record's.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
    using ClipPtr = engine::AudioClipPtr;

    static constexpr const char* kObjectName = "Audio Manager";
    static constexpr int kPoolSize = 15;

    // With the game's own synthesised clips and music.
    AudioManager();
    explicit AudioManager(const SoundBank& bank);

    void OnEnable() override;
    void OnDisable() override;

    // One-shot from the pool at the effects volume; every call gets its own source.
    void Play2D(const ClipPtr& clip);
    // Starts or re-levels the clip's looping source; a negative volume means the effects volume.
    void PlayLoop(const ClipPtr& clip, float volume, bool replayIfPlaying);
    void StopLoop(const ClipPtr& clip);

    void PlayCurrentTrack();
    void PlayMainMenuTrack();
    void PlayRandomTrack();
    void StopAllMusic();
    void LowerMusicVolume();
    void NormalMusicVolume();
    void PlayParachuteMusic();
    void StopParachuteMusic();

    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void ToggleMusic();
    void ToggleSFX();
    void ToggleSound(bool forward);

    // The tournament platform's volumes, told of every change; unset until the platform is wired.
    void SetPlatformVolumeBridge(std::function<void(float)> sfxVolume, std::function<void(float)> musicVolume);

    ClipPtr SOUND_PLEASE;
    ClipPtr SOUND_CLICK;
    ClipPtr SOUND_MOUSEOVER;
    ClipPtr SOUND_LAUNCH;
    ClipPtr SOUND_VXR_LAUNCH;
    ClipPtr SOUND_DOING;
    ClipPtr SOUND_VXR_DOING;
    ClipPtr SOUND_DONG;
    ClipPtr SOUND_ENDITNOW;
    ClipPtr SOUND_FANFARE;
    ClipPtr SOUND_FANFARE2;
    ClipPtr SOUND_FANFARE_VXR_WEE;
    ClipPtr SOUND_FANFARE_VXR_WHISTLE;
    ClipPtr SOUND_PARACHUTE_MUSIC;
    ClipPtr SOUND_LOCKIN;
    ClipPtr SOUND_LOCKIN_VXR;
    ClipPtr SOUND_TIMEFORPAIN;
    ClipPtr SOUND_TRANSPORT;
    ClipPtr SOUND_TRANSPORT_VXR;
    ClipPtr SOUND_WHOOSH;
    ClipPtr SOUND_DIEDSONG;
    ClipPtr SOUND_VXR_DIEDSONG;
    ClipPtr SOUND_GAMEWON;
    ClipPtr SOUND_GAMEWON_VXR;
    ClipPtr SOUND_DOH;
    ClipPtr SOUND_ROWBUILD;
    ClipPtr SOUND_STONERISE;
    ClipPtr SOUND_STONESOUND;
    ClipPtr SOUND_STONEBOOM;
    ClipPtr SOUND_DANGER_ALARM;
    ClipPtr SOUND_VXR_NAVIGATE;
    ClipPtr SOUND_CLICKING_LOOP;
    ClipPtr SOUND_NEW_DONG;
    ClipPtr SOUND_APPLAUDING;

    // Track 0 is the menu track, the others play in game. Filled at set-up.
    std::vector<engine::AudioSource*> musicTracks;

private:
    struct PooledSource {
        engine::GameObject* object = nullptr;
        engine::AudioSource* source = nullptr;
        engine::RoutineId release = 0;
        std::uint64_t takenAt = 0; // order of taking, to find the oldest
        bool busy = false;
    };
    void SetUp();
    std::size_t TakePooledSource();
    void ReleasePooledSource(std::size_t index);
    engine::Routine ReleaseAfter(std::size_t index, double seconds);
    engine::AudioSource* CurrentTrack() const;
    bool EffectsOn() const;

    std::vector<ClipPtr> m_musicClips;
    std::vector<PooledSource> m_pool;
    std::map<ClipPtr, engine::AudioSource*> m_loops;
    std::function<void(float)> m_platformSfxVolume;
    std::function<void(float)> m_platformMusicVolume;
    std::mt19937 m_random{std::random_device{}()};
    std::uint64_t m_takeCount = 0;
    bool m_setUp = false;
};

} // namespace tarvo
