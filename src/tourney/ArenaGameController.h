// The game's side of a tournament match: the platform's match delegate, the match rules it reads
// into the player record, the progression values it exchanges, and the volume synchronisation.
#pragma once

#include "base/SingletonComponent.h"
#include "base/TarvoType.h"
#include "engine/services/TournamentPlatform.h"
#include "player/DateTime.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The rules of one match game, each already checked (a bad value is its default).
struct ArenaMatchRules {
    int gameTypeId = 6;
    int rows = 11;
    int skulls = 9;
    int dangerIncrements = 10;
    float dangerCreepDivisor = 5000.0f;
    int tarvosAllowed = 500;
    TarvoType character = TARVO_JAKE;
};

class ArenaGameController final : public SingletonComponent<ArenaGameController>, public engine::TournamentDelegate {
public:
    static constexpr const char* kObjectName = "ArenaGameController";
    static constexpr const char* GameSceneName = "GameScene";
    static constexpr const char* StartSceneName = "StartScene";

    // Match-rule keys.
    static constexpr const char* GAME_TYPE_ID_PARAM = "game_type_id";
    static constexpr const char* NUM_OF_ROWS_PARAM = "rows";
    static constexpr const char* NUM_OF_SKULLS_PARAM = "skulls";
    static constexpr const char* DANGER_INCREMENTS_ALLOWED_PARAM = "danger_increments";
    static constexpr const char* DANGER_CREEP_DIVISOR_PARAM = "danger_creep_divisor";
    static constexpr const char* TARVOS_ALLOWED_PARAM = "tarvos_allowed";
    static constexpr const char* CHARACTER_PARAM = "character";

    static constexpr int DEFAULT_GAME_TYPE_ID = 6;
    static constexpr int DEFAULT_NUM_OF_ROWS = 11;
    static constexpr int DEFAULT_NUM_OF_SKULLS = 9;
    static constexpr int DEFAULT_DANGER_INCREMENTS = 10;
    static constexpr float DANGER_CREEP_DEVISOR_DEFAULT = 5000.0f;
    static constexpr int DEFAULT_TARVOS_ALLOWED = 500;
    // A match is played on the Armageddon board: 10 columns of the small pieces' 14 rows.
    static constexpr int kMatchBoardColumns = 10;
    static constexpr int kMatchBoardRows = 14;

    static constexpr const char* PRE_KEY_TODAY_DATE_SCORE = "today_date_score";
    static constexpr const char* PRE_KEY_WEEKLYY_DATE_SCORE = "weekly_date_score";

    using UpdateDict = std::map<std::string, std::string>;

    // The match delegate.
    void OnMatchWillBegin(const engine::TournamentMatch& match) override;
    void OnArenaWillExit() override;
    void OnProgressionRoomEnter() override {}

    // Match rules.
    static int GameTypeIdFromMatchName(std::string_view name);
    static TarvoType CharacterFromName(std::string_view name);
    // The rules of a match with this name and these parameters; each bad value is logged.
    static ArenaMatchRules ReadMatchRules(std::string_view name, const std::optional<UpdateDict>& parameters);

    // Progression keys and the update dictionary.
    const std::vector<std::string>& Keys();
    static std::string getTodayDateAndScoreKey(int gameTypeId);
    static std::string getWeeklyDateAndScoreKey(int gameTypeId);
    static void AddTodayScoreToUpdateDict(UpdateDict* dict, int score, DateTime day, int gameTypeId);
    static void AddWeeklyScoreToUpdateDict(UpdateDict* dict, int score, DateTime weekStart, int gameTypeId);
    static void AddAllTimeScoreToUpdateDict(UpdateDict* dict, int score, int gameTypeId);
    static void AddBestMaxTransportedToUpdateDict(UpdateDict* dict, int value, int gameTypeId);
    static void AddBestMaxDroppedToUpdateDict(UpdateDict* dict, int value, int gameTypeId);
    static void AddBestTotalTransportedToUpdateDict(UpdateDict* dict, int value, int gameTypeId);
    static void AddBestTotalDroppedToUpdateDict(UpdateDict* dict, int value, int gameTypeId);
    static void UpdateProgressionUserData(const UpdateDict& dict, std::function<void()> onSuccess,
                                          std::function<void(const std::string& reason)> onFailure);
    // Asks the platform for the values of Keys; OnReceivedData raises the local bests.
    void RequestProgression();
    static void OnReceivedData(const UpdateDict& values);

    // Takes the platform's volumes (each only within 0 to 1) into the player record; nothing
    // before the platform was launched in this run. The desktop is never the Android case, so
    // the forced and unforced updates read the same.
    static void updatePlayerDataVolume(bool forced);

private:
    std::vector<std::string> m_keys;
};

} // namespace tarvo
