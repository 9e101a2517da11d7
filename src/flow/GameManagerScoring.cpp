// The controller's matching after a shot: the group, the blast, the fall, their points, the danger
// step and the shot budget; and the tutorial's hint of a group to complete.
#include "flow/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Log.h"
#include "play/DrawingRoutines.h"
#include "play/FloatingScore.h"
#include "play/RandomGenerator.h"
#include "play/Timing.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

using WorkGrid = BoardGrid<int>;

constexpr int kWildTrial = 100;
constexpr int kMaxPoints = 10000;

// Neighbour offsets (column, row) by the row's parity: odd rows sit half a cell to the right.
constexpr int kNeighbours[2][6][2] = {
    {{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}},
    {{0, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}},
};

template <class Visit> void ForEachLegalNeighbour(int column, int row, Visit visit)
{
    for (const auto& offset : kNeighbours[row & 1]) {
        const int x = column + offset[0];
        const int y = row + offset[1];
        if (GameManager::LegalSpace(x, y)) {
            visit(x, y);
        }
    }
}

// Repeats whole passes over the live columns until one changes nothing; `step` handles one cell
// and says whether it changed anything.
template <class Step> void PassUntilStill(Step step)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                changed = step(column, row) || changed;
            }
        }
    }
}

WorkGrid CopyOfBoard(const GameManager& controller)
{
    WorkGrid work{};
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            work[column][row] = controller.MapValue[column][row];
        }
    }
    return work;
}

// The group of `kind` connected to the cells marked TARVO_TEST_ME: every member ends marked
// TARVO_MATCH. Returns the members found besides the cells marked at the start.
int MarkGroup(WorkGrid& work, int kind)
{
    int found = 0;
    PassUntilStill([&](int column, int row) {
        if (work[column][row] != GameManager::TARVO_TEST_ME) {
            return false;
        }
        ForEachLegalNeighbour(column, row, [&](int x, int y) {
            if (work[x][y] == kind) {
                work[x][y] = GameManager::TARVO_TEST_ME;
                ++found;
            }
        });
        work[column][row] = GameManager::TARVO_MATCH;
        return true;
    });
    return found;
}

int MatchPoints(int n)
{
    return std::min(n * n + 1, kMaxPoints);
}

