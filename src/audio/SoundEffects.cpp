// The designs of the short effects: clicks, blips, bounces, bells, thuds, fanfares and booms.
#include "audio/SoundDesigns.h"

#include <array>
#include <random>

namespace tarvo::sounds {

using engine::synth::Buffer;
using engine::synth::Envelope;
using engine::synth::NoteHz;
using engine::synth::Tone;
using engine::synth::Wave;

namespace {

// A struck or plucked note: fast attack, then a decay to silence.
Envelope Pluck(float decay)
{
    // With the sustain at zero, the decay alone decides how long the note is heard.
    return Envelope{.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = 0.02f};
}

// A brassy note: a sawtooth whose filter opens as it is blown.
Tone Brass(int midiNote, double seconds, float gain)
{
    // Doom and SadTrombone take this tone as a starting point and override its filter, wobble and
    // release before adding it.
    return Tone{.wave = Wave::Saw,
                .hz = NoteHz(midiNote),
                .seconds = seconds,
                .envelope = {.attack = 0.02f, .decay = 0.15f, .sustain = 0.7f, .release = 0.12f},
                .gain = gain,
                .vibratoHz = 5.5f,
                .vibratoDepth = 0.08f,
                .lowPassHz = 900.0f,
                .lowPassEndHz = 2600.0f};
}

// A start and a length. Both are in seconds, except in Jingle, where they count beats and are
// multiplied by the beat's length.
struct Note {
    int midi;
    double at;
    double seconds;
};

} // namespace

// A very short burst of noise gives the contact, and a sine falling to 0.6 of its pitch gives the
// body: 1800 Hz ends at 1080. The gains only balance the two, since Finish scales the sum to
// `peak`.
AudioClipPtr Tick(const std::string& name, float hz, float peak)
{
    Buffer buffer(0.04);
    buffer.Add(
        Tone{.wave = Wave::Noise, .seconds = 0.002, .envelope = Pluck(0.003f), .gain = 0.6f, .highPassHz = 2500.0f});
    buffer.Add(Tone{
        .wave = Wave::Sine, .hz = hz, .endHz = hz * 0.6f, .seconds = 0.01, .envelope = Pluck(0.012f), .gain = 0.7f});
    return Finish(buffer, name, peak);
}

AudioClipPtr Blip(const std::string& name, float hz, float endHz, float peak)
{
    // Longer than the tone and its release together, 0.04 + 0.03 seconds, so the end is not cut
    // off. The other buffers here leave similar room.
    Buffer buffer(0.08);
    buffer.Add(Tone{.wave = Wave::Triangle,
                    .hz = hz,
                    .endHz = endHz,
                    .seconds = 0.04,
                    .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.4f, .release = 0.03f}});
    return Finish(buffer, name, peak);
}

// The direction of the sweep is the caller's: an endHz above hz zips upwards, one below it
// downwards.
AudioClipPtr Zip(const std::string& name, float hz, float endHz)
{
    Buffer buffer(0.14);
    buffer.Add(Tone{.wave = Wave::Square,
                    .hz = hz,
                    .endHz = endHz,
                    .seconds = 0.08,
                    .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = 0.04f},
                    .duty = 0.25f,
                    .lowPassHz = 3500.0f});
    return Finish(buffer, name, 0.5f);
}

// Two layers start together: a puff of noise whose filter closes from 6000 to 1200 Hz, and a
// square wave dropping from 900 to 220 Hz.
AudioClipPtr Shot(const std::string& name)
{
    Buffer buffer(0.25);
    buffer.Add(Tone{.wave = Wave::Noise,
                    .seconds = 0.06,
                    .envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.0f, .release = 0.1f},
                    .gain = 0.5f,
                    .lowPassHz = 6000.0f,
                    .lowPassEndHz = 1200.0f,
                    .highPassHz = 600.0f});
    buffer.Add(Tone{.wave = Wave::Square,
                    .hz = 900.0f,
                    .endHz = 220.0f,
                    .seconds = 0.14,
                    .envelope = Pluck(0.14f),
                    .gain = 0.45f,
                    .duty = 0.3f,
                    .lowPassHz = 2500.0f});
    return Finish(buffer, name, 0.6f);
}

