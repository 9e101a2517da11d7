// The local top-ten tables of the player record: where a new score goes, ties below the older one.
#pragma once

#include "player/Difficulty.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

namespace HighScores {

// The rank of "no entry made".
inline constexpr int kNoRank = 99;

struct Entry {
    int score = 0;
    std::string name;
    bool cheesy = false;

    bool operator==(const Entry&) const = default;
};

// Puts the entry into a table of ten (best first) when it beats the tenth score: it takes the tenth
// place and moves up past every lower score, so a score equal to one already there stays below it.
// Returns its rank, or kNoRank with the table unchanged.
int Insert(std::vector<Entry>& table, Entry entry);

// The table of a difficulty from the player record, and back.
std::vector<Entry> Read(int table);
void Write(int table, const std::vector<Entry>& entries);

// Enters a score into the record's table of a difficulty; the typed name is made safe to store.
int Enter(int table, int score, std::string_view name, bool cheesy);

} // namespace HighScores

// The ranks of the latest entries made in this run, per difficulty (memory only).
class Prefs final {
public:
    Prefs() = delete;
    static inline std::array<int, kDifficultyCount> LastRanks = [] {
        std::array<int, kDifficultyCount> ranks{};
        ranks.fill(HighScores::kNoRank);
        return ranks;
    }();
    // Back to nine "none" ranks, as at the start of a run.
    static void Reset() { LastRanks.fill(HighScores::kNoRank); }
    // Takes the scores made with help out of a difficulty's table: the others move up in their
    // order and the places left at the bottom are empty.
    static void ClearCheesyScores(int table);
};

} // namespace tarvo
