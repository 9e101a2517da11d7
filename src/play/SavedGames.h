// The saved game's part of play: the snapshot that a mulligan and a game saved during a shot go back
// to, taken as the launcher fires, and the file dropped when a game is over.
#pragma once

#include "play/GameSeams.h"

namespace tarvo {

class SavedGames final : public SavedGame {
public:
    // The board, the pieces in hand, the counts, the score, the ceiling and the danger counter as
    // they are before the shot changes anything.
    void SetupMulligan(GameManagerState& gm) override;
    void DeleteSavedGame(GameManagerState& gm) override;
};

} // namespace tarvo
