// The one place through which the game reports what its players do: every event, screen, the
// user id, the user property and the active-day counting.
#pragma once

#include "base/GameMode.h"
#include "base/GoodieType.h"
#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "player/DateTime.h"
#include "player/Difficulty.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Dispatcher;
}

namespace tarvo {

// Sits on an object that survives scene loads; on start it sets the analytics user id. Every
// operation is static, called on the main thread (a call from another thread is handed to the
// main thread through the bound dispatcher), returns at once and never fails the game.
class AnalyticsComponent final : public engine::Component {
public:
    // One event parameter. Callers send a boolean as 0 or 1 (Flag), a float widened to double,
    // an enumeration value as its enumerator name, a count as a 64-bit integer.
    class ParameterForAnalytics final {
    public:
        ParameterForAnalytics(std::string name, std::string value) : m_parameter{std::move(name), std::move(value)} {}
        ParameterForAnalytics(std::string name, const char* value) : m_parameter{std::move(name), std::string(value)} {}
        ParameterForAnalytics(std::string name, std::int64_t value) : m_parameter{std::move(name), value} {}
        ParameterForAnalytics(std::string name, double value) : m_parameter{std::move(name), value} {}
        // Any other integer is widened to 64 bits; booleans go through Flag.
        template <class Integer>
        requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
                 !std::is_same_v<Integer, std::int64_t>) ParameterForAnalytics(std::string name, Integer value)
            : m_parameter{std::move(name), static_cast<std::int64_t>(value)}
        {
        }
        ParameterForAnalytics(std::string name, bool value) = delete;
        static ParameterForAnalytics Flag(std::string name, bool value)
        {
            return {std::move(name), std::int64_t{value ? 1 : 0}};
        }

        const engine::AnalyticsParameter& BackendParameter() const { return m_parameter; }

    private:
        engine::AnalyticsParameter m_parameter;
    };

    // The names the analytics client predefines (the checkout option excepted).
    struct BackendAnalyticsEventAndParameterNames {
        static const char* ParameterLevelName() { return engine::analytics_names::kParameterLevelName; }
        static const char* ParameterValue() { return engine::analytics_names::kParameterValue; }
        static const char* ParameterSuccess() { return engine::analytics_names::kParameterSuccess; }
        static const char* ParameterItemName() { return engine::analytics_names::kParameterItemName; }
        static const char* ParameterVirtualCurrencyName()
        {
            return engine::analytics_names::kParameterVirtualCurrencyName;
        }
        static const char* ParameterCheckoutOption() { return "CHECKOUT_OPTION"; }
        static const char* EventLevelStart() { return engine::analytics_names::kEventLevelStart; }
        static const char* EventLevelEnd() { return engine::analytics_names::kEventLevelEnd; }
        static const char* EventTutorialBegin() { return engine::analytics_names::kEventTutorialBegin; }
        static const char* EventTutorialComplete() { return engine::analytics_names::kEventTutorialComplete; }
        static const char* EventEarnVirtualCurrency() { return engine::analytics_names::kEventEarnVirtualCurrency; }
        static const char* EventSpendVirtualCurrency() { return engine::analytics_names::kEventSpendVirtualCurrency; }
    };

