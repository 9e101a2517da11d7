// The tournament player's details, copied into the player record at start-up.
#include "flow/GameManager.h"

#include "player/PlayerData.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

namespace tarvo {

namespace {

std::string IdText(const std::optional<std::uint64_t>& id)
{
    return id ? std::to_string(*id) : std::string();
}

} // namespace

void GameManager::loadArenaPlayerInfo()
{
    // Outside a match the platform names nobody, and the last player's details stay.
    const auto player = ArenaCrossPlatformTarvoBridge::GetPlayer();
    if (!player) {
        return;
    }
    PlayerData::ArenaDisplayName.Set(player->DisplayName);
    PlayerData::ArenaID.Set(IdText(player->ID));
    PlayerData::ArenaTournamentPlayerID.Set(IdText(player->TournamentPlayerID));
    PlayerData::ArenaAvatarURL.Set(player->AvatarURL);
    PlayerData::ArenaFlagURL.Set(player->FlagURL);
}

} // namespace tarvo
