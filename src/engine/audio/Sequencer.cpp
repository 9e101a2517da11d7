// The step sequencer: patterns of notes per track rendered into one looped song buffer.
#include "engine/audio/Synth.h"

#include <cmath>

namespace engine::synth {

namespace {

// Turns step patterns into sound by placing each note as a tone, rendering the tones into a part
// and mixing parts into a ring. NotesOf gathers the notes of a range of steps, RenderSongPart
// sizes and fills a plain buffer from them, and MixSongPart lays it over the ring, where tails
// wrap to the start. Positions come from StepFrame, so notes start on the same frames whether the
// song is rendered whole or in parts.
struct Placed {
    Tone tone;
    double at; // seconds from the part's first step
};

// Every note that starts in [firstStep, lastStep), with its held length and pitch.
std::size_t StepFrame(const Song& song, int step)
{
    // Rounded from the song's start, so errors do not add up: at 120 bpm and 4 steps a beat a step
    // is 5512.5 frames, and steps 1 and 2 fall on 5513 and 11025.
    return static_cast<std::size_t>(std::llround(step * song.StepSeconds() * kSampleRate));
}

std::vector<Placed> NotesOf(const Song& song, int firstStep, int lastStep)
{
    const double stepSeconds = song.StepSeconds();
    std::vector<Placed> notes;
    for (const SequencerTrack& track : song.tracks) {
        if (track.steps.empty()) {
            continue;
        }
        const auto patternAt = [&](int step) {
            return track.steps[static_cast<std::size_t>(step) % track.steps.size()];
        };
        for (int step = firstStep; step < lastStep; ++step) {
            const int note = patternAt(step);
            if (note < 0) {
                continue;
            }
            int holds = 0;
            // Looks ahead to the song's end, not to lastStep, so a note held across the edge of a
            // part keeps its full length. The pattern wraps here too: a hold at its start can
            // lengthen the last note of the round before.
            while (step + holds + 1 < song.lengthSteps && patternAt(step + holds + 1) == kHold) {
                ++holds;
            }
            Tone tone = track.instrument;
            // The instrument's sweep is kept as a ratio: 880 to 440 Hz is 0.5, so a 440 Hz note
            // falls to 220. A ratio of 0 leaves endHz at 0, which means no sweep.
            const float sweep = tone.endHz > 0.0f && tone.hz > 0.0f ? tone.endHz / tone.hz : 0.0f;
            tone.hz = NoteHz(note + track.transpose);
            tone.endHz = tone.hz * sweep;
            tone.seconds += holds * stepSeconds;
            tone.seed = track.instrument.seed + static_cast<std::uint32_t>(step) * 7919u;
            tone.gain *= track.gain;
            // Placed by whole frames from the song's start, so parts line up exactly.
            const auto frames = static_cast<double>(StepFrame(song, step) - StepFrame(song, firstStep));
            notes.push_back({tone, frames / kSampleRate});
        }
    }
    return notes;
}

} // namespace

std::size_t Song::Frames() const
{
    return StepFrame(*this, lengthSteps);
}

Buffer RenderSongPart(const Song& song, int firstStep, int lastStep)
{
    const std::vector<Placed> notes = NotesOf(song, firstStep, lastStep);
    // A plain buffer drops what runs past its end, so the tail that ends last sets the size.
    double end = 0.0;
    for (const Placed& placed : notes) {
        end = std::max(end, placed.at + placed.tone.Duration());
    }
    Buffer part(end, false);
    for (const Placed& placed : notes) {
        part.Add(placed.tone, placed.at);
    }
    return part;
}

void MixSongPart(Buffer& ring, const Song& song, const Buffer& part, int firstStep)
{
    ring.Mix(part, static_cast<double>(StepFrame(song, firstStep)) / kSampleRate);
}

Buffer RenderSong(const Song& song)
{
    Buffer ring = Buffer::OfFrames(song.Frames(), true);
    MixSongPart(ring, song, RenderSongPart(song, 0, song.lengthSteps), 0);
    return ring;
}

} // namespace engine::synth
