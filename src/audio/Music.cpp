// The designs of the three music tracks: sixteen bars of bass, harmony, melody and drums each.
#include "audio/SoundDesigns.h"

#include "audio/MusicPatterns.h"

namespace tarvo::sounds {

using namespace music;
using engine::synth::Song;
using engine::synth::Wave;

namespace {

constexpr int kStepsPerBar = 8; // eighth notes in 4/4

Song Eighths(double bpm, int bars)
{
    return Song{.bpm = bpm, .stepsPerBeat = 2, .lengthSteps = bars * kStepsPerBar, .tracks = {}};
}

// Kick, snare and hats, one bar each, repeated through the song.
void AddDrums(Song& song, const std::vector<int>& kick, const std::vector<int>& snare, const std::vector<int>& hats,
              float gain)
{
    song.tracks.push_back({.instrument = Kick(), .steps = kick, .gain = gain});
    song.tracks.push_back({.instrument = Snare(), .steps = snare, .gain = gain * 0.8f});
    song.tracks.push_back({.instrument = HiHat(), .steps = hats, .gain = gain});
}

// The chord progression twice: the tune's first half and then its answer.
std::vector<Chord> Twice(const std::vector<Chord>& chords)
{
    std::vector<Chord> both = chords;
    both.insert(both.end(), chords.begin(), chords.end());
    return both;
}

constexpr int K = 50; // the drums' note: only the kick's pitch follows it

} // namespace

Song MenuMusic()
{
    // F major, easy-going: F C Dm Bb F C Bb C.
    const auto chords =
        Twice({{53, false}, {48, false}, {50, true}, {46, false}, {53, false}, {48, false}, {46, false}, {48, false}});
    // Eight eighths a bar, four bars a line.
    // clang-format off
    const std::vector<int> melody{
        69, H, 72, H, 77, H, 76, 74,  72, H, H, H, 67, H, 69, 70,  69, H, 74, H, 77, H, 74, 72,  70, H, H, H, R, R, 70, 72,
        74, H, 72, H, 69, H, 72, H,   76, H, 74, 72, 67, H, 72, H,  74, H, 70, H, 74, H, 77, H,   76, H, H, H, R, R, 67, H,
        81, H, 79, 77, 76, H, 77, H,  79, H, 76, H, 72, H, H, H,   74, H, 77, H, 81, H, 79, 77,  77, H, H, H, 74, H, 70, H,
        72, H, 77, H, 81, H, 84, H,   79, H, 76, H, 84, H, 79, H,   77, H, 74, H, 70, H, 72, 74,  72, H, H, H, R, R, 67, H};
    // clang-format on
    Song song = Eighths(96.0, 16);
    const double step = song.StepSeconds();
    song.tracks.push_back({.instrument = Lead(Wave::Triangle, step * 0.9), .steps = melody, .gain = 0.7f});
    song.tracks.push_back({.instrument = Bass(Wave::Triangle, step * 0.9),
                           .steps = Bars(chords, {0, H, R, 2, 3, H, 2, R}),
                           .gain = 0.7f,
                           .transpose = -12});
    song.tracks.push_back({.instrument = MusicBox(step),
                           .steps = Bars(chords, {0, 1, 2, 3, 2, 1, 2, 1}),
                           .gain = 0.18f,
                           .transpose = 12});
    AddDrums(song, {K, R, R, R, K, R, R, R}, {R, R, R, R, R, R, R, R}, {R, 0, R, 0, R, 0, R, 0}, 0.35f);
    return song;
}

Song GameMusicOne()
{
    // C major, driving: C G Am F C G F G.
    const auto chords =
        Twice({{48, false}, {43, false}, {45, true}, {41, false}, {48, false}, {43, false}, {41, false}, {43, false}});
    // Eight eighths a bar, four bars a line.
    // clang-format off
    const std::vector<int> melody{
        76, H, 79, H, 84, H, 79, H,   83, H, 79, H, 74, H, 79, H,   81, H, 76, H, 72, H, 76, H,   77, H, 76, 77, 81, H, H, H,
        79, H, 76, H, 72, 74, 76, H,  74, H, 71, H, 67, H, 71, 74,  72, H, 69, H, 72, H, 77, H,   79, H, H, H, 74, H, 71, H,
        84, H, H, 83, 84, H, 79, H,   83, H, H, 81, 79, H, 74, H,   81, H, H, 79, 76, H, 72, H,   77, H, 79, H, 81, H, 84, H,
        88, H, 86, H, 84, H, 79, H,   86, H, 83, H, 79, H, 74, H,   77, H, 81, H, 84, H, 81, H,   79, H, H, H, H, H, R, R};
    // clang-format on
    Song song = Eighths(140.0, 16);
    const double step = song.StepSeconds();
    song.tracks.push_back({.instrument = Lead(Wave::Square, step * 0.85), .steps = melody, .gain = 0.5f});
    song.tracks.push_back({.instrument = Bass(Wave::Saw, step * 0.7),
                           .steps = Bars(chords, {0, 3, 0, 3, 0, 3, 2, 3}),
                           .gain = 0.55f,
                           .transpose = -12});
    song.tracks.push_back({.instrument = MusicBox(step * 0.5),
                           .steps = Bars(chords, {0, 1, 2, 3, 0, 1, 2, 3}),
                           .gain = 0.15f,
                           .transpose = 12});
    AddDrums(song, {K, R, R, R, K, R, K, R}, {R, R, 0, R, R, R, 0, R}, {0, 0, 0, 0, 0, 0, 0, 0}, 0.5f);
    return song;
}

Song GameMusicTwo()
{
    // A minor, bouncy: Am F C G Am F G E.
    const auto chords =
        Twice({{45, true}, {41, false}, {48, false}, {43, false}, {45, true}, {41, false}, {43, false}, {40, false}});
    // Eight eighths a bar, four bars a line.
    // clang-format off
    const std::vector<int> melody{
        76, H, 72, H, 69, H, 72, 74,  77, H, 76, H, 72, H, 69, H,   72, H, 76, H, 79, H, 76, H,   74, H, H, H, 71, H, 74, H,
        76, H, 81, H, 79, H, 76, H,   77, H, 76, H, 74, H, 72, H,   71, H, 74, H, 79, H, 77, H,   76, H, H, H, 80, H, H, H,
        81, H, H, H, 84, H, 83, 81,   84, H, 81, H, 77, H, 81, H,   79, H, 76, H, 72, H, 79, H,   83, H, 79, H, 74, H, 79, H,
        81, H, 76, H, 72, H, 76, H,   77, H, 81, H, 84, H, 81, H,   79, H, 83, H, 86, H, 83, H,   80, H, H, H, 76, H, 71, H};
    // clang-format on
    Song song = Eighths(124.0, 16);
    const double step = song.StepSeconds();
    song.tracks.push_back({.instrument = Lead(Wave::Saw, step * 0.85), .steps = melody, .gain = 0.45f});
    song.tracks.push_back({.instrument = Bass(Wave::Saw, step * 0.8),
                           .steps = Bars(chords, {0, R, 0, 3, R, 0, 2, R}),
                           .gain = 0.6f,
                           .transpose = -12});
    for (int tone : {0, 1, 2}) {
        song.tracks.push_back({.instrument = Pad(step),
                               .steps = Bars(chords, {tone, H, H, H, H, H, H, H}),
                               .gain = 0.35f,
                               .transpose = 12});
    }
    AddDrums(song, {K, R, R, K, K, R, R, R}, {R, R, 0, R, R, R, 0, R}, {R, 0, R, 0, R, 0, R, 0}, 0.5f);
    return song;
}

} // namespace tarvo::sounds
