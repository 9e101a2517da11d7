// The game in progress saved when the application goes away, read back, offered and resumed.
#include "flow/GameManager.h"
#include "flow/ReviveHandler.h"

#include "flow/TutorialManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/KaboomSprite.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/SaveGameFile.h"
#include "play/ShotUndo.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <chrono>

namespace tarvo {

namespace {

template <class T, std::size_t N> std::vector<T> AsVector(const std::array<T, N>& values)
{
    return {values.begin(), values.end()};
}

SavedGrid<SavedTarvoSprite> SavedPieces(const BoardGrid<TarvoSprite>& pieces)
{
    SavedGrid<SavedTarvoSprite> saved;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            saved.cells[column][row] = SavedTarvoSprite(pieces[column][row]);
        }
    }
    return saved;
}

// The shot taken back in the record: the board, counts, score, ceiling, danger meter and the kinds
// in hand as the launcher fired, the launcher loaded again, the lift filled where it stands (the
// lift never moves), the robot idle.
void TakeBackInRecord(Save& s)
{
    ShotUndo{.TarvosUsed = s.TarvosUsed,
             .SequenceStep = s.SequenceStep,
             .MapValue = s.MapValue->cells,
             .launcher = s.CurrentTarvo->type,
             .lift = s.VatorTarvo->type,
             .CounterInterval = s.CounterInterval,
             .Score = s.Score,
             .CryptScore = s.CryptScore,
             .OldScore = s.OldScore,
             .WallDrops = s.WallDrops,
             .TotalTarvos = s.TotalTarvos,
             .TarvoCount = *s.TarvoCount,
             .MulliganMap = s.MulliganMap->cells,
             .OldCurrentTarvo = s.OldCurrentTarvo,
             .OldNextTarvo = s.OldNextTarvo,
             .OldCounter = s.OldCounter,
             .OldMullScore = s.OldMullScore,
             .OldCryptScore = s.OldCryptScore,
             .OldWallDrops = s.OldWallDrops,
             .OldTotalTarvos = s.OldTotalTarvos,
             .OldTarvoCount = *s.OldTarvoCount}
        .Apply();
    // Taken back, the shot cannot be taken back a second time.
    s.JustMulliganed = true;
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    s.CurrentTarvo->state = TARVO_WAITING;
    s.CurrentTarvo->x = drawing.CenterX;
    s.CurrentTarvo->y = drawing.CenterY;
    s.RobotTarvo->type = TARVO_EMPTY;
    s.RobotTarvo->state = TARVO_DONOTHING;
    s.VatorTarvo->state = TARVO_VATOR;
}

} // namespace

bool GameManager::ShotInProgress() const
{
    return CurrentTarvo.state != TARVO_WAITING || CurrentTarvo.type == TARVO_EMPTY ||
           (KaboomSprite::Exists() && KaboomSprite::Instance().active);
}

void GameManager::SaveGame()
{
    if (!IsPlayingMode(Mode)) {
        return;
    }
    // A lost game is over (its saved game went with the loss): its board is turning to skulls.
    if (WeDied) {
        return;
    }
    // The span since the last start, resume or save is counted once.
    const auto now = GetScene().GetTime().UtcNow();
    CalculatedElapsedGameSecondsInLastSave += std::chrono::duration<double>(now - GameStartOrResumeTime).count();
    GameStartOrResumeTime = now;
    WriteSavedGame(SavedGamePath(GetScene()), CreateSaveRecord());
}

