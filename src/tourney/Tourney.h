// The round-based tourney record without screens: nothing in the game starts it, so it never runs;
// a mulligan is refused while it does.
#pragma once

namespace tarvo {

struct Tourney {
    static inline bool TourneyRunning = false;
};

} // namespace tarvo
