// The designs of the game's clips and music: each function synthesises one sound.
#pragma once

#include "engine/audio/Synth.h"

#include <string>

namespace tarvo::sounds {

using engine::AudioClipPtr;

// Effects played once.
AudioClipPtr Tick(const std::string& name, float hz, float peak);              // a button click
AudioClipPtr Blip(const std::string& name, float hz, float endHz, float peak); // menu steps
AudioClipPtr Zip(const std::string& name, float hz, float endHz);              // a toggle's zip
AudioClipPtr Shot(const std::string& name);                                    // a piece fired
AudioClipPtr Boing(const std::string& name, float hz, double seconds);         // a bounce
AudioClipPtr Bell(const std::string& name, int midiNote, double seconds);      // a dong
AudioClipPtr DoorChime(const std::string& name);                               // the greeting
AudioClipPtr Warning(const std::string& name);                                 // shots running out
AudioClipPtr Fanfare(const std::string& name, bool longForm);
AudioClipPtr SlideWhistle(const std::string& name, float hz, float endHz, double seconds);
AudioClipPtr Thud(const std::string& name, float hz);                       // a piece locks in
AudioClipPtr Doom(const std::string& name);                                 // time for pain
AudioClipPtr Plinks(const std::string& name, int midiNote, double spacing); // pieces carried off
AudioClipPtr Whoosh(const std::string& name);
AudioClipPtr SadTrombone(const std::string& name, int midiNote, double noteSeconds);
AudioClipPtr Jingle(const std::string& name, int transpose, bool longForm); // a game won
AudioClipPtr Doh(const std::string& name);                                  // a wild card wasted
AudioClipPtr Ratchet(const std::string& name);                              // a row built
AudioClipPtr Boom(const std::string& name);                                 // the stone explodes
AudioClipPtr Applause(const std::string& name);

// Effects that loop without a seam.
AudioClipPtr Alarm(const std::string& name);
AudioClipPtr Fuse(const std::string& name, bool rising);
AudioClipPtr Counter(const std::string& name);

// Tunes for the step sequencer, looping without a seam: the parachute's, then the music tracks
// (0 the menu, 1 and 2 in game).
engine::synth::Song ParachuteTune();
engine::synth::Song MenuMusic();
engine::synth::Song GameMusicOne();
engine::synth::Song GameMusicTwo();

// Scales the buffer to the peak and makes it a clip.
inline AudioClipPtr Finish(engine::synth::Buffer& buffer, const std::string& name, float peak)
{
    buffer.Normalize(peak);
    return buffer.ToClip(name);
}

} // namespace tarvo::sounds
