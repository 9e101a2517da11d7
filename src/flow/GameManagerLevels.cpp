// Laying out a level's board: the difficulty table, the random board with its skulls, the win test.
#include "flow/GameManager.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "play/DrawingRoutines.h"
#include "play/LevelData.h"
#include "play/LevelLoader.h"
#include "play/RandomGenerator.h"
#include "play/Tarvo.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <string>
#include <variant>

namespace tarvo {

namespace {

// Fills the board for a chosen difficulty. SelectDifficulty is the way in: it sends the tutorial,
// time attack and puzzle to boards read from level data, runs journey through itself again with a
// difficulty taken from the level number, and builds the rest with RandomMap. The grid and its
// counters are one shared state, so ClearBoard resets them together and later steps must change
// them together. The board shape is set before RandomMap runs, because RandomMap reads its columns
// and rows from DrawingRoutines.
struct RandomBoardShape {
    int columns;
    int ballSize;
};

// The random-board difficulties' boards; the others come from level files.
RandomBoardShape ShapeOf(Difficulty diff)
{
    switch (diff) {
    case DIFF_CHILD:
        return {6, Tarvo::BIG_TARVO_SIZE};
    case DIFF_EASY:
        return {7, Tarvo::BIG_TARVO_SIZE};
    case DIFF_MEDIUM:
        return {8, Tarvo::BIG_TARVO_SIZE};
    case DIFF_HARD:
    case DIFF_ARMAGEDDON:
        return {10, Tarvo::SMALL_TARVO_SIZE};
    // Evil has no case of its own and gets the widest board here.
    default:
        return {11, Tarvo::SMALL_TARVO_SIZE};
    }
}

// A board that can never place its skulls (a match's random source stuck on one value) gives
// up after this many draws instead of hanging the game.
constexpr int kMaxSkullDraws = 10000;

// Rows kept free under a random board so the first ceiling drops can be survived.
constexpr int kRandomBoardFreeRows = 3;

constexpr const char* kTutorialPuzzleKey = "tutorial_puzzle";

} // namespace

int GameManager::RandomBoardRows(int storedRows, int boardRows)
{
    // With 12 board rows a stored 10 becomes 9. With 2 board rows the inner max keeps the upper
    // bound at 0, since std::clamp needs a bound that is not below the lower one.
    return std::clamp(storedRows, 0, std::max(0, boardRows - kRandomBoardFreeRows));
}

void GameManager::ClearBoard()
{
    // The whole grid is cleared, not just the current shape, so nothing stays behind from a wider
    // board.
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            MapValue[column][row] = TARVO_EMPTY;
            AnimTarvo[column][row].SetState(TARVO_DONOTHING);
            AnimTarvo[column][row].type = TARVO_EMPTY;
        }
    }
    TarvoCount.fill(0);
    MaxDrops = 0;
    TotalTarvos = 0;
    TotalMatches = 0;
    MaxMatch = 0;
    TotalDrops = 0;
}

void GameManager::RandomMap(int kRows, int Skulls)
{
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    const int columns = std::clamp(drawing.kBallColumns, 0, kGridSize);
    const int boardRows = std::clamp(drawing.kBallRows, 0, kGridSize);
    const int rows = std::clamp(kRows, 0, boardRows);
    if (rows != kRows) {
        engine::Log::Warn("a random board of ", kRows, " rows does not fit ", boardRows, " rows; using ", rows);
    }

    ClearBoard();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const auto kind = static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours);
            MapValue[column][row] = kind;
            ++TarvoCount[kind];
            ++TotalTarvos;
        }
    }

    // Skulls never sit in the top row or in the outer columns.
    if (rows < 2 || columns < 3) {
        // One row or two columns leave no cell for a skull, and the remainders below would divide
        // by zero.
        return;
    }
    // A board of 8 columns and 5 rows has 4 * 6 = 24 cells for skulls.
    const int skullCells = (rows - 1) * (columns - 2);
    const int skulls = std::clamp(Skulls, 0, skullCells);
    if (skulls != Skulls) {
        engine::Log::Warn("a random board holds at most ", skullCells, " skulls; ", Skulls, " asked, using ", skulls);
    }
    for (int placed = 0; placed < skulls; ++placed) {
        int column = 0;
        int row = 0;
        int draws = 0;
        do {
            const int b = RandomGenerator::NewRand();
            const int c = RandomGenerator::NewRand();
            // With 8 columns and 5 rows, draws of 13 and 7 give column 13 % 6 + 1 = 2 and row 7 %
            // 4 + 1 = 4.
            column = b % (columns - 2) + 1;
            row = c % (rows - 1) + 1;
        } while (MapValue[column][row] == TARVO_SKULL && ++draws < kMaxSkullDraws);
        // The loop also ends when its draws run out, so the cell is tested again to tell the two
        // endings apart.
        if (MapValue[column][row] == TARVO_SKULL) {
            engine::Log::Warn("no free cell found for skull ", placed + 1, " of ", skulls, "; the board keeps ",
                              placed);
            return;
        }
        // The skull replaces a ball: the old kind must be counted down before the cell is
        // overwritten, and TotalTarvos stays the same.
        --TarvoCount[MapValue[column][row]];
        MapValue[column][row] = TARVO_SKULL;
        ++TarvoCount[TARVO_SKULL];
    }
}

