// Procedural sound: oscillators, envelopes, sweeps, one-pole filters, mixing and a step sequencer,
// rendered at 44.1 kHz into mono buffers and then into clips.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::synth {

constexpr int kSampleRate = AudioClip::kSampleRate;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1 held until the note is released.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // Level at t seconds after the note starts when it is released at `held` seconds.
    float Level(double t, double held) const;
};

// One note of one oscillator. Pitch and filter cut-offs sweep exponentially over the held time.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float endHz = 0.0f;   // 0: no pitch sweep
    double seconds = 0.2; // held time; the release follows
    Envelope envelope{};
    float gain = 0.5f;
    float duty = 0.5f; // pulse width of the square
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f; // in semitones
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f; // 0..1
    float lowPassHz = 0.0f;    // 0: open
    float lowPassEndHz = 0.0f; // 0: no sweep
    float highPassHz = 0.0f;   // 0: open
    std::uint32_t seed = 1;    // of the noise
    double Duration() const { return seconds + envelope.release; }
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

// A mono mixing buffer. A looped buffer is a ring: sound running past its end wraps to the start
// and its filters run around it, so the clip made from it repeats without a seam.
class Buffer final {
public:
    explicit Buffer(double seconds, bool looped = false);
    static Buffer OfFrames(std::size_t frames, bool looped);

    std::size_t Frames() const { return m_samples.size(); }
    double Seconds() const { return static_cast<double>(m_samples.size()) / kSampleRate; }
    bool Looped() const { return m_looped; }
    std::vector<float>& Samples() { return m_samples; }
    const std::vector<float>& Samples() const { return m_samples; }

    // Mixes a tone in, starting at `at` seconds.
    void Add(const Tone& tone, double at = 0.0);
    // Mixes another buffer in at `at` seconds, scaled by gain.
    void Mix(const Buffer& other, double at = 0.0, float gain = 1.0f);
    void LowPass(float hz);
    void HighPass(float hz);
    void Gain(float gain);
    // Scales so the loudest sample reaches `peak` (silence stays silent).
    void Normalize(float peak);
    AudioClipPtr ToClip(std::string name) const;

private:
    template <class Filter> void RunFilter(Filter filter);
    std::vector<float> m_samples;
    bool m_looped;
};

// A step sequencer for music. Each track repeats its pattern over the song: a note number plays
// that note, kRest is silence, kHold lengthens the note before it by one step.
constexpr int kRest = -1;
constexpr int kHold = -2;

struct SequencerTrack {
    Tone instrument{}; // its hz is ignored; its seconds is the length of one step's note
    std::vector<int> steps;
    float gain = 1.0f;
    int transpose = 0; // semitones
};

struct Song {
    double bpm = 120.0;
    int stepsPerBeat = 4;
    int lengthSteps = 64;
    std::vector<SequencerTrack> tracks;
    double StepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
    std::size_t Frames() const;
};

// The notes that start in steps [firstStep, lastStep), in a buffer that begins at firstStep and
// runs on to the end of their tails. Parts can be rendered side by side and mixed into the ring.
Buffer RenderSongPart(const Song& song, int firstStep, int lastStep);
// Mixes a part rendered from firstStep into the song's ring.
void MixSongPart(Buffer& ring, const Song& song, const Buffer& part, int firstStep);
// The whole song as a looped buffer of song.Frames(): the tails of the last notes sound over the
// first ones when it repeats.
Buffer RenderSong(const Song& song);

} // namespace engine::synth