// The pitch starts half as high again and settles on hz while a fast, deep vibrato shakes it,
// which gives the springy sound. For 220 Hz the sweep runs from 330 to 220.
AudioClipPtr Boing(const std::string& name, float hz, double seconds)
{
    Buffer buffer(seconds + 0.1);
    const Envelope ring{.attack = 0.002f, .decay = static_cast<float>(seconds), .sustain = 0.0f, .release = 0.05f};
    buffer.Add(Tone{.wave = Wave::Sine,
                    .hz = hz * 1.5f,
                    .endHz = hz,
                    .seconds = seconds,
                    .envelope = ring,
                    .gain = 0.8f,
                    .vibratoHz = 16.0f,
                    .vibratoDepth = 1.2f});
    // A quiet overtone falls from three to two times the pitch and lasts half as long, so it
    // colours only the start of the bounce.
    buffer.Add(Tone{.wave = Wave::Triangle,
                    .hz = hz * 3.0f,
                    .endHz = hz * 2.0f,
                    .seconds = seconds * 0.5,
                    .envelope = Pluck(static_cast<float>(seconds * 0.4)),
                    .gain = 0.2f});
    return Finish(buffer, name, 0.6f);
}

AudioClipPtr Bell(const std::string& name, int midiNote, double seconds)
{
    // Inharmonic partials, the higher ones dying first, make it a struck bell.
    constexpr std::array<float, 5> kRatios{1.0f, 2.0f, 2.76f, 5.4f, 8.93f};
    // One gain for each ratio: the loop indexes both arrays together, so they must keep the same
    // length.
    constexpr std::array<float, 5> kGains{1.0f, 0.55f, 0.4f, 0.22f, 0.1f};
    Buffer buffer(seconds + 0.1);
    for (std::size_t i = 0; i < kRatios.size(); ++i) {
        // Each partial gets a shorter life than the one below it. For a bell of 1.6 seconds they
        // last about 1.6, 0.89, 0.62, 0.47 and 0.38 seconds.
        const auto decay = static_cast<float>(seconds / (1.0 + static_cast<double>(i) * 0.8));
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = NoteHz(midiNote) * kRatios[i],
                        .seconds = decay,
                        .envelope = Pluck(decay),
                        .gain = kGains[i]});
    }
    return Finish(buffer, name, 0.6f);
}

AudioClipPtr DoorChime(const std::string& name)
{
    Buffer buffer(1.6);
    // The starts are 0.18 seconds apart while the notes last 0.9 or more, so they ring over one
    // another into a chord. The last one ends at 1.56, inside the buffer's 1.6.
    const std::array<Note, 3> notes{Note{79, 0.0, 0.9}, Note{84, 0.18, 1.2}, Note{88, 0.36, 1.2}};
    for (const Note& note : notes) {
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = NoteHz(note.midi),
                        .seconds = note.seconds,
                        .envelope = Pluck(static_cast<float>(note.seconds)),
                        .gain = 0.6f},
                   note.at);
        // A short partial at one of Bell's inharmonic ratios adds the strike to each note; it is
        // gone long before the note itself.
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = NoteHz(note.midi) * 2.76f,
                        .seconds = 0.3,
                        .envelope = Pluck(0.3f),
                        .gain = 0.15f},
                   note.at);
    }
    return Finish(buffer, name, 0.6f);
}

