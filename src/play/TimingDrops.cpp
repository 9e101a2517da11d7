// The clock in play: the creeping danger meter and the timed drops of time attack and Armageddon.
#include "play/Timing.h"

#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "play/TarvoDecorations.h"

#include <algorithm>

namespace tarvo {

namespace {

// A cell whose piece moved or blew away shows neither the box nor the spokes of a carried piece.
void HideSpokesAndBox(TarvoSprite& piece)
{
    if (TarvoDecorations* decorations = piece.tarvoDecorations) {
        decorations->ResetBoxAroundTransportingTarvo();
        if (decorations->spokes) {
            decorations->spokes->SetActive(false);
        }
    }
}

} // namespace

// TimerCycle moves DangerCreepTime up to StartTime after each call, even when the guard below
// returns early. The time added here is therefore one frame's length, and blocked frames add
// nothing.
void Timing::CreepDanger(GameManagerState& controller)
{
    const bool timeAttack = controller.LastDifficulty == DIFF_TIME_ATTACK;
    if (controller.Mode != MODE_PLAYGAME || KaboomSprite::ExplosionActive() || !TarvoSprite::NoSinkers ||
        DangerCreepTime == 0 || controller.WeDied || !ReadyToLaunch || (timeAttack && controller.FirstTimeWait)) {
        return;
    }
    auto& drawing = DrawingRoutines::Instance();
    // At a divisor of 5000 a frame of 50 ms adds 0.01, so a full interval takes 5 seconds.
    DangerCreep += static_cast<float>(StartTime - DangerCreepTime) / DangerCreepDivisor;
    if (DangerCreep >= 1.0f) {
        // Counts whole intervals while DangerCreep holds the fraction of the next. With
        // DangerIncrements at 8, the drop falls due when the eighth interval fills.
        ++drawing.CounterInterval;
        DangerCreep = 0.0f;
        DangerCreepTime = StartTime;
    }
    // A board of skulls only never drops by time.
    if (DangerCreep + static_cast<float>(drawing.CounterInterval) >= static_cast<float>(drawing.DangerIncrements) &&
        controller.TarvoCount[TARVO_SKULL] < controller.TotalTarvos) {
        if (timeAttack) {
            TimeAttackDrop(controller);
        } else {
            ArmageddonDrop(controller);
        }
    }
}

void Timing::TimeAttackDrop(GameManagerState& controller)
{
    DrawingRoutines::Instance().CounterInterval = 0;
    DangerCreep = 0.0f;
    DangerCreepTime = StartTime;
    // The map stays as it is: a larger WallDrops shifts the rows when pieces are placed, since
    // their y is row + WallDrops.
    ++controller.WallDrops;
    controller.SetupWallDrop();
}

int Timing::LowestOccupiedRow(const GameManagerState& controller)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    // Starting at kGridSize - 2 keeps the result small enough for ArmageddonDrop to write to row +
    // 1 inside the grid.
    for (int row = kGridSize - 2; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            if (controller.MapValue[column][row] != TARVO_EMPTY) {
                return row;
            }
        }
    }
    return -1;
}

void Timing::ArmageddonDrop(GameManagerState& controller)
{
    const int lowest = LowestOccupiedRow(controller);
    // An empty board returns before the meter is touched, so its counters and divisor keep their
    // values.
    if (lowest < 0) {
        return;
    }
    auto& drawing = DrawingRoutines::Instance();
    const int columns = drawing.kBallColumns;
    for (int column = 0; column < columns; ++column) {
        // Goes from the lowest row up so that each cell is copied before it is overwritten: with
        // lowest at 4, row 4 goes to 5, then 3 to 4, and so on. The other direction would spread
        // row 0 over the whole column.
        for (int row = lowest; row >= 0; --row) {
            controller.MapValue[column][row + 1] = controller.MapValue[column][row];
            HideSpokesAndBox(controller.AnimTarvo[column][row + 1]);
        }
    }

    // The new row holds only colours still on the board; with none left any colour will do.
    bool anyColourLeft = false;
    for (int kind = 0; kind < kTarvoColours; ++kind) {
        anyColourLeft = anyColourLeft || controller.TarvoCount[kind] > 0;
    }
    for (int column = 0; column < columns; ++column) {
        TarvoType kind = TARVO_SKULL;
        // The low four bits are all zero in one value of 16, so about one cell in 16 becomes a
        // skull.
        if ((RandomGenerator::NewRand() & 15) != 0) {
            // Draws again until the colour is still in play. Without the anyColourLeft test the
            // loop could never end on a board with no colours.
            do {
                kind = static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours);
            } while (anyColourLeft && controller.TarvoCount[kind] <= 0);
        }
        controller.MapValue[column][0] = kind;
        // Only the new row changes the totals; the pieces that moved down were counted already.
        ++controller.TotalTarvos;
        ++controller.TarvoCount[kind];
    }

    // Has to follow the shift, because moving one row changes which cells touch. A piece at (3, 1)
    // lies between (3, 0) and (4, 0); moved to (3, 2) it lies between (2, 1) and (3, 1).
    GlobalMembers::RemoveUnlinkedTarvos(controller);
    // The meter restarts as in time attack, but WallDrops stays put, since the pieces moved within
    // the map itself.
    drawing.CounterInterval = 0;
    DangerCreep = 0.0f;
    DangerCreepTime = StartTime;
    // Each drop makes the next come 10 % sooner.
    DangerCreepDivisor *= 0.9f;
    controller.SetupWallDrop();
}

void Timing::ArmageddonExplodeBottomRows(int numberOfLevels, GameManagerState& controller)
{
    const int lowest = LowestOccupiedRow(controller);
    if (lowest < 0) {
        return;
    }
    const int columns = DrawingRoutines::Instance().kBallColumns;
    // With lowest at 6 and two levels, rows 6, 5 and 4 go. A negative count acts as 0 and clears
    // one row, and the range stops at row 0.
    const int highest = std::max(lowest - std::max(numberOfLevels, 0), 0);
    for (int column = 0; column < columns; ++column) {
        for (int row = lowest; row >= highest; --row) {
            // The kind is read before the cell is emptied, so that the totals drop by exactly the
            // counted pieces removed.
            const TarvoType kind = controller.MapValue[column][row];
            if (IsCountedKind(kind)) {
                --controller.TotalTarvos;
                --controller.TarvoCount[kind];
            }
            // An empty cell's fall shows nothing: its kind is TARVO_EMPTY.
            controller.AnimTarvo[column][row].SetupExplosionFalling(column, row, column, row + 1, controller);
            // Emptied only after the fall is set up, since that call receives the controller and
            // can still find the kind in the map.
            controller.MapValue[column][row] = TARVO_EMPTY;
            HideSpokesAndBox(controller.AnimTarvo[column][row]);
        }
    }
}

} // namespace tarvo
