// The local top-ten tables: insertion from the tenth place up, read from and written to the record.
#include "player/HighScores.h"

#include "player/PlayerData.h"
#include "player/PlayerPrefsEx.h"

#include <utility>

namespace tarvo::HighScores {

int Insert(std::vector<Entry>& table, Entry entry)
{
    // Pads a shorter table with zero-score entries and cuts a longer one, so index 9 exists below.
    table.resize(PlayerData::kHighScoreEntries);
    const int last = PlayerData::kHighScoreEntries - 1;
    // A tie with the tenth score is refused too, so a score of 0 can't take an empty place.
    if (entry.score <= table[last].score) {
        return kNoRank;
    }
    table[last] = std::move(entry);
    int i = last;
    // The strict comparison keeps older ties on top: with 90, 70, 50 and then zeros, a new 70
    // climbs from index 9 to 2 and returns 2, as ranks count from 0.
    while (i > 0 && table[i - 1].score < table[i].score) {
        std::swap(table[i - 1], table[i]);
        --i;
    }
    return i;
}

std::vector<Entry> Read(int table)
{
    const std::vector<int> scores = PlayerData::HighScore.Row(table);
    const std::vector<std::string> names = PlayerData::scoreName.Row(table);
    std::vector<Entry> entries(PlayerData::kHighScoreEntries);
    for (int i = 0; i < PlayerData::kHighScoreEntries; ++i) {
        // A stored row may be shorter than ten; its absent places read as 0 and NOBODY.
        const auto at = static_cast<std::size_t>(i);
        entries[at].score = at < scores.size() ? scores[at] : 0;
        entries[at].name = at < names.size() ? names[at] : std::string(PlayerData::NOBODY);
        entries[at].cheesy = PlayerData::ScoreCheeseGet(table, i);
    }
    return entries;
}

void Write(int table, const std::vector<Entry>& entries)
{
    // Index i of the three rows describes one entry, so they are built and stored together.
    std::vector<int> scores;
    std::vector<std::string> names;
    std::vector<int> cheese;
    for (const Entry& entry : entries) {
        scores.push_back(entry.score);
        names.push_back(PlayerPrefsEx::MakePackSafe(entry.name));
        cheese.push_back(entry.cheesy ? 1 : 0);
    }
    PlayerData::HighScore.SetRow(table, scores);
    PlayerData::scoreName.SetRow(table, names);
    PlayerData::ScoreCheese.SetRow(table, cheese);
}

int Enter(int table, int score, std::string_view name, bool cheesy)
{
    std::vector<Entry> entries = Read(table);
    // The rank is zero-based, and a refused score leaves the record unwritten.
    const int rank = Insert(entries, {score, PlayerPrefsEx::MakePackSafe(name), cheesy});
    if (rank != kNoRank) {
        Write(table, entries);
    }
    return rank;
}

} // namespace tarvo::HighScores

namespace tarvo {

void Prefs::ClearCheesyScores(int table)
{
    std::vector<HighScores::Entry> entries = HighScores::Read(table);
    // Counted before the erase so the resize can restore the length: two marked entries of ten
    // leave eight, then blanks at indices 8 and 9.
    const std::size_t places = entries.size();
    std::erase_if(entries, [](const HighScores::Entry& entry) { return entry.cheesy; });
    entries.resize(places, HighScores::Entry{0, PlayerData::NOBODY, false});
    HighScores::Write(table, entries);
}

} // namespace tarvo
