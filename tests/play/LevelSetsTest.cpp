// The shipped puzzle and time-attack levels: every one well formed and playable to a win.
#include "play/LevelFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvo;

constexpr int kGrid = kLevelGridSize;

std::string ReadShipped(const std::string& name)
{
    std::ifstream file(std::string(TARVO_SOURCE_DIR) + "/resources/Puzzles/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

using Cell = std::pair<int, int>;

std::vector<Cell> Neighbours(Cell cell, int columns, int rows)
{
    const auto [c, r] = cell;
    const int d = (r & 1) ? 1 : -1;
    std::vector<Cell> result;
    for (const Cell& n :
         {Cell{c - 1, r}, Cell{c + 1, r}, Cell{c, r - 1}, Cell{c + d, r - 1}, Cell{c, r + 1}, Cell{c + d, r + 1}}) {
        if (n.first >= 0 && n.first < columns && n.second >= 0 && n.second < rows) {
            result.push_back(n);
        }
    }
    return result;
}

// The cells reached from the occupied cells of row 0 through neighbours that pass `through`.
template <class Through> std::set<Cell> ReachedFromTheTop(int columns, int rows, Through through)
{
    std::set<Cell> seen;
    std::vector<Cell> todo;
    for (int c = 0; c < columns; ++c) {
        if (through(Cell{c, 0})) {
            seen.insert({c, 0});
            todo.push_back({c, 0});
        }
    }
    while (!todo.empty()) {
        const Cell cell = todo.back();
        todo.pop_back();
        for (const Cell& n : Neighbours(cell, columns, rows)) {
            if (through(n) && seen.insert(n).second) {
                todo.push_back(n);
            }
        }
    }
    return seen;
}

class LevelSets : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelSets, EveryLevelIsWellFormedAndCanBeWon)
{
    const std::string text = ReadShipped(GetParam());
    // The raw file, as the format gives it.
    const nlohmann::json file = nlohmann::json::parse(text);
    ASSERT_EQ(file.at("Map").size(), static_cast<std::size_t>(kLevelsPerSet));
    for (const nlohmann::json& raw : file["Map"]) {
        ASSERT_EQ(raw.at("MapValueOneDimention").size(), static_cast<std::size_t>(kLevelCells));
        for (const char* member :
             {"DangerSteps", "kBallColumns", "kBallRows", "kBallSize", "BallsAllowed", "WallDrops"}) {
            EXPECT_TRUE(raw.at(member).is_number_integer()) << member;
        }
        EXPECT_TRUE(raw.at("Name").is_string());
    }

    // Every level passes the game's own check, so no log line is written.
    std::vector<std::string> logged;
    const engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    const LevGrp set = ReadLevelFile(text, GetParam());
    engine::Log::SetSink(previous);
    EXPECT_TRUE(logged.empty()) << logged.front();

    std::set<std::string> titles;
    for (int n = 0; n < kLevelsPerSet; ++n) {
        const MapLevel& level = set.Map[n];
        SCOPED_TRACE(testing::Message() << GetParam() << " level " << n << " \"" << level.Name << "\"");
        EXPECT_FALSE(level.Name.empty());
        EXPECT_TRUE(titles.insert(level.Name).second) << "the title repeats";
        ASSERT_GE(level.kBallColumns, 1);
        ASSERT_LE(level.kBallColumns, kGrid);
        const int rows = level.kBallSize == 24 ? 14 : 7;
        EXPECT_TRUE(level.kBallSize == 24 || level.kBallSize == 32);
        EXPECT_EQ(level.kBallRows, rows);

        int colours = 0;
        int lowest = 0;
        for (int c = 0; c < kGrid; ++c) {
            for (int r = 0; r < kGrid; ++r) {
                const TarvoType kind = level.MapValue(c, r);
                if (kind == TARVO_EMPTY) {
                    continue;
                }
                // Nothing is hidden outside the live board.
                EXPECT_TRUE(c < level.kBallColumns && r < rows) << "piece at " << c << ", " << r;
                EXPECT_TRUE(kind <= TARVO_SKULL || kind == TARVO_STONE) << "kind " << kind;
                colours += kind < TARVO_SKULL ? 1 : 0;
                lowest = std::max(lowest, r);
                // A stone only ever leaves by falling, so it never sits in the top row.
                if (kind == TARVO_STONE) {
                    EXPECT_GT(r, 0);
                }
            }
        }
        EXPECT_GT(colours, 0) << "nothing to clear";
        const int columns = level.kBallColumns;
        auto kindAt = [&](Cell cell) { return level.MapValue(cell.first, cell.second); };
        const std::set<Cell> hanging =
            ReachedFromTheTop(columns, rows, [&](Cell cell) { return kindAt(cell) != TARVO_EMPTY; });
        EXPECT_EQ(hanging.size(), static_cast<std::size_t>(level.CountTarvos())) << "a piece hangs from nothing";
        // A stone leaves only by falling, so nothing but colours may hold it up.
        const std::set<Cell> heldBySpecials = ReachedFromTheTop(
            columns, rows, [&](Cell cell) { return kindAt(cell) == TARVO_SKULL || kindAt(cell) == TARVO_STONE; });
        for (const Cell& cell : heldBySpecials) {
            EXPECT_NE(kindAt(cell), TARVO_STONE) << "stone at " << cell.first << ", " << cell.second;
        }
        // Every colour can be matched: a piece shares its colour with a neighbour, or a shot can reach a
        // free cell beside it.
        for (const Cell& cell : hanging) {
            const TarvoType kind = kindAt(cell);
            if (kind >= TARVO_SKULL) {
                continue;
            }
            bool clearable = false;
            for (const Cell& n : Neighbours(cell, columns, rows)) {
                clearable = clearable || kindAt(n) == kind || kindAt(n) == TARVO_EMPTY;
            }
            EXPECT_TRUE(clearable) << "sealed single piece at " << cell.first << ", " << cell.second;
        }
        // Room for at least two ceiling drops before the bottom line.
        EXPECT_LE(lowest + level.WallDrops + 3, rows);
        EXPECT_GE(level.DangerSteps, 4);
        EXPECT_GE(level.BallsAllowed, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSets, ::testing::Values("levels.json", "ta_levels.json"));

TEST(LevelSetsShape, BothPieceSizesAppearAndTimeAttackStartsAtTheTop)
{
    for (const char* name : {"levels.json", "ta_levels.json"}) {
        const LevGrp set = ReadLevelFile(ReadShipped(name), name);
        int big = 0;
        int small = 0;
        for (const MapLevel& level : set.Map) {
            (level.kBallSize == 24 ? small : big) += 1;
        }
        EXPECT_GT(big, 5) << name;
        EXPECT_GT(small, 5) << name;
    }
    for (const MapLevel& level : ReadLevelFile(ReadShipped("ta_levels.json"), "ta").Map) {
        EXPECT_EQ(level.WallDrops, 0) << level.Name;
    }
}

} // namespace
