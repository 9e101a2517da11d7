// The controller's side of a shot: what the board says the shot did, applied with its points,
// floating texts, sounds and the pieces' animations; the danger step and the shot budget; and the
// tutorial's hint of a group to complete.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Log.h"
#include "play/DrawingRoutines.h"
#include "play/FloatingScore.h"
#include "play/RandomGenerator.h"
#include "play/ShotOutcome.h"
#include "play/Timing.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

// Applies a finished shot to the board and to every count that depends on it. CheckForScore asks
// WhatTheShotDid for the outcome, then updates MapValue, TarvoCount, TotalTarvos and the score
// together; these must stay in step, because NextTarvo picks colours by TarvoCount. Pieces are
// counted while their cells still hold their kind, and the cells are emptied afterwards.
// DangerStep then advances the counter that brings the ceiling down, and in the tutorial it asks
// for a flashing hint when no drop is due.
constexpr int kWildTrial = 100;

// Gives the number of shots at which the warning sound plays. With 25 allowed shots the easier
// difficulties get 50 and the hard ones 37, as 37.5 is cut to a whole number. A difficulty without
// a case gets 500.
int ShotBudget(Difficulty difficulty, int tarvosAllowed)
{
    switch (difficulty) {
    case DIFF_CHILD:
    case DIFF_EASY:
    case DIFF_MEDIUM:
        return 2 * tarvosAllowed;
    case DIFF_HARD:
    case DIFF_EVIL:
        return static_cast<int>(1.5 * tarvosAllowed);
    case DIFF_TIME_ATTACK:
    case DIFF_PUZZLE:
    case DIFF_JOURNEY:
    case DIFF_ARMAGEDDON:
        return tarvosAllowed;
    }
    return 500;
}

} // namespace