AudioClipPtr Warning(const std::string& name)
{
    Buffer buffer(0.5);
    // The first beep, release included, is over at 0.15 seconds and the second starts at 0.2, so
    // the gap keeps them apart as two falling tones.
    const std::array<Note, 2> beeps{Note{81, 0.0, 0.12}, Note{76, 0.2, 0.18}};
    for (const Note& beep : beeps) {
        buffer.Add(Tone{.wave = Wave::Square,
                        .hz = NoteHz(beep.midi),
                        .seconds = beep.seconds,
                        .envelope = {.attack = 0.004f, .decay = 0.02f, .sustain = 0.8f, .release = 0.03f},
                        .lowPassHz = 3000.0f},
                   beep.at);
    }
    return Finish(buffer, name, 0.55f);
}

AudioClipPtr Fanfare(const std::string& name, bool longForm)
{
    // A call up the C major triad landing on a held chord.
    const std::vector<Note> shortCall{{67, 0.0, 0.1}, {72, 0.14, 0.7}};
    const std::vector<Note> longCall{{67, 0.0, 0.09}, {72, 0.12, 0.09}, {76, 0.24, 0.09},
                                     {79, 0.36, 0.2}, {76, 0.6, 0.09},  {79, 0.72, 0.9}};
    const auto& call = longForm ? longCall : shortCall;
    // The length comes from the last note, which therefore has to be the one that ends last. The
    // long call ends at 0.72 + 0.9 = 1.62 seconds and gets a buffer of 1.82.
    const double end = call.back().at + call.back().seconds;
    Buffer buffer(end + 0.2);
    for (const Note& note : call) {
        buffer.Add(Brass(note.midi, note.seconds, 0.5f), note.at);
    }
    const int top = call.back().midi;
    // The chord is hung below the call's last note and starts and stops with it. Its softer gain,
    // 0.3 against 0.5, leaves the top note in the lead.
    for (int below : {4, 7, 12}) {
        buffer.Add(Brass(top - below, call.back().seconds, 0.3f), call.back().at);
    }
    return Finish(buffer, name, 0.6f);
}

// One design serves both whistles: 500 to 1800 Hz slides up, and 1900 to 600 slides down.
AudioClipPtr SlideWhistle(const std::string& name, float hz, float endHz, double seconds)
{
    Buffer buffer(seconds + 0.15);
    buffer.Add(Tone{.wave = Wave::Sine,
                    .hz = hz,
                    .endHz = endHz,
                    .seconds = seconds,
                    .envelope = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.85f, .release = 0.12f},
                    .gain = 0.7f,
                    .vibratoHz = 6.0f,
                    .vibratoDepth = 0.35f});
    // A faint layer of high noise with the same attack and length as the whistle adds breath
    // without being heard as a sound of its own.
    buffer.Add(Tone{.wave = Wave::Noise,
                    .seconds = seconds,
                    .envelope = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.6f, .release = 0.12f},
                    .gain = 0.06f,
                    .highPassHz = 3000.0f});
    return Finish(buffer, name, 0.55f);
}

AudioClipPtr Thud(const std::string& name, float hz)
{
    Buffer buffer(0.22);
    // The sine drops to 35 percent of its pitch, so 170 Hz ends near 60, which is heard as weight
    // and not as a note.
    buffer.Add(Tone{
        .wave = Wave::Sine, .hz = hz, .endHz = hz * 0.35f, .seconds = 0.12, .envelope = Pluck(0.13f), .gain = 1.0f});
    // The contact: noise held below 900 Hz, so that it knocks and does not click.
    buffer.Add(
        Tone{.wave = Wave::Noise, .seconds = 0.015, .envelope = Pluck(0.02f), .gain = 0.5f, .lowPassHz = 900.0f});
    return Finish(buffer, name, 0.7f);
}

