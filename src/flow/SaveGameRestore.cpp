// The restore of a saved game into the controller, field by field in the order the game needs them:
// the board, its shape and its ceiling before the layout, the layout before the pieces take their
// places (laying the board out puts every cell's piece back on its cell).
#include "flow/GameManager.h"
#include "flow/ReviveHandler.h"

#include "play/DrawingRoutines.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/SaveGame.h"
#include "play/Timing.h"

#include <algorithm>

namespace tarvo {

namespace {

// The record's entries into the game's array; a valid record has at least as many.
template <class T, std::size_t N, class From> void CopyInto(std::array<T, N>& into, const std::vector<From>& from)
{
    // The shorter of the two lengths decides how much is copied, so a longer record is cut at N
    // and a shorter one leaves the array's tail as it was: 3 entries into an array of 5 write
    // indices 0 to 2 and keep 3 and 4.
    std::transform(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min(N, from.size())), into.begin(),
                   [](From value) { return static_cast<T>(value); });
}

} // namespace

// Writes straight into the controller and the shared objects, with no way back halfway through.
// The record must therefore be complete before the call: its maps, sequences, session id and
// pieces are dereferenced as they are reached.
void Save::LoadGame(const Save& save, GameManager& gm)
{
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    Timing& clock = Timing::Instance();
    LoadLevs& levels = LoadLevs::Instance();

    gm.CryptScore = save.CryptScore;
    gm.OldCryptScore = save.OldCryptScore;
    gm.OldScore = save.OldScore;
    gm.Score = save.Score;
    gm.OldMullScore = save.OldMullScore;
    gm.WeDied = save.WeDied;
    levels.CurrLevel = save.CurrLevel;
    CopyInto(LevelData::Instance().PuzzleNumber, *save.PuzzleNumber);
    // Not taken from the record: a restored game starts with the gun upright.
    gm.GunAngle = GameManager::kStraightUp;
    gm.CheesyScore = save.CheesyScore;
    clock.DangerCreepTime = save.DangerCreepTime;
    clock.DangerCreep = save.DangerCreep;
    clock.DangerCreepDivisor = save.DangerCreepDivisor;
    // Only the streak and the offer flag come from the record. The price table and the options
    // shown stay as the handler holds them, and the streak is the key that picks the next price
    // from that table.
    ReviveHandler::Instance().NumberOfRevivesInARow = save.NumberOfRevivesInARow;
    ReviveHandler::Instance().ReviveOfferIsShowing = save.ReviveOfferIsShowing;
    gm.ScoreAtLastLevelEnd = save.ScoreAtLastLevelEnd;
    gm.ShowingBonus = save.ShowingBonus;
    gm.JustMulliganed = save.JustMulliganed;
    gm.GameNumber = save.GameNumber;
    gm.GameSessionId = *save.GameSessionId;
    gm.CalculatedElapsedGameSecondsInLastSave = save.CalculatedElapsedGameSecondsInLastSave;
    drawing.DangerIncrements = save.DangerIncrements;
    // Named like constants, but both are values of the record, so a game comes back in the shape
    // it was saved with.
    drawing.SetBoardShape(save.kBallColumns, save.kBallSize);
    gm.MapValue = save.MapValue->cells;
    gm.MulliganMap = save.MulliganMap->cells;
    gm.WallDrops = save.WallDrops;
    gm.OldWallDrops = save.OldWallDrops;
    CopyInto(gm.TarvoCount, *save.TarvoCount);
    CopyInto(gm.OldTarvoCount, *save.OldTarvoCount);
    gm.TotalTarvos = save.TotalTarvos;
    gm.OldTotalTarvos = save.OldTotalTarvos;
    gm.TarvosAllowed = save.TarvosAllowed;
    // Other difficulties load no level map here. The level and the puzzle numbers have been
    // restored by this point.
    if (save.LastDifficulty == DIFF_TIME_ATTACK || save.LastDifficulty == DIFF_PUZZLE) {
        levels.LoadMap(save.LastDifficulty == DIFF_PUZZLE ? LoadLevelType::Puzzle : LoadLevelType::TimeAttack);
    }
    gm.setLastDifficultyAndPLayFieldLocationsAndBG(save.LastDifficulty);
    // Must follow the layout call, which would otherwise put a piece saved in mid-flight back on
    // its cell. The loops cover the whole kGridSize square, whatever column count the shape has.
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            gm.AnimTarvo[column][row].GetParametersFromSavedTarvoSprite(save.AnimTarvo->cells[column][row]);
        }
    }
    gm.BkgNumber = save.BkgNumber;
    CopyInto(gm.TarvoSequence, *save.TarvoSequence);
    gm.SequenceStep = save.SequenceStep;
    CopyInto(gm.MagicTarvoPoint, *save.MagicTarvoPoint);
    gm.MagicStep = save.MagicStep;
    gm.MagicWrap = save.MagicWrap;
    gm.TarvosUsed = save.TarvosUsed;
    gm.CurrentTarvo.GetParametersFromSavedTarvoSprite(*save.CurrentTarvo);
    gm.RobotTarvo.GetParametersFromSavedTarvoSprite(*save.RobotTarvo);
    gm.VatorTarvo.GetParametersFromSavedTarvoSprite(*save.VatorTarvo);
    gm.OldCurrentTarvo = save.OldCurrentTarvo;
    gm.OldNextTarvo = save.OldNextTarvo;
    // The bonus timer and step start from zero even when ShowingBonus came back true.
    gm.BonusTimer = 0.0f;
    gm.BonusStep = 0;
    // Set after the layout, so the saved height is the one that stands.
    drawing.WallY = save.WallY;
    drawing.CounterInterval = save.CounterInterval;
    gm.OldCounter = save.OldCounter;
    gm.FirstTimeWait = save.FirstTimeWait;
    CopyInto(gm.LastSeen, *save.LastSeen);
}

} // namespace tarvo