    // Events.
    static constexpr const char* EVT_RC_TIMED_OUT_FIRST_RUN = "RC_timed_out_first_run";
    static constexpr const char* EVT_RC_SUCCEEDED_FIRST_RUN = "RC_succeeded_first_run";
    static constexpr const char* EVT_RC_FETCH_STATUS = "RC_fetch_status";
    static constexpr const char* EVT_ERROR_DETECTED = "error_detected";
    static constexpr const char* EVT_FAILED_TO_LOAD_FIRST_RV = "failed_to_load_first_rv";
    static constexpr const char* EVT_REMOTE_TARVO_SET_LOADED_SUCCESS = "remote_tarvo_set_loaded_success";
    static constexpr const char* EVT_REMOTE_TARVO_SET_LOADED_FAIL = "remote_tarvo_set_loaded_fail";
    static constexpr const char* EVT_REMOTE_TARVO_SET_ERROR = "remote_tarvo_set_error";
    static constexpr const char* EVT_TARVO_SET_BY_NAME_LOADED_SUCCESS = "tarvo_set_by_name_loaded_success";
    static constexpr const char* EVT_TARVO_SET_BY_NAME_LOADED_FAIL = "tarvo_set_by_name_loaded_fail";
    static constexpr const char* EVT_ARENA_NOT_LAUNCHED = "arena_not_launched";
    static constexpr const char* EVT_SET_MODE_INVALID = "set_mode_invalid";
    static constexpr const char* EVT_SET_MODE = "set_mode";
    static constexpr const char* EVT_ON_APPLICATION_PAUSE = "on_application_pause";
    static constexpr const char* EVT_ON_APPLICATION_QUIT = "on_application_quit";
    static constexpr const char* EVT_PAUSE_GAME = "pause_game";
    static constexpr const char* EVT_RESUME_PAUSED_GAME = "resume_paused_game";
    static constexpr const char* EVT_END_GAME_CLICK = "end_game_click";
    static constexpr const char* EVT_CONFIRMED_ABORT_GAME = "confirmed_abort_game";
    static constexpr const char* EVT_DISMISS_ABORT_GAME = "dismiss_abort_game";
    static constexpr const char* EVT_LEVEL_RESUME = "level_resume";
    static constexpr const char* EVT_LEVEL_RESUME_FAILED = "level_resume_failed";
    static constexpr const char* EVT_LEVEL_SAVE_FAILED = "level_save_failed";
    static constexpr const char* EVT_DELETE_SAVE_FAILED = "delete_save_failed";
    static constexpr const char* EVT_RESUME_SAVED_GAME_CLICK = "resume_saved_game_click";
    static constexpr const char* EVT_DISMISS_RESUME_SAVED_GAME = "dismiss_resume_saved_game";
    static constexpr const char* EVT_RUN_MILLIGAN = "run_milligan";
    static constexpr const char* EVT_REVIVE_SHOW = "revive_show";
    static constexpr const char* EVT_REVIVE_DISMISSED = "revive_dismissed";
    static constexpr const char* EVT_REVIVE_GAME = "revive_game";
    static constexpr const char* EVT_TOGGLE_SOUND = "toggle_sound";
    static constexpr const char* EVT_TOGGLE_AIMER = "toggle_aimer";
    static constexpr const char* EVT_TOGGLE_GYRO = "toggle_gyro";
    static constexpr const char* EVT_TOGGLE_FIREZONE = "toggle_firezone";
    static constexpr const char* EVT_OPEN_AIM_SENSITIVITY = "open_aim_sensitivity";
    static constexpr const char* EVT_SET_AIM_SENSITIVITY = "set_aim_sensitivity";
    static constexpr const char* EVT_RESET_AIM_SENSITIVITY = "reset_aim_sensitivity";
    static constexpr const char* EVT_ZOOM_CLICKED = "zoom_clicked";
    static constexpr const char* EVT_LANDSCAPE_ZOOM_CLICKED = "landscape_zoom_clicked";
    static constexpr const char* EVT_ORIENTATION_CHANGE = "orientation_change";
    static constexpr const char* EVT_SETTINGS_EMAIL = "settings_email";
    static constexpr const char* EVT_DIFFICULTY_SIGN_CLICK = "difficulty_sign_click";
    static constexpr const char* EVT_LDRBRD_DIFFICULTY_SIGN_CLICK = "ldrbrd_difficulty_sign_click";
    static constexpr const char* EVT_LDRBRD_PLAY_CLICK = "ldrbrd_play_click";
    static constexpr const char* EVT_LDRBRD_UI_CLICK = "ldrbrd_ui_click";
    static constexpr const char* EVT_MAINMENU_LDRBRD_OPEND = "mainmenu_ldrbrd_opend";
    static constexpr const char* EVT_MAINMENU_LDRBRD_CLOSED = "mainmenu_ldrbrd_closed";
    static constexpr const char* EVT_TARVO_GEAR_CLICK = "tarvo_gear_click";
    static constexpr const char* EVT_CROSS_SELL_INSTALL_CLICK = "cross_sell_install_click";
    static constexpr const char* EVT_GOODIE_SHOP_ITEM_CLICKED = "goodie_shop_item_clicked";
    static constexpr const char* EVT_EARN_GOODIE = "earn_goodie";
    static constexpr const char* EVT_USE_GOODIE = "use_goodie";
    static constexpr const char* EVT_USE_GOODIE_CLICKED = "use_goodie_clicked";
    static constexpr const char* EVT_SETUP_GOODIE_SHOP = "setup_goodie_shop";
    static constexpr const char* EVT_HIDE_GOODIE_SHOP = "hide_goodie_shop";
    static constexpr const char* EVT_LOAD_GUN_W_SPECIAL_TARVO = "load_gun_w_special_tarvo";
    static constexpr const char* EVT_SHOW_GOODIE_BAR_BTNS = "show_goodie_bar_btns";
    static constexpr const char* EVT_GOODIES_GRANTED_FROM_RT_DB = "goodies_granted_from_rt_db";
    static constexpr const char* EVT_SHOW_DAILY_REWARD = "show_daily_reward";
    // Active-day events; {0} is the day count.
    static constexpr const char* EVT_ACTIVE_DAYS_IN_A_ROW = "ActiveDaysInARow{0}";
    static constexpr const char* EVT_TOTAL_ACTIVE_DAYS = "TotalActiveDays_{0}";
    static constexpr const char* EVT_ACTIVE_ON_DAY = "ActiveOnDay{0}";

