// The snapshot of each shot and the deletion of the saved game.
#include "play/SavedGames.h"

#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/SaveGameFile.h"

namespace tarvo {

// LauncherStep calls this once the path is known and before the lift's piece is handed to the
// robot, so VatorTarvo still holds its kind. TarvosUsed and the sequence step are not stored, as
// ShotUndo::Apply steps those back by one itself.
void SavedGames::SetupMulligan(GameManagerState& gm)
{
    // The whole grid is copied, live columns or not.
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            gm.MulliganMap[column][row] = gm.MapValue[column][row];
        }
    }
    gm.OldCurrentTarvo = gm.CurrentTarvo.type;
    gm.OldNextTarvo = gm.VatorTarvo.type;
    gm.OldCounter = DrawingRoutines::Instance().CounterInterval;
    gm.OldMullScore = gm.Score;
    gm.OldCryptScore = gm.CryptScore;
    gm.OldWallDrops = gm.WallDrops;
    gm.OldTotalTarvos = gm.TotalTarvos;
    gm.OldTarvoCount = gm.TarvoCount;
    gm.JustMulliganed = false;
}

void SavedGames::DeleteSavedGame(GameManagerState& gm)
{
    DeleteSavedGameFile(SavedGamePath(gm.GetScene()));
}

} // namespace tarvo
