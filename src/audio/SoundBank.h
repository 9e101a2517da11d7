// The game's synthesised clips and music, made at start-up, and the table of the manager's slots.
#pragma once

#include "audio/AudioManager.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

struct SoundSlot {
    std::string_view name; // the slot's name, also the key of its clip in the bank
    AudioManager::ClipPtr AudioManager::*field;
    bool looped; // played with PlayLoop, so its clip must repeat without a seam
};

// Every named slot of the audio manager.
const std::vector<SoundSlot>& SoundSlots();

struct SoundBank {
    std::map<std::string, AudioManager::ClipPtr, std::less<>> clips; // by slot name
    std::vector<AudioManager::ClipPtr> musicTracks;                  // 0: the menu track
};

// Synthesises every clip and track, spread over the machine's cores.
SoundBank MakeSoundBank();

} // namespace tarvo