    // Parameters.
    static constexpr const char* PARAM_FETCH_STATUS = "fetch_status";
    static constexpr const char* PARAM_FETCH_EXTRA_DATA = "fetch_extra_data";
    static constexpr const char* PARAM_ERROR = "error";
    static constexpr const char* PARAM_TARVO_SET_URL = "tarvo_set_url";
    static constexpr const char* PARAM_TARVO_SET_NAME = "tarvo_set_name";
    static constexpr const char* PARAM_FUNCTION_NAME = "function_name";
    static constexpr const char* PARAM_CURRENT_MODE = "current_mode";
    static constexpr const char* PARAM_NEW_MODE = "new_mode";
    static constexpr const char* PARAM_CURRENT_OLD_MODE = "current_old_mode";
    static constexpr const char* PARAM_NEW_OLD_MODE = "new_old_mode";
    static constexpr const char* PARAM_SET_GAME_MODE_TYPE = "set_game_mode_type";
    static constexpr const char* PARAM_SET_GAME_MODE_INVALID = "set_game_mode_invalid";
    static constexpr const char* PARAM_PAUSED = "paused";
    static constexpr const char* PARAM_GAME_NUMBER_SEED = "game_number_seed";
    static constexpr const char* PARAM_GAME_SESSION_ID = "game_session_id";
    static constexpr const char* PARAM_TOTAL_PLAY_TIME_SECONDS = "total_play_time_seconds";
    static constexpr const char* PARAM_RWRD_VIDEO_OPTION_SHWNG = "rwrd_video_option_shwng";
    static constexpr const char* PARAM_REVIVE_NUM_IN_ROW = "revive_num_in_row";
    static constexpr const char* PARAM_REVIVE_DIED_FRM_WALL = "revive_died_frm_wall";
    static constexpr const char* PARAM_NUM_WALL_DROPS = "num_wall_drops";
    static constexpr const char* PARAM_IS_ZOOMED = "is_zoomed";
    static constexpr const char* PARAM_IS_LANDSCAPE = "is_landscape";
    static constexpr const char* PARAM_X = "x";
    static constexpr const char* PARAM_Y = "y";
    static constexpr const char* PARAM_GOODIE_SHOP_BTN_ACTION_TYPE = "goodie_shop_btn_action_type";
    static constexpr const char* PARAM_GOODIE_TYPE = "goodie_type";
    static constexpr const char* PARAM_GOLD_BALANCE = "gold_balance";
    static constexpr const char* PARAM_PRICE_IN_GOLD = "price_in_gold";
    static constexpr const char* PARAM_SUFFICIENT_BALANCE = "sufficient_balance";
    static constexpr const char* PARAM_AMOUNT = "amount";
    static constexpr const char* PARAM_TARVO_TYPE = "tarvo_type";
    static constexpr const char* PARAM_SHOW = "show";
    static constexpr const char* PARAM_ACTIVE_DAYS_IN_A_ROW = "active_days_in_a_row";
    static constexpr const char* PARAM_REWARDED_VIDEO_AVAILABLE = "rewarded_video_available";
    static constexpr const char* PARAM_NUM_OF_GOLD = "num_of_gold";

