// Progression values: the keys asked for, the update dictionary, and raising local bests from received values.
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "player/PlayerData.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"
#include "tourney/ArenaGameController.h"

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace tarvo {

namespace {

// Turns progression values into text pairs for the platform and reads them back into the player's
// local records. A key is a prefix, an underscore and the game type id; a value is a plain number
// or, for the today and weekly scores, a date and a score. RequestProgression sends the list from
// Keys to the bridge, and OnReceivedData gives each returned pair to HandleReceived, which picks
// the record by the key's prefix. Writing and reading share these formats, so a change on one side
// needs the same change on the other.
std::string KeyOf(std::string_view prefix, int gameTypeId)
{
    return std::string(prefix) + "_" + std::to_string(gameTypeId);
}

// "{0:yyyyMMdd}_{1}".
std::string DateAndScore(DateTime date, int score)
{
    std::ostringstream text;
    // setw holds for the next output only: the date id is filled with zeros to the eight
    // characters ParseDateId demands, and the score is written without padding.
    text << std::setw(8) << std::setfill('0') << date.DateId() << '_' << score;
    return text.str();
}

// A non-empty run of decimal digits and nothing else.
std::optional<int> ParseDigits(std::string_view text)
{
    // Checked first because from_chars would accept a leading minus. Leading zeros pass, so "007"
    // gives 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With only digits left, the failure that remains is a number too big for int, such as
    // "2147483648".
    if (error != std::errc() || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The parts are views into the given text and must not outlive it. There is at least one part, and
// empty ones are kept: "a__b" gives "a", "" and "b", and "5_" gives "5" and "".
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto stop = text.find('_', start);
        parts.push_back(text.substr(start, stop == std::string_view::npos ? stop : stop - start));
        if (stop == std::string_view::npos) {
            return parts;
        }
        start = stop + 1;
    }
}

// The game type id of a key "word_word_word_id".
std::optional<int> GameTypeOfKey(std::string_view key)
{
    const auto parts = Split(key);
    // KeyOf adds one underscore and the id, so a key passes only if its prefix holds exactly two
    // underscores. "a_b_c_12" gives 12, while "a_b_12" has three parts and gives nothing.
    if (parts.size() != 4) {
        return std::nullopt;
    }
    return ParseDigits(parts[3]);
}

// "yyyyMMdd" exactly, a real calendar day; as its date id.
std::optional<int> ParseDateId(std::string_view text)
{
    if (text.size() != 8) {
        return std::nullopt;
    }
    const auto id = ParseDigits(text);
    if (!id) {
        return std::nullopt;
    }
    // Takes the digits apart: 20250230 gives year 2025, month 2 and day 30. The range checks alone
    // would let that day through, so the date must also come back from DateTime with the same id.
    const int year = *id / 10000;
    const int month = *id / 100 % 100;
    const int day = *id % 100;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 ||
        DateTime::FromDate(year, month, day).DateId() != *id) {
        return std::nullopt;
    }
    return id;
}

// A "yyyyMMdd_score" value whose date is the given day: its score.
std::optional<int> ScoreOfDay(std::string_view value, DateTime day)
{
    const auto parts = Split(value);
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto date = ParseDateId(parts[0]);
    const auto score = ParseDigits(parts[1]);
    // A score of another day is dropped here, so an old value cannot count as the score of the
    // current day or week.
    if (!date || !score || *date != day.DateId()) {
        return std::nullopt;
    }
    return score;
}

// A null dictionary is allowed and makes the call do nothing, which holds for all the Add
// functions below. A key already present gets the new value.
void Put(ArenaGameController::UpdateDict* dict, std::string key, std::string value)
{
    if (dict) {
        (*dict)[std::move(key)] = std::move(value);
    }
}

using BestValue = const CompositeValue<int>&;

// An equal or lower value leaves the stored best untouched, so old values from the platform cannot
// lower it.
void RaiseBest(BestValue best, int gameTypeId, int value)
{
    if (value > best.Get(gameTypeId)) {
        best.Set(gameTypeId, value);
    }
}

// The first matching prefix decides and its branch returns, even when the value turns out
// unreadable. A pair with an unknown prefix, a bad id or a bad value is skipped without a log
// line.
void HandleReceived(const std::string& key, const std::string& value)
{
    const auto gameTypeId = GameTypeOfKey(key);
    auto starts = [&key](std::string_view prefix) { return key.starts_with(prefix); };
    if (starts(ArenaGameController::PRE_KEY_TODAY_DATE_SCORE)) {
        // The score is looked up only when the key gave an id, so a present score also means that
        // gameTypeId can be dereferenced.
        if (const auto score = gameTypeId ? ScoreOfDay(value, PlayerData::GetTodayScoreDate()) : std::nullopt) {
            PlayerData::SetTodayScoreIfHigher(*gameTypeId, *score);
        }
        return;
    }
    if (starts(ArenaGameController::PRE_KEY_WEEKLYY_DATE_SCORE)) {
        // The date in a weekly value is the start of the week, not the day of the game, and it
        // must equal the current week's start.
        if (const auto score = gameTypeId ? ScoreOfDay(value, PlayerData::GetStartOfWeekScoreDate()) : std::nullopt) {
            PlayerData::SetWeeklyScoreIfHigher(*gameTypeId, *score);
        }
        return;
    }
    // The records from here on hold bare numbers. Text with an underscore, like a dated value,
    // fails to parse and changes nothing.
    const auto number = ParseDigits(value);
    if (starts(PlayerData::PRE_KEY_ALL_TIME_SCORE)) {
        if (gameTypeId && number) {
            PlayerData::SetAllTimeScoreIfHigher(*gameTypeId, *number);
        }
        return;
    }
    static const std::array<std::pair<std::string_view, const CompositeValue<int>*>, 4> kBests{{
        {PlayerData::PRE_KEY_BEST_MAX_TRANSPORTED, &PlayerData::BestMaxTransported},
        {PlayerData::PRE_KEY_BEST_MAX_DROPPED, &PlayerData::BestMaxDropped},
        {PlayerData::PRE_KEY_BEST_TOTAL_TRANSPORTED, &PlayerData::BestTotalTransported},
        {PlayerData::PRE_KEY_BEST_TOTAL_DROPPED, &PlayerData::BestTotalDropped},
    }};
    for (const auto& [prefix, best] : kBests) {
        if (starts(prefix)) {
            if (gameTypeId && number) {
                RaiseBest(*best, *gameTypeId, *number);
            }
            return;
        }
    }
}

} // namespace