AudioClipPtr Doom(const std::string& name)
{
    Buffer buffer(2.2);
    // Two short hits on one note, then a long one a semitone lower.
    const std::array<Note, 3> hits{Note{38, 0.0, 0.2}, Note{38, 0.32, 0.2}, Note{37, 0.64, 1.1}};
    for (const Note& hit : hits) {
        for (int octave : {0, 12}) {
            // Each hit sounds in two octaves, the upper at half the gain. The tone is a copy, so
            // the changes below touch this hit alone.
            Tone low = Brass(hit.midi + octave, hit.seconds, octave == 0 ? 0.7f : 0.35f);
            low.lowPassHz = 400.0f;
            low.lowPassEndHz = 1100.0f;
            low.tremoloHz = 7.0f;
            // Only the last hit, 1.1 seconds long, passes the test and trembles; the short ones
            // stay steady.
            low.tremoloDepth = hit.seconds > 1.0 ? 0.4f : 0.0f;
            // Longer than Brass's own release, so the hits run into each other. The last fades out
            // at 0.64 + 1.1 + 0.4 = 2.14 seconds, just inside the buffer.
            low.envelope.release = 0.4f;
            buffer.Add(low, hit.at);
        }
        // A falling sub-bass thump, added once per hit and not once per octave.
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = 70.0f,
                        .endHz = 35.0f,
                        .seconds = 0.25,
                        .envelope = Pluck(0.3f),
                        .gain = 0.8f},
                   hit.at);
    }
    return Finish(buffer, name, 0.7f);
}

AudioClipPtr Plinks(const std::string& name, int midiNote, double spacing)
{
    // Up a pentatonic run: a pop, then a plink, for each piece leaving.
    constexpr std::array<int, 6> kSteps{0, 2, 4, 7, 9, 12};
    // Grows with the spacing and keeps a quarter of a second for the last plink to ring: a spacing
    // of 0.05 gives 0.55 seconds.
    Buffer buffer(spacing * kSteps.size() + 0.25);
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const double at = spacing * static_cast<double>(i);
        // From note 84 the run is 84, 86, 88, 91, 93, 96, ending an octave above its start.
        const float hz = NoteHz(midiNote + kSteps[i]);
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = 300.0f,
                        .endHz = 1400.0f,
                        .seconds = 0.015,
                        .envelope = Pluck(0.015f),
                        .gain = 0.5f},
                   at);
        // The plink and its octave come 0.01 seconds after the pop, so the pop is heard as its
        // attack.
        buffer.Add(Tone{.wave = Wave::Triangle, .hz = hz, .seconds = 0.12, .envelope = Pluck(0.12f), .gain = 0.5f},
                   at + 0.01);
        buffer.Add(Tone{.wave = Wave::Sine, .hz = hz * 2.0f, .seconds = 0.06, .envelope = Pluck(0.06f), .gain = 0.2f},
                   at + 0.01);
    }
    return Finish(buffer, name, 0.55f);
}

AudioClipPtr Whoosh(const std::string& name)
{
    Buffer buffer(0.6);
    // The slow attack and the filter opening from 300 to 4000 Hz make the noise swell and brighten
    // together, like something rushing past.
    buffer.Add(Tone{.wave = Wave::Noise,
                    .seconds = 0.3,
                    .envelope = {.attack = 0.22f, .decay = 0.08f, .sustain = 0.6f, .release = 0.25f},
                    .lowPassHz = 300.0f,
                    .lowPassEndHz = 4000.0f,
                    .highPassHz = 150.0f,
                    .seed = 7});
    return Finish(buffer, name, 0.6f);
}

AudioClipPtr SadTrombone(const std::string& name, int midiNote, double noteSeconds)
{
    // Wah, wah, wah, waaah: three steps down a semitone, the last held and wobbling.
    Buffer buffer(noteSeconds * 3 + 1.6);
    // Note i starts at i times noteSeconds and sits i semitones below the first: 55, 54, 53, 52.
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The first three notes fill 85 percent of their slot, leaving a gap before the next. The
        // last has a fixed 1.1 seconds whatever the tempo, and the 1.6 seconds added to the buffer
        // cover it and its release.
        Tone wah = Brass(midiNote - i, last ? 1.1 : noteSeconds * 0.85, 0.6f);
        wah.lowPassHz = 350.0f;
        wah.lowPassEndHz = 1600.0f;
        // Zero on the early notes removes the vibrato that Brass sets, so the wobble is kept for
        // the last.
        wah.vibratoHz = last ? 5.0f : 0.0f;
        wah.vibratoDepth = last ? 0.45f : 0.0f;
        wah.envelope.release = last ? 0.35f : 0.08f;
        buffer.Add(wah, noteSeconds * i);
    }
    return Finish(buffer, name, 0.65f);
}