bool GameManager::LevelIsLeft(int position)
{
    return position >= 0 && position < MAX_PUZZLE_LEVELS;
}

void GameManager::SkipEmptyLevels()
{
    LoadLevs& levels = LoadLevs::Instance();
    const LevelData& order = LevelData::Instance();
    // The range test comes first because CurrLevel indexes PuzzleNumber. The loop may end one past
    // the last level, which BuildCurrentLevel treats as a won game.
    while (LevelIsLeft(levels.CurrLevel) &&
           levels.TheMap.Map[order.PuzzleNumber[levels.CurrLevel]].CountTarvos() == 0) {
        ++levels.CurrLevel;
    }
}

void GameManager::BuildCurrentLevel()
{
    const LoadLevs& levels = LoadLevs::Instance();
    if (!LevelIsLeft(levels.CurrLevel)) {
        // Every level is played: nothing is left to clear, so the game is won.
        ClearBoard();
        return;
    }
    levels.BuildMapFromFile(LevelData::Instance().PuzzleNumber[levels.CurrLevel], *this);
}

void GameManager::LoadTutorialLevel()
{
    const LoadLevs& levels = LoadLevs::Instance();
    if (levels.LoadMapLevelFromJsonString(0, RemoteConfigSettings::Instance().TutorialPuzzle(), *this)) {
        return;
    }
    // A remote tutorial level that does not load gives way to the built-in one.
    engine::Log::Warn("the remote tutorial level does not load; playing the built-in one");
    const engine::RemoteDefaults defaults = RemoteConfigSettings::getRemoteConfigDefaultsDict();
    const auto builtIn = defaults.find(kTutorialPuzzleKey);
    // A missing key and a value that is not a string both give null, so one test covers them.
    const auto* text = builtIn == defaults.end() ? nullptr : std::get_if<std::string>(&builtIn->second);
    if (text == nullptr || !levels.LoadMapLevelFromJsonString(0, *text, *this)) {
        engine::Log::Error("the built-in tutorial level does not load; the tutorial board is empty");
        ClearBoard();
    }
}

void GameManager::SelectDifficulty(Difficulty diff)
{
    if (diff < DIFF_CHILD || diff > DIFF_ARMAGEDDON) {
        setLastDifficultyAndPLayFieldLocationsAndBG(diff);
        return;
    }
    // The stored difficulty is checked as well, because a journey pass can arrive here as hard and
    // must not turn into the tutorial.
    if (diff == DIFF_HARD && !PlayerData::TutorialCompleted() && PlayerData::difficulty() != DIFF_JOURNEY) {
        AnalyticsComponent::TutorialBegin();
        LoadTutorialLevel();
        setLastDifficultyAndPLayFieldLocationsAndBG(DIFF_HARD);
        return;
    }
    if (diff == DIFF_JOURNEY) {
        const int level = LoadLevs::Instance().CurrLevel;
        // Levels 0 to 3 are used directly as the difficulty value, and from level 4 on it is evil.
        // A negative level counts as 0.
        SelectDifficulty(level > 3 ? DIFF_EVIL : static_cast<Difficulty>(std::max(level, 0)));
        // The inner pass ended with this call for its own difficulty, so it is repeated to make
        // journey the last one set.
        setLastDifficultyAndPLayFieldLocationsAndBG(DIFF_JOURNEY);
        return;
    }
    if (diff == DIFF_TIME_ATTACK || diff == DIFF_PUZZLE) {
        BuildCurrentLevel();
        setLastDifficultyAndPLayFieldLocationsAndBG(diff);
        return;
    }

    DrawingRoutines& drawing = DrawingRoutines::Instance();
    const RandomBoardShape shape = ShapeOf(diff);
    drawing.SetBoardShape(shape.columns, shape.ballSize);
    drawing.DangerIncrements = PlayerData::DangerIncrements();
    RandomMap(RandomBoardRows(PlayerData::NumOfRows(), drawing.kBallRows), PlayerData::NumOfSkulls());
    TarvosAllowed = PlayerData::TarvosAllowed();
    setLastDifficultyAndPLayFieldLocationsAndBG(diff);
}

} // namespace tarvo
