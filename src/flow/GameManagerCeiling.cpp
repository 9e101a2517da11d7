// The ceiling coming down and going back up, the loss that turns the board to skulls, the danger
// bar's flash and picture, and the debug drops.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/RandomGenerator.h"
#include "play/Timing.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace tarvo {

namespace {

// Each row above the lowest waits this much longer (time units), plus a random part below it.
constexpr int kSinkRowDelay = 100;
// This is both the step between rows and the bound of the random part, so a ball's random wait
// cannot carry it past the start of the row above.
constexpr int kSkullRowDelay = 50;
// The lost game's board sinks twice as fast.
constexpr float kSinkTimePerRow = 100.0f;
constexpr float kLostSinkTimePerRow = 50.0f;
// The debug drop that removes a row looks at rows 0 to 17.
constexpr int kLastRemovableRow = 17;

// Clamped to the grid, so that loops over columns stay inside MapValue and AnimTarvo whatever the
// drawing settings hold.
int LiveColumns()
{
    return std::clamp(DrawingRoutines::Instance().kBallColumns, 0, kGridSize);
}

} // namespace

// Rows count downwards from the ceiling, so the search runs from the highest index up. Row 0 is
// not tested: 0 is the answer both for an empty board and for one with balls in row 0 alone, and
// callers have to cope with either.
int GameManager::LowestOccupiedRow() const
{
    const int columns = LiveColumns();
    for (int row = kGridSize - 1; row >= 1; --row) {
        for (int column = 0; column < columns; ++column) {
            if (MapValue[column][row] != TARVO_EMPTY) {
                return row;
            }
        }
    }
    return 0;
}

// Expects WallDrops to hold the new count already, as the loss test adds it to the lowest row.
// Once WeDied is set, further calls do nothing.
void GameManager::SetupWallDrop()
{
    if (WeDied) {
        return;
    }
    const int lowest = LowestOccupiedRow();
    // With 12 ball rows, a lowest row of 9 is lost at the third drop, since 9 + 3 reaches 12. A
    // board made up of skulls alone does not lose this way.
    const bool lost =
        lowest + WallDrops >= DrawingRoutines::Instance().kBallRows && TarvoCount[TARVO_SKULL] < TotalTarvos;
    if (lost) {
        WeDied = true;
        // Stops the loops, the parachute music and the flash as well.
        SetupSkullification();
    }
    const int columns = LiveColumns();
    for (int row = 0; row <= lowest; ++row) {
        // The bottom row leaves first: with a lowest row of 5, row 5 waits 100 and row 0 waits
        // 600, before the random part.
        const int delay = kSinkRowDelay * (lowest + 1 - row);
        for (int column = 0; column < columns; ++column) {
            if (MapValue[column][row] != TARVO_EMPTY) {
                const int jitter = RandomGenerator::NewRandNotArena() % kSinkRowDelay;
                AnimTarvo[column][row].SetupSinking(column, row, static_cast<float>(delay + jitter), *this);
            }
        }
    }
    // Six rows give 600, or 300 when this drop lost the game.
    SinkTimer = static_cast<float>(lowest + 1) * (lost ? kLostSinkTimePerRow : kSinkTimePerRow);
}

void GameManager::SetupWallRaise(int numberOfLevelsToUnsink)
{
    // Lowered before the loop because each ball's animation is handed the new count; raising by
    // more levels than have dropped stops at 0.
    WallDrops = std::max(0, WallDrops - numberOfLevelsToUnsink);
    const int lowest = LowestOccupiedRow();
    const int columns = LiveColumns();
    for (int row = 0; row <= lowest; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (MapValue[column][row] != TARVO_EMPTY) {
                // The reverse order of a drop: row 0 waits 100 to 199 and goes first, row 5 waits
                // 600 to 699.
                const int delay =
                    kSinkRowDelay * row + RandomGenerator::NewRandNotArena() % kSinkRowDelay + kSinkRowDelay;
                AnimTarvo[column][row].SetupUnSinking(column, row, static_cast<float>(delay), WallDrops, *this);
            }
        }
    }
    SinkTimer = static_cast<float>(lowest + 1) * kSinkTimePerRow;
}

