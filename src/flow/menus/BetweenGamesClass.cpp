// The between-games steps and the new-game panel's difficulty sign.
#include "flow/menus/BetweenGamesClass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/menus/MenuObjects.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"

namespace tarvo {

// Switches groups of screen objects on and off for the states between games, and fills in the
// difficulty sign. Each method first calls MainMenu::Objects, which builds the menus on first use,
// so the objects exist before they are shown or hidden. The methods keep no state of their own, so
// they can run again every frame.
void BetweenGamesClass::BetweenGames(GameManager& gm)
{
    // The menu's objects are the groups' members once built.
    MainMenu::Objects(gm);
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    drawing.ShowPlayFieldObjects(false, gm);
    drawing.ShowTextEntryObjects(false, gm);
    drawing.ShowMenuObjects(true, gm);
}

void BetweenGamesClass::HighScoreScreenBetweenGames(GameManager& gm)
{
    MainMenu::Objects(gm);
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    drawing.ShowPlayFieldObjects(false, gm);
    drawing.ShowTextEntryObjects(false, gm);
    drawing.ShowMenuObjects(false, gm);
    // Opens the board and selects its button only while it is not yet up, so later frames do not
    // take the selection back.
    if (!gm.AfterGameLeaderboardShown()) {
        gm.ShowAfterGameLeaderboard();
        gm.SelectAfterGamePlayButton();
    }
}

void BetweenGamesClass::DifficultySign(GameManager& gm)
{
    MenuObjects& o = MainMenu::Objects(gm);
    o.DifficultyBox->SetActive(true);
    o.DifficultySignButton.object->SetActive(true);
    o.DifficultySignButton.caption->SetText(gm.GetStringFriendlyDifficulty(PlayerData::difficulty()));
    o.StartNewGameButton.object->SetActive(true);
}

} // namespace tarvo
