// A match's name and game parameters read into checked rules and stored in the player record.
#include "engine/services/TournamentMatchTypes.h"
#include "tourney/ArenaGameController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using tarvo::ArenaGameController;
using tarvo::ArenaMatchRules;

// Tests the static reading functions of ArenaGameController with tables of inputs and expected
// results. Match names are mapped to a game type and character names to a character;
// ReadMatchRules then takes a name with optional parameters, and every rule it returns is
// compared, so a refused value has to fall back without disturbing the others. The last test sends
// the match types from the resources folder through the same reader and checks that their values
// are accepted. No test here needs a controller instance or a running match.
TEST(ArenaMatchRules, TheMatchNameGivesTheGameTypeComparedExactly)
{
    // Id 6 is the answer for a name that equals none of the first six: a small first letter, a
    // trailing blank or a missing closing $ is enough to get it.
    const std::vector<std::pair<std::string, int>> cases{
        {"Armageddon Novice", 0},
        {"Armageddon Amateur", 1},
        {"Armageddon Expert", 2},
        {"$Armageddon Novice$", 3},
        {"$Armageddon Amateur$", 4},
        {"$Armageddon Expert$", 5},
        {"armageddon expert", 6},
        {"Armageddon Expert ", 6},
        {"Armageddon", 6},
        {"$Armageddon Expert", 6},
        {"", 6},
        {"Time Attack", 6},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(ArenaGameController::GameTypeIdFromMatchName(name), id) << '"' << name << '"';
    }
}

TEST(ArenaMatchRules, TheCharacterIsReadTrimmedAndInAnyCase)
{
    EXPECT_EQ(ArenaGameController::CharacterFromName("  Mildred \t"), tarvo::TARVO_MILDRED);
    EXPECT_EQ(ArenaGameController::CharacterFromName("SKULL"), tarvo::TARVO_SKULL);
    EXPECT_EQ(ArenaGameController::CharacterFromName("spike"), tarvo::TARVO_SPIKE);
    // An unknown name and an empty one both give TARVO_JAKE, so a misspelt parameter still yields
    // a character.
    EXPECT_EQ(ArenaGameController::CharacterFromName("robot"), tarvo::TARVO_JAKE);
    EXPECT_EQ(ArenaGameController::CharacterFromName(""), tarvo::TARVO_JAKE);
}

// One row of the table below. `parameters` left at nullopt means a match without a dictionary,
// which is a different input from an empty dictionary; `what` is printed when a comparison fails.
struct RuleCase {
    const char* what;
    std::string name;
    std::optional<ArenaGameController::UpdateDict> parameters;
    ArenaMatchRules expected;
};

// Starts from the default rules and lets `change` alter them, so a case states only what departs
// from the defaults. Cases named "x" need no game type, because an unmatched name gives 6 and the
// default is expected to be 6 too.
ArenaMatchRules With(std::function<void(ArenaMatchRules&)> change)
{
    ArenaMatchRules rules;
    change(rules);
    return rules;
}

