// The controller's side of the high-score board: the stored scores and names of a difficulty.
#include "flow/GameManager.h"

#include "play/RandomGenerator.h"
#include "player/HighScores.h"
#include "player/PlayerData.h"

namespace tarvo {

std::vector<std::map<std::string, std::string>> GameManager::GetLeaderboardScoresAsList(Difficulty difficulty) const
{
    std::vector<std::map<std::string, std::string>> entries;
    for (const HighScores::Entry& entry : HighScores::Read(static_cast<int>(difficulty))) {
        entries.push_back({{"score", std::to_string(entry.score)},
                           {"user", entry.name},
                           {"user_id", std::to_string(RandomGenerator::NewRandNotArena())}});
    }
    return entries;
}

std::vector<std::map<std::string, std::string>> GameManager::GetLeaderboardScoresAsList() const
{
    return GetLeaderboardScoresAsList(PlayerData::difficulty());
}

} // namespace tarvo
