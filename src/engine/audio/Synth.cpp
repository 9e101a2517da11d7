// Procedural sound: oscillators, envelopes, filters and the mixing buffer.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// Renders tones frame by frame and mixes them into buffers. Buffer::Add turns a tone's times into
// frame counts held in a Voice, picks the RenderBlock instance that fits the tone and has it fill
// short blocks, which are added to the samples. The Voice carries phases, filter memory and
// envelope level from one block to the next, so a tone's blocks must be rendered in order.
// Filters, gain and normalising work on the whole buffer in place, and ToClip makes a clip of the
// result.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A sine table keeps rendering cheap: a whole bank of clips is made at start-up.
constexpr int kSineTableSize = 4096;

// Holds one entry more than the table size, so the last segment also has a right-hand neighbour to
// interpolate towards. It is built on first use, and the language runs that initialisation once
// even when several threads arrive together.
const std::array<float, kSineTableSize + 1>& SineTable()
{
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            values[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        }
        return values;
    }();
    return table;
}

// sin(2 pi phase) for phase in [0, 1).
float SineOfPhase(double phase)
{
    const auto& table = SineTable();
    // Phase 0.25 gives position 1024, where the table holds 1. A phase of 1 would give index 4096
    // and read past the last entry.
    const double position = phase * kSineTableSize;
    const auto index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// A phase in [0, 1) moved on by a step smaller than one.
double Advance(double phase, double step)
{
    // Both values are below one, so a single subtraction brings the sum back into range. A
    // negative step is not wrapped.
    phase += step;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

// The share of the distance to the input that a one-pole filter covers per frame: 0 at 0 Hz,
// nearing 1 for high cut-offs, and about 0.133 at 1000 Hz.
float OnePoleCoefficient(float hz)
{
    return 1.0f - static_cast<float>(std::exp(-kTwoPi * hz / kSampleRate));
}

// A xorshift generator scaled to -1..1. A state of 0 would stay 0 for good, so it has to be seeded
// with something else.
struct Noise {
    std::uint32_t state;
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float Oscillate(Wave wave, double phase, float duty, Noise& noise)
{
    switch (wave) {
    case Wave::Sine:
        return SineOfPhase(phase);
    case Wave::Square:
        return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
        return static_cast<float>(2.0 * phase - 1.0);
    case Wave::Triangle:
        // Starts at 1, falls to -1 at phase 0.5 and climbs back.
        return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
    case Wave::Noise:
        return noise.Next();
    }
    return 0.0f;
}

std::size_t FramesOf(double seconds)
{
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

} // namespace

// Computes the level directly from the time. RenderBlock walks the envelope with its own steps and
// does not call this, so a change to the shape has to be made in both.
float Envelope::Level(double t, double held) const
{
    const auto levelWhileHeld = [this](double at) {
        // With an attack or decay of 0 its branch is not entered for times from 0 on, which avoids
        // dividing by zero.
        if (at < attack) {
            return static_cast<float>(at / attack);
        }
        if (at < attack + decay) {
            return static_cast<float>(1.0 - (1.0 - sustain) * (at - attack) / decay);
        }
        return sustain;
    };
    if (t < held) {
        return levelWhileHeld(t);
    }
    if (release <= 0.0f) {
        return 0.0f;
    }
    const double released = 1.0 - (t - held) / release;
    // The fade starts from the level reached at release, even in mid-attack: with attack 0.1, held
    // 0.05 and release 0.1, the level at 0.05 is 0.5 and at 0.1 it is 0.25.
    return released <= 0.0 ? 0.0f : static_cast<float>(levelWhileHeld(held) * released);
}

float NoteHz(int midiNote)
{
    // Twelve semitones double the frequency: note 81 is 880 Hz and note 57 is 220 Hz.
    return static_cast<float>(440.0 * std::exp2((midiNote - 69) / 12.0));
}

// At least one frame is kept, because Add and Mix divide by the size when they wrap a position.
Buffer::Buffer(double seconds, bool looped) : m_samples(std::max<std::size_t>(1, FramesOf(seconds))), m_looped(looped)
{
}

Buffer Buffer::OfFrames(std::size_t frames, bool looped)
{
    // The exact frame count replaces the one-frame buffer made here, so no rounding through
    // seconds can change a ring's length.
    Buffer buffer(0.0, looped);
    buffer.m_samples.assign(std::max<std::size_t>(1, frames), 0.0f);
    return buffer;
}

namespace {

// The running state of one tone while it renders.
struct Voice {
    // A reference, so the tone has to outlive the voice; Add keeps both within one call.
    const Tone& tone;
    double heldFrames;
    double attackFrames;
    double decayEnd;
    double releaseFrames;
    float decayStep;
    double pitchStep;
    double vibratoScale;
    double vibratoStep;
    double tremoloStep;
    float highPass;
    Noise noise;
    // The current pitch, multiplied by pitchStep on each held frame of a modulated tone.
    double hz;
    double phase = 0.0;
    double vibratoPhase = 0.0;
    double tremoloPhase = 0.0;
    float lowPass = 0.0f;
    float lowState = 0.0f;
    float highState = 0.0f;
    float level = 0.0f;
    // 0 means the release has not begun.
    float releaseStep = 0.0f;
};

// Also how often a sweeping low-pass cut-off is updated: 64 frames are about 1.5 ms.
constexpr std::size_t kBlock = 64;

// Renders `count` frames from frame `first`. The wave and whether the tone is filtered or
// modulated (vibrato, tremolo, sweep) are fixed per instantiation: plain notes, most of a
// tune, take the short loop.
template <Wave W, bool Filtered, bool Modulated>
void RenderBlock(Voice& voice, std::size_t first, std::size_t count, float* out)
{
    const Tone& tone = voice.tone;
    const Envelope& envelope = tone.envelope;
    for (std::size_t k = 0; k < count; ++k) {
        const auto frame = static_cast<double>(first + k);
        float value = 0.0f;
        if constexpr (W == Wave::Noise) {
            value = voice.noise.Next();
        } else {
            value = Oscillate(W, voice.phase, tone.duty, voice.noise);
            double step = voice.hz;
            if constexpr (Modulated) {
                if (tone.vibratoHz > 0.0f) {
                    step *= 1.0 + voice.vibratoScale * SineOfPhase(voice.vibratoPhase);
                    voice.vibratoPhase = Advance(voice.vibratoPhase, voice.vibratoStep);
                }
                // The sweep stops at release, so the tail keeps the pitch reached by then.
                if (frame < voice.heldFrames) {
                    voice.hz *= voice.pitchStep;
                }
            }
            voice.phase = Advance(voice.phase, step / kSampleRate);
        }
        if constexpr (Filtered) {
            // Filtered is also set for tones with just one of the two filters, so each is still
            // checked here.
            if (tone.lowPassHz > 0.0f) {
                voice.lowState += voice.lowPass * (value - voice.lowState);
                value = voice.lowState;
            }
            if (voice.highPass > 0.0f) {
                // The state follows the slow part of the signal; taking it away leaves the high
                // part.
                voice.highState += voice.highPass * (value - voice.highState);
                value -= voice.highState;
            }
        }
        // The envelope walked in straight segments, one step per frame.
        if (frame < voice.heldFrames) {
            // The attack is computed from the frame number, while the decay is stepped down from
            // the previous level and stopped at the sustain level.
            voice.level = frame < voice.attackFrames ? static_cast<float>(frame / voice.attackFrames)
                          : frame < voice.decayEnd   ? std::max(envelope.sustain, voice.level - voice.decayStep)
                                                     : envelope.sustain;
        } else {
            // Fixed on the first released frame, so the fade is a straight line to 0: from 0.7
            // over 0.05 seconds, or 2205 frames, it is about 0.00032 a frame. The tiny floor keeps
            // the step from being 0, which would read as not yet set.
            if (voice.releaseStep == 0.0f) {
                voice.releaseStep = std::max(voice.level, 1e-9f) / static_cast<float>(voice.releaseFrames);
            }
            voice.level = std::max(0.0f, voice.level - voice.releaseStep);
        }
        float gain = voice.level * tone.gain;
        if constexpr (Modulated) {
            if (tone.tremoloHz > 0.0f) {
                // The factor swings between 1 - depth and 1: a depth of 0.5 starts at 0.75 and
                // moves between 0.5 and 1.
                gain *= 1.0f - tone.tremoloDepth * 0.5f * (1.0f + SineOfPhase(voice.tremoloPhase));
                voice.tremoloPhase = Advance(voice.tremoloPhase, voice.tremoloStep);
            }
        }
        out[k] = value * gain;
    }
}

using BlockRenderer = void (*)(Voice&, std::size_t, std::size_t, float*);

template <Wave W> BlockRenderer RendererFor(bool filtered, bool modulated)
{
    if (filtered) {
        return modulated ? &RenderBlock<W, true, true> : &RenderBlock<W, true, false>;
    }
    return modulated ? &RenderBlock<W, false, true> : &RenderBlock<W, false, false>;
}

BlockRenderer RendererFor(const Tone& tone, const Voice& voice)
{
    const bool filtered = tone.lowPassHz > 0.0f || tone.highPassHz > 0.0f;
    // A sweep that ends on its own starting pitch has a pitchStep of exactly 1 and needs no
    // modulation.
    const bool modulated = tone.vibratoHz > 0.0f || tone.tremoloHz > 0.0f || voice.pitchStep != 1.0;
    switch (tone.wave) {
    case Wave::Sine:
        return RendererFor<Wave::Sine>(filtered, modulated);
    case Wave::Square:
        return RendererFor<Wave::Square>(filtered, modulated);
    case Wave::Saw:
        return RendererFor<Wave::Saw>(filtered, modulated);
    case Wave::Triangle:
        return RendererFor<Wave::Triangle>(filtered, modulated);
    case Wave::Noise:
        break;
    }
    return RendererFor<Wave::Noise>(filtered, modulated);
}

} // namespace

void Buffer::Add(const Tone& tone, double at)
{
    // A note that decays to silence ends there, whatever its release.
    const Envelope& envelope = tone.envelope;
    const double audible = envelope.sustain <= 0.0f
                               ? std::min(tone.Duration(), static_cast<double>(envelope.attack + envelope.decay))
                               : tone.Duration();
    const std::size_t frames = FramesOf(audible);
    // Frame counts are kept at 1 or more because they are used as divisors below and in
    // RenderBlock.
    const double heldFrames = std::max(1.0, tone.seconds * kSampleRate);
    const double attackFrames = std::max(1.0, envelope.attack * static_cast<double>(kSampleRate));
    const double decayEnd = attackFrames + std::max(0.0, envelope.decay * static_cast<double>(kSampleRate));
    // Raised to the progress through the held time: a sweep from 4000 to 1000 Hz has ratio 0.25,
    // so halfway the cut-off is 4000 * 0.5 = 2000 Hz.
    const double cutoffRatio = tone.lowPassHz > 0.0f && tone.lowPassEndHz > 0.0f
                                   ? static_cast<double>(tone.lowPassEndHz) / tone.lowPassHz
                                   : 1.0;
    // Designated initialisers must follow the order of Voice's fields; fields left out keep their
    // defaults. pitchStep is the heldFrames-th root of the pitch ratio, so an octave up over 8820
    // frames multiplies the pitch by about 1.0000786 a frame. A seed of 0 becomes 1 because the
    // noise would stick at 0.
    Voice voice{.tone = tone,
                .heldFrames = heldFrames,
                .attackFrames = attackFrames,
                .decayEnd = decayEnd,
                .releaseFrames = std::max(1.0, envelope.release * static_cast<double>(kSampleRate)),
                .decayStep = envelope.decay > 0.0f
                                 ? static_cast<float>((1.0f - envelope.sustain) / (decayEnd - attackFrames))
                                 : 0.0f,
                .pitchStep = tone.endHz > 0.0f && tone.hz > 0.0f
                                 ? std::pow(static_cast<double>(tone.endHz) / tone.hz, 1.0 / heldFrames)
                                 : 1.0,
                .vibratoScale = tone.vibratoDepth * std::numbers::ln2 / 12.0,
                .vibratoStep = tone.vibratoHz / kSampleRate,
                .tremoloStep = tone.tremoloHz / kSampleRate,
                .highPass = tone.highPassHz > 0.0f ? OnePoleCoefficient(tone.highPassHz) : 0.0f,
                .noise = Noise{tone.seed == 0 ? 1u : tone.seed},
                .hz = tone.hz};

    // Signed, because a start time may be negative.
    const auto size = static_cast<std::int64_t>(m_samples.size());
    std::int64_t index = std::llround(at * kSampleRate);
    if (m_looped) {
        // The second remainder handles negative starts: in a ring of 100 frames, -30 becomes 70.
        index = ((index % size) + size) % size;
    }
    const BlockRenderer render = RendererFor(tone, voice);
    std::array<float, kBlock> block{};
    for (std::size_t first = 0; first < frames; first += kBlock) {
        const std::size_t count = std::min(kBlock, frames - first);
        if (tone.lowPassHz > 0.0f) {
            // Progress stops at 1, so the release keeps the end cut-off.
            const double progress = std::min(1.0, static_cast<double>(first) / heldFrames);
            voice.lowPass = OnePoleCoefficient(static_cast<float>(tone.lowPassHz * std::pow(cutoffRatio, progress)));
        }
        render(voice, first, count, block.data());
        for (std::size_t k = 0; k < count; ++k, ++index) {
            // The index grows by one at a time, so taking off one size is enough, and a tone
            // longer than the ring laps it as often as needed. In a plain buffer nothing further
            // can land, so rendering ends.
            if (index >= size) {
                if (!m_looped) {
                    return;
                }
                index -= size;
            }
            // Frames before a plain buffer's start are rendered but not stored, so the tone enters
            // at the right point of its course.
            if (index >= 0) {
                m_samples[static_cast<std::size_t>(index)] += block[k];
            }
        }
    }
}

void Buffer::Mix(const Buffer& other, double at, float gain)
{
    const auto size = static_cast<std::int64_t>(m_samples.size());
    // Placement follows the same rules as in Add: a ring wraps, while a plain buffer drops what
    // falls outside it.
    std::int64_t index = std::llround(at * kSampleRate);
    if (m_looped) {
        index = ((index % size) + size) % size;
    }
    for (float sample : other.m_samples) {
        if (index >= size) {
            if (!m_looped) {
                return;
            }
            index -= size;
        }
        if (index >= 0) {
            m_samples[static_cast<std::size_t>(index)] += sample * gain;
        }
        ++index;
    }
}

// Passes the samples in order to a filter that remembers earlier ones. The same filter object
// serves both laps, so the state left by the first carries into the second.
template <class Filter> void Buffer::RunFilter(Filter filter)
{
    // Around a ring the filter first runs one lap to settle, so the last sample leads smoothly
    // into the first.
    if (m_looped) {
        for (float sample : m_samples) {
            filter(sample);
        }
    }
    for (float& sample : m_samples) {
        sample = filter(sample);
    }
}

void Buffer::LowPass(float hz)
{
    const float coefficient = OnePoleCoefficient(hz);
    float state = 0.0f;
    RunFilter([&](float x) { return state += coefficient * (x - state); });
}

void Buffer::HighPass(float hz)
{
    const float coefficient = OnePoleCoefficient(hz);
    float state = 0.0f;
    // Subtracts the low-passed signal from the input, so a constant input fades towards 0.
    RunFilter([&](float x) {
        state += coefficient * (x - state);
        return x - state;
    });
}

void Buffer::Gain(float gain)
{
    for (float& sample : m_samples) {
        sample *= gain;
    }
}

void Buffer::Normalize(float peak)
{
    float loudest = 0.0f;
    for (float sample : m_samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Skipping silence avoids a division by zero. With a loudest sample of 0.25 and a peak of 0.9
    // the gain is 3.6.
    if (loudest > 0.0f) {
        Gain(peak / loudest);
    }
}

AudioClipPtr Buffer::ToClip(std::string name) const
{
    // The method is const, so the samples are not moved out and the buffer can go on being mixed
    // afterwards.
    return std::make_shared<const AudioClip>(std::move(name), m_samples, 1);
}

} // namespace engine::synth
