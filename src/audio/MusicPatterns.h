// Building blocks of the game's tunes: chord-following patterns and the instruments that play them.
#pragma once

#include "engine/audio/Synth.h"

#include <vector>

namespace tarvo::sounds::music {

constexpr int R = engine::synth::kRest;
constexpr int H = engine::synth::kHold;

struct Chord {
    int root; // MIDI note
    bool minor;
};

// One bar per chord: each entry of `shape` is a rest, a hold, or a chord tone by degree
// (0 root, 1 third, 2 fifth, 3 octave).
std::vector<int> Bars(const std::vector<Chord>& chords, const std::vector<int>& shape);

engine::synth::Tone Lead(engine::synth::Wave wave, double seconds);
engine::synth::Tone MusicBox(double seconds);
engine::synth::Tone Bass(engine::synth::Wave wave, double seconds);
engine::synth::Tone Pad(double seconds);
engine::synth::Tone Kick();
engine::synth::Tone Snare();
engine::synth::Tone HiHat();

} // namespace tarvo::sounds::music