void GameManager::CheckForScore(int lockx, int locky, int color)
{
    // A colour from 100 upwards is a wildcard tried as a counted kind: 102 tries kind 2. Such a
    // trial follows the same path as a normal shot but skips the lock-in and the danger step, so a
    // trial without a match costs nothing there.
    const bool wild = color >= kWildTrial && color < kWildTrial + kCountedKinds;
    if (!IsCountedKind(color) && color != TARVO_STONE && !wild) {
        return;
    }
    if (!LegalSpace(lockx, locky)) {
        engine::Log::Warn("a shot arrived outside the board at ", lockx, ",", locky);
        return;
    }
    const int kind = wild ? color - kWildTrial : color;
    auto& drawing = DrawingRoutines::Instance();
    const ShotOutcome shot = WhatTheShotDid(MapValue, drawing.kBallColumns, lockx, locky, kind);
    const bool noDong = PlayerData::NoDong();

    // The last piece of a kind to leave the board rings once for that kind.
    const auto uncount = [&](TarvoType leaving) {
        // The order of the tests matters: the count goes down for a counted kind even when the
        // sound is switched off, and an uncounted kind never indexes TarvoCount.
        if (IsCountedKind(leaving) && --TarvoCount[leaving] == 0 && !noDong) {
            PlayEffect(&AudioManager::SOUND_DONG);
        }
        return IsCountedKind(leaving) ? 1 : 0;
    };

    if (!shot.matched && !shot.blast) {
        if (!wild) {
            if (!NoLockin) {
                PlayEffect(&AudioManager::SOUND_LOCKIN_VXR);
            }
            // Each wall drop brings the rows one nearer to the limit. With 12 ball rows and 3
            // drops, a piece that locks in at row 9 loses the game.
            if (WallDrops + locky >= drawing.kBallRows) {
                LoseGameByLockIn();
            }
            DangerStep(true);
        }
    } else {
        const BoardCell arrival{lockx, locky};
        if (shot.matched) {
            // The match is paid here, before the pieces fall. With 30 match points and 80 release
            // points this call adds 30 and the later one 110, 140 in all. The second call also
            // replaces IncScore, so the shown award is then 110.
            AddScore(shot.matchPoints);
            GameScreen::ShowFloatingScore(*this, FloatingScore{"+" + std::to_string(shot.matchPoints), lockx, locky});
            // Stones are not counted among the pieces on the board.
            if (IsCountedKind(kind)) {
                TotalTarvos -= shot.groupSize;
            }
            TotalMatches += shot.groupSize;
            MaxMatch = std::max(MaxMatch, shot.groupSize);
        } else {
            // This count has to run before the removal loop, which empties the cells it reads. The
            // arriving stone and other uncounted kinds do not lower TotalTarvos.
            for (const BoardCell& cell : shot.removed) {
                TotalTarvos -= cell != arrival && IsCountedKind(MapValue[cell.column][cell.row]) ? 1 : 0;
            }
        }

        // Removal: a match is carried off; a blast carries the stone off and throws the rest.
        for (const BoardCell& cell : shot.removed) {
            // The kind is read from the cell here, so the cell may be emptied only at the end of
            // the pass.
            uncount(MapValue[cell.column][cell.row]);
            TarvoSprite& piece = AnimTarvo[cell.column][cell.row];
            if (shot.blast && cell != arrival) {
                piece.SetupExplosionFalling(cell.column, cell.row, lockx, locky, *this);
            } else {
                piece.SetupTransport(cell.column, cell.row, *this);
            }
            MapValue[cell.column][cell.row] = TARVO_EMPTY;
        }

        // The style of this fall: a fanfare, or parachutes.
        DropType = dropTypesProbability[static_cast<std::size_t>(RandomGenerator::NewRandNotArena() % 4)];
        NumOfParachutesAllowed = 0;
        // Stays null for the parachute style, in which case no fanfare is played below.
        engine::AudioClipPtr AudioManager::*fanfare = nullptr;
        if (DropType == DropType_Wee) {
            fanfare = &AudioManager::SOUND_FANFARE_VXR_WEE;
        } else if (DropType == DropType_Whistle) {
            fanfare = &AudioManager::SOUND_FANFARE_VXR_WHISTLE;
        } else {
            NumOfParachutesAllowed = 1;
        }

        // Fallers may include stones. All of them count for TotalDrops and the danger relief, but
        // just the counted kinds lower TotalTarvos.
        int fallenCounted = 0;
        for (const BoardCell& cell : shot.fallers) {
            fallenCounted += uncount(MapValue[cell.column][cell.row]);
            AnimTarvo[cell.column][cell.row].SetupFalling(cell.column, cell.row, *this);
            MapValue[cell.column][cell.row] = TARVO_EMPTY;
        }

        if (const int fallen = static_cast<int>(shot.fallers.size()); fallen > 0) {
            TotalDrops += fallen;
            MaxDrops = std::max(MaxDrops, fallen);
            // The match counts twice when pieces fall.
            AddScore(shot.releasePoints + shot.matchPoints);
            GameScreen::ShowFloatingScore(*this, FloatingScore{"<color=green>X2</color>", lockx, locky,
                                                               FloatingScore::Motion::PulseAndRise, 0.25f});
            // The text's column is kept away from the sides: on 15 columns, column 0 moves to 3
            // and column 14 to 12. The inner max keeps the upper bound from dropping below 3 on a
            // narrow board, which std::clamp does not permit.
            GameScreen::ShowFloatingScore(
                *this, FloatingScore{"<size=50%><color=red>Release Bonus</color></size>\n<color=yellow>+" +
                                         std::to_string(shot.releasePoints) + "</color>",
                                     std::clamp(lockx, 3, std::max(3, drawing.kBallColumns - 3)), drawing.kBallRows / 2,
                                     FloatingScore::Motion::Grow});
            // Falling pieces delay the ceiling by two steps each. From 4, one faller gives 2 and
            // the following DangerStep makes it 3; three fallers give -2, then -1, which
            // DangerStep raises to 0.
            drawing.CounterInterval -= 2 * fallen;
            TotalTarvos -= fallenCounted;
            if (fanfare) {
                PlayEffect(fanfare);
            }
        }
        PlayEffect(&AudioManager::SOUND_TRANSPORT_VXR);
        if (!wild) {
            DangerStep(true);
        }
    }

    MouseClick = false;
    const int budget = ShotBudget(LastDifficulty, TarvosAllowed);
    // Both warnings test for an exact count, so they sound at that count and not at later ones. A
    // budget of 40 gives the first at 40 shots and the second at 50.
    if (TarvosUsed == budget) {
        PlayEffect(&AudioManager::SOUND_ENDITNOW);
    }
    if (TarvosUsed == budget + 10) {
        PlayEffect(&AudioManager::SOUND_TIMEFORPAIN);
        // From now on the ceiling comes down every second shot.
        drawing.DangerIncrements = 1;
    }
}

