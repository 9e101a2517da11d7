// The designs of the looped effects: the danger alarm, the stone's fuses, the counter's ticking
// and the parachute's tune. Each is rendered round a ring so its end runs into its start.
#include "audio/SoundDesigns.h"

#include "audio/MusicPatterns.h"

#include <random>

namespace tarvo::sounds {

using engine::synth::Buffer;
using engine::synth::Envelope;
using engine::synth::Tone;
using engine::synth::Wave;

AudioClipPtr Alarm(const std::string& name)
{
    // A two-tone siren, high-low twice a second.
    Buffer ring(1.0, true);
    for (int i = 0; i < 4; ++i) {
        ring.Add(Tone{.wave = Wave::Square,
                      .hz = i % 2 == 0 ? 880.0f : 660.0f,
                      .seconds = 0.24,
                      .envelope = {.attack = 0.006f, .decay = 0.0f, .sustain = 1.0f, .release = 0.01f},
                      .gain = 0.5f},
                 i * 0.25);
    }
    ring.LowPass(3500.0f);
    return Finish(ring, name, 0.3f);
}

AudioClipPtr Fuse(const std::string& name, bool rising)
{
    // A hissing, crackling fuse; the rising one whistles up as it burns.
    const double seconds = rising ? 1.5 : 2.0;
    Buffer ring(seconds, true);
    const Envelope held{.attack = 0.05f, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f};
    ring.Add(Tone{.wave = Wave::Noise, .seconds = seconds, .envelope = held, .gain = rising ? 0.35f : 0.2f, .seed = 5});
    std::mt19937 random(rising ? 17 : 13);
    std::uniform_real_distribution<double> when(0.0, seconds);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int crackles = rising ? 90 : 50;
    for (int i = 0; i < crackles; ++i) {
        ring.Add(Tone{.wave = Wave::Noise,
                      .seconds = 0.001,
                      .envelope = {.attack = 0.0005f, .decay = 0.004f, .sustain = 0.0f, .release = 0.002f},
                      .gain = 0.4f + 0.6f * unit(random),
                      .seed = 100u + static_cast<std::uint32_t>(i)},
                 when(random));
    }
    ring.HighPass(2200.0f);
    if (rising) {
        ring.Add(Tone{.wave = Wave::Sine,
                      .hz = 500.0f,
                      .endHz = 2400.0f,
                      .seconds = seconds - 0.25,
                      .envelope = {.attack = 0.1f, .decay = 0.0f, .sustain = 1.0f, .release = 0.25f},
                      .gain = 0.3f,
                      .vibratoHz = 9.0f,
                      .vibratoDepth = 0.3f});
    }
    return Finish(ring, name, rising ? 0.5f : 0.35f);
}

AudioClipPtr Counter(const std::string& name)
{
    // Sixteen ticks a second, like a fast mechanical counter.
    Buffer ring(0.5, true);
    for (int i = 0; i < 8; ++i) {
        ring.Add(Tone{.wave = Wave::Sine,
                      .hz = i % 2 == 0 ? 2400.0f : 2000.0f,
                      .seconds = 0.004,
                      .envelope = {.attack = 0.0005f, .decay = 0.008f, .sustain = 0.0f, .release = 0.004f},
                      .gain = 0.6f},
                 i * 0.0625);
        ring.Add(Tone{.wave = Wave::Noise,
                      .seconds = 0.001,
                      .envelope = {.attack = 0.0005f, .decay = 0.002f, .sustain = 0.0f, .release = 0.002f},
                      .gain = 0.3f,
                      .seed = 40u + static_cast<std::uint32_t>(i)},
                 i * 0.0625);
    }
    ring.HighPass(400.0f);
    return Finish(ring, name, 0.45f);
}

engine::synth::Song ParachuteTune()
{
    // A music-box waltz for a piece floating down: F, C, B flat, C, then F, D minor, G minor, F.
    using namespace music;
    const std::vector<Chord> chords{{53, false}, {48, false}, {46, false}, {48, false},
                                    {53, false}, {50, true},  {43, true},  {53, false}};
    // clang-format off
    const std::vector<int> melody{81, H, 84, H, 81, 79,   76, H, 79, H, 76, 72,   77, H, 74, H, 77, 81,   79, H, H,  H, R,  R,
                                  81, H, 84, H, 89, 88,   86, H, 81, H, 77, 81,   79, H, 82, H, 76, 79,   77, H, H,  H, R,  R};
    // clang-format on
    engine::synth::Song song{.bpm = 150.0, .stepsPerBeat = 2, .lengthSteps = 48, .tracks = {}};
    const double step = song.StepSeconds();
    song.tracks.push_back({.instrument = MusicBox(step), .steps = melody, .gain = 0.6f});
    song.tracks.push_back({.instrument = Bass(Wave::Triangle, step * 2),
                           .steps = Bars(chords, {0, H, R, R, R, R}),
                           .gain = 0.6f,
                           .transpose = -12});
    for (int tone : {1, 2}) {
        song.tracks.push_back(
            {.instrument = MusicBox(step * 0.5), .steps = Bars(chords, {R, R, tone, R, tone, R}), .gain = 0.25f});
    }
    return song;
}

} // namespace tarvo::sounds
