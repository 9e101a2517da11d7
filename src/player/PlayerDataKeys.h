// The keys of the player record: one text constant per stored value, and the prefixes of composite keys.
#pragma once

namespace tarvo {

// Composite keys join a prefix and a decimal index as "{prefix}_{index}".
struct PlayerDataKeys {
    // Static constexpr members are implicitly inline, so several source files can include this
    // header with no separate definition of the constants.
    static constexpr const char* NOBODY = "Nobody";

    // Sound and music
    static constexpr const char* KEY_SOUND_VOLUME = "SoundVolume";
    // The text, not the constant's name, is what reaches the store. A constant can be renamed
    // freely, but a changed text leaves the value saved under the old text unread. CheckSanity
    // keeps MusicVolume between 0.0 and 1.0, while SoundVolume runs from 0 to 100, so a number
    // can't be carried from one to the other without scaling.
    static constexpr const char* KEY_MUSIC_VOLUME = "MusicVolume";
    // This has the same 0.0 to 1.0 scale as MusicVolume: 1.5 is brought back to 1.0, and a stored
    // NaN becomes the default.
    static constexpr const char* KEY_SFX_VOLUME = "SfxVolume";
    // The text is shorter than the constant's name, so look for "MusicVolumeStart" when inspecting
    // stored data.
    static constexpr const char* KEY_MUSIC_VOLUME_AT_START_SCREEN = "MusicVolumeStart";
    static constexpr const char* KEY_SFX_VOLUME_AT_START_SCREEN = "SfxVolumeStart";
    // Some texts here start with a small letter and others with a capital. The mixture is part of
    // the stored names, so evening it out would change keys.
    static constexpr const char* KEY_MUSIC_TRACK = "musicTrack";
    static constexpr const char* KEY_SFX_ACTIVE = "sfxActive";
    static constexpr const char* KEY_MUSIC_ACTIVE = "musicActive";
    // This is a key of its own beside "musicActive"; writing one leaves the other as it was.
    static constexpr const char* KEY_MUSIC_ON = "MusicOn";
    static constexpr const char* KEY_SOUND_REVERB = "SoundReverb";
    // Play speed and piece frequency
    static constexpr const char* KEY_GAME_SPEED = "GameSpeed";
    // CheckSanity clamps MinimumFramePeriod to 0 to 100, both ends allowed.
    static constexpr const char* KEY_MINIMUM_FRAME_PERIOD = "MinimumFramePeriod";
    // CheckSanity clamps MagicFrequency to 0 to 4, so 7 becomes 4 rather than the default.
    static constexpr const char* KEY_MAGIC_FREQUENCY = "MagicFrequency";
    // Window, screen and graphics
    static constexpr const char* KEY_WINDOW_X = "WindowX";
    // CheckSanity clamps WindowX to 500 to 3000 and WindowY to 375 to 2250. Both pairs of limits
    // are in the ratio 4:3, but each value is clamped alone, so 3000 by 375 passes unchanged.
    static constexpr const char* KEY_WINDOW_Y = "WindowY";
    // Differs from "WindowX" by the "Loc" in the middle; the two are separate stored values, and
    // the 500 to 3000 clamp applies to WindowX.
    static constexpr const char* KEY_WINDOW_LOC_X = "WindowLocX";
    static constexpr const char* KEY_WINDOW_LOC_Y = "WindowLocY";
    static constexpr const char* KEY_USE_FULL_SCREEN = "UseFullScreen";
    static constexpr const char* KEY_FULL_SCREEN_WIDTH = "FullScreenWidth";
    static constexpr const char* KEY_FULL_SCREEN_HEIGHT = "FullScreenHeight";
    static constexpr const char* KEY_FULL_SCREEN_BITS = "FullScreenBits";
    static constexpr const char* KEY_USE_FAST_DRAW = "UseFastDraw";
    static constexpr const char* KEY_TEX_FILTER = "TexFilter";
    // Despite the "Use" in its name this is a number, not a yes or no: CheckSanity accepts 0, 1
    // and 2 and turns anything else into 0.
    static constexpr const char* KEY_USE_SMALL_TARVO_GRAPHICS = "UseSmallTarvoGraphics";
    static constexpr const char* KEY_USE_GRAPHICS_SET = "UseGraphicsSet";
    // The accepted range is 0 to 15. A value outside it becomes 0, not the nearest end, so 16
    // gives 0 and not 15.
    static constexpr const char* KEY_WHICH_GRAPHICS_SET = "WhichGraphicsSet";
    static constexpr const char* KEY_GRAPHICS_SET_FILENAME = "GraphicsSetFilename";
    static constexpr const char* KEY_ROTATION_LOCKED = "RotationLocked";
    static constexpr const char* KEY_LOCKED_DEVICE_ORIENTATION = "LockedDeviceOrientation";
    static constexpr const char* KEY_LANDSCAPE_ZOOM_MODE = "landscapeZoomMode";
    static constexpr const char* KEY_LANDSCAPE_ANIMATION_SHOWN = "landscapeAnimationShown";
    // Aiming and controls
    static constexpr const char* KEY_USE_GYRO_TO_AIM = "UseGyroToAim";
    static constexpr const char* KEY_FIREZONE_ENABLED = "FirezoneEnabled";
    // The four position keys pair an axis with an orientation, so a portrait position can change
    // without touching the landscape one.
    static constexpr const char* KEY_FIREZONE_X_PORTRAIT = "FirezoneXPortrait";
    static constexpr const char* KEY_FIREZONE_Y_PORTRAIT = "FirezoneYPortrait";
    static constexpr const char* KEY_FIREZONE_X_LANDSCAPE = "FirezoneXLandscape";
    static constexpr const char* KEY_FIREZONE_Y_LANDSCAPE = "FirezoneYLandscape";
    static constexpr const char* KEY_AIM_SENSITIVITY = "AimSensitivity";
    static constexpr const char* KEY_USE_AIMER = "UseAimer";
    static constexpr const char* KEY_NO_CHILD_AIMER = "NoChildAimer";
    // Toggles of the options page
    static constexpr const char* KEY_PLAYER_STATS_WARN = "PlayerStatsWarn";
    static constexpr const char* KEY_ASK_ABOUT_CHEESE = "AskAboutCheese";
    static constexpr const char* KEY_EVIL_JOURNEY = "EvilJourney";
    static constexpr const char* KEY_SHOW_PAUSE_SIGN = "ShowPauseSign";
    static constexpr const char* KEY_ALWAYS_PLAY_PLEASE = "AlwaysPlayPlease";
    static constexpr const char* KEY_NO_DONG = "NoDong";
    static constexpr const char* KEY_DANGER_FLASH = "DangerFlash";
    static constexpr const char* KEY_SHOW_TARVO_GEAR = "ShowTarvoGear";
    // Game set-up
    static constexpr const char* KEY_DIFFICULTY = "difficulty";
    // RememberClassicDifficulty stores LastSelectedClassicDifficulty only when the new difficulty
    // is a classic one, so choosing another kind leaves the earlier choice in place. The stored
    // text is the shortened "lastClassicDiff".
    static constexpr const char* KEY_LAST_SELECTED_CLASSIC_DIFFICULTY = "lastClassicDiff";
    static constexpr const char* KEY_SELECTED_CHARACTER = "selectedCharacter";
    static constexpr const char* KEY_CUSTOM_BIG = "CustomBig";
    // The upper limit of CustomColumns depends on CustomBig: 13 when it is set, 17 when it is not.
    // The lower limit is 1 in both cases.
    static constexpr const char* KEY_CUSTOM_COLUMNS = "CustomColumns";
    static constexpr const char* KEY_CUSTOM_ROWS = "CustomRows";
    // CheckSanity clamps CustomSkulls to 0 to 50. The tournament rule "numOfSkulls" further down
    // is a different key.
    static constexpr const char* KEY_CUSTOM_SKULLS = "CustomSkulls";
    static constexpr const char* KEY_CUSTOM_DANGER_BAR = "CustomDangerBar";
    // Accepted values are 0 to 49; a stored 50 goes back to 0, not to 49.
    static constexpr const char* KEY_STARTING_LEVEL = "StartingLevel";
    // A PuzzleOrder outside PUZZ_NUMERIC to PUZZ_RANDOM becomes PUZZ_NUMERIC.
    static constexpr const char* KEY_PUZZLE_ORDER = "PuzzleOrder";
    // CheckSanity cuts PuzzleLevelFilename to kMaxPuzzleFilenameLength characters. It counts
    // characters, not bytes, so the stored text may take more bytes than that number.
    static constexpr const char* KEY_PUZZLE_LEVEL_FILENAME = "PuzzleLevelFilename";
    static constexpr const char* KEY_USE_PRELOADED_PUZZ_SET = "UsePreloadedPuzzSet";
    static constexpr const char* KEY_USER_PUZZLE_FILE = "UserPuzzleFile";
    static constexpr const char* KEY_WHICH_PRELOADED_PUZZ_SET = "WhichPreloadedPuzzSet";
    static constexpr const char* KEY_USE_GAME_NUMBER = "UseGameNumber";
    static constexpr const char* KEY_GAME_NUMBER = "GameNumber";
    static constexpr const char* KEY_RUN_GOTD = "RunGOTD";
    static constexpr const char* KEY_GOTD_CODE = "GOTDCode";
    static constexpr const char* KEY_GOTD_DATE = "GOTDDate";
    static constexpr const char* KEY_LIVES = "lives";
    static constexpr const char* KEY_TOTAL_GAMES = "TotalGames";
    static constexpr const char* KEY_NEWS_ITEM = "NewsItem";
    static constexpr const char* KEY_NEWS_PREFS = "NewsPrefs";
    static constexpr const char* KEY_VERSION = "tarvoVersion";
    // Tournament match rules
    static constexpr const char* KEY_DANGER_CREEP_DIVISOR = "dangerCreepDivisor";
    static constexpr const char* KEY_NUM_OF_SKULLS = "numOfSkulls";
    static constexpr const char* KEY_NUM_OF_ROWS = "numOfRows";
    // The text is cut short to "DangerInc", unlike its neighbours, which follow their constants'
    // names more closely.
    static constexpr const char* KEY_DANGER_INCREMENTS = "DangerInc";
    static constexpr const char* KEY_TARVOS_ALLOWED = "tarvosAllowed";
    static constexpr const char* KEY_GAME_TYPE_ID = "gameTypeId";
    // Piece set named by a link
    static constexpr const char* KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_TYPE = "DynamicLinkRemoteTarvoSetType";
    // This text starts with a small "d", while the set type just above starts with a capital "D".
    // A case-sensitive search for one common beginning would therefore not find the whole group.
    static constexpr const char* KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_URL_BASE = "dynamicLinkRemoteTarvoSetUrlBase";
    static constexpr const char* KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_NAME = "dynamicLinkRemoteTarvoSetName";
    static constexpr const char* KEY_DYNAMIC_LINK_REMOTE_TARVO_SETFILE_EXTENSION =
        "dynamicLinkRemoteTarvoSetfileExtension";
    static constexpr const char* KEY_DYNAMIC_LINK_REMOTE_TARVO_SET_EXPIRATION_DATE_ID =
        "dynamicLinkRemoteTarvoSetExpirationDateID";
    // Statistics
    static constexpr const char* KEY_GAMES_PLAYED = "GamesPlayed";
    // Paired with "GamesPlayed": CheckSanity lowers GamesWon to GamesPlayed when it is greater, so
    // a change to one count has to keep the other in step.
    static constexpr const char* KEY_GAMES_WON = "GamesWon";
    // The per-difficulty counts are arrays. CheckSanity goes through indexes 0 to 9 and compares
    // GamesPlayedDiff and GamesWonDiff entry by entry.
    static constexpr const char* KEY_GAMES_PLAYED_DIFF = "GamesPlayedDiff";
    static constexpr const char* KEY_GAMES_WON_DIFF = "GamesWonDiff";
    // The per-player counts are indexed by local player, from 0 up to but not including
    // kLocalPlayers.
    static constexpr const char* KEY_PLAYER_GAMES_PLAYED = "PlayerGamesPlayed";
    static constexpr const char* KEY_PLAYER_GAMES_WON = "PlayerGamesWon";
    // Two indexes are needed here, the player first and the difficulty second; swapping them would
    // address another entry.
    static constexpr const char* KEY_PLAYER_GAMES_PLAYED_DIFF = "PlayerGamesPlayedDiff";
    static constexpr const char* KEY_PLAYER_GAMES_WON_DIFF = "PlayerGamesWonDiff";
    // One entry per local player, as for TournLosses and TournTies; CheckSanity raises negative
    // entries to 0.
    static constexpr const char* KEY_TOURN_WINS = "TournWins";
    static constexpr const char* KEY_TOURN_LOSSES = "TournLosses";
    static constexpr const char* KEY_TOURN_TIES = "TournTies";
    // Local players and the social tourney
    static constexpr const char* KEY_CURRENT_PLAYER = "CurrentPlayer";
    static constexpr const char* KEY_PLAYER_NAMES = "PlayerNames";
    static constexpr const char* KEY_TOURNEY_SEEDS = "TourneySeeds";
    static constexpr const char* KEY_TOURNEY_NUMBER_OF_GAMES = "TourneyNumberOfGames";
    static constexpr const char* KEY_TOURNEY_PERSONAL_HIGH_SCORES = "TourneyPersonalHighScores";
    // An array whose length is asked for at run time; CheckSanity sets its negative entries to 0
    // one at a time and leaves the others alone.
    static constexpr const char* KEY_PERSONAL_HIGH_SCORES = "PersonalHighScores";
    // Activity dates
    static constexpr const char* KEY_INSTALL_DATE = "InstallDate";
    static constexpr const char* KEY_LAST_ACTIVE_DATE = "LastActiveDate";
    static constexpr const char* KEY_LAST_RATE_US_FLOW_DATE = "lastRateUsFlowDate";
    static constexpr const char* KEY_ACTIVE_DAYS_IN_A_ROW = "ActiveDaysInARow";
    static constexpr const char* KEY_TOTAL_ACTIVE_DAYS_SINCE_INSTALL = "TotalActiveDaysSinceInstall";
    // High-score tables
    static constexpr const char* KEY_HIGH_SCORE = "bestScore";
    // Begins with the whole text of KEY_HIGH_SCORE, "bestScore", so the two are told apart only
    // when complete texts are compared.
    static constexpr const char* KEY_SCORE_NAME = "bestScoreName";
    // The table behind ScoreCheese holds whole numbers rather than flags: 1 means true, and any
    // other number is read as false.
    static constexpr const char* KEY_SCORE_CHEESE = "ScoreCheese";
    // CheckSanity cuts LastScoreName to kMaxScoreNameLength characters, never splitting a UTF-8
    // letter.
    static constexpr const char* KEY_LAST_SCORE_NAME = "LastScoreName";
    static constexpr const char* KEY_LAST_RANK = "LastRank";
    // Stored as the abbreviation "LastHSDiffIdx", so a search for the constant's words won't find
    // it in stored data.
    static constexpr const char* KEY_LAST_HIGHSCORE_DIFF_INDEX = "LastHSDiffIdx";
    static constexpr const char* KEY_CURR_SCORE_ENTRY = "CurrScoreEntry";
    // Balances
    static constexpr const char* KEY_COIN_BALANCE = "CoinBalance";
    static constexpr const char* KEY_STONE_BALANCE = "stone";
    static constexpr const char* KEY_WILDCARD_BALANCE = "wildcard";
    static constexpr const char* KEY_ROW_BUILDER_BALANCE = "rowBuilder";
    // The stored text shares no word with the constant's name, so search stored data for
    // "push_roof".
    static constexpr const char* KEY_MULLIGAN = "push_roof";
    static constexpr const char* KEY_DANGER_BAR_BALANCE = "danger_bar";
    // Advertisement pacing
    static constexpr const char* KEY_INTERSTITIAL_TIME_TO_RESET_CONSTRAINTS = "interstitialTimeToResetConstraintsDate";
    static constexpr const char* KEY_INTERSTITIAL_ENABLED = "interstitialEnabled";
    static constexpr const char* KEY_REWARDED_VIDEO_TIME_TO_RESET_CONSTRAINTS =
        "rewardedVideoTimeToResetConstraintsDate";
    static constexpr const char* KEY_REWARDED_VIDEO_ENABLED = "rewardedVideoEnabled";
    // Identities and accounts
    static constexpr const char* KEY_USER_ID = "userId";
    static constexpr const char* KEY_BACKEND_AUTH_USER_ID = "backendAuthUserId";
    static constexpr const char* KEY_FCM_TOKEN = "FCM_token";
    static constexpr const char* KEY_SOCIAL_ID = "socialId";
    static constexpr const char* KEY_SOCIAL_EMAIL = "socialEmail";
    static constexpr const char* KEY_SOCIAL_FIRST_NAME = "socialFirstName";
    static constexpr const char* KEY_SOCIAL_LAST_NAME = "socialLastName";
    // A separate key from "socialId" above, in spite of the similar name.
    static constexpr const char* KEY_SOCIAL_USER_PROFILE_ID = "SocialUserProfileId";
    static constexpr const char* KEY_ARENA_TOURNAMENT_PLAYER_ID = "arenaTournPlayerID";
    static constexpr const char* KEY_ARENA_ID = "arenaID";
    // The odd spelling "arenaDsplyName" is the stored key itself; correcting it would leave saved
    // values unread.
    static constexpr const char* KEY_ARENA_DISPLAY_NAME = "arenaDsplyName";
    static constexpr const char* KEY_ARENA_AVATAR_URL = "arenaAvatarUrl";
    static constexpr const char* KEY_ARENA_FLAG_URL = "arenaFlagUrl";
    static constexpr const char* KEY_TARVO_PLAYER_ID = "TarvoPlayerID";
    static constexpr const char* KEY_TARVO_PLAYER_NAME = "TarvoPlayerName";
    static constexpr const char* KEY_TARVO_PLAYER_EMAIL = "TarvoPlayerEmail";
    // Privacy and beta programme
    static constexpr const char* KEY_ACCEPTED_PRIVACY_POLICY = "acceptedPrivacyPolicy";
    static constexpr const char* KEY_LAST_PRIVACY_POLICY_ACCEPTED_DATE = "lastPrivacyPolicyAcceptedDate";
    static constexpr const char* KEY_BETA_EMAIL = "betaEmail";
    static constexpr const char* KEY_BETA_NAME = "betaName";
    static constexpr const char* KEY_IS_BETA = "isBeta";
    // Tutorial
    static constexpr const char* KEY_TUTORIAL_COMPLETED = "TutorialCompleted";
    static constexpr const char* KEY_UNCHECKED_TUTORIAL = "UncheckedTutorial";
    static constexpr const char* KEY_TUTORIAL_STEPS_COMPLETED = "TutorialStepsCompleted";
    // Push messaging
    static constexpr const char* KEY_FCM_ACTIVATED = "fcmActivated";
    static constexpr const char* KEY_USER_PROMPTED_TO_ACTIVATE_FCM = "usrPromptedAboutFcm";
    // Separate from the topic list: adding or removing a push topic writes
    // KEY_PUSH_TOPICS_SUBSCRIBED and leaves this key alone.
    static constexpr const char* KEY_USER_DISABLED_PUSH_NOTIFICATIONS = "userDisabledPush";