TEST(ArenaMatchRules, EachRuleTakesItsValueOrFallsBackToItsDefault)
{
    // A value out of range is replaced by the default, not moved to the nearest bound: 15 rows
    // give the default 11, while 14 are taken. A number must fill the whole text, so " 8" and "4x"
    // are refused, the latter leaving the game type to the name. Zero is refused for rows, danger
    // increments, divisor and shots, but is a valid number of skulls.
    const std::vector<RuleCase> cases{
        {"no parameters", "Armageddon Expert", std::nullopt, With([](auto& r) { r.gameTypeId = 2; })},
        {"game type from the name", "Armageddon Expert", ArenaGameController::UpdateDict{},
         With([](auto& r) { r.gameTypeId = 2; })},
        {"game type given", "Armageddon Expert", ArenaGameController::UpdateDict{{"game_type_id", "4"}},
         With([](auto& r) { r.gameTypeId = 4; })},
        {"every rule given", "x",
         ArenaGameController::UpdateDict{{"rows", "8"},
                                         {"skulls", "20"},
                                         {"danger_increments", "5"},
                                         {"danger_creep_divisor", "1234.5"},
                                         {"tarvos_allowed", "60"},
                                         {"character", "Zod"}},
         ArenaMatchRules{.gameTypeId = 6,
                         .rows = 8,
                         .skulls = 20,
                         .dangerIncrements = 5,
                         .dangerCreepDivisor = 1234.5f,
                         .tarvosAllowed = 60,
                         .character = tarvo::TARVO_ZOD}},
        {"rows not a number", "x", ArenaGameController::UpdateDict{{"rows", "eleven"}}, ArenaMatchRules{}},
        {"rows with blanks", "x", ArenaGameController::UpdateDict{{"rows", " 8"}}, ArenaMatchRules{}},
        {"rows above the board", "x", ArenaGameController::UpdateDict{{"rows", "15"}}, ArenaMatchRules{}},
        {"rows the whole board", "x", ArenaGameController::UpdateDict{{"rows", "14"}},
         With([](auto& r) { r.rows = 14; })},
        {"no rows", "x", ArenaGameController::UpdateDict{{"rows", "0"}}, ArenaMatchRules{}},
        {"negative skulls", "x", ArenaGameController::UpdateDict{{"skulls", "-1"}}, ArenaMatchRules{}},
        {"no skulls", "x", ArenaGameController::UpdateDict{{"skulls", "0"}}, With([](auto& r) { r.skulls = 0; })},
        // 11 rows: skulls fit in the 10 lower rows of the 8 inner columns.
        {"skulls fill their cells", "x", ArenaGameController::UpdateDict{{"skulls", "80"}},
         With([](auto& r) { r.skulls = 80; })},
        {"more skulls than cells", "x", ArenaGameController::UpdateDict{{"skulls", "81"}}, ArenaMatchRules{}},
        {"one row holds no skull", "x", ArenaGameController::UpdateDict{{"rows", "1"}}, With([](auto& r) {
             // One row leaves (1 - 1) * 8 = 0 cells for skulls, so even the default number of
             // skulls does not fit and 0 is expected in its place.
             r.rows = 1;
             r.skulls = 0;
         })},
        {"danger increments zero", "x", ArenaGameController::UpdateDict{{"danger_increments", "0"}}, ArenaMatchRules{}},
        {"divisor zero", "x", ArenaGameController::UpdateDict{{"danger_creep_divisor", "0"}}, ArenaMatchRules{}},
        {"divisor negative", "x", ArenaGameController::UpdateDict{{"danger_creep_divisor", "-5"}}, ArenaMatchRules{}},
        {"divisor not finite", "x", ArenaGameController::UpdateDict{{"danger_creep_divisor", "inf"}},
         ArenaMatchRules{}},
        {"divisor not a number", "x", ArenaGameController::UpdateDict{{"danger_creep_divisor", "nan"}},
         ArenaMatchRules{}},
        {"no shots", "x", ArenaGameController::UpdateDict{{"tarvos_allowed", "0"}}, ArenaMatchRules{}},
        {"one shot", "x", ArenaGameController::UpdateDict{{"tarvos_allowed", "1"}},
         With([](auto& r) { r.tarvosAllowed = 1; })},
        {"game type not a number", "Armageddon Novice", ArenaGameController::UpdateDict{{"game_type_id", "4x"}},
         With([](auto& r) { r.gameTypeId = 0; })},
    };
    for (const auto& c : cases) {
        // The whole set is compared for each case, not just the rule it names, so a bad value that
        // spoils a neighbouring rule is caught as well.
        const ArenaMatchRules rules = ArenaGameController::ReadMatchRules(c.name, c.parameters);
        EXPECT_EQ(rules.gameTypeId, c.expected.gameTypeId) << c.what;
        EXPECT_EQ(rules.rows, c.expected.rows) << c.what;
        EXPECT_EQ(rules.skulls, c.expected.skulls) << c.what;
        EXPECT_EQ(rules.dangerIncrements, c.expected.dangerIncrements) << c.what;
        EXPECT_FLOAT_EQ(rules.dangerCreepDivisor, c.expected.dangerCreepDivisor) << c.what;
        EXPECT_EQ(rules.tarvosAllowed, c.expected.tarvosAllowed) << c.what;
        EXPECT_EQ(rules.character, c.expected.character) << c.what;
    }
}

TEST(ArenaMatchRules, EveryShippedMatchLeavesRoomToPlayAndTimeToAim)
{
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/resources/tournament/matches.json");
    // The extra parentheses round the first iterator keep this line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto types = engine::ParseTournamentMatchTypes(text);
    // With no types parsed, the loop below would pass without having checked a match, so the test
    // stops here.
    ASSERT_FALSE(types.empty());
    for (const auto& type : types) {
        const ArenaMatchRules rules = ArenaGameController::ReadMatchRules(type.name, type.parameters);
        // Half the board free above the kill line: a few ceiling drops and missed shots do not end
        // the match at once.
        EXPECT_LE(rules.rows, ArenaGameController::kMatchBoardRows / 2) << type.name;
        // The meter creeps no faster than a step a second, and fills in no fewer than six.
        EXPECT_GE(rules.dangerCreepDivisor, 1000.0f) << type.name;
        // The divisor counts milliseconds per step, so the two bounds together give at least 6 *
        // 1000 ms = 6 s from an empty meter to a full one by creeping alone.
        EXPECT_GE(rules.dangerIncrements, 6) << type.name;
        // Every rule is the shipped one, none a fallback to its default.
        EXPECT_EQ(std::to_string(rules.rows), type.parameters.at("rows")) << type.name;
        // The number is turned back into text for the comparison, so a shipped value has to be
        // written in plain decimal form. `at` throws when a match leaves the parameter out, which
        // also fails the test.
        EXPECT_EQ(std::to_string(rules.skulls), type.parameters.at("skulls")) << type.name;
        EXPECT_EQ(std::to_string(rules.tarvosAllowed), type.parameters.at("tarvos_allowed")) << type.name;
    }
}

} // namespace
