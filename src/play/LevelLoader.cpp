// Loading level sets and laying a level out on the board.
#include "play/LevelLoader.h"

#include "base/ResourceTexts.h"
#include "engine/core/Log.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "player/PlayerData.h"

namespace tarvo {

namespace {

// The board cleared, then the level's live cells placed and counted.
void LoadLevelIntoBoard(const MapLevel& level, GameManagerState& controller, bool withWallDrops)
{
    // The whole grid is cleared, not just the live part, because the fill below writes only live
    // cells and pieces of a larger earlier level would otherwise stay.
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            controller.MapValue[column][row] = TARVO_EMPTY;
            controller.AnimTarvo[column][row].SetState(TARVO_DONOTHING);
        }
    }
    controller.TarvoCount.fill(0);
    controller.MaxDrops = 0;
    controller.TotalTarvos = 0;
    controller.TotalMatches = 0;
    controller.MaxMatch = 0;
    controller.TotalDrops = 0;

    DrawingRoutines& drawing = DrawingRoutines::Instance();
    // The shape is set before the cells are placed, since the loops below take their bounds from
    // drawing and not from the level's own kBallRows.
    drawing.SetBoardShape(level.kBallColumns, level.kBallSize);
    if (withWallDrops) {
        controller.WallDrops = level.WallDrops;
    }
    controller.TarvosAllowed = level.BallsAllowed;
    drawing.DangerIncrements = level.DangerSteps;

    // Special kinds are placed but not counted.
    for (int column = 0; column < drawing.kBallColumns; ++column) {
        for (int row = 0; row < drawing.kBallRows; ++row) {
            // Column 2, row 3 reads entry 3 + 19 * 2 = 41 of the level.
            const TarvoType kind = level.MapValue(column, row);
            controller.MapValue[column][row] = kind;
            // The kind is also the index into TarvoCount, and both counts rise together, so
            // TotalTarvos starts as the sum of TarvoCount.
            if (IsCountedKind(kind)) {
                ++controller.TarvoCount[kind];
                ++controller.TotalTarvos;
            }
        }
    }
}

} // namespace

void LoadLevs::LoadMap(LoadLevelType loadLevelType)
{
    if (!PlayerData::UserPuzzleFile() && !PlayerData::UsePreloadedPuzzSet()) {
        MakeDefaultLevel(loadLevelType);
    }
}

void LoadLevs::MakeDefaultLevel(LoadLevelType loadLevelType)
{
    // Any type other than TimeAttack reads the puzzle set.
    const char* resource =
        loadLevelType == LoadLevelType::TimeAttack ? TIME_ATTACK_LEVELS_RESOURCE : PUZZLE_LEVELS_RESOURCE;
    TheMap = ReadLevelFile(LoadResourceTextfile(resource), resource);
}

bool LoadLevs::BuildMapFromFile(int LevNo, GameManagerState& controller) const
{
    // Valid numbers are 0 to 49, tested before the board is touched. True means the number was in
    // range, even if its slot holds no pieces.
    if (LevNo < 0 || LevNo >= kLevelsPerSet) {
        engine::Log::Error("No level ", LevNo, " in the level set; the board is left as it is");
        return false;
    }
    LoadLevelIntoBoard(TheMap.Map[static_cast<std::size_t>(LevNo)], controller, true);
    return true;
}

bool LoadLevs::LoadMapLevelFromJsonString(int LevNo, std::string_view puzzlesAsJson, GameManagerState& controller) const
{
    // The level is read and checked in full before the board is cleared, so a failure leaves the
    // game in play intact. TheMap is neither read nor changed.
    const std::optional<MapLevel> level = ReadLevelFromText(puzzlesAsJson, LevNo, "level text");
    if (!level) {
        return false;
    }
    LoadLevelIntoBoard(*level, controller, false);
    return true;
}

} // namespace tarvo