    // The user property.
    static constexpr const char* USERPROP_GENERIC_PARAM_1 = "GenericParam1";

    // Screens; {0} is a difficulty's enumerator name.
    static constexpr const char* SCREEN_START_UP = "start_up";
    static constexpr const char* SCREEN_POPUP_BEFORE_MENU = "popup_before_menu";
    static constexpr const char* SCREEN_MAIN_MENU = "main_menu_{0}";
    static constexpr const char* SCREEN_MAIN_MENU_LDRBRD = "main_menu_ldrbrd";
    static constexpr const char* SCREEN_PLAY_GAME = "play_game_{0}";
    static constexpr const char* SCREEN_PAUSED = "paused";
    static constexpr const char* SCREEN_BONUS = "bonus";
    static constexpr const char* SCREEN_HIGHSCORES_AFTER_GAME = "highscores_after_game";
    static constexpr const char* SCREEN_DAILY_REWARD = "daily_reward";
    static constexpr const char* SCREEN_REVIVE_OFFER = "revive_offer";

    // Active-day reporting limits.
    static constexpr int NUM_OF_ACTIVE_DAY_EVENTS_TO_REPORT = 7;
    static constexpr int NUM_OF_TOTAL_ACTIVE_DAYS_TO_REPORT = 30;
    static constexpr int NUM_OF_ACTIVE_DAYS_IN_A_ROW_EVENTS_TO_REPORT = 7;

    // Where events go, bound once at start-up (and by tests). Either sink may be absent.
    struct Sinks {
        engine::AnalyticsClient* client = nullptr;
        engine::CustomEventService* customEvents = nullptr;
        // Brings calls made on other threads back to the main thread.
        engine::Dispatcher* dispatcher = nullptr;
    };
    static void Bind(const Sinks& sinks);
    // Unbinds the sinks and forgets the screens, so a test starts clean.
    static void Reset();

    // What the revive events report about the offer on screen.
    struct ReviveOffer {
        bool freeOptionShowing = false;
        std::int64_t goldPrice = 0;
        bool rewardedVideoOptionShowing = false;
        std::int64_t revivesInARow = 0;
        bool diedFromWall = false;
        std::int64_t wallDrops = 0;
    };

    // The player record's activity dates; the minimum date means never set.
    struct ActivityRecord {
        DateTime lastActiveDate;
        DateTime installDate;
        int activeDaysInARow = 0;
        int totalActiveDaysSinceInstall = 0;
    };

    void Start() override;

    static void LogEvent(const std::string& name, const std::vector<ParameterForAnalytics>& parameters = {});
    // The player's difficulty's enumerator name, "_", the level loader's current level: "DIFF_PUZZLE_12".
    static std::string levelNameAsString();

    static void TrackScreen(const std::string& screenName);
    static void TrackScreenMainMenu(Difficulty difficulty);
    static void TrackScreenPlayGame(Difficulty difficulty);
    static const std::string& CurrentScreen();
    static const std::string& LastScreen();

    static void SetUserID();
    static void SetUserID(const std::string& userId);
    static void SetAnalyticsCollectionEnabled(bool enabled);

    // Counts today (UTC) as an active day of the player record; true on the first visit of a new day.
    static bool CheckActivity();
    // The same over the given record and UTC time, which it updates.
    static bool CheckActivity(ActivityRecord& record, DateTime now);

    // Start-up, remote configuration and errors.
    static void RemoteConfigTimedOutFirstTimeFetched();
    static void RemoteConfigSucceededFirstTimeFetched();
    static void RemoteConfigFetchTaskStatus(const std::string& status, const std::string& extra);
    static void ErrorDetected(const std::string& error);
    static void FailedToLoadFirstRewardVideo();
    static void fireLoadRemoteTarvoSetSuccessEvent(const std::string& url, const std::string& name);
    static void fireLoadRemoteTarvoSetFailEvent(const std::string& url, const std::string& name);
    static void RemoteTarvoSetError(const std::string& error);
    static void fireLoadTarvoSetByNameSuccessEvent(const std::string& name);
    static void fireLoadTarvoSetByNameFailEvent(const std::string& name);
    static void ArenaFunctionCalledBeforeLaunched(const std::string& function);

