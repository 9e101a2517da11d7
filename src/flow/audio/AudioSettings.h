// The player's sound settings as the audio manager reads and writes them.
#pragma once

namespace tarvo {

// The audio manager works against this interface, so it need not know where the settings are kept.
// SoundOn has no setter: through this interface the master switch can be read but not changed,
// while effects and music each have their own switch and volume.
class AudioSettings {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~AudioSettings() = default;
    virtual bool SoundOn() const = 0; // master switch
    virtual bool sfxActive() const = 0;
    virtual void SetSfxActive(bool on) = 0;
    virtual bool musicActive() const = 0;
    virtual void SetMusicActive(bool on) = 0;
    virtual float SfxVolume() const = 0; // 0..1
    virtual void SetSfxVolume(float volume) = 0;
    virtual float MusicVolume() const = 0; // 0..1
    virtual void SetMusicVolume(float volume) = 0;
    virtual int musicTrack() const = 0;
    virtual void SetMusicTrack(int track) = 0;
};

// Settings held in memory with the player record's defaults.
class MemoryAudioSettings final : public AudioSettings {
public:
    bool SoundOn() const override { return soundOn; }
    bool sfxActive() const override { return sfx; }
    void SetSfxActive(bool on) override { sfx = on; }
    bool musicActive() const override { return music; }
    void SetMusicActive(bool on) override { music = on; }
    float SfxVolume() const override { return sfxVolume; }
    // Stored as given, so the caller keeps it within 0..1; the same goes for the music volume.
    void SetSfxVolume(float volume) override { sfxVolume = volume; }
    float MusicVolume() const override { return musicVolume; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    int musicTrack() const override { return track; }
    void SetMusicTrack(int value) override { track = value; }

    // With no setter in the interface, this is changed on the object itself.
    bool soundOn = true;
    bool sfx = true;
    bool music = true;
    float sfxVolume = 0.5f;
    float musicVolume = 0.5f;
    int track = 0;
};

} // namespace tarvo