AudioClipPtr Jingle(const std::string& name, int transpose, bool longForm)
{
    // All times below are in beats. The long form is slower per beat as well as having more notes.
    const double beat = longForm ? 0.13 : 0.11;
    std::vector<Note> melody{{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 2}, {79, 5, 1}, {84, 6, 6}};
    if (longForm) {
        melody = {{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 2},  {81, 5, 1},
                  {84, 6, 1}, {88, 7, 2}, {86, 9, 1}, {88, 10, 1}, {91, 11, 6}};
    }
    // The short form ends at beat 12, which is 1.32 seconds; the long one at beat 17, which is
    // 2.21.
    const double end = (melody.back().at + melody.back().seconds) * beat;
    Buffer buffer(end + 0.4);
    for (const Note& note : melody) {
        // Sounding for 90 percent of the written length separates neighbouring notes. Only the
        // last note is longer than two beats, so it alone gets vibrato.
        buffer.Add(Tone{.wave = Wave::Square,
                        .hz = NoteHz(note.midi + transpose),
                        .seconds = note.seconds * beat * 0.9,
                        .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.6f, .release = 0.08f},
                        .gain = 0.35f,
                        .duty = 0.25f,
                        .vibratoHz = note.seconds > 2 ? 6.0f : 0.0f,
                        .vibratoDepth = 0.2f,
                        .lowPassHz = 4000.0f},
                   note.at * beat);
        // A brief sine an octave higher gives each note a bell-like start; it has the same short
        // length under long and short notes.
        buffer.Add(Tone{.wave = Wave::Sine,
                        .hz = NoteHz(note.midi + transpose + 12),
                        .seconds = 0.05,
                        .envelope = Pluck(0.15f),
                        .gain = 0.15f},
                   note.at * beat);
    }
    // The bass walks the root and fifth under it, then lands on the root.
    const std::array<Note, 4> bass{Note{48, 0, 2}, Note{55, 2, 2}, Note{48, 4, 2}, Note{48, melody.back().at, 6}};
    // The last bass note takes its start from the melody, so both forms land together: at beat 6
    // in the short one and beat 11 in the long one.
    for (const Note& note : bass) {
        buffer.Add(Tone{.wave = Wave::Triangle,
                        .hz = NoteHz(note.midi + transpose),
                        .seconds = note.seconds * beat,
                        .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.1f},
                        .gain = 0.5f},
                   note.at * beat);
    }
    return Finish(buffer, name, 0.65f);
}

AudioClipPtr Doh(const std::string& name)
{
    Buffer buffer(0.75);
    const std::array<Note, 2> notes{Note{55, 0.0, 0.14}, Note{50, 0.18, 0.4}};
    for (const Note& note : notes) {
        // Each note sags by two semitones, 55 to 53 and 50 to 48, while its filter closes from 700
        // to 350 Hz. The two movements together give the voice-like "oh".
        buffer.Add(Tone{.wave = Wave::Square,
                        .hz = NoteHz(note.midi),
                        .endHz = NoteHz(note.midi - 2),
                        .seconds = note.seconds,
                        .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f},
                        .gain = 0.5f,
                        .duty = 0.4f,
                        .lowPassHz = 700.0f,
                        .lowPassEndHz = 350.0f},
                   note.at);
    }
    return Finish(buffer, name, 0.6f);
}