Save GameManager::CreateSaveRecord() const
{
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    const Timing& clock = Timing::Instance();
    const ReviveHandler& revive = ReviveHandler::Instance();
    Save s;
    s.CryptScore = CryptScore;
    s.OldCryptScore = OldCryptScore;
    s.OldScore = OldScore;
    s.Score = Score;
    s.OldMullScore = OldMullScore;
    // A game saved under the revive offer resumes as lost.
    s.WeDied = WeDied || revive.ReviveOfferIsShowing;
    s.CurrLevel = LoadLevs::Instance().CurrLevel;
    s.PuzzleNumber = AsVector(LevelData::Instance().PuzzleNumber);
    s.CheesyScore = CheesyScore;
    s.DangerCreepTime = clock.DangerCreepTime;
    s.DangerCreep = clock.DangerCreep;
    s.DangerCreepDivisor = clock.DangerCreepDivisor;
    s.ScoreAtLastLevelEnd = ScoreAtLastLevelEnd;
    s.ShowingBonus = ShowingBonus;
    s.JustMulliganed = JustMulliganed;
    s.GameNumber = GameNumber;
    s.GameSessionId = GameSessionId;
    s.CalculatedElapsedGameSecondsInLastSave = CalculatedElapsedGameSecondsInLastSave;
    s.TarvosUsed = TarvosUsed;
    s.OldCurrentTarvo = OldCurrentTarvo;
    s.CurrentTarvo = SavedTarvoSprite(CurrentTarvo);
    s.RobotTarvo = SavedTarvoSprite(RobotTarvo);
    s.VatorTarvo = SavedTarvoSprite(VatorTarvo);
    s.OldNextTarvo = OldNextTarvo;
    s.Mode = Mode == MODE_ADJUST_AIM_SENSITIVITY ? MODE_PLAYGAME : Mode;
    s.WallDrops = WallDrops;
    s.OldWallDrops = OldWallDrops;
    s.WallY = drawing.WallY;
    s.CounterInterval = drawing.CounterInterval;
    s.OldCounter = OldCounter;
    s.FirstTimeWait = FirstTimeWait;
    s.LastSeen = AsVector(LastSeen);
    s.DangerIncrements = drawing.DangerIncrements;
    s.kBallColumns = drawing.kBallColumns;
    s.kBallSize = drawing.kBallSize;
    s.TarvosAllowed = TarvosAllowed;
    s.LastDifficulty = LastDifficulty;
    s.BkgNumber = BkgNumber;
    // The grids are copied: the record never shares the running game's board.
    s.MapValue = SavedGrid<TarvoType>{.cells = MapValue};
    s.MulliganMap = SavedGrid<int>{.cells = MulliganMap};
    s.AnimTarvo = SavedPieces(AnimTarvo);
    s.TarvoCount = AsVector(TarvoCount);
    s.OldTarvoCount = AsVector(OldTarvoCount);
    s.TotalTarvos = TotalTarvos;
    s.OldTotalTarvos = OldTotalTarvos;
    s.TarvoSequence = AsVector(TarvoSequence);
    s.MagicTarvoPoint = AsVector(MagicTarvoPoint);
    s.SequenceStep = SequenceStep;
    s.MagicStep = MagicStep;
    s.MagicWrap = MagicWrap;
    s.NumberOfRevivesInARow = revive.NumberOfRevivesInARow;
    s.ReviveOfferIsShowing = revive.ReviveOfferIsShowing;

    if (ShotInProgress()) {
        if (Mode == MODE_BONUS) {
            // The winning shot stays: the robot's piece is taken as delivered (the lift is only
            // filled, and counted, when the robot arrives).
            if (s.CurrentTarvo->type == TARVO_EMPTY) {
                s.CurrentTarvo->type = s.RobotTarvo->type;
                s.RobotTarvo->type = TARVO_EMPTY;
                s.RobotTarvo->state = TARVO_DONOTHING;
            }
        } else if (!JustMulliganed) {
            // The snapshot is this shot's: it was taken as the launcher fired.
            TakeBackInRecord(s);
        }
    }
    return s;
}

void GameManager::loadGameIntoMemory()
{
    save = ReadSavedGame(SavedGamePath(GetScene()));
}

void GameManager::LoadGame()
{
    if (!save) {
        return;
    }
    Save::LoadGame(*save, *this);
    if (save->Mode == MODE_BONUS) {
        SetMode(MODE_BONUS, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_BONUS);
    } else {
        TutorialManagerInstance().Reset();
        TutorialManagerInstance().ResizeCanvas();
        Firezone.adjustFirezonePosition(DrawingRoutines::Instance().Landscape);
        GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
        Aimer.SetState(TARVO_AIMER);
        SetMode(MODE_PLAYGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        GameStartOrResumeTime = GetScene().GetTime().UtcNow();
        AnalyticsComponent::LevelResume(GameNumber, GameSessionId, CalculatedElapsedGameSecondsInLastSave);
        AnalyticsComponent::TrackScreenPlayGame(LastDifficulty);
        if (WeDied) {
            SetupSkullification();
        }
    }
    DeleteSavedGame();
    save.reset();
}

void GameManager::DeleteSavedGame()
{
    seams.savedGame->DeleteSavedGame(*this);
}

void GameManager::onResumeSavedGameClicked()
{
    AnalyticsComponent::ResumeSavedGameClick();
    LoadGame();
}

void GameManager::onDismissResumeSavedGame()
{
    AnalyticsComponent::DismissResumeSavedGame();
    DeleteSavedGame();
    AnalyticsComponent::TrackScreenMainMenu(PlayerData::difficulty());
}

} // namespace tarvo
