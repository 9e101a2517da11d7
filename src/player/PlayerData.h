// The player record: every stored setting, statistic, table, balance and identity of the player.
#pragma once

#include "base/TarvoType.h"
#include "player/DateTime.h"
#include "player/Difficulty.h"
#include "player/PlayerDataKeys.h"
#include "player/PlayerEnums.h"
#include "player/PlayerProperty.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace tarvo {

inline constexpr std::string_view kDefaultPlayerNames[] = {"Jake",  "Zod",     "Midoribe", "Geji",
                                                           "Sunny", "Mildred", "Spike",    "Numbskull"};

namespace record {
// The rules some properties add to their plain read and write.
int FirezoneDifficulty();
float PositiveSensitivity(float sensitivity);
void RememberClassicDifficulty(Difficulty difficulty);
DateTime UtcNowDefault();
std::string NewUserId();
} // namespace record

// A stored key the command line may set, and the kind of value it holds.
struct PropertyInfo {
    enum class Kind { Int, Float, Bool, Text, Date, IntArray, TextArray };
    std::string_view key;
    Kind kind;
};

// The persistent player record. Nothing is held in memory but the background flags, the push-topic and
// promotion-code tables and the kept copy of the high-score tables: every read goes to the store and every
// write stores at once. A property reads as PlayerData::GamesPlayed() and writes as
// PlayerData::GamesPlayed.Set(n); array properties add Get(i), Set(i, v), Increment(i, by) and Length().
// The first use after Bind runs the sanity check, so a run always starts from values in bounds.
class PlayerData final : public PlayerDataKeys {
public:
    PlayerData() = delete;

    static constexpr int kHighScoreTables = 15;
    static constexpr int kHighScoreEntries = 10;
    static constexpr int kLocalPlayers = 8;
    static constexpr int kBackgrounds = 30;
    static constexpr int kMaxScoreNameLength = 29;
    static constexpr int kMaxPuzzleFilenameLength = 299;

    using UtcSource = std::function<std::chrono::system_clock::time_point()>;
    using LevelSource = std::function<int()>;
    struct Sources {
        UtcSource utcNow;         // UTC now; the system clock when empty
        LevelSource currentLevel; // the level loader's current level (journey fire-zone keys); 0 when empty
    };

    // Starts a run of the record over `store`: binds it, forgets the in-memory tables and arms the sanity check.
    static void Bind(engine::PreferenceStore& store, Sources sources = {});
    static void Unbind();
    static DateTime UtcNow();
    // The level loader's current level; 0 when the run has no level source.
    static int CurrentLevel();

