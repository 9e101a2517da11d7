// The controller's modes (fixed values, stored in saved games and reported to analytics).
#pragma once

#include <cstdint>

namespace tarvo {

enum GameMode : std::int32_t {
    MODE_PLAYGAME = 0,
    MODE_SHOWTITLE = 1,
    MODE_BETWEENGAMES = 3,
    MODE_PAUSE = 4,
    MODE_SCOREENTRY = 5,
    MODE_OPTIONS = 6,
    MODE_QUESTION = 7,
    MODE_QUITTING = 8,
    MODE_HELP = 9,
    MODE_MESSAGE = 11,
    MODE_CONTROLS = 12,
    MODE_STARTUP = 13,
    MODE_ABOUT = 16,
    MODE_NEWGAME = 17,
    MODE_BONUS = 18,
    MODE_NEXTLEVEL = 19,
    MODE_GAMENUMBERENTRY = 20,
    MODE_STARTREPLAY = 21,
    MODE_SETUPCUSTOM = 22,
    MODE_CHART = 23,
    MODE_BKGPICKER = 24,
    MODE_SHOWSTATS = 25,
    MODE_PLAYERNAMEENTRY = 26,
    MODE_GRAPHICSSET = 27,
    MODE_PUZZLEPREFS = 28,
    MODE_PUZZLEPICKER = 29,
    MODE_SETUPTOURNEY = 31,
    MODE_TOURNEYFINAL = 32,
    MODE_TOURNEYRESULTS = 33,
    MODE_TOURNEYROUNDSTART = 34,
    MODE_SAVEGAME = 35,
    MODE_LOADGAME = 36,
    MODE_BOSSKEY = 37,
    MODE_ACCTMGR = 38,
    MODE_COMMENTENTRY = 39,
    MODE_SUBMITSCORE = 40,
    MODE_SUBSCOREERROR = 41,
    MODE_SUBGOTDERROR = 42,
    MODE_FULLSCREENPREFS = 43,
    MODE_TESTFULLSCREEN = 44,
    MODE_NEW_TEXT_ENTRY = 45,
    MODE_DISPLAY_HIGHSCORES_AFTER_GAME = 46,
    MODE_POPUP_BEFORE_MENU = 47,
    MODE_PAUSE_GAME_PLAY = 48,
    MODE_ADJUST_AIM_SENSITIVITY = 49,
    MODE_BADSCORE = 99,
    MODE_DO_NOTHING = 100,
    MODE_PAUSE_GAMEPLAY_CONT_ANIM = 101,
};

enum SetGameModeType : std::int32_t {
    DONT_SET_OLD_MODE = 0,
    SET_OLD_MODE_TO_CURRENT_MODE = 1,
    SET_OLD_MODE_TO_NEW_MODE = 2,
    Set_MODE_TO_OLD_MODE = 3,
};

enum MenuScreen : std::int32_t {
    MenuScreen_Main = 0,
    MenuScreen_Options = 1,
    MenuScreen_SelectCharacters = 2,
    MenuScreen_HighScores = 3,
};

// A game is being played (its play time runs, and it is saved when the application goes away).
constexpr bool IsPlayingMode(GameMode mode)
{
    return mode == MODE_PLAYGAME || mode == MODE_PAUSE || mode == MODE_BONUS || mode == MODE_PAUSE_GAME_PLAY ||
           mode == MODE_ADJUST_AIM_SENSITIVITY;
}

// The yes/no questions of the question screen, in the order of their texts.
enum QUESTION : std::int32_t {
    QUESTION_ABORT = 0,
    QUESTION_ABORTQUIT = 1,
    QUESTION_CLEARSCORES = 2,
    QUESTION_CHEESEGAME = 3,
    QUESTION_CHEESEBETWEEN = 4,
    QUESTION_CLEARCHEESY = 5,
    QUESTION_MULLIGAN = 6,
    QUESTION_RESETPLAYER = 7,
};

// The enumerator's name ("MODE_PLAYGAME"), as analytics and the headless summary report it.
const char* GameModeName(GameMode mode);

} // namespace tarvo
