// Laying levels out on the board: counts, board shape, the ceiling, and the tutorial's level text.
#include "play/LevelLoader.h"

#include "base/ResourceTexts.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/store/PreferenceStore.h"
#include "flow/GameManagerFixture.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <variant>

namespace {

using namespace tarvo;

// Lays levels out through the shared LoadLevs instance and checks what arrives in the scene's
// GameManager and in DrawingRoutines. Levels come in three ways: written straight into TheMap,
// parsed from JSON text, or read from the shipped sets. The resource root, the bound player data
// and both shared instances outlive a test, so the fixture sets up the first two before each test
// and clears all four afterwards. The members are built before the constructor body runs, so the
// store already exists when PlayerData is bound to it.
class LevelLoader : public ::testing::Test {
protected:
    LevelLoader()
    {
        SetResourceRoot(std::filesystem::path(TARVO_SOURCE_DIR) / "resources");
        PlayerData::Bind(store);
    }
    ~LevelLoader() override
    {
        // Runs while the store member still exists, because members are destroyed after this body.
        // PlayerData is therefore not left bound to a dead store.
        PlayerData::Unbind();
        SetResourceRoot({});
        DrawingRoutines::ResetInstance();
        LoadLevs::Reset();
    }

    // A level of 3 columns: two Jakes and a skull in the live rows, a stone, and pieces outside.
    static MapLevel SmallLevel(int ballSize)
    {
        MapLevel level;
        auto put = [&](int column, int row, TarvoType kind) {
            // Cells are stored column by column, so the row is the offset inside a column: put(2,
            // 0) writes index 2 * kLevelGridSize. Swapping the two would transpose the level.
            level.MapValueOneDimention[row + kLevelGridSize * column] = kind;
        };
        put(0, 0, TARVO_JAKE);
        put(1, 0, TARVO_JAKE);
        put(2, 0, TARVO_STONE);
        put(1, 1, TARVO_SKULL);
        put(0, 10, TARVO_ZOD); // below the 7 rows of big pieces, inside the 14 of small ones
        put(5, 0, TARVO_GEJI); // outside the live columns
        level.kBallColumns = 3;
        // The value contradicts the expected rows on purpose: size 24 says 4 but must load 14, and
        // size 32 says 14 but must load 7. A loader that believed this field would fail both
        // tests.
        level.kBallRows = ballSize == 24 ? 4 : 14; // never decides the rows
        level.kBallSize = ballSize;
        // This number and the next two all differ, so a loader that mixed up the fields would be
        // caught.
        level.DangerSteps = 12;
        level.BallsAllowed = 77;
        level.WallDrops = 2;
        level.Name = "Small";
        return level;
    }

