// The synthesiser: envelopes, pitches, ring buffers that loop without a seam, and the sequencer.
#include "engine/AudioLoopSeam.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine::synth;

// Checks the synthesiser in layers: envelope levels and note tuning as plain numbers, then tones
// mixed into a Buffer, then whole songs. Sound is judged by its samples, either as a peak over a
// short stretch or with LoopSeamIsSmooth, which looks at the join between end and start. A Buffer
// made with true is a ring: what runs past its end carries on at its start.
TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases)
{
    const Envelope envelope{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    struct Case {
        double t;
        float level;
    };
    // The note is held for 1.0 s and then released. At 0.2 the decay is half done, 1 - 0.5 * 0.5 =
    // 0.75; at 1.2 the release is half done, 0.5 * (1 - 0.2 / 0.4) = 0.25; from 1.4 on there is
    // silence.
    for (const Case& c : {Case{0.0, 0.0f}, Case{0.05, 0.5f}, Case{0.1, 1.0f}, Case{0.2, 0.75f}, Case{0.6, 0.5f},
                          Case{1.2, 0.25f}, Case{1.4, 0.0f}, Case{3.0, 0.0f}}) {
        EXPECT_NEAR(envelope.Level(c.t, 1.0), c.level, 1e-4) << c.t;
    }
}

TEST(Synth, NotesAreTunedToA440)
{
    EXPECT_NEAR(NoteHz(69), 440.0f, 1e-3);
    EXPECT_NEAR(NoteHz(81), 880.0f, 1e-3);
    // Nine semitones below note 69: 440 * 2^(-9/12) = 261.626.
    EXPECT_NEAR(NoteHz(60), 261.626f, 1e-2);
}

TEST(Synth, RendersTheEnvelopeItDescribes)
{
    // A sine held at full level: its peak over each stretch follows the envelope.
    Buffer buffer(1.0);
    buffer.Add(Tone{.wave = Wave::Sine,
                    .hz = 441.0f,
                    .seconds = 0.5,
                    .envelope = {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f},
                    .gain = 1.0f});
    const auto peakAround = [&](double seconds) {
        float peak = 0.0f;
        const auto centre = static_cast<std::size_t>(seconds * kSampleRate);
        // A single sample could fall on a zero crossing, so 200 frames are searched for a crest.
        // The index is unsigned: the centre must lie at least 100 frames into the buffer.
        for (std::size_t i = centre - 100; i < centre + 100; ++i) {
            peak = std::max(peak, std::abs(buffer.Samples()[i]));
        }
        return peak;
    };
    EXPECT_NEAR(peakAround(0.1), 1.0f, 0.02f);
    EXPECT_NEAR(peakAround(0.35), 0.5f, 0.02f);
    // The release runs from 0.5 to 0.7 s, so 0.6 is halfway down from the sustain level of 0.5,
    // and 0.8 is past the end.
    EXPECT_NEAR(peakAround(0.6), 0.25f, 0.02f);
    EXPECT_LT(peakAround(0.8), 1e-6f);
}

TEST(Synth, RingsJoinTheirEndToTheirStart)
{
    struct Case {
        const char* what;
        Wave wave;
        bool filtered;
    };
    for (const Case& c : {Case{"sine", Wave::Sine, false}, Case{"triangle", Wave::Triangle, false},
                          Case{"filtered triangle", Wave::Triangle, true}}) {
        // 437 Hz does not fit a whole number of periods into 0.3 s: only the ring makes it seamless.
        const Tone drone{.wave = c.wave,
                         .hz = 437.0f,
                         .seconds = 0.3,
                         .envelope = {.attack = 0.02f, .decay = 0.0f, .sustain = 1.0f, .release = 0.02f}};
        Buffer ring(0.3, true);
        Buffer line(0.3, false);
        // Started at 0.1 s, the drone is still sounding at 0.3 s. The ring carries it on at the
        // start, while the line breaks off there and begins with silence.
        ring.Add(drone, 0.1);
        line.Add(drone, 0.1);
        if (c.filtered) {
            ring.LowPass(2000.0f);
            line.LowPass(2000.0f);
        }
        EXPECT_TRUE(engine::LoopSeamIsSmooth(ring.Samples())) << c.what;
        EXPECT_FALSE(engine::LoopSeamIsSmooth(line.Samples())) << c.what;
    }
}

TEST(Synth, SongWrapsItsLastNoteAndRendersTheSameInParts)
{
    // A step lasts 60 / 120 / 4 = 0.125 s, so 16 steps make the 2 s expected below.
    Song song{.bpm = 120.0, .stepsPerBeat = 4, .lengthSteps = 16, .tracks = {}};
    song.tracks.push_back(
        {.instrument = Tone{.wave = Wave::Triangle, .seconds = 0.1}, .steps = {60, kRest, 64, kHold}});
    song.tracks.push_back({.instrument = Tone{.wave = Wave::Square, .seconds = 0.2},
                           .steps = {kRest, kRest, kRest, kRest, kRest, kRest, kRest, kRest, kRest, kRest, kRest, kRest,
                                     kRest, kRest, kRest, 72}});
    const Buffer whole = RenderSong(song);
    ASSERT_EQ(whole.Frames(), song.Frames());
    EXPECT_EQ(whole.Frames(), static_cast<std::size_t>(2 * kSampleRate));
    EXPECT_TRUE(engine::LoopSeamIsSmooth(whole.Samples()));

    // The last step's note rings on over the first step of the next time round.
    Song lastOnly = song;
    // The first track has a note on step 0, which would hide whether the last note really wrapped.
    lastOnly.tracks.erase(lastOnly.tracks.begin());
    const Buffer wrapped = RenderSong(lastOnly);
    float startLoudness = 0.0f;
    for (std::size_t i = 0; i < 2000; ++i) {
        startLoudness = std::max(startLoudness, std::abs(wrapped.Samples()[i]));
    }
    EXPECT_GT(startLoudness, 0.1f);

    Buffer fromParts = Buffer::OfFrames(song.Frames(), true);
    for (int first = 0; first < song.lengthSteps; first += 5) {
        // The parts cover steps 0-5, 5-10, 10-15 and 15-16. The last one holds the note that
        // wraps, so mixing it in must wrap too.
        MixSongPart(fromParts, song, RenderSongPart(song, first, std::min(first + 5, song.lengthSteps)), first);
    }
    for (std::size_t i = 0; i < whole.Frames(); ++i) {
        ASSERT_NEAR(fromParts.Samples()[i], whole.Samples()[i], 1e-5f) << i;
    }
}

} // namespace
