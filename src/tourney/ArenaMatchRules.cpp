// Reading a match's name and game parameters into checked rules.
#include "engine/core/Log.h"
#include "tourney/ArenaGameController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

namespace tarvo {

namespace {

// Plain decimal integers only: the whole text, no blanks, no sign but a leading minus.
std::optional<int> ParseDecimal(std::string_view text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    // from_chars stops at the first character it can't use and reports a number too big for int as
    // an error. Comparing stop with end therefore turns down "12x", and the error check turns down
    // "2147483648".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The same whole-text check for a float. The default format also takes an exponent, so "1.5e3"
// gives 1500, and it takes "inf" and "nan"; those two parse here and are turned away by the range
// check in ReadRule.
std::optional<float> ParseDivisor(std::string_view text)
{
    float value = 0.0f;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Cuts blanks at both ends and keeps those inside. Text of blanks alone gives an empty string.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

// The parameter's value when it is present, parses and lies in [low, high]; else the fallback.
template <class T, class Parse>
T ReadRule(const ArenaGameController::UpdateDict& parameters, const char* key, T fallback, Parse parse, T low, T high)
{
    const auto found = parameters.find(key);
    // A missing parameter is normal and falls back without a log line; the two cases below warn,
    // because a value was given and could not be used.
    if (found == parameters.end()) {
        return fallback;
    }
    const auto value = parse(found->second);
    if (!value) {
        engine::Log::Warn("match rule ", key, " '", found->second, "' is not a number; using ", fallback);
        return fallback;
    }
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, counts
    // as outside.
    if (!(*value >= low && *value <= high)) {
        engine::Log::Warn("match rule ", key, " ", *value, " is outside ", low, " to ", high, "; using ", fallback);
        return fallback;
    }
    return *value;
}

} // namespace

// The match is exact, in case and in blanks. The names with "$" have ids of their own: "Armageddon
// Expert" gives 2, "$Armageddon Expert$" gives 5.
int ArenaGameController::GameTypeIdFromMatchName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, int>, 6> kNames{{
        {"Armageddon Novice", 0},
        {"Armageddon Amateur", 1},
        {"Armageddon Expert", 2},
        {"$Armageddon Novice$", 3},
        {"$Armageddon Amateur$", 4},
        {"$Armageddon Expert$", 5},
    }};
    for (const auto& [matchName, id] : kNames) {
        if (name == matchName) {
            return id;
        }
    }
    return DEFAULT_GAME_TYPE_ID;
}

// Blanks at the ends and letter case don't matter, so " Zod " finds TARVO_ZOD. An unknown or empty
// name gives TARVO_JAKE.
TarvoType ArenaGameController::CharacterFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TarvoType>, 8> kCharacters{{
        {"jake", TARVO_JAKE},
        {"zod", TARVO_ZOD},
        {"midoribe", TARVO_MIDORIBE},
        {"geji", TARVO_GEJI},
        {"sunny", TARVO_SUNNY},
        {"mildred", TARVO_MILDRED},
        {"spike", TARVO_SPIKE},
        {"skull", TARVO_SKULL},
    }};
    std::string lower = Trimmed(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [characterName, kind] : kCharacters) {
        if (lower == characterName) {
            return kind;
        }
    }
    return TARVO_JAKE;
}

// Without parameters only the game type id is set, and the other rules keep the defaults of
// ArenaMatchRules. With them, one bad value costs only its own rule. The lobby's MatchDetails
// reads through here too, so both see the same checked values.
ArenaMatchRules ArenaGameController::ReadMatchRules(std::string_view name, const std::optional<UpdateDict>& parameters)
{
    ArenaMatchRules rules;
    rules.gameTypeId = GameTypeIdFromMatchName(name);
    if (!parameters) {
        return rules;
    }
    const UpdateDict& given = *parameters;
    if (const auto character = given.find(CHARACTER_PARAM); character != given.end()) {
        rules.character = CharacterFromName(character->second);
    }
    constexpr int kAny = 2147483647;
    // The float minimum is the smallest positive normal number, not the most negative one, so zero
    // and negative divisors fall back to the default.
    rules.dangerCreepDivisor = ReadRule(given, DANGER_CREEP_DIVISOR_PARAM, DANGER_CREEP_DEVISOR_DEFAULT, ParseDivisor,
                                        std::numeric_limits<float>::min(), std::numeric_limits<float>::max());
    // Rows must be read before the skulls, whose upper limit depends on them.
    rules.rows = ReadRule(given, NUM_OF_ROWS_PARAM, DEFAULT_NUM_OF_ROWS, ParseDecimal, 1, kMatchBoardRows);
    // Skulls never sit in the top row or the outer columns (the new board's rule).
    const int skullCells = (rules.rows - 1) * (kMatchBoardColumns - 2);
    // The fallback is capped as well, because ReadRule returns it without a range check. With 1
    // row skullCells is 0, so the limit and the fallback are both 0.
    rules.skulls =
        ReadRule(given, NUM_OF_SKULLS_PARAM, std::min(DEFAULT_NUM_OF_SKULLS, skullCells), ParseDecimal, 0, skullCells);
    rules.dangerIncrements =
        ReadRule(given, DANGER_INCREMENTS_ALLOWED_PARAM, DEFAULT_DANGER_INCREMENTS, ParseDecimal, 1, kAny);
    rules.tarvosAllowed = ReadRule(given, TARVOS_ALLOWED_PARAM, DEFAULT_TARVOS_ALLOWED, ParseDecimal, 1, kAny);
    // The id found from the name is the fallback here, so a readable parameter wins over the name.
    // The range is the whole of int; its lowest value is written as -kAny - 1 because 2147483648
    // does not fit in an int.
    rules.gameTypeId = ReadRule(given, GAME_TYPE_ID_PARAM, rules.gameTypeId, ParseDecimal, -kAny - 1, kAny);
    return rules;
}

} // namespace tarvo
