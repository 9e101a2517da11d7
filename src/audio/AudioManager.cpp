// The audio manager's set-up, pooled one-shots and named loops.
#include "audio/AudioManager.h"

#include "audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "player/PlayerData.h"

namespace tarvo {

// Plays one-shots from a fixed pool of sources and loops from one lasting source per clip. The
// constructors only store clips; the sources are made in SetUp, on the first enable. A one-shot
// takes a pool entry, plays, and starts a routine that gives the entry back later. An entry's busy
// flag, active object and release routine change together, so taking and releasing go through
// TakePooledSource and ReleasePooledSource.
AudioManager::AudioManager() : AudioManager(MakeSoundBank()) {}

AudioManager::AudioManager(const SoundBank& bank) : m_musicClips(bank.musicTracks)
{
    for (const SoundSlot& slot : SoundSlots()) {
        if (auto found = bank.clips.find(slot.name); found != bank.clips.end()) {
            // The slot's pointer to member picks the field to fill; a name the bank lacks leaves
            // its field as it was.
            this->*slot.field = found->second;
        }
    }
}

void AudioManager::OnEnable()
{
    // Enabling again must not build a second pool, and an instance other than the one Existing
    // returns builds none.
    if (!m_setUp && Existing() == this) {
        SetUp();
    }
}

void AudioManager::OnDisable()
{
    // The release routines stop with this object, so the sources come back now.
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        if (m_pool[i].busy) {
            ReleasePooledSource(i);
        }
    }
}

void AudioManager::SetUp()
{
    m_setUp = true;
    engine::GameObject& self = GetGameObject();
    engine::Scene& scene = GetScene();
    const engine::Prefab pooledSource = [](engine::GameObject& object) { object.AddComponent<engine::AudioSource>(); };
    m_pool.resize(kPoolSize);
    for (PooledSource& entry : m_pool) {
        entry.object = &scene.Instantiate(pooledSource, "AudioSourcePoolObj", &self);
        entry.object->SetActive(false);
        entry.source = entry.object->GetComponent<engine::AudioSource>();
    }
    for (std::size_t i = 0; i < m_musicClips.size(); ++i) {
        engine::GameObject& track = scene.CreateObject("Music " + std::to_string(i), &self);
        musicTracks.push_back(&track.AddComponent<engine::AudioSource>(m_musicClips[i], true, engine::AudioBus::Music));
    }
}

bool AudioManager::EffectsOn() const
{
    return PlayerData::SoundOn() && PlayerData::sfxActive();
}

// Takes the first free entry, else the one with the lowest takenAt. With three busy entries taken
// at 7, 5 and 9, chosen goes from 3 (none yet) to 0, then 1, and stays there. The pool must not be
// empty.
std::size_t AudioManager::TakePooledSource()
{
    std::size_t chosen = m_pool.size();
    for (std::size_t i = 0; i < m_pool.size(); ++i) {
        if (!m_pool[i].busy) {
            chosen = i;
            break;
        }
        if (chosen == m_pool.size() || m_pool[i].takenAt < m_pool[chosen].takenAt) {
            chosen = i;
        }
    }
    // Every source busy: the oldest one, most likely already quiet in its last two seconds, is cut.
    if (m_pool[chosen].busy) {
        ReleasePooledSource(chosen);
    }
    PooledSource& entry = m_pool[chosen];
    entry.busy = true;
    entry.takenAt = ++m_takeCount;
    entry.object->SetActive(true);
    return chosen;
}

void AudioManager::ReleasePooledSource(std::size_t index)
{
    PooledSource& entry = m_pool[index];
    // Stopping the pending routine keeps an earlier sound's timer from releasing the entry after a
    // new sound has taken it.
    if (entry.release != 0) {
        StopRoutine(entry.release);
        entry.release = 0;
    }
    entry.source->Stop();
    entry.object->SetActive(false);
    entry.busy = false;
}

engine::Routine AudioManager::ReleaseAfter(std::size_t index, double seconds)
{
    co_await engine::WaitSeconds{seconds};
    // Cleared first, so that ReleasePooledSource does not stop the very routine that is calling
    // it.
    m_pool[index].release = 0;
    ReleasePooledSource(index);
}

void AudioManager::Play2D(const ClipPtr& clip)
{
    // The pool is empty until SetUp has run, and TakePooledSource would then index past its end.
    if (!EffectsOn() || !clip || m_pool.empty()) {
        return;
    }
    const std::size_t index = TakePooledSource();
    engine::AudioSource& source = *m_pool[index].source;
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(PlayerData::SfxVolume());
    source.Play();
    // A clip of 1.5 seconds holds its entry for 3.5 seconds unless it is cut earlier.
    m_pool[index].release = StartRoutine(ReleaseAfter(index, clip->Length() + 2.0));
}

void AudioManager::PlayLoop(const ClipPtr& clip, float volume, bool replayIfPlaying)
{
    if (!clip) {
        return;
    }
    auto found = m_loops.find(clip);
    if (found == m_loops.end()) {
        engine::GameObject& carrier = GetScene().CreateObject("Audio: " + clip->Name(), &GetGameObject());
        found = m_loops.emplace(clip, &carrier.AddComponent<engine::AudioSource>(clip, true)).first;
    }
    engine::AudioSource& source = *found->second;
    source.SetVolume(volume < 0.0f ? PlayerData::SfxVolume() : volume);
    // The volume above changes even for a loop that plays on. With effects off the source is still
    // made, but not started.
    if ((!source.IsPlaying() || replayIfPlaying) && EffectsOn()) {
        source.Play();
    }
}

void AudioManager::StopLoop(const ClipPtr& clip)
{
    if (auto found = m_loops.find(clip); found != m_loops.end()) {
        // The source stays in m_loops, so the next PlayLoop of this clip reuses it.
        found->second->Stop();
    }
}

} // namespace tarvo