    engine::MemoryPreferenceStore store;
    testsupport::GameManagerScene s;
    // Refers into the scene, so it has to be declared after it.
    GameManager& gm = *s.gm;
};

TEST_F(LevelLoader, BigPiecesLoadSevenRowsWhateverTheLevelSays)
{
    // Column 8, row 8 lies outside the 3 by 7 live board. It becomes empty only if the loader
    // clears the whole grid, not just the cells it fills.
    gm.MapValue[8][8] = TARVO_SUNNY; // left from an earlier game
    gm.TotalMatches = 5;
    LoadLevs& levels = LoadLevs::Instance();
    levels.TheMap.Map[3] = SmallLevel(32);
    ASSERT_TRUE(levels.BuildMapFromFile(3, gm));

    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    EXPECT_EQ(drawing.kBallColumns, 3);
    EXPECT_EQ(drawing.kBallSize, 32);
    EXPECT_EQ(drawing.kBallRows, 7);
    EXPECT_EQ(drawing.DangerIncrements, 12);
    EXPECT_EQ(gm.TarvosAllowed, 77);
    EXPECT_EQ(gm.WallDrops, 2);
    EXPECT_EQ(gm.MapValue[0][0], TARVO_JAKE);
    EXPECT_EQ(gm.MapValue[2][0], TARVO_STONE);
    EXPECT_EQ(gm.MapValue[1][1], TARVO_SKULL);
    // Row 10 is past the last big-piece row, 6, so the piece in the level is dropped instead of
    // being placed.
    EXPECT_EQ(gm.MapValue[0][10], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[5][0], TARVO_EMPTY);
    EXPECT_EQ(gm.MapValue[8][8], TARVO_EMPTY);
    // The skull counts like a colour, the stone is placed but not counted.
    EXPECT_EQ(gm.TarvoCount[TARVO_JAKE], 2);
    EXPECT_EQ(gm.TarvoCount[TARVO_SKULL], 1);
    // Two Jakes and the skull make 3. The stone, the piece in row 10 and the piece in column 5 add
    // nothing.
    EXPECT_EQ(gm.TotalTarvos, 3);
    EXPECT_EQ(gm.TotalMatches, 0);
    // Pieces outside the live board still count as the level's pieces.
    EXPECT_EQ(levels.TheMap.Map[3].CountTarvos(), 6);
}

// With 14 rows the piece in row 10 becomes live, so the total rises from 3 to 4. Column 5 is still
// outside the 3 live columns.
TEST_F(LevelLoader, SmallPiecesLoadFourteenRows)
{
    LoadLevs& levels = LoadLevs::Instance();
    levels.TheMap.Map[0] = SmallLevel(24);
    ASSERT_TRUE(levels.BuildMapFromFile(0, gm));
    EXPECT_EQ(DrawingRoutines::Instance().kBallRows, 14);
    EXPECT_EQ(gm.MapValue[0][10], TARVO_ZOD);
    EXPECT_EQ(gm.TarvoCount[TARVO_ZOD], 1);
    EXPECT_EQ(gm.TotalTarvos, 4);
}

TEST_F(LevelLoader, ANumberOutsideTheSetLeavesTheBoardAlone)
{
    // A planted piece and count show whether the number is checked before the board is cleared.
    gm.MapValue[0][0] = TARVO_MILDRED;
    gm.TotalTarvos = 1;
    // The set holds levels 0 to 49, so -1 and 50 are the nearest numbers outside it at either end.
    for (int number : {-1, 50, 1000}) {
        EXPECT_FALSE(LoadLevs::Instance().BuildMapFromFile(number, gm)) << number;
    }
    EXPECT_EQ(gm.MapValue[0][0], TARVO_MILDRED);
    EXPECT_EQ(gm.TotalTarvos, 1);
}

TEST_F(LevelLoader, TheTutorialLevelKeepsTheCeilingAndItsRowsFollowThePieceSize)
{
    std::vector<int> cells(kLevelCells, TARVO_EMPTY);
    for (int column = 0; column < 10; ++column) {
        // Row 0 of each column gets kind 0, 1 or 2 in turn, which makes ten counted pieces in the
        // top row.
        cells[column * kLevelGridSize] = column % 3;
    }
    // The text has the shape of a level file: a "Map" array, here with a single level at index 0.
    // It names no WallDrops.
    const nlohmann::json text{{"Map",
                               {{{"MapValueOneDimention", cells},
                                 {"DangerSteps", 18},
                                 {"kBallColumns", 10},
                                 {"kBallRows", 4},
                                 {"kBallSize", 24},
                                 {"BallsAllowed", 200},
                                 {"Name", "Getting Started"}}}}};
    // Set before loading, so that the check below can tell a ceiling left alone from one reset to
    // 0. BuildMapFromFile, in contrast, takes the ceiling from the level.
    gm.WallDrops = 3;
    ASSERT_TRUE(LoadLevs::Instance().LoadMapLevelFromJsonString(0, text.dump(), gm));
    EXPECT_EQ(gm.WallDrops, 3);
    EXPECT_EQ(DrawingRoutines::Instance().kBallRows, 14);
    EXPECT_EQ(gm.TotalTarvos, 10);
    EXPECT_EQ(gm.TarvosAllowed, 200);
    EXPECT_EQ(DrawingRoutines::Instance().DangerIncrements, 18);
}

TEST_F(LevelLoader, TheBuiltInTutorialLevelPassesTheLevelCheck)
{
    const engine::RemoteDefaults defaults = RemoteConfigSettings::getRemoteConfigDefaultsDict();
    const std::string text = std::get<std::string>(defaults.at("tutorial_puzzle"));
    ASSERT_TRUE(LoadLevs::Instance().LoadMapLevelFromJsonString(0, text, gm));
    EXPECT_EQ(DrawingRoutines::Instance().kBallColumns, 10);
    EXPECT_EQ(DrawingRoutines::Instance().kBallRows, 14);
    EXPECT_GT(gm.TotalTarvos, 30);
}

TEST_F(LevelLoader, ABadTutorialLevelIsNotLoaded)
{
    gm.MapValue[0][0] = TARVO_MILDRED;
    // One cell short of a full grid. Every cell holds a piece other than the planted one, so even
    // a partial copy would show at column 0, row 0.
    std::vector<int> cells(kLevelCells - 1, TARVO_JAKE);
    const nlohmann::json text{{"Map",
                               {{{"MapValueOneDimention", cells},
                                 {"DangerSteps", 18},
                                 {"kBallColumns", 10},
                                 {"kBallSize", 24},
                                 {"BallsAllowed", 200}}}}};
    EXPECT_FALSE(LoadLevs::Instance().LoadMapLevelFromJsonString(0, text.dump(), gm));
    // Text that is not valid JSON has to come back as false, not as an exception.
    EXPECT_FALSE(LoadLevs::Instance().LoadMapLevelFromJsonString(0, "{", gm));
    EXPECT_EQ(gm.MapValue[0][0], TARVO_MILDRED);
}

TEST_F(LevelLoader, LoadMapReadsTheShippedSetsUnlessThePlayerPlaysAnotherSet)
{
    LoadLevs& levels = LoadLevs::Instance();
    levels.LoadMap(LoadLevelType::Puzzle);
    const std::string firstPuzzle = levels.TheMap.Map[0].Name;
    EXPECT_GT(levels.TheMap.Map[0].CountTarvos(), 0);
    EXPECT_GT(levels.TheMap.Map[49].CountTarvos(), 0);
    // Either setting alone must make LoadMap keep the set already in memory. Each is switched off
    // again at the end of its turn, so the next one is tested by itself and the final load is not
    // held back.
    for (const auto keep : {&PlayerData::UserPuzzleFile, &PlayerData::UsePreloadedPuzzSet}) {
        keep->Set(true);
        levels.LoadMap(LoadLevelType::TimeAttack);
        EXPECT_EQ(levels.TheMap.Map[0].Name, firstPuzzle);
        keep->Set(false);
    }
    levels.LoadMap(LoadLevelType::TimeAttack);
    EXPECT_GT(levels.TheMap.Map[0].CountTarvos(), 0);
    // The piece count alone would not prove the change, since the puzzle set has pieces too. The
    // different name does.
    EXPECT_NE(levels.TheMap.Map[0].Name, firstPuzzle);
}

} // namespace