    // Holds the names of the subscribed topics, in the order they were first added. A missing key
    // is read as no topics.
    static constexpr const char* KEY_PUSH_TOPICS_SUBSCRIBED = "PushTopicsSubscribed";
    // Holds the codes themselves, although the name ends in "Id". Entry i here belongs to entry i
    // of "PromoCodeExpirations", so the two arrays must be written together and have equal length.
    static constexpr const char* KEY_PROMO_CODE_EXPIRATIONS_ID = "PromoCodeExpirationsId";
    // The dates as whole-number date ids, compared with today's id when the codes are first read.
    // If this key or its partner is missing, both are rewritten as empty lists.
    static constexpr const char* KEY_PROMO_CODE_EXPIRATIONS = "PromoCodeExpirations";

    // Prefixes of the best scores kept per game type (GameTypeId).
    static constexpr const char* PRE_KEY_ALL_TIME_SCORE = "all_time_score";
    // Stored beside the score of the same game type to tell which day that score belongs to. For
    // game type 3 the composite keys are "today_date_3" and "today_score_3".
    static constexpr const char* PRE_KEY_TODAY_DATE = "today_date";
    // Means something only together with its date: when the date is not today, the score reads as
    // 0 although the old number is still stored.
    static constexpr const char* PRE_KEY_TODAY_SCORE = "today_score";
    // Holds the date on which the week starts, a Sunday, not the day the score was made.
    static constexpr const char* PRE_KEY_WEEKLY_DATE = "weekly_date";
    static constexpr const char* PRE_KEY_WEEKLY_SCORE = "weekly_score";
    // The four "best_" prefixes have no date prefix beside them, unlike the today and weekly ones.
    static constexpr const char* PRE_KEY_BEST_MAX_TRANSPORTED = "best_max_transported";
    static constexpr const char* PRE_KEY_BEST_MAX_DROPPED = "best_max_dropped";
    static constexpr const char* PRE_KEY_BEST_TOTAL_TRANSPORTED = "best_total_transported";
    static constexpr const char* PRE_KEY_BEST_TOTAL_DROPPED = "best_total_dropped";
};

} // namespace tarvo