    // Modes, application life and pausing.
    // Which mode changes remote configuration asks to hear about.
    struct SetModeReports {
        bool everyChange = false;
        bool invalidChange = false;
    };
    static void SetMode(GameMode current, GameMode next, GameMode currentOld, GameMode nextOld, SetGameModeType type,
                        bool invalid, SetModeReports reports);
    static void OnApplicationPauseEvent(bool paused);
    static void OnApplicationQuitEvent();
    static void PauseGame();
    static void ResumePausedGame();
    static void EndGameClicked();
    static void ConfirmedAbortGame();
    static void DismissAbortGame();

    // Games, saved games and revives.
    static void LevelStart(std::int64_t gameNumber, const std::string& sessionId);
    static void LevelResume(std::int64_t gameNumber, const std::string& sessionId, double seconds);
    static void LevelResumeFailed(const std::string& error);
    static void LevelSaveFailed(const std::string& error);
    static void DeleteSaveFailed(const std::string& error);
    static void LevelEnd(bool win, std::int64_t gameNumber, const std::string& sessionId, double seconds);
    static void ResumeSavedGameClick();
    static void DismissResumeSavedGame();
    static void RunMulligan();
    static void TutorialBegin();
    static void TutorialComplete();
    static void ShowReviveOffer(const ReviveOffer& offer);
    static void DismissReviveOffer(const ReviveOffer& offer);
    static void ReviveGame(const ReviveOffer& offer, const std::string& source);

    // Settings and controls.
    static void ToggleSound(bool on);
    static void ToggleAimer(bool on);
    static void ToggleGyro(bool on);
    static void ToggleFireZone(bool on);
    static void OpenAimSensitivity();
    static void SetAimSensitivity(double value);
    static void ResetAimSensitivity();
    static void OnZoomClicked(bool landscape, double x, double y, bool zoomed);
    static void OnLandscapeZoomClicked(bool landscape, double x, double y, std::int64_t mode);
    static void OrientaionChanged(bool landscape, double x, double y);
    static void SettingsEmailClicked();

    // Menus, leaderboards and store entries.
    static void DifficultySignClick();
    static void LeaderboardDifficultySignClick();
    static void LeaderboardPlayButtonClick();
    static void ShowLeaderboardUI();
    static void MainMenuLeaderBoardOpened();
    static void MainMenuLeaderBoardClosed();
    static void TarvoGearClick();
    static void TarvoGearClick(const std::string& itemName);
    // The banner only ever offers the sibling product, which is what is reported.
    static void crossSellClicked(const std::string& productId);

    // Goodies and coins. The shop's action type is given as its enumerator name ("Gold").
    static void OnGoodieShopItemClicked(std::string_view actionType, GoodieType goodie, std::int64_t price,
                                        std::int64_t balance, bool sufficient);
    static void EarnGoodie(GoodieType goodie, std::int64_t count);
    static void UseGoodie(GoodieType goodie, std::int64_t count);
    static void UseGoodieClicked(GoodieType goodie);
    static void SetupGoodieShop(GoodieType goodie);
    static void HideGoodiesShop();
    static void LoadGunWithSpecialTarvo(TarvoType kind);
    static void ShowGoodieBarButtons(bool show);
    static void EarnVirtualCurrency(const std::string& currency, std::int64_t amount);
    static void SpendVirtualCurrency(const std::string& item, const std::string& currency, std::int64_t amount);
    static void GoodiesGrantedFromRealTimeDataBase(bool success);

    // Daily reward.
    static void ShowDailyReward(std::int64_t days, bool videoAvailable, std::int64_t gold);

private:
    // The pattern with "{0}" replaced by the value.
    static std::string Format(std::string_view pattern, std::string_view value);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void fireReviveEvent(const char* eventName, const ReviveOffer& offer, const std::string& source);
    static void LogLevelEvent(const char* eventName);
    static void LogToggle(const char* eventName, bool on);
};

} // namespace tarvo
