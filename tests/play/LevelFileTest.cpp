// Level files: the level check, and a set with bad levels in it keeping its good ones.
#include "play/LevelFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tarvo::MapLevel;

// Collects the log lines written while it lives.
class LogCapture final {
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor. Each line is
    // copied into a string, because a string_view does not own its text.
    LogCapture()
    {
        m_previous =
            engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The installed sink holds this object's address, so it must be taken out before the object is
    // gone. Restoring the previous one also lets captures nest, as long as the last one created
    // ends first.
    ~LogCapture() { engine::Log::SetSink(m_previous); }
    // A copy would restore the sink a second time, while the installed one would go on writing to
    // the first object. Deleting the copy operations rules out moves as well.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& part) const
    {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink m_previous;
};

// The board is stored column by column with 19 entries each, so a piece is at column x 19 + row:
// entry 19 is column 1, row 0, and entry 20 is column 1, row 1. A new object is returned each
// time, so a test may spoil its level freely.
nlohmann::json GoodLevel()
{
    std::vector<int> cells(tarvo::kLevelCells, tarvo::TARVO_EMPTY);
    cells[0] = tarvo::TARVO_JAKE;
    cells[19] = tarvo::TARVO_JAKE;
    cells[1] = tarvo::TARVO_SKULL;
    cells[20] = tarvo::TARVO_STONE;
    return {{"MapValueOneDimention", cells},
            {"DangerSteps", 9},
            {"kBallColumns", 6},
            {"kBallRows", 7},
            {"kBallSize", 32},
            {"BallsAllowed", 40},
            {"WallDrops", 2},
            {"Name", "Tiny"}};
}

std::string ReadFixture(const std::string& name)
{
    // A file that can't be opened gives an empty text, not an error here; the test then fails on
    // the level names it expects.
    std::ifstream file(std::string(TARVO_FIXTURE_DIR) + "/levels/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LevelFile, AGoodLevelReadsWithEveryField)
{
    std::string problem;
    const std::optional<MapLevel> level = tarvo::ReadMapLevel(GoodLevel(), problem);
    ASSERT_TRUE(level) << problem;
    EXPECT_EQ(level->MapValue(0, 0), tarvo::TARVO_JAKE);
    EXPECT_EQ(level->MapValue(1, 0), tarvo::TARVO_JAKE); // column-major: column 1 starts at entry 19
    EXPECT_EQ(level->MapValue(0, 1), tarvo::TARVO_SKULL);
    EXPECT_EQ(level->MapValue(1, 1), tarvo::TARVO_STONE);
    // All four pieces count, the skull and the stone included; only the empty cells are left out.
    EXPECT_EQ(level->CountTarvos(), 4);
    EXPECT_EQ(level->DangerSteps, 9);
    EXPECT_EQ(level->kBallColumns, 6);
    EXPECT_EQ(level->kBallSize, 32);
    EXPECT_EQ(level->BallsAllowed, 40);
    EXPECT_EQ(level->WallDrops, 2);
    EXPECT_EQ(level->Name, "Tiny");
}

// A missing optional field reads as zero or as an empty text, and the level is still accepted.
TEST(LevelFile, OptionalFieldsMayBeLeftOut)
{
    // The tutorial level from remote configuration has no "WallDrops".
    nlohmann::json level = GoodLevel();
    level.erase("WallDrops");
    level.erase("kBallRows");
    level.erase("Name");
    std::string problem;
    const std::optional<MapLevel> read = tarvo::ReadMapLevel(level, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->WallDrops, 0);
    EXPECT_EQ(read->Name, "");
}

TEST(LevelFile, BadLevelsAreRefusedWithTheReason)
{
    struct Case {
        const char* what;
        // Changes one thing in a fresh good level, so that a refusal can only come from that
        // change.
        std::function<void(nlohmann::json&)> spoil;
        const char* reason;
    };
    // The numbers lie just outside what is accepted: 360 and 362 cells around the right 361, 0 and
    // 20 columns, ceilings at -1 and 19. Cell 40 is reported as column 2, row 2 because 40 = 2 x
    // 19 + 2.
    const std::vector<Case> cases{
        {"360 cells", [](nlohmann::json& l) { l["MapValueOneDimention"].erase(0); }, "360 cells"},
        {"362 cells", [](nlohmann::json& l) { l["MapValueOneDimention"].push_back(10); }, "362 cells"},
        {"no cells", [](nlohmann::json& l) { l.erase("MapValueOneDimention"); }, "MapValueOneDimention"},
        {"unknown kind", [](nlohmann::json& l) { l["MapValueOneDimention"][40] = 15; }, "cell 40 (column 2, row 2)"},
        {"explosion marker", [](nlohmann::json& l) { l["MapValueOneDimention"][3] = 30; }, "cell 3"},
        {"invalid kind", [](nlohmann::json& l) { l["MapValueOneDimention"][3] = 999; }, "cell 3"},
        {"negative kind", [](nlohmann::json& l) { l["MapValueOneDimention"][3] = -1; }, "cell 3"},
        {"text cell", [](nlohmann::json& l) { l["MapValueOneDimention"][3] = "1"; }, "cell 3"},
        {"no columns", [](nlohmann::json& l) { l["kBallColumns"] = 0; }, "kBallColumns"},
        {"20 columns", [](nlohmann::json& l) { l["kBallColumns"] = 20; }, "kBallColumns"},
        {"columns missing", [](nlohmann::json& l) { l.erase("kBallColumns"); }, "kBallColumns"},
        {"columns as text", [](nlohmann::json& l) { l["kBallColumns"] = "8"; }, "kBallColumns"},
        {"empty danger meter", [](nlohmann::json& l) { l["DangerSteps"] = 0; }, "DangerSteps"},
        {"no shots", [](nlohmann::json& l) { l["BallsAllowed"] = 0; }, "BallsAllowed"},
        {"ceiling above the top", [](nlohmann::json& l) { l["WallDrops"] = -1; }, "WallDrops"},
        {"ceiling below the board", [](nlohmann::json& l) { l["WallDrops"] = 19; }, "WallDrops"},
        {"name not a text", [](nlohmann::json& l) { l["Name"] = 5; }, "Name"},
    };
    for (const Case& c : cases) {
        nlohmann::json level = GoodLevel();
        c.spoil(level);
        std::string problem;
        EXPECT_FALSE(tarvo::ReadMapLevel(level, problem)) << c.what;
        // The message has to name the culprit, as a level refused for some other reason would pass
        // the check above.
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
    std::string problem;
    // A level that isn't an object at all must be refused in the same way, without an exception.
    EXPECT_FALSE(tarvo::ReadMapLevel(nlohmann::json::array(), problem));
}

// A skipped level leaves its slot empty instead of moving the later ones up, so the last good
// level stays at index 4 and level numbers keep their meaning.
TEST(LevelFile, BadLevelsInAFileAreSkippedAndLoggedTheRestKeepTheirPlaces)
{
    LogCapture log;
    const tarvo::LevGrp set = tarvo::ReadLevelFile(ReadFixture("mixed_levels.json"), "mixed");
    EXPECT_EQ(set.Map[0].Name, "Good First");
    EXPECT_EQ(set.Map[4].Name, "Good Last");
    EXPECT_EQ(set.Map[4].kBallColumns, 4);
    for (int skipped : {1, 2, 3}) {
        EXPECT_EQ(set.Map[skipped].CountTarvos(), 0) << "level " << skipped;
        EXPECT_TRUE(log.Has("level " + std::to_string(skipped) + " skipped")) << "level " << skipped;
    }
    EXPECT_TRUE(log.Has("360 cells"));
    EXPECT_TRUE(log.Has("\"kBallColumns\" is 20"));
    EXPECT_TRUE(log.Has("holds 15"));
    // Slots past the end of the file hold no pieces, so play skips them.
    EXPECT_EQ(set.Map[5].CountTarvos(), 0);
    EXPECT_EQ(set.Map[49].CountTarvos(), 0);
    // One line for each skipped level and none for the unused slots after the end of the file.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(LevelFile, TextThatIsNoLevelFileGivesNoLevels)
{
    // A hundred thousand opening brackets that are never closed: very deep nesting has to end in a
    // log line like any other bad text, not in a crash.
    const std::string deep = R"({"Map": [{"MapValueOneDimention": )" + std::string(100000, '[');
    for (const std::string& text : {std::string(), std::string("not json"), std::string("[1, 2]"),
                                    std::string(R"({"Map": 3})"), std::string(R"({"Levels": []})"), deep}) {
        // A new capture for each text, so that the line logged for one can't satisfy the check for
        // the next.
        LogCapture log;
        const tarvo::LevGrp set = tarvo::ReadLevelFile(text, "broken");
        EXPECT_EQ(set.Map[0].CountTarvos(), 0) << text;
        EXPECT_TRUE(log.Has("Levels \"broken\"")) << text;
    }
}

// The set has slots 0 to 49. Of 52 levels the last two are dropped, and the log gives the number
// found, not the number kept.
TEST(LevelFile, OnlyFiftyLevelsArePlayed)
{
    nlohmann::json file{{"Map", nlohmann::json::array()}};
    for (int n = 0; n < 52; ++n) {
        nlohmann::json level = GoodLevel();
        level["Name"] = "Level " + std::to_string(n);
        file["Map"].push_back(level);
    }
    LogCapture log;
    const tarvo::LevGrp set = tarvo::ReadLevelFile(file.dump(), "long");
    EXPECT_EQ(set.Map[49].Name, "Level 49");
    EXPECT_TRUE(log.Has("52 levels"));
}

TEST(LevelFile, OneLevelFromTextMustExistAndPassTheCheck)
{
    // The inner braces make an array with a single level, so 0 is the only index that exists. Both
    // 1, just past the end, and -1 must be refused.
    const nlohmann::json file{{"Map", {GoodLevel()}}};
    EXPECT_TRUE(tarvo::ReadLevelFromText(file.dump(), 0, "text"));
    LogCapture log;
    EXPECT_FALSE(tarvo::ReadLevelFromText(file.dump(), 1, "text"));
    EXPECT_FALSE(tarvo::ReadLevelFromText(file.dump(), -1, "text"));
    EXPECT_TRUE(log.Has("no level 1"));
    nlohmann::json bad = GoodLevel();
    bad["kBallColumns"] = 40;
    // Here the index exists but the level fails the check, which is logged as a skipped level
    // rather than a missing one.
    EXPECT_FALSE(tarvo::ReadLevelFromText(nlohmann::json{{"Map", {bad}}}.dump(), 0, "text"));
    EXPECT_TRUE(log.Has("level 0 skipped"));
}

} // namespace