    // Sound and music.
    inline static constexpr Property<int> SoundVolume{.key = KEY_SOUND_VOLUME, .defaultValue = 70};
    inline static constexpr Property<float> MusicVolume{.key = KEY_MUSIC_VOLUME, .defaultValue = 0.5f};
    inline static constexpr Property<float> SfxVolume{.key = KEY_SFX_VOLUME, .defaultValue = 0.5f};
    inline static constexpr Property<float> MusicVolumeAtStartScreen{.key = KEY_MUSIC_VOLUME_AT_START_SCREEN,
                                                                     .defaultValue = 0.5f};
    inline static constexpr Property<float> SfxVolumeAtStartScreen{.key = KEY_SFX_VOLUME_AT_START_SCREEN,
                                                                   .defaultValue = 0.5f};
    inline static constexpr Property<int> musicTrack{.key = KEY_MUSIC_TRACK, .missing = Missing::Stored};
    inline static constexpr Property<bool> sfxActive{
        .key = KEY_SFX_ACTIVE, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<bool> musicActive{.key = KEY_MUSIC_ACTIVE, .defaultValue = true, .pinned = true};
    inline static constexpr Property<bool> MusicOn{
        .key = KEY_MUSIC_ON, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<bool> SoundReverb{
        .key = KEY_SOUND_REVERB, .defaultValue = true, .missing = Missing::Stored};

    // Play speed and piece frequency.
    inline static constexpr Property<float> GameSpeed{.key = KEY_GAME_SPEED, .defaultValue = 1.0f};
    inline static constexpr Property<int> MinimumFramePeriod{.key = KEY_MINIMUM_FRAME_PERIOD, .defaultValue = 20};
    inline static constexpr Property<int> MagicFrequency{.key = KEY_MAGIC_FREQUENCY, .defaultValue = 1};

    // Window, screen and graphics.
    inline static constexpr Property<int> WindowX{.key = KEY_WINDOW_X, .defaultValue = 2400};
    inline static constexpr Property<int> WindowY{.key = KEY_WINDOW_Y, .defaultValue = 1800};
    inline static constexpr Property<int> WindowLocX{.key = KEY_WINDOW_LOC_X, .defaultValue = 10};
    inline static constexpr Property<int> WindowLocY{.key = KEY_WINDOW_LOC_Y, .defaultValue = 10};
    inline static constexpr Property<bool> UseFullScreen{.key = KEY_USE_FULL_SCREEN, .missing = Missing::Stored};
    inline static constexpr Property<int> FullScreenWidth{.key = KEY_FULL_SCREEN_WIDTH, .defaultValue = 800};
    inline static constexpr Property<int> FullScreenHeight{.key = KEY_FULL_SCREEN_HEIGHT, .defaultValue = 600};
    inline static constexpr Property<int> FullScreenBits{.key = KEY_FULL_SCREEN_BITS, .defaultValue = 32};
    inline static constexpr Property<bool> UseFastDraw{
        .key = KEY_USE_FAST_DRAW, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<int> TexFilter{.key = KEY_TEX_FILTER};
    inline static constexpr Property<int> UseSmallTarvoGraphics{.key = KEY_USE_SMALL_TARVO_GRAPHICS};
    inline static constexpr Property<bool> UseGraphicsSet{.key = KEY_USE_GRAPHICS_SET, .missing = Missing::Stored};
    inline static constexpr Property<int> WhichGraphicsSet{.key = KEY_WHICH_GRAPHICS_SET};
    inline static constexpr Property<std::string> GraphicsSetFilename{.key = KEY_GRAPHICS_SET_FILENAME};
    inline static constexpr Property<bool> RotationLocked{.key = KEY_ROTATION_LOCKED, .missing = Missing::Stored};
    inline static constexpr Property<std::string> LockedDeviceOrientation{.key = KEY_LOCKED_DEVICE_ORIENTATION};
    // Changed by the player through the controller, which also reports it and lays the field out again.
    inline static constexpr Property<::tarvo::LANDSCAPE_ZOOM_MODE> LandscapeZoomMode{.key = KEY_LANDSCAPE_ZOOM_MODE,
                                                                                     .missing = Missing::Stored};
    inline static constexpr Property<bool> LandscapeAnimationShown{.key = KEY_LANDSCAPE_ANIMATION_SHOWN};

    // Aiming and controls.
    inline static constexpr Property<bool> UseGyroToAim{.key = KEY_USE_GYRO_TO_AIM, .missing = Missing::Stored};
    inline static constexpr Property<bool> FirezoneEnabled{.key = KEY_FIREZONE_ENABLED, .missing = Missing::Stored};
    inline static constexpr CompositeValue<float> FirezoneXPortrait{.prefix = KEY_FIREZONE_X_PORTRAIT,
                                                                    .currentIndex = &record::FirezoneDifficulty};
    inline static constexpr CompositeValue<float> FirezoneYPortrait{.prefix = KEY_FIREZONE_Y_PORTRAIT,
                                                                    .currentIndex = &record::FirezoneDifficulty};
    inline static constexpr CompositeValue<float> FirezoneXLandscape{.prefix = KEY_FIREZONE_X_LANDSCAPE,
                                                                     .currentIndex = &record::FirezoneDifficulty};
    inline static constexpr CompositeValue<float> FirezoneYLandscape{.prefix = KEY_FIREZONE_Y_LANDSCAPE,
                                                                     .currentIndex = &record::FirezoneDifficulty};
    inline static constexpr Property<float> AimSensitivity{
        .key = KEY_AIM_SENSITIVITY, .defaultValue = 1.0f, .adjust = &record::PositiveSensitivity};
    inline static constexpr Property<bool> UseAimer{.key = KEY_USE_AIMER, .pinned = false};
    inline static constexpr Property<bool> NoChildAimer{
        .key = KEY_NO_CHILD_AIMER, .defaultValue = true, .pinned = true};

    // Toggles of the options page.
    inline static constexpr Property<bool> PlayerStatsWarn{.key = KEY_PLAYER_STATS_WARN, .missing = Missing::Stored};
    inline static constexpr Property<bool> AskAboutCheese{
        .key = KEY_ASK_ABOUT_CHEESE, .missing = Missing::Stored, .pinned = false};
    inline static constexpr Property<bool> EvilJourney{.key = KEY_EVIL_JOURNEY, .missing = Missing::Stored};
    inline static constexpr Property<bool> ShowPauseSign{
        .key = KEY_SHOW_PAUSE_SIGN, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<bool> AlwaysPlayPlease{.key = KEY_ALWAYS_PLAY_PLEASE, .missing = Missing::Stored};
    inline static constexpr Property<bool> NoDong{.key = KEY_NO_DONG, .missing = Missing::Stored};
    inline static constexpr Property<bool> DangerFlash{.key = KEY_DANGER_FLASH, .missing = Missing::Stored};
    inline static constexpr Property<bool> ShowTarvoGear{
        .key = KEY_SHOW_TARVO_GEAR, .defaultValue = true, .missing = Missing::Stored};

    // Game set-up.
    inline static constexpr Property<::tarvo::Difficulty> difficulty{.key = KEY_DIFFICULTY,
                                                                     .defaultValue = DIFF_PUZZLE,
                                                                     .missing = Missing::Stored,
                                                                     .afterSet = &record::RememberClassicDifficulty};
    inline static constexpr Property<::tarvo::Difficulty> LastSelectedClassicDifficulty{
        .key = KEY_LAST_SELECTED_CLASSIC_DIFFICULTY, .defaultValue = DIFF_CHILD, .missing = Missing::Stored};
    inline static constexpr Property<::tarvo::TarvoType> SelectedCharacter{
        .key = KEY_SELECTED_CHARACTER, .defaultValue = TARVO_JAKE, .missing = Missing::Stored};
    inline static constexpr Property<bool> CustomBig{
        .key = KEY_CUSTOM_BIG, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<int> CustomColumns{.key = KEY_CUSTOM_COLUMNS, .defaultValue = 10};
    inline static constexpr Property<int> CustomRows{.key = KEY_CUSTOM_ROWS, .defaultValue = 5};
    inline static constexpr Property<int> CustomSkulls{.key = KEY_CUSTOM_SKULLS, .defaultValue = 7};
    inline static constexpr Property<int> CustomDangerBar{.key = KEY_CUSTOM_DANGER_BAR, .defaultValue = 10};
    inline static constexpr Property<int> StartingLevel{.key = KEY_STARTING_LEVEL};
    inline static constexpr Property<::tarvo::PuzzleOrder> PuzzleOrder{.key = KEY_PUZZLE_ORDER,
                                                                       .defaultValue = PUZZ_NUMERIC};
    inline static constexpr Property<std::string> PuzzleLevelFilename{.key = KEY_PUZZLE_LEVEL_FILENAME};
    inline static constexpr Property<bool> UsePreloadedPuzzSet{.key = KEY_USE_PRELOADED_PUZZ_SET,
                                                               .missing = Missing::Stored};
    inline static constexpr Property<bool> UserPuzzleFile{.key = KEY_USER_PUZZLE_FILE, .missing = Missing::Stored};
    inline static constexpr Property<int> WhichPreloadedPuzzSet{.key = KEY_WHICH_PRELOADED_PUZZ_SET};
    inline static constexpr Property<bool> UseGameNumber{.key = KEY_USE_GAME_NUMBER, .pinned = false};
    inline static constexpr Property<int> GameNumber{.key = KEY_GAME_NUMBER};
    inline static constexpr Property<bool> RunGOTD{.key = KEY_RUN_GOTD, .missing = Missing::Stored};
    inline static constexpr Property<int> GOTDCode{.key = KEY_GOTD_CODE};
    inline static constexpr Property<int> GOTDDate{.key = KEY_GOTD_DATE};
    inline static constexpr Property<int> Lives{.key = KEY_LIVES, .defaultValue = 3};
    inline static constexpr Property<int> TotalGames{.key = KEY_TOTAL_GAMES};
    inline static constexpr Property<int> NewsItem{.key = KEY_NEWS_ITEM};
    inline static constexpr Property<int> NewsPrefs{.key = KEY_NEWS_PREFS};
    inline static constexpr Property<std::string> Version{.key = KEY_VERSION};

    // Tournament match rules: every difficulty's random board takes its numbers from these.
    inline static constexpr Property<float> DangerCreepDivisor{
        .key = KEY_DANGER_CREEP_DIVISOR, .defaultValue = 5000.0f, .missing = Missing::Stored};
    inline static constexpr Property<int> NumOfSkulls{
        .key = KEY_NUM_OF_SKULLS, .defaultValue = 9, .missing = Missing::Stored};
    inline static constexpr Property<int> NumOfRows{
        .key = KEY_NUM_OF_ROWS, .defaultValue = 11, .missing = Missing::Stored};
    inline static constexpr Property<int> DangerIncrements{
        .key = KEY_DANGER_INCREMENTS, .defaultValue = 10, .missing = Missing::Stored};
    inline static constexpr Property<int> TarvosAllowed{
        .key = KEY_TARVOS_ALLOWED, .defaultValue = 500, .missing = Missing::Stored};
    inline static constexpr Property<int> GameTypeId{
        .key = KEY_GAME_TYPE_ID, .defaultValue = 6, .missing = Missing::Stored};

    // Piece set named by a link.
    inline static constexpr Property<std::string> DynamicLinkRemoteTarvoSetType{
        .key = KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_TYPE};
    inline static constexpr Property<std::string> DynamicLinkRemoteTarvoSetUrlBase{
        .key = KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_URL_BASE};
    inline static constexpr Property<std::string> DynamicLinkRemoteTarvoSetName{
        .key = KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_NAME};
    inline static constexpr Property<std::string> DynamicLinkRemoteTarvoSetfileExtension{
        .key = KEY_DYNAMIC_LINK_REMOTE_TARVO_SETFILE_EXTENSION};
    inline static constexpr Property<int> DynamicLinkRemoteTarvoSetExpirationDateID{
        .key = KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_EXPIRATION_DATE_ID};

    // Statistics; the per-difficulty arrays are indexed by Difficulty, the per-player ones by CurrentPlayer - 1.
    inline static constexpr Property<int> GamesPlayed{.key = KEY_GAMES_PLAYED};
    inline static constexpr Property<int> GamesWon{.key = KEY_GAMES_WON};
    inline static constexpr Property<std::vector<int>> GamesPlayedDiff{.key = KEY_GAMES_PLAYED_DIFF,
                                                                       .defaultValue = {.count = 10}};
    inline static constexpr Property<std::vector<int>> GamesWonDiff{.key = KEY_GAMES_WON_DIFF,
                                                                    .defaultValue = {.count = 10}};
    inline static constexpr Property<std::vector<int>> PlayerGamesPlayed{.key = KEY_PLAYER_GAMES_PLAYED,
                                                                         .defaultValue = {.count = 10}};
    inline static constexpr Property<std::vector<int>> PlayerGamesWon{.key = KEY_PLAYER_GAMES_WON,
                                                                      .defaultValue = {.count = 10}};
    inline static constexpr CompositeArray<int> PlayerGamesPlayedDiff{
        .prefix = KEY_PLAYER_GAMES_PLAYED_DIFF, .rows = kLocalPlayers, .defaultRow = {.count = 10, .fill = 0}};
    inline static constexpr CompositeArray<int> PlayerGamesWonDiff{
        .prefix = KEY_PLAYER_GAMES_WON_DIFF, .rows = kLocalPlayers, .defaultRow = {.count = 10, .fill = 0}};
    inline static constexpr Property<std::vector<int>> TournWins{.key = KEY_TOURN_WINS, .defaultValue = {.count = 8}};
    inline static constexpr Property<std::vector<int>> TournLosses{.key = KEY_TOURN_LOSSES,
                                                                   .defaultValue = {.count = 8}};
    inline static constexpr Property<std::vector<int>> TournTies{.key = KEY_TOURN_TIES, .defaultValue = {.count = 8}};

    // Local players and the social tourney.
    inline static constexpr Property<int> CurrentPlayer{.key = KEY_CURRENT_PLAYER};
    // Names the player typed: store them through PlayerPrefsEx::MakePackSafe, or a "|" splits the table.
    inline static constexpr Property<std::vector<std::string>> PlayerNames{
        .key = KEY_PLAYER_NAMES, .defaultValue = {.entries = kDefaultPlayerNames}};
    inline static constexpr Property<std::vector<int>> TourneySeeds{.key = KEY_TOURNEY_SEEDS,
                                                                    .defaultValue = {.count = 9}};
    inline static constexpr Property<std::vector<int>> TourneyNumberOfGames{.key = KEY_TOURNEY_NUMBER_OF_GAMES,
                                                                            .defaultValue = {.count = 9}};
    inline static constexpr Property<std::vector<int>> TourneyPersonalHighScores{
        .key = KEY_TOURNEY_PERSONAL_HIGH_SCORES, .defaultValue = {.count = 9}};
    inline static constexpr Property<std::vector<int>> PersonalHighScores{.key = KEY_PERSONAL_HIGH_SCORES,
                                                                          .defaultValue = {.count = 9}};

    // Activity dates.
    inline static constexpr Property<DateTime> InstallDate{
        .key = KEY_INSTALL_DATE, .missing = Missing::Stored, .makeDefault = &record::UtcNowDefault};
    inline static constexpr Property<DateTime> LastActiveDate{.key = KEY_LAST_ACTIVE_DATE};
    inline static constexpr Property<DateTime> LastRateUsFlowDate{.key = KEY_LAST_RATE_US_FLOW_DATE};
    inline static constexpr Property<int> ActiveDaysInARow{.key = KEY_ACTIVE_DAYS_IN_A_ROW};
    inline static constexpr Property<int> TotalActiveDaysSinceInstall{.key = KEY_TOTAL_ACTIVE_DAYS_SINCE_INSTALL};

    // High-score tables: one per Difficulty (tables 0 to 14), 10 entries each, best first.
    inline static constexpr CompositeArray<int> HighScore{
        .prefix = KEY_HIGH_SCORE, .rows = kHighScoreTables, .defaultRow = {.count = kHighScoreEntries, .fill = 0}};
    // Names the player typed: store them through PlayerPrefsEx::MakePackSafe, or a "|" splits the table.
    inline static constexpr CompositeArray<std::string> scoreName{
        .prefix = KEY_SCORE_NAME, .rows = kHighScoreTables, .defaultRow = {.count = kHighScoreEntries, .fill = NOBODY}};
    inline static constexpr CompositeArray<int> ScoreCheese{
        .prefix = KEY_SCORE_CHEESE, .rows = kHighScoreTables, .defaultRow = {.count = kHighScoreEntries, .fill = 0}};
    inline static constexpr Property<std::string> LastScoreName{.key = KEY_LAST_SCORE_NAME,
                                                                .defaultValue = "Anonymous"};
    inline static constexpr Property<int> LastRank{.key = KEY_LAST_RANK, .defaultValue = 99};
    inline static constexpr Property<int> LastHighScoreDifficultyIndex{.key = KEY_LAST_HIGHSCORE_DIFF_INDEX};
    inline static constexpr Property<int> CurrScoreEntry{.key = KEY_CURR_SCORE_ENTRY, .defaultValue = 99};

    // Balances.
    inline static constexpr Property<int> CoinBalance{.key = KEY_COIN_BALANCE};
    inline static constexpr Property<int> StoneBalance{.key = KEY_STONE_BALANCE};
    inline static constexpr Property<int> WildcardBalance{.key = KEY_WILDCARD_BALANCE};
    inline static constexpr Property<int> RowBuilderBalance{.key = KEY_ROW_BUILDER_BALANCE};
    inline static constexpr Property<int> Mulligan{.key = KEY_MULLIGAN};
    inline static constexpr Property<int> DangerBarBalance{.key = KEY_DANGER_BAR_BALANCE};

    // Advertisement pacing.
    inline static constexpr Property<DateTime> interstitialTimeToResetConstraints{
        .key = KEY_INTERSTITIAL_TIME_TO_RESET_CONSTRAINTS};
    inline static constexpr Property<bool> interstitialEnabled{.key = KEY_INTERSTITIAL_ENABLED};
    inline static constexpr Property<DateTime> rewardedVideoTimeToResetConstraints{
        .key = KEY_REWARDED_VIDEO_TIME_TO_RESET_CONSTRAINTS};
    inline static constexpr Property<bool> rewardedVideoEnabled{.key = KEY_REWARDED_VIDEO_ENABLED};

    // Identities and accounts.
    inline static constexpr Property<std::string> userId{
        .key = KEY_USER_ID, .missing = Missing::Stored, .makeDefault = &record::NewUserId};
    inline static constexpr Property<std::string> BackendAuthUserId{.key = KEY_BACKEND_AUTH_USER_ID};
    inline static constexpr Property<std::string> fcmToken{.key = KEY_FCM_TOKEN};
    inline static constexpr Property<std::string> SocialID{.key = KEY_SOCIAL_ID};
    inline static constexpr Property<std::string> SocialEmail{.key = KEY_SOCIAL_EMAIL};
    inline static constexpr Property<std::string> SocialFirstName{.key = KEY_SOCIAL_FIRST_NAME};
    inline static constexpr Property<std::string> SocialLastName{.key = KEY_SOCIAL_LAST_NAME};
    inline static constexpr Property<std::string> SocialUserProfileId{.key = KEY_SOCIAL_USER_PROFILE_ID};
    inline static constexpr Property<std::string> ArenaTournamentPlayerID{.key = KEY_ARENA_TOURNAMENT_PLAYER_ID,
                                                                          .missing = Missing::Stored};
    inline static constexpr Property<std::string> ArenaID{.key = KEY_ARENA_ID, .missing = Missing::Stored};
    inline static constexpr Property<std::string> ArenaDisplayName{.key = KEY_ARENA_DISPLAY_NAME,
                                                                   .missing = Missing::Stored};
    inline static constexpr Property<std::string> ArenaAvatarURL{.key = KEY_ARENA_AVATAR_URL,
                                                                 .missing = Missing::Stored};
    inline static constexpr Property<std::string> ArenaFlagURL{.key = KEY_ARENA_FLAG_URL, .missing = Missing::Stored};
    inline static constexpr Property<int> TarvoPlayerID{.key = KEY_TARVO_PLAYER_ID};
    inline static constexpr Property<std::string> TarvoPlayerName{.key = KEY_TARVO_PLAYER_NAME};
    inline static constexpr Property<std::string> TarvoPlayerEmail{.key = KEY_TARVO_PLAYER_EMAIL};

    // Privacy and beta programme.
    inline static constexpr Property<bool> AcceptedPrivacyPolicy{.key = KEY_ACCEPTED_PRIVACY_POLICY};
    inline static constexpr Property<DateTime> LastPrivacyPolicyAcceptedDate{.key =
                                                                                 KEY_LAST_PRIVACY_POLICY_ACCEPTED_DATE};
    inline static constexpr Property<std::string> BetaEmail{.key = KEY_BETA_EMAIL};
    inline static constexpr Property<std::string> BetaName{.key = KEY_BETA_NAME};
    inline static constexpr Property<bool> IsBeta{.key = KEY_IS_BETA};

    // Tutorial.
    inline static constexpr Property<bool> TutorialCompleted{.key = KEY_TUTORIAL_COMPLETED, .missing = Missing::Stored};
    inline static constexpr Property<bool> UncheckedTutorial{.key = KEY_UNCHECKED_TUTORIAL, .missing = Missing::Stored};
    inline static constexpr Property<bool> TutorialStepsCompleted{.key = KEY_TUTORIAL_STEPS_COMPLETED,
                                                                  .missing = Missing::Stored};

    // Push messaging.
    inline static constexpr Property<bool> FcmActivated{
        .key = KEY_FCM_ACTIVATED, .defaultValue = true, .missing = Missing::Stored};
    inline static constexpr Property<bool> UserPromptedToActivateFcm{.key = KEY_USER_PROMPTED_TO_ACTIVATE_FCM,
                                                                     .missing = Missing::Stored};
    inline static constexpr Property<bool> UserDisabledPushNotifications{.key = KEY_USER_DISABLED_PUSH_NOTIFICATIONS,
                                                                         .missing = Missing::Stored};

    // Values that are not stored.
    static constexpr bool SoundOn() { return true; }
    // One flag per background, all on but 7 and 25 at the start of every run; entries may be changed.
    static std::array<bool, kBackgrounds>& UseBkg();

    // The index of the fire-zone keys: the difficulty, or for the journey its level (at most 4).
    static int firezoneDifficulty() { return record::FirezoneDifficulty(); }

    // The cheese marks are stored as 1 and 0; only 1 reads as help used.
    static bool ScoreCheeseGet(int table, int rank);
    static void ScoreCheeseSet(int table, int rank, bool cheesy);
    static std::vector<std::vector<bool>> ScoreCheeseTable();
    static void SetScoreCheeseTable(const std::vector<std::vector<bool>>& table);
    // A copy of the three high-score tables, for a cancelled name entry to put back.
    static void SaveTmpSavedLocalHighScoreData();
    static void LoadTmpSavedLocalHighScoreData();

    // Best scores per game type g: "{prefix}_{g}".
    inline static constexpr CompositeValue<int> AllTimeScore{.prefix = PRE_KEY_ALL_TIME_SCORE};
    inline static constexpr CompositeValue<DateTime> TodayScoreDate{.prefix = PRE_KEY_TODAY_DATE};
    inline static constexpr CompositeValue<int> TodayScore{.prefix = PRE_KEY_TODAY_SCORE};
    inline static constexpr CompositeValue<DateTime> WeeklyScoreDate{.prefix = PRE_KEY_WEEKLY_DATE};
    inline static constexpr CompositeValue<int> WeeklyScore{.prefix = PRE_KEY_WEEKLY_SCORE};
    // Stored as given: the caller compares first.
    inline static constexpr CompositeValue<int> BestMaxTransported{.prefix = PRE_KEY_BEST_MAX_TRANSPORTED};
    inline static constexpr CompositeValue<int> BestMaxDropped{.prefix = PRE_KEY_BEST_MAX_DROPPED};
    inline static constexpr CompositeValue<int> BestTotalTransported{.prefix = PRE_KEY_BEST_TOTAL_TRANSPORTED};
    inline static constexpr CompositeValue<int> BestTotalDropped{.prefix = PRE_KEY_BEST_TOTAL_DROPPED};

    // Today's UTC date at 00:00, and the Sunday that starts this UTC week.
    static DateTime GetTodayScoreDate();
    static DateTime GetStartOfWeekScoreDate();
    // The best of the current day or week, 0 when none was stored in it.
    static int GetTodayScore(int gameType);
    static int GetWeeklyScore(int gameType);
    static int GetAllTimeScore(int gameType) { return AllTimeScore.Get(gameType); }
    // True when the score was stored: it beats the period's best, or it is the period's first.
    static bool SetAllTimeScoreIfHigher(int gameType, int score);
    static bool SetTodayScoreIfHigher(int gameType, int score);
    static bool SetWeeklyScoreIfHigher(int gameType, int score);

    static std::vector<int> BoolArrayToIntArray(const std::vector<bool>& flags);
    static std::vector<bool> IntArrayToBoolArray(const std::vector<int>& entries);

    // Push topics, kept in memory for the run and stored as the array of subscribed topics.
    static std::vector<std::string> pushTopicsSubscribedTo() { return GetSubscribedToPushTopicsWithPrefix(""); }
    static bool IsSubscribedToPushTopic(const std::string& topic);
    static void AddSubscribedToPushTopic(const std::string& topic);
    static void RemoveSubscribedToPushTopic(const std::string& topic);
    static std::vector<std::string> GetSubscribedToPushTopicsWithPrefix(std::string_view prefix);

    // The expiration date id (yyyymmdd) of the last accepted link of a promotion code; codes whose date
    // has passed are forgotten at the first use in a run.
    static constexpr int kUnknownPromoCode = -2147483647 - 1;
    static int GetLastUsedExpirationDateIDForPromoCode(const std::string& code);
    static void SaveLastUsedExpirationDateIDForPromoCode(const std::string& code, int dateId);

    // Brings every bounded value back into its bounds; run at the first use after Bind.
    static void CheckSanity();

    // The command line's "--pref KEY=VALUE": a stored key (composite ones too, such as "bestScore_3") and a
    // value parsed by the key's type. False, with nothing stored, for an unknown key or a value that does
    // not parse. Stores without running the sanity check, which then runs at the first use.
    static std::optional<PropertyInfo> FindProperty(std::string_view key);
    static bool SetFromText(std::string_view key, std::string_view text);
};

} // namespace tarvo
