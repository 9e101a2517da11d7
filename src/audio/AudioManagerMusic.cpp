// The audio manager's music tracks, ducking, volumes and switches.
#include "audio/AudioManager.h"

#include "player/PlayerData.h"

#include <algorithm>

namespace tarvo {

// Playback picks one entry of musicTracks by the index kept in the player record and starts it at
// the record's music volume. The Play methods that choose a track store its index first and then
// go through PlayCurrentTrack, which stops every track before it looks at the switches, so a
// switched-off game ends up silent. CurrentTrack falls back to entry 0 for an index outside the
// list and gives null for an empty list, which is why its callers test the result. Ducking changes
// only the source's volume, so NormalMusicVolume can restore it from the record.
engine::AudioSource* AudioManager::CurrentTrack() const
{
    if (musicTracks.empty()) {
        return nullptr;
    }
    const int stored = PlayerData::musicTrack();
    const bool inRange = stored >= 0 && static_cast<std::size_t>(stored) < musicTracks.size();
    return musicTracks[inRange ? static_cast<std::size_t>(stored) : 0];
}

void AudioManager::PlayCurrentTrack()
{
    StopAllMusic();
    if (!PlayerData::SoundOn() || !PlayerData::musicActive()) {
        return;
    }
    if (engine::AudioSource* track = CurrentTrack()) {
        track->SetVolume(PlayerData::MusicVolume());
        track->Play();
    }
}

void AudioManager::PlayMainMenuTrack()
{
    PlayerData::musicTrack.Set(0);
    PlayCurrentTrack();
}

void AudioManager::PlayRandomTrack()
{
    // The menu track is never chosen; with fewer than two tracks the menu track is all there is.
    int track = 0;
    if (musicTracks.size() >= 2) {
        // Both ends are inclusive: with three tracks the draw is 1 or 2.
        std::uniform_int_distribution<int> inGame(1, static_cast<int>(musicTracks.size()) - 1);
        track = inGame(m_random);
    }
    PlayerData::musicTrack.Set(track);
    PlayCurrentTrack();
}

void AudioManager::StopAllMusic()
{
    for (engine::AudioSource* track : musicTracks) {
        track->Stop();
    }
}

void AudioManager::LowerMusicVolume()
{
    if (engine::AudioSource* track = CurrentTrack()) {
        track->SetVolume(PlayerData::MusicVolume() * 0.5f);
    }
}

void AudioManager::NormalMusicVolume()
{
    if (engine::AudioSource* track = CurrentTrack()) {
        track->SetVolume(PlayerData::MusicVolume());
    }
}

void AudioManager::PlayParachuteMusic()
{
    LowerMusicVolume();
    // The negative volume selects the effects volume, so the loop is not halved along with the
    // track.
    PlayLoop(SOUND_PARACHUTE_MUSIC, -1.0f, false);
}

void AudioManager::StopParachuteMusic()
{
    NormalMusicVolume();
    StopLoop(SOUND_PARACHUTE_MUSIC);
}

void AudioManager::SetSfxVolume(float volume)
{
    // Clamped first, so the record and the bridge get the same value: 1.4 becomes 1.0 in both.
    volume = std::clamp(volume, 0.0f, 1.0f);
    PlayerData::SfxVolume.Set(volume);
    if (m_platformSfxVolume) {
        m_platformSfxVolume(volume);
    }
}

void AudioManager::SetMusicVolume(float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    PlayerData::MusicVolume.Set(volume);
    if (m_platformMusicVolume) {
        m_platformMusicVolume(volume);
    }
    for (engine::AudioSource* track : musicTracks) {
        track->SetVolume(volume);
    }
}

void AudioManager::ToggleMusic()
{
    // Flipped before it is read, because PlayCurrentTrack checks the same switch and would
    // otherwise stay silent.
    PlayerData::musicActive.Set(!PlayerData::musicActive());
    if (PlayerData::musicActive()) {
        PlayCurrentTrack();
    } else {
        StopAllMusic();
    }
}

void AudioManager::ToggleSFX()
{
    PlayerData::sfxActive.Set(!PlayerData::sfxActive());
}

void AudioManager::ToggleSound(bool /*forward*/)
{
    // The callers switch the master sound themselves.
}

void AudioManager::SetPlatformVolumeBridge(std::function<void(float)> sfxVolume, std::function<void(float)> musicVolume)
{
    m_platformSfxVolume = std::move(sfxVolume);
    m_platformMusicVolume = std::move(musicVolume);
}

} // namespace tarvo
