// Chord-following patterns and the tunes' instruments.
#include "audio/MusicPatterns.h"

#include <array>

namespace tarvo::sounds::music {

using engine::synth::Envelope;
using engine::synth::Tone;
using engine::synth::Wave;

// Turns a chord list and a one-bar shape into the step numbers of a song's track, and describes
// the instruments that play such tracks. Bars repeats the shape once per chord in order, so eight
// chords and an eight-step shape give 64 steps. Lead, MusicBox, Bass and Pad take their length
// from the caller, who ties it to the song's step, while the three drums have fixed lengths. The
// functions share no state.
std::vector<int> Bars(const std::vector<Chord>& chords, const std::vector<int>& shape)
{
    std::vector<int> steps;
    steps.reserve(chords.size() * shape.size());
    for (const Chord& chord : chords) {
        // The third is 3 semitones up in a minor chord and 4 in a major one: root 50, minor, gives
        // 50, 53, 57 and 62.
        const std::array<int, 4> degrees{0, chord.minor ? 3 : 4, 7, 12};
        for (int entry : shape) {
            // Rests and holds pass through because they are negative. Other entries wrap at four,
            // so 4 would give the root again, not a higher tone.
            steps.push_back(entry < 0 ? entry : chord.root + degrees[static_cast<std::size_t>(entry % 4)]);
        }
    }
    return steps;
}

Tone Lead(Wave wave, double seconds)
{
    return Tone{.wave = wave,
                .seconds = seconds,
                .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.65f, .release = 0.12f},
                .gain = 0.45f,
                .duty = 0.3f,
                .vibratoHz = 5.5f,
                .vibratoDepth = 0.12f,
                .lowPassHz = 3000.0f};
}

Tone MusicBox(double seconds)
{
    return Tone{.wave = Wave::Sine,
                .seconds = seconds,
                .envelope = {.attack = 0.002f, .decay = 0.5f, .sustain = 0.0f, .release = 0.3f},
                .gain = 0.6f};
}

Tone Bass(Wave wave, double seconds)
{
    return Tone{.wave = wave,
                .seconds = seconds,
                .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.06f},
                .gain = 0.6f,
                .lowPassHz = 900.0f};
}

Tone Pad(double seconds)
{
    // A plain triangle is soft enough to hold a chord under the tune, and cheap to make.
    return Tone{.wave = Wave::Triangle,
                .seconds = seconds,
                .envelope = {.attack = 0.15f, .decay = 0.3f, .sustain = 0.7f, .release = 0.3f},
                .gain = 0.25f};
}

Tone Kick()
{
    // The fall from 150 to 45 Hz makes the thump.
    return Tone{.wave = Wave::Sine,
                .hz = 150.0f,
                .endHz = 45.0f,
                .seconds = 0.12,
                .envelope = {.attack = 0.001f, .decay = 0.14f, .sustain = 0.0f, .release = 0.04f},
                .gain = 0.9f};
}

Tone Snare()
{
    return Tone{.wave = Wave::Noise,
                .seconds = 0.1,
                .envelope = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.0f, .release = 0.04f},
                .gain = 0.5f,
                .lowPassHz = 6000.0f,
                .highPassHz = 900.0f,
                .seed = 21};
}

Tone HiHat()
{
    // The high-pass at 7000 Hz leaves only hiss, well above the snare's body.
    return Tone{.wave = Wave::Noise,
                .seconds = 0.02,
                .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f},
                .gain = 0.25f,
                .highPassHz = 7000.0f,
                .seed = 31};
}

} // namespace tarvo::sounds::music