void GameManager::DangerStep(bool flashHint)
{
    auto& drawing = DrawingRoutines::Instance();
    auto& clock = Timing::Instance();
    ++drawing.CounterInterval;
    // The counter must pass DangerIncrements, not just reach it: a value of 5 brings the drop on
    // the sixth step from 0, and a value of 1 on the second.
    if (drawing.CounterInterval > drawing.DangerIncrements) {
        if (LastDifficulty == DIFF_ARMAGEDDON) {
            clock.ArmageddonDrop(*this);
        } else if (LastDifficulty == DIFF_TIME_ATTACK) {
            clock.TimeAttackDrop(*this);
        } else {
            // The ordinary drop restarts the counter and the creep here, and WallDrops is raised
            // before the drop is set up. The two timed modes leave all of this to their own drop
            // calls.
            drawing.CounterInterval = 0;
            clock.DangerCreep = 0.0f;
            clock.DangerCreepTime = 0;
            ++WallDrops;
            SetupWallDrop();
        }
    } else if (flashHint && TutorialManager::IsInTutorialFlow()) {
        FlashGroupOfTarvosThatMatchesColor(RobotTarvo.type);
    }
    drawing.CounterInterval = std::max(drawing.CounterInterval, 0);
}

void GameManager::LoseGameByLockIn()
{
    // With WeDied set, GameInProgress answers false in every mode, which also lets a waiting piece
    // set be applied.
    WeDied = true;
    StopEndOfGameLoops();
    FlashDangerBar(false);
    SetupSkullification();
}

// Looks for an empty cell where a piece of this colour would complete a group, and flashes the
// first one found. Columns are tried from the left, and each from the bottom up.
bool GameManager::FlashGroupOfTarvosThatMatchesColor(int color)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    // Row 0 is not searched: an empty board and one with pieces in row 0 alone both leave 0 here,
    // and the search below then starts at row 1.
    int lowest = 0;
    for (int row = kGridSize - 1; row >= 1 && lowest == 0; --row) {
        for (int column = 0; column < columns; ++column) {
            if (MapValue[column][row] != TARVO_EMPTY) {
                lowest = row;
                break;
            }
        }
    }
    // One row below the lowest piece, but never past the grid.
    const int start = std::min(lowest + 1, kGridSize - 1);
    for (int column = 0; column < columns; ++column) {
        for (int row = start; row >= 0; --row) {
            if (MapValue[column][row] == TARVO_EMPTY &&
                FlashGroupsOfTarvosThatMatchColorInPosition(column, row, color)) {
                return true;
            }
        }
    }
    return false;
}

bool GameManager::FlashGroupsOfTarvosThatMatchColorInPosition(int lockx, int locky, int color)
{
    // Only a counted kind forms a group: anything else would flood the empty cells.
    if (!IsCountedKind(color) || !LegalSpace(lockx, locky)) {
        return false;
    }
    const std::vector<BoardCell> group =
        GroupAt(MapValue, DrawingRoutines::Instance().kBallColumns, lockx, locky, color);
    // Fewer than three cells make no group, and nothing flashes. The false result sends the caller
    // on to the next empty cell.
    if (group.size() < 3) {
        return false;
    }
    for (const BoardCell& cell : group) {
        AnimTarvo[cell.column][cell.row].SetupFlashing(cell.column, cell.row, *this);
    }
    return true;
}

} // namespace tarvo
