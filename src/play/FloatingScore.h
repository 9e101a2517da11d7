// The floating score texts a shot raises over the board: what each says, where it starts, and how
// it moves on the game screen.
#pragma once

#include <string>

namespace tarvo {

class GameManagerState;

struct FloatingScore {
    enum class Motion {
        Rise,         // fades while it rises
        PulseAndRise, // appears after a delay, pulses, then fades while it rises
        Grow,         // grows from nothing while it fades
    };
    std::string text; // rich text
    int column = 0;
    int row = 0;
    Motion motion = Motion::Rise;
    float delaySeconds = 0.0f;
};

namespace GameScreen {

// Shows the text over the board at its cell; it fades out and is gone after its motion.
void ShowFloatingScore(GameManagerState& gm, const FloatingScore& score);

} // namespace GameScreen

} // namespace tarvo
