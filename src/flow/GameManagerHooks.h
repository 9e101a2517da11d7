// The calls that shots, scoring and the clock make into the parts of the game around them.
#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo {

class AudioManager;
class TarvoSprite;

// A floating score text raised by a shot, placed at a board cell.
struct FloatingScore {
    enum class Motion {
        Rise,         // fades while it rises
        PulseAndRise, // appears after a delay, pulses, then fades while it rises
        Grow,         // grows from nothing while it fades
    };
    std::string text;
    int column = 0;
    int row = 0;
    Motion motion = Motion::Rise;
    float delaySeconds = 0.0f;
};

// Each part of the game that play calls into fills its entries when it is wired to the controller.
// An entry left empty does nothing; a question left empty answers no.
struct GameManagerHooks {
    // Ceiling, loss and win.
    std::function<void()> SetupWallDrop;
    std::function<void()> SetupSkullification;
    std::function<void(bool on)> FlashDangerBar;
    std::function<bool()> IsGameWon;
    // What a shot sets off beside its own flight.
    std::function<void()> SetupMulligan;
    std::function<void()> SwitchOffGoodies;
    std::function<void()> DismissPreGamePopup;
    std::function<void()> SendRobot;
    // The stone's orbiters: row `from` of the orbiter table is copied to row `to`.
    std::function<void(int from, int to)> CopyOrbiterRow;
    std::function<bool()> ExplosionActive;
    std::function<void(int x, int y, TarvoSprite& stone)> SetupExplosion;
    // Tutorial.
    std::function<bool()> TutorialRunning;
    std::function<void(int step)> ShowTutorialStep;
    std::function<void()> HideTutorial;
    // Game screen.
    std::function<void()> HideGoodieBar;
    std::function<void()> SpinBackground;
    std::function<void(const FloatingScore&)> ShowFloatingScore;
    std::function<void(std::string_view text)> ShowMessage;
    // Tournament match.
    std::function<bool()> InMatch;
    std::function<void(int score)> ReportMatchScore;
    std::function<void()> AbortMatch;
};

// An effect of the audio manager (`&AudioManager::SOUND_DONG`); nothing without an audio manager.
void PlayEffect(engine::AudioClipPtr AudioManager::*clip);
// The parachute music, the danger alarm and the stone's loop stop when a game ends either way.
void StopEndOfGameLoops();

template <class Hook, class... Args> void CallHook(const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

inline bool AskHook(const std::function<bool()>& hook)
{
    return hook && hook();
}

} // namespace tarvo