int ReleasePoints(int i)
{
    return std::min(10 * i * i, kMaxPoints);
}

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
    const bool wild = color >= kWildTrial && color < kWildTrial + kCountedKinds;
    if (!IsCountedKind(color) && color != TARVO_STONE && !wild) {
        return;
    }
    if (!LegalSpace(lockx, locky)) {
        engine::Log::Warn("a shot arrived outside the board at ", lockx, ",", locky);
        return;
    }
    const int kind = wild ? color - kWildTrial : color;
    const bool stone = kind == TARVO_STONE;
    auto& drawing = DrawingRoutines::Instance();
    const bool noDong = PlayerData::NoDong();

    // The last piece of a kind to leave the board rings once for that kind.
    const auto uncount = [&](TarvoType leaving) {
        if (IsCountedKind(leaving) && --TarvoCount[leaving] == 0 && !noDong) {
            PlayEffect(&AudioManager::SOUND_DONG);
        }
        return IsCountedKind(leaving) ? 1 : 0;
    };

    WorkGrid work = CopyOfBoard(*this);
    work[lockx][locky] = TARVO_TEST_ME;
    const int n = 1 + MarkGroup(work, kind);

    if (!stone && n < 3) {
        if (!wild) {
            if (!NoLockin) {
                PlayEffect(&AudioManager::SOUND_LOCKIN_VXR);
            }
            if (WallDrops + locky >= drawing.kBallRows) {
                LoseGameByLockIn();
            }
            DangerStep(true);
        }
    } else {
        int points = 0;
        const bool blast = stone && n < 3;
        if (n >= 3) {
            points = MatchPoints(n);
            AddScore(points);
            GameScreen::ShowFloatingScore(*this, FloatingScore{"+" + std::to_string(points), lockx, locky});
            // Stones are not counted among the pieces on the board.
            if (IsCountedKind(kind)) {
                TotalTarvos -= n;
            }
            TotalMatches += n;
            MaxMatch = std::max(MaxMatch, n);
        } else {
            ForEachLegalNeighbour(lockx, locky, [&](int x, int y) {
                if (work[x][y] != TARVO_EMPTY) {
                    TotalTarvos -= IsCountedKind(work[x][y]) ? 1 : 0;
                    work[x][y] = TARVO_MATCH;
                }
            });
            work[lockx][locky] = TARVO_MATCH;
        }

        // Removal: a match is carried off; a blast carries the stone off and throws the rest.
        const int columns = drawing.kBallColumns;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                if (work[column][row] != TARVO_MATCH) {
                    continue;
                }
                uncount(MapValue[column][row]);
                work[column][row] = TARVO_TEST_ME;
                TarvoSprite& piece = AnimTarvo[column][row];
                if (blast && (column != lockx || row != locky)) {
                    piece.SetupExplosionFalling(column, row, lockx, locky, *this);
                } else {
                    piece.SetupTransport(column, row, *this);
                }
                MapValue[column][row] = TARVO_EMPTY;
            }
        }

        // Affected: every piece joined to a removed cell through occupied cells.
        PassUntilStill([&](int column, int row) {
            if (work[column][row] != TARVO_TEST_ME) {
                return false;
            }
            work[column][row] = MapValue[column][row] == TARVO_EMPTY ? static_cast<int>(TARVO_EMPTY) : TARVO_AFFECTED;
            ForEachLegalNeighbour(column, row, [&](int x, int y) {
                const int value = work[x][y];
                if (value != TARVO_EMPTY && value != TARVO_AFFECTED && value != TARVO_TEST_ME) {
                    work[x][y] = TARVO_TEST_ME;
                }
            });
            return true;
        });
        // Rooted: whatever still hangs from row 0.
        for (int column = 0; column < columns; ++column) {
            if (work[column][0] == TARVO_AFFECTED) {
                work[column][0] = TARVO_TEST_ME;
            }
        }
        PassUntilStill([&](int column, int row) {
            if (work[column][row] != TARVO_TEST_ME) {
                return false;
            }
            work[column][row] = TARVO_ROOTED;
            ForEachLegalNeighbour(column, row, [&](int x, int y) {
                const int value = work[x][y];
                if (value != TARVO_EMPTY && value != TARVO_ROOTED && value != TARVO_TEST_ME) {
                    work[x][y] = TARVO_TEST_ME;
                }
            });
            return true;
        });

        // The style of this fall: a fanfare, or parachutes.
        DropType = dropTypesProbability[static_cast<std::size_t>(RandomGenerator::NewRandNotArena() % 4)];
        NumOfParachutesAllowed = 0;
        engine::AudioClipPtr AudioManager::*fanfare = nullptr;
        if (DropType == DropType_Wee) {
            fanfare = &AudioManager::SOUND_FANFARE_VXR_WEE;
        } else if (DropType == DropType_Whistle) {
            fanfare = &AudioManager::SOUND_FANFARE_VXR_WHISTLE;
        } else {
            NumOfParachutesAllowed = 1;
        }

        int fallen = 0;
        int fallenCounted = 0;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < kGridSize; ++row) {
                if (work[column][row] != TARVO_AFFECTED) {
                    continue;
                }
                fallenCounted += uncount(MapValue[column][row]);
                AnimTarvo[column][row].SetupFalling(column, row, *this);
                MapValue[column][row] = TARVO_EMPTY;
                ++fallen;
            }
        }

        if (fallen > 0) {
            TotalDrops += fallen;
            MaxDrops = std::max(MaxDrops, fallen);
            const int release = ReleasePoints(fallen);
            // The match counts twice when pieces fall.
            AddScore(release + points);
            GameScreen::ShowFloatingScore(*this, FloatingScore{"<color=green>X2</color>", lockx, locky,
                                                               FloatingScore::Motion::PulseAndRise, 0.25f});
            GameScreen::ShowFloatingScore(
                *this, FloatingScore{"<size=50%><color=red>Release Bonus</color></size>\n<color=yellow>+" +
                                         std::to_string(release) + "</color>",
                                     std::clamp(lockx, 3, std::max(3, drawing.kBallColumns - 3)), drawing.kBallRows / 2,
                                     FloatingScore::Motion::Grow});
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
    if (drawing.CounterInterval > drawing.DangerIncrements) {
        if (LastDifficulty == DIFF_ARMAGEDDON) {
            clock.ArmageddonDrop(*this);
        } else if (LastDifficulty == DIFF_TIME_ATTACK) {
            clock.TimeAttackDrop(*this);
        } else {
            drawing.CounterInterval = 0;
            clock.DangerCreep = 0.0f;
            clock.DangerCreepTime = 0;
            ++WallDrops;
            SetupWallDrop();
        }
    } else if (flashHint && IsInTutorialFlow()) {
        FlashGroupOfTarvosThatMatchesColor(RobotTarvo.type);
    }
    drawing.CounterInterval = std::max(drawing.CounterInterval, 0);
}

void GameManager::LoseGameByLockIn()
{
    WeDied = true;
    StopEndOfGameLoops();
    FlashDangerBar(false);
    SetupSkullification();
}

bool GameManager::FlashGroupOfTarvosThatMatchesColor(int color)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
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
    WorkGrid work = CopyOfBoard(*this);
    work[lockx][locky] = TARVO_TEST_ME;
    if (1 + MarkGroup(work, color) < 3) {
        return false;
    }
    const int columns = DrawingRoutines::Instance().kBallColumns;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            if (work[column][row] == TARVO_MATCH) {
                AnimTarvo[column][row].SetupFlashing(column, row, *this);
            }
        }
    }
    return true;
}

} // namespace tarvo