AudioClipPtr Ratchet(const std::string& name)
{
    constexpr int kClicks = 10;
    Buffer buffer(0.6);
    for (int i = 0; i < kClicks; ++i) {
        // Ten clicks at even steps; the last starts at 0.405 seconds, well within the buffer.
        const double at = i * 0.045;
        // The seed changes with each click, from 11 to 20, so the bursts are not exact copies of
        // one another.
        buffer.Add(Tone{.wave = Wave::Noise,
                        .seconds = 0.003,
                        .envelope = Pluck(0.004f),
                        .gain = 0.5f,
                        .highPassHz = 1500.0f,
                        .seed = 11u + static_cast<std::uint32_t>(i)},
                   at);
        // The pitch climbs by 70 Hz a click, from 500 to 1130, so the ratchet seems to wind up
        // towards the end.
        buffer.Add(Tone{.wave = Wave::Square,
                        .hz = 500.0f + 70.0f * i,
                        .seconds = 0.012,
                        .envelope = Pluck(0.012f),
                        .gain = 0.35f,
                        .lowPassHz = 3000.0f},
                   at);
    }
    return Finish(buffer, name, 0.55f);
}

AudioClipPtr Boom(const std::string& name)
{
    Buffer buffer(1.4);
    // The blast: the filter closes from 2500 to 120 Hz as the noise decays, so a sharp crack turns
    // into a rumble.
    buffer.Add(Tone{.wave = Wave::Noise,
                    .seconds = 0.9,
                    .envelope = {.attack = 0.002f, .decay = 0.9f, .sustain = 0.0f, .release = 0.3f},
                    .gain = 1.0f,
                    .lowPassHz = 2500.0f,
                    .lowPassEndHz = 120.0f,
                    .seed = 3});
    // A sine falling from 95 to 32 Hz puts weight under the noise and is gone before the rumble
    // ends.
    buffer.Add(
        Tone{.wave = Wave::Sine, .hz = 95.0f, .endHz = 32.0f, .seconds = 0.6, .envelope = Pluck(0.7f), .gain = 0.9f});
    return Finish(buffer, name, 0.7f);
}

AudioClipPtr Applause(const std::string& name)
{
    // Hundreds of single claps, thickening and then thinning out, over a murmur of the crowd.
    constexpr double kSeconds = 2.6;
    Buffer buffer(kSeconds + 0.1);
    // The fixed seed makes the draws repeat from run to run, so the clip does not change between
    // starts.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> when(0.0, kSeconds);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 420; ++i) {
        const double at = when(random);
        // The chance that a clap at this time is kept. It rises over the first 0.3 seconds, stays
        // at 1 until 1.6, then falls to 0 at the end: 0.5 at 0.15 seconds and 0.5 again at 2.1.
        // About three quarters of the 420 tries survive, some 315 claps.
        const double swell = at < 0.3 ? at / 0.3 : (at > 1.6 ? std::max(0.0, (kSeconds - at) / (kSeconds - 1.6)) : 1.0);
        if (unit(random) > swell) {
            continue;
        }
        // Loudness and brightness are drawn per clap, in the order written, so no two hands sound
        // alike. Adding or moving a draw shifts the random sequence and changes every clap after
        // it.
        buffer.Add(Tone{.wave = Wave::Noise,
                        .seconds = 0.004,
                        .envelope = Pluck(0.012f),
                        .gain = 0.4f + 0.6f * unit(random),
                        .lowPassHz = 2500.0f + 3000.0f * unit(random),
                        .highPassHz = 700.0f,
                        .seed = 1u + static_cast<std::uint32_t>(i)},
                   at);
    }
    // The murmur has a slow attack and release, so it rises and falls with the claps and fills the
    // gaps where they are thin. It is over at 1.7 + 0.8 = 2.5 seconds, before the buffer ends.
    buffer.Add(Tone{.wave = Wave::Noise,
                    .seconds = 1.7,
                    .envelope = {.attack = 0.3f, .decay = 0.1f, .sustain = 0.9f, .release = 0.8f},
                    .gain = 0.08f,
                    .lowPassHz = 1500.0f,
                    .highPassHz = 300.0f,
                    .seed = 99});
    return Finish(buffer, name, 0.6f);
}

} // namespace tarvo::sounds
