// What the controller runs between games: the menu back on screen, or the high-score board after
// a game, and the new-game panel's difficulty sign.
#pragma once

#include "base/Singleton.h"

namespace tarvo {

class GameManager;

class BetweenGamesClass final : public Singleton<BetweenGamesClass> {
public:
    // A score message waits: the between-games mode shows it first.
    bool NeedScoreMsg = false;

    // One frame of the menu: the play field and text entry go, the menu comes.
    void BetweenGames(GameManager& gm);
    // One frame of the high scores after a game: only the after-game board shows, its play
    // button selected when it comes up.
    void HighScoreScreenBetweenGames(GameManager& gm);
    // The new-game panel shows its difficulty box, the current difficulty's sign and the start
    // button.
    void DifficultySign(GameManager& gm);
};

} // namespace tarvo