// Silences what is still playing before the song of the loss starts, then turns the balls from the
// bottom row up. Without an audio manager only the music stop is skipped.
void GameManager::SetupSkullification()
{
    // A lost game is over: nothing of it may be resumed.
    DeleteSavedGame();
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(false, *this);
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopAllMusic();
    }
    StopEndOfGameLoops();
    FlashDangerBar(false);
    PlayEffect(&AudioManager::SOUND_VXR_DIEDSONG);
    EndTimer = 0.0f;

    const int lowest = LowestOccupiedRow();
    const int columns = LiveColumns();
    for (int row = 0; row <= lowest; ++row) {
        const int delay = kSkullRowDelay * (lowest + 1 - row);
        for (int column = 0; column < columns; ++column) {
            if (MapValue[column][row] != TARVO_EMPTY) {
                const int jitter = RandomGenerator::NewRandNotArena() % kSkullRowDelay;
                AnimTarvo[column][row].SetupGameOver(column, row, static_cast<float>(delay + jitter), *this);
            }
        }
    }
    if (TutorialManager::IsInTutorialFlow()) {
        SwitchOffTutorial();
    }
}

void GameManager::FlashDangerBar(bool turnOn)
{
    // Starting it while it runs keeps the one animation.
    DangerBarFlashing = turnOn;
}

void GameManager::SetDangerbarTarvoSprite()
{
    // Only the characters listed keep their own picture; any other selection falls back to
    // TARVO_JAKE.
    switch (const TarvoType character = PlayerData::SelectedCharacter()) {
    case TARVO_ZOD:
    case TARVO_MIDORIBE:
    case TARVO_GEJI:
    case TARVO_SUNNY:
    case TARVO_MILDRED:
    case TARVO_SPIKE:
    case TARVO_SKULL:
        DangerBarCharacter = character;
        break;
    default:
        DangerBarCharacter = TARVO_JAKE;
        break;
    }
}

void GameManager::DropCeiling()
{
    // The counters that lead to the next drop start again from zero, so this drop is not followed
    // early by another.
    DrawingRoutines::Instance().CounterInterval = 0;
    Timing& clock = Timing::Instance();
    clock.DangerCreep = 0.0f;
    clock.DangerCreepTime = 0;
    // Must come before SetupWallDrop, which reads the count for its loss test.
    ++WallDrops;
    SetupWallDrop();
}

// Clears the lowest occupied row within its range and leaves an empty board as it is.
void GameManager::RemoveLowestRow()
{
    const int columns = LiveColumns();
    for (int row = kLastRemovableRow; row >= 0; --row) {
        bool occupied = false;
        for (int column = 0; column < columns; ++column) {
            const TarvoType kind = MapValue[column][row];
            if (kind == TARVO_EMPTY) {
                continue;
            }
            occupied = true;
            // The totals follow the map, since SetupWallDrop compares the skull count with
            // TotalTarvos. Kinds that are not counted lower the total only.
            --TotalTarvos;
            if (IsCountedKind(kind)) {
                --TarvoCount[kind];
            }
            MapValue[column][row] = TARVO_EMPTY;
        }
        // Tested after the whole row is cleared, so exactly one row goes per call.
        if (occupied) {
            return;
        }
    }
}

void GameManager::checkForTests()
{
    // Each flag is cleared before its action, so setting it once gives one drop. With several set,
    // the row is removed before the classic drop tests for a loss.
    if (testArmageddonDrop) {
        testArmageddonDrop = false;
        Timing::Instance().ArmageddonDrop(*this);
    }
    if (testRemoveLastRow) {
        testRemoveLastRow = false;
        RemoveLowestRow();
    }
    if (testClassicDrop) {
        testClassicDrop = false;
        DropCeiling();
    }
}

} // namespace tarvo
