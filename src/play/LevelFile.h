// The level record and the JSON level file: reading a level set, checking every level it holds.
#pragma once

#include "base/TarvoType.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

constexpr int kLevelGridSize = 19;
constexpr int kLevelCells = kLevelGridSize * kLevelGridSize;
// Levels in a puzzle or time-attack set.
constexpr int kLevelsPerSet = 50;

// One level: the 19 x 19 cells and the board's rules.
struct MapLevel {
    // Column-major: cell (column i, row j) is entry j + 19 * i. A fresh level holds no pieces, so a
    // slot that no valid level filled is skipped like an empty level.
    std::array<TarvoType, kLevelCells> MapValueOneDimention = EmptyCells();
    int DangerSteps = 0;  // length of the danger meter
    int kBallColumns = 0; // live columns
    int kBallRows = 0;    // kept as written; the row count follows from kBallSize
    int kBallSize = 0;    // 24: small pieces and 14 rows; anything else: big pieces and 7 rows
    int BallsAllowed = 0; // shots allowed
    int WallDrops = 0;    // rows the ceiling starts lowered
    std::string Name;     // the level's title

    TarvoType MapValue(int i, int j) const { return MapValueOneDimention[j + kLevelGridSize * i]; }
    // Cells that are not TARVO_EMPTY, inside the live board or not.
    int CountTarvos() const;

private:
    static std::array<TarvoType, kLevelCells> EmptyCells();
};

// A level set; the level at position n of the file is Map[n].
struct LevGrp {
    std::array<MapLevel, kLevelsPerSet> Map;
};

// The one check every level passes before it can reach the board, from a file or from remote
// configuration: 361 cells of kinds a board can hold (the colours, the skull, empty and the three
// specials), 1 to 19 live columns, a danger meter and a shot allowance of at least one, a ceiling
// lowered by 0 to 18 rows, and a text title. Returns the level, or nothing with the reason in problem.
std::optional<MapLevel> ReadMapLevel(const nlohmann::json& level, std::string& problem);

// Reads a level file: an object whose "Map" holds the levels. A level that fails the check is
// reported with a log line naming the source and left out (its slot holds no pieces); so are levels
// past the fiftieth. Text that is not a level file gives a set with no pieces, also with a log line.
LevGrp ReadLevelFile(std::string_view text, std::string_view source);

// Level levNo of a level file's text, when the text has it and it passes the check; otherwise
// nothing, with a log line naming the source.
std::optional<MapLevel> ReadLevelFromText(std::string_view text, int levNo, std::string_view source);

} // namespace tarvo
