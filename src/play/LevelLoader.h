// The level loader: the level set in use, the current level, and laying a level out on the board.
#pragma once

#include "base/Singleton.h"
#include "play/LevelFile.h"

#include <cstdint>
#include <string_view>

namespace tarvo {

class GameManagerState;

enum class LoadLevelType : std::int32_t {
    Puzzle = 0,
    TimeAttack = 1,
};

class LoadLevs final : public Singleton<LoadLevs> {
public:
    static constexpr const char* PUZZLE_LEVELS_RESOURCE = "Puzzles/levels";
    static constexpr const char* TIME_ATTACK_LEVELS_RESOURCE = "Puzzles/ta_levels";

    // The position of the current level in the play order (the controller and a restored game set it).
    int CurrLevel = 0;
    LevGrp TheMap;

    // Reads the shipped set of this type into TheMap, unless the player plays an own or a preloaded
    // puzzle set (UserPuzzleFile, UsePreloadedPuzzSet), when TheMap stays as it is.
    void LoadMap(LoadLevelType loadLevelType);
    // Reads the shipped set of this type into TheMap.
    void MakeDefaultLevel(LoadLevelType loadLevelType);

    // Lays level LevNo of TheMap out on the controller's board, the ceiling lowered as the level
    // says. A number outside the set is reported and changes nothing; returns whether it loaded.
    bool BuildMapFromFile(int LevNo, GameManagerState& controller) const;
    // Lays level LevNo of a level file's text out on the board (the tutorial's level from remote
    // configuration), leaving the ceiling where it is. A level that fails the level check is
    // reported and the board is left alone; returns whether it loaded.
    bool LoadMapLevelFromJsonString(int LevNo, std::string_view puzzlesAsJson, GameManagerState& controller) const;
};

} // namespace tarvo
