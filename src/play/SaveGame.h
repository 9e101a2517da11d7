// The saved game: one record of the game in progress, kept in "gamesave.save" so that it can be
// resumed, and the checks a record must pass before it is restored.
#pragma once

#include "base/GameMode.h"
#include "base/TarvoType.h"
#include "play/BoardSizes.h"
#include "play/SavedTarvoSprite.h"
#include "player/Difficulty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

class GameManager;

// A grid as the file holds it: its own size, at most 19 x 19, the cells held by value.
template <class T> struct SavedGrid {
    int columns = kGridSize;
    int rows = kGridSize;
    BoardGrid<T> cells{};

    bool operator==(const SavedGrid&) const = default;
};

// The members in the file's order. What the file may leave out (a null) is optional here, so the
// checks can say so; a record made from a game holds everything.
struct Save {
    static constexpr const char* kFileName = "gamesave.save";

    int CryptScore = 0;
    int OldCryptScore = 0;
    int OldScore = 0;
    int Score = 0;
    int OldMullScore = 0;
    bool WeDied = false;
    int CurrLevel = 0;
    std::optional<std::vector<int>> PuzzleNumber;
    bool CheesyScore = false;
    std::int64_t DangerCreepTime = 0;
    float DangerCreep = 0.0f;
    float DangerCreepDivisor = 0.0f;
    int ScoreAtLastLevelEnd = 0;
    bool ShowingBonus = false;
    bool JustMulliganed = false;
    int GameNumber = 0;
    std::optional<std::string> GameSessionId;
    double CalculatedElapsedGameSecondsInLastSave = 0.0;
    int TarvosUsed = 0;
    TarvoType OldCurrentTarvo = TARVO_JAKE;
    std::optional<SavedTarvoSprite> CurrentTarvo;
    std::optional<SavedTarvoSprite> RobotTarvo;
    std::optional<SavedTarvoSprite> VatorTarvo;
    TarvoType OldNextTarvo = TARVO_JAKE;
    GameMode Mode = MODE_PLAYGAME;
    int WallDrops = 0;
    int OldWallDrops = 0;
    float WallY = 0.0f;
    int CounterInterval = 0;
    int OldCounter = 0;
    bool FirstTimeWait = false;
    std::optional<std::vector<int>> LastSeen;
    int DangerIncrements = 0;
    int kBallColumns = 0;
    int kBallSize = 0;
    int TarvosAllowed = 0;
    Difficulty LastDifficulty = DIFF_CHILD;
    int BkgNumber = 0;
    std::optional<SavedGrid<TarvoType>> MapValue;
    std::optional<SavedGrid<int>> MulliganMap;
    std::optional<SavedGrid<SavedTarvoSprite>> AnimTarvo;
    std::optional<std::vector<int>> TarvoCount;
    std::optional<std::vector<int>> OldTarvoCount;
    int TotalTarvos = 0;
    int OldTotalTarvos = 0;
    std::optional<std::vector<TarvoType>> TarvoSequence;
    std::optional<std::vector<int>> MagicTarvoPoint;
    int SequenceStep = 0;
    int MagicStep = 0;
    int MagicWrap = 0;
    int NumberOfRevivesInARow = 0;
    bool ReviveOfferIsShowing = false;

    bool operator==(const Save&) const = default;

    // Whether the record may be restored: complete, its numbers in range, and its piece counts
    // those of a recount of its board. A count that disagrees is reported to analytics; the first
    // failed check is logged.
    bool IsValid() const;
    // The restore proper, into the controller's game.
    static void LoadGame(const Save& save, GameManager& gm);
};

} // namespace tarvo
