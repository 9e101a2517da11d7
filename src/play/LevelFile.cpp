// Reading and checking level files.
#include "play/LevelFile.h"

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace tarvo {

namespace {

// Turns level text into checked levels. ReadLevelList parses the text and takes out its list, and
// ReadMapLevel checks one entry and builds a level from it. ReadLevelFile does this for a whole
// set, while ReadLevelFromText picks a single entry. The checking helpers describe a failure in a
// problem string, and the callers that know the source and level number log it. A bad level is
// skipped alone; a bad list yields no levels.
constexpr int kMaxWallDrops = kLevelGridSize - 1;

// Kinds a level may put in a cell; the explosion and robot markers and the invalid kind never sit on a board.
bool IsLevelKind(std::int64_t kind)
{
    // Works on the 64-bit value so that nothing is cut off before the test: 4294967297 is refused
    // as it stands, not taken for the 1 that 32 bits would leave.
    switch (kind) {
    case TARVO_JAKE:
    case TARVO_ZOD:
    case TARVO_MIDORIBE:
    case TARVO_GEJI:
    case TARVO_SUNNY:
    case TARVO_MILDRED:
    case TARVO_SPIKE:
    case TARVO_SKULL:
    case TARVO_EMPTY:
    case TARVO_ROWBUILDER:
    case TARVO_STONE:
    case TARVO_WILDCARD:
        return true;
    default:
        return false;
    }
}

// An integer member within [low, high]; an absent member reads as absentValue when one is given.
bool ReadInt(const nlohmann::json& level, const char* name, int low, int high, std::optional<int> absentValue, int& out,
             std::string& problem)
{
    const auto member = level.find(name);
    // The absent value stands in only for a missing member. One that is present with a wrong type
    // or range is still an error.
    if (member == level.end()) {
        if (absentValue) {
            out = *absentValue;
            return true;
        }
        problem = std::string("no \"") + name + "\"";
        return false;
    }
    // A number written with a fraction, such as 3.0, is parsed as floating point and refused here.
    if (!member->is_number_integer()) {
        problem = std::string("\"") + name + "\" is not an integer";
        return false;
    }
    // Read in 64 bits and compared before narrowing; both limits are ints, so the cast below
    // cannot lose anything.
    const auto value = member->get<std::int64_t>();
    if (value < low || value > high) {
        problem = std::string("\"") + name + "\" is " + std::to_string(value) + ", outside " + std::to_string(low) +
                  " to " + std::to_string(high);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The "Map" list of a level file, or nothing with a log line.
std::optional<nlohmann::json> ReadLevelList(std::string_view text, std::string_view source)
{
    std::string problem;
    std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(text, problem);
    if (!parsed) {
        engine::Log::Error("Levels \"", source, "\": ", problem, "; no levels loaded");
        return std::nullopt;
    }
    nlohmann::json& file = *parsed;
    // The order counts: looking up a key with [] fails on a value such as a list or a number, and
    // on an object it would add a missing "Map" as null.
    if (!file.is_object() || !file.contains("Map") || !file["Map"].is_array()) {
        engine::Log::Error("Levels \"", source, "\": no \"Map\" list; no levels loaded");
        return std::nullopt;
    }
    return std::move(file["Map"]);
}

} // namespace

std::array<TarvoType, kLevelCells> MapLevel::EmptyCells()
{
    std::array<TarvoType, kLevelCells> cells;
    cells.fill(TARVO_EMPTY);
    return cells;
}

// Counts special kinds such as stones and wildcards too, not just those that IsCountedKind accepts
// when loose pieces fall.
int MapLevel::CountTarvos() const
{
    return static_cast<int>(std::count_if(MapValueOneDimention.begin(), MapValueOneDimention.end(),
                                          [](TarvoType kind) { return kind != TARVO_EMPTY; }));
}

std::optional<MapLevel> ReadMapLevel(const nlohmann::json& level, std::string& problem)
{
    if (!level.is_object()) {
        problem = "not an object";
        return std::nullopt;
    }
    const auto cells = level.find("MapValueOneDimention");
    if (cells == level.end() || !cells->is_array()) {
        problem = "no \"MapValueOneDimention\" list";
        return std::nullopt;
    }
    // The exact size is required because the loop below indexes the list up to kLevelCells without
    // a further check.
    if (cells->size() != kLevelCells) {
        problem = "\"MapValueOneDimention\" has " + std::to_string(cells->size()) + " cells, not " +
                  std::to_string(kLevelCells);
        return std::nullopt;
    }
    MapLevel result;
    for (int index = 0; index < kLevelCells; ++index) {
        const nlohmann::json& cell = (*cells)[static_cast<std::size_t>(index)];
        // The type is tested first, since reading a text or a list as an integer would throw. The
        // message shows the layout, column after column: index kLevelGridSize + 2 is column 1, row
        // 2.
        if (!cell.is_number_integer() || !IsLevelKind(cell.get<std::int64_t>())) {
            problem = "cell " + std::to_string(index) + " (column " + std::to_string(index / kLevelGridSize) +
                      ", row " + std::to_string(index % kLevelGridSize) + ") holds " + cell.dump() +
                      ", not a piece kind";
            return std::nullopt;
        }
        result.MapValueOneDimention[static_cast<std::size_t>(index)] = static_cast<TarvoType>(cell.get<int>());
    }
    constexpr int kAnyInt = std::numeric_limits<int>::max();
    // The chain stops at the first failure, so problem names that member and the later ones are
    // not read. Only kBallRows and WallDrops may be missing; both then read as 0.
    if (!ReadInt(level, "kBallColumns", 1, kLevelGridSize, std::nullopt, result.kBallColumns, problem) ||
        !ReadInt(level, "kBallSize", std::numeric_limits<int>::min(), kAnyInt, std::nullopt, result.kBallSize,
                 problem) ||
        !ReadInt(level, "kBallRows", std::numeric_limits<int>::min(), kAnyInt, 0, result.kBallRows, problem) ||
        !ReadInt(level, "DangerSteps", 1, kAnyInt, std::nullopt, result.DangerSteps, problem) ||
        !ReadInt(level, "BallsAllowed", 1, kAnyInt, std::nullopt, result.BallsAllowed, problem) ||
        !ReadInt(level, "WallDrops", 0, kMaxWallDrops, 0, result.WallDrops, problem)) {
        return std::nullopt;
    }
    if (const auto name = level.find("Name"); name != level.end()) {
        if (!name->is_string()) {
            problem = "\"Name\" is not a text";
            return std::nullopt;
        }
        result.Name = name->get<std::string>();
    }
    return result;
}

LevGrp ReadLevelFile(std::string_view text, std::string_view source)
{
    // Starts with the default slots, and any slot whose level is missing or refused stays that
    // way.
    LevGrp set;
    const std::optional<nlohmann::json> levels = ReadLevelList(text, source);
    if (!levels) {
        return set;
    }
    if (levels->size() > kLevelsPerSet) {
        engine::Log::Warn("Levels \"", source, "\": ", levels->size(), " levels, only the first ", kLevelsPerSet,
                          " are played");
    }
    const std::size_t count = std::min<std::size_t>(levels->size(), kLevelsPerSet);
    for (std::size_t index = 0; index < count; ++index) {
        std::string problem;
        // A level keeps its position from the file: if level 1 is refused, level 2 still goes to
        // Map[2] and does not move up.
        if (std::optional<MapLevel> level = ReadMapLevel((*levels)[index], problem)) {
            set.Map[index] = std::move(*level);
        } else {
            engine::Log::Error("Levels \"", source, "\": level ", index, " skipped: ", problem);
        }
    }
    return set;
}

std::optional<MapLevel> ReadLevelFromText(std::string_view text, int levNo, std::string_view source)
{
    const std::optional<nlohmann::json> levels = ReadLevelList(text, source);
    if (!levels) {
        return std::nullopt;
    }
    // The bound is the list's own length, not kLevelsPerSet, so this can also read a level that
    // ReadLevelFile would leave out.
    if (levNo < 0 || static_cast<std::size_t>(levNo) >= levels->size()) {
        engine::Log::Error("Levels \"", source, "\": no level ", levNo);
        return std::nullopt;
    }
    std::string problem;
    std::optional<MapLevel> level = ReadMapLevel((*levels)[static_cast<std::size_t>(levNo)], problem);
    if (!level) {
        engine::Log::Error("Levels \"", source, "\": level ", levNo, " skipped: ", problem);
    }
    return level;
}

} // namespace tarvo