// The list is built on the first call and kept, so ids that become supported later are not added.
// If no ids were supported, it stays empty and the next call tries again. Each id gives seven
// keys, so two ids give 14.
const std::vector<std::string>& ArenaGameController::Keys()
{
    if (!m_keys.empty()) {
        return m_keys;
    }
    for (const int id : RemoteConfigSettings::instance().GetSupportedGameTypeIds()) {
        m_keys.push_back(getTodayDateAndScoreKey(id));
        m_keys.push_back(getWeeklyDateAndScoreKey(id));
        m_keys.push_back(KeyOf(PlayerData::PRE_KEY_ALL_TIME_SCORE, id));
        m_keys.push_back(KeyOf(PlayerData::PRE_KEY_BEST_MAX_TRANSPORTED, id));
        m_keys.push_back(KeyOf(PlayerData::PRE_KEY_BEST_MAX_DROPPED, id));
        m_keys.push_back(KeyOf(PlayerData::PRE_KEY_BEST_TOTAL_TRANSPORTED, id));
        m_keys.push_back(KeyOf(PlayerData::PRE_KEY_BEST_TOTAL_DROPPED, id));
    }
    return m_keys;
}

std::string ArenaGameController::getTodayDateAndScoreKey(int gameTypeId)
{
    return KeyOf(PRE_KEY_TODAY_DATE_SCORE, gameTypeId);
}

std::string ArenaGameController::getWeeklyDateAndScoreKey(int gameTypeId)
{
    return KeyOf(PRE_KEY_WEEKLYY_DATE_SCORE, gameTypeId);
}

// The day is stored with the score. On the way back the score is taken only while that day is
// still PlayerData's today date.
void ArenaGameController::AddTodayScoreToUpdateDict(UpdateDict* dict, int score, DateTime day, int gameTypeId)
{
    Put(dict, getTodayDateAndScoreKey(gameTypeId), DateAndScore(day, score));
}

// weekStart has to be the week's first day as PlayerData gives it, because HandleReceived compares
// the stored date with exactly that.
void ArenaGameController::AddWeeklyScoreToUpdateDict(UpdateDict* dict, int score, DateTime weekStart, int gameTypeId)
{
    Put(dict, getWeeklyDateAndScoreKey(gameTypeId), DateAndScore(weekStart, score));
}

// Written as a bare number without a date, the form HandleReceived expects for this prefix; the
// four bests below use it too.
void ArenaGameController::AddAllTimeScoreToUpdateDict(UpdateDict* dict, int score, int gameTypeId)
{
    Put(dict, KeyOf(PlayerData::PRE_KEY_ALL_TIME_SCORE, gameTypeId), std::to_string(score));
}

void ArenaGameController::AddBestMaxTransportedToUpdateDict(UpdateDict* dict, int value, int gameTypeId)
{
    Put(dict, KeyOf(PlayerData::PRE_KEY_BEST_MAX_TRANSPORTED, gameTypeId), std::to_string(value));
}

void ArenaGameController::AddBestMaxDroppedToUpdateDict(UpdateDict* dict, int value, int gameTypeId)
{
    Put(dict, KeyOf(PlayerData::PRE_KEY_BEST_MAX_DROPPED, gameTypeId), std::to_string(value));
}

void ArenaGameController::AddBestTotalTransportedToUpdateDict(UpdateDict* dict, int value, int gameTypeId)
{
    Put(dict, KeyOf(PlayerData::PRE_KEY_BEST_TOTAL_TRANSPORTED, gameTypeId), std::to_string(value));
}

void ArenaGameController::AddBestTotalDroppedToUpdateDict(UpdateDict* dict, int value, int gameTypeId)
{
    Put(dict, KeyOf(PlayerData::PRE_KEY_BEST_TOTAL_DROPPED, gameTypeId), std::to_string(value));
}

void ArenaGameController::UpdateProgressionUserData(const UpdateDict& dict, std::function<void()> onSuccess,
                                                    std::function<void(const std::string& reason)> onFailure)
{
    ArenaCrossPlatformTarvoBridge::UpdateProgression(dict, std::move(onSuccess), std::move(onFailure));
}

// The callbacks capture nothing, so they depend on no object that has to live until the answer
// arrives.
void ArenaGameController::RequestProgression()
{
    ArenaCrossPlatformTarvoBridge::GetProgression(
        Keys(), [](const UpdateDict& values) { OnReceivedData(values); },
        // A failed request leaves the local values as they are.
        [](const std::string& reason) { engine::Log::Info("progression values not received: ", reason); });
}

// Each pair is handled by itself, so an unreadable one does not stop the rest.
void ArenaGameController::OnReceivedData(const UpdateDict& values)
{
    for (const auto& [key, value] : values) {
        HandleReceived(key, value);
    }
}

} // namespace tarvo
