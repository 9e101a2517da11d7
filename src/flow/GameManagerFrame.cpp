// The controller's per-frame loop: keys, re-layout on a change of screen, and the mode dispatch.
#include "flow/GameManager.h"
#include "flow/PrefsPage.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "flow/menus/BetweenGamesClass.h"
#include "play/CameraSizeHandle.h"
#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "tourney/ArenaScreens.h"

#include <algorithm>

namespace tarvo {

namespace {

// Wider than this (width / height) is a landscape screen; exactly this is still portrait.
constexpr float kLandscapeRatio = 1.33f;

} // namespace

// Keeps the input's order and leaves out keys that are not in validKeyCodes. The result is a list
// of its own, complete before keyup() handles the first key.
std::vector<int> GameManager::ReleasedWatchedKeys(const engine::Input& input) const
{
    std::vector<int> keys;
    for (int key : input.KeysReleased()) {
        if (std::ranges::find(validKeyCodes, key) != validKeyCodes.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// Keys go first, then layout, then the mode's step, so a key that changes Mode is followed by the
// new mode's step in the same frame. Each key is handled in the mode the key before it left
// behind.
void GameManager::Update()
{
    // The tournament platform's screens in front take the keys.
    const engine::Engine* services = GetScene().GetEngine();
    if (services && services->input && !ArenaScreens::TakesInput(GetScene())) {
        for (const int key : ReleasedWatchedKeys(*services->input)) {
            keyup(key);
        }
    }
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    // A minimised window keeps the layout it had until it shows again.
    const bool resized = layout.SCREEN_WIDTH() != resolution.x || layout.SCREEN_HEIGHT() != resolution.y;
    // An empty screen is held back here because onOrientaionChanged() divides by the height. That
    // call stores the new size in resolution, so one change of size gives one re-layout;
    // applyOrthoLeftTop asks for it even when the size is the same.
    if (!layout.ScreenIsEmpty() && (applyOrthoLeftTop || resized)) {
        onOrientaionChanged();
    }
    display();
}

// Brings camera, screen factors and playfield in line with the current screen. The size is stored
// before SetupPlayfieldLocations() runs, and Update() compares against it in the next frame.
void GameManager::onOrientaionChanged()
{
    CameraSizeHandle::ResizeCamera(*GameScreen::Objects(*this).MainCamera, *this);
    DrawingRoutines& layout = DrawingRoutines::Instance();
    layout.UpdateScreenFactors();
    resolution = {layout.SCREEN_WIDTH(), layout.SCREEN_HEIGHT()};
    // Being wider than tall is not enough: 1280 x 1024 gives 1.25 and stays portrait, while 1600 x
    // 1200 gives 1.333 and is landscape.
    IsLandscape = resolution.y < resolution.x && resolution.x / resolution.y > kLandscapeRatio;

    SetupPlayfieldLocations();
    // The orientation reported is the layout's own Landscape, not the IsLandscape worked out
    // above.
    AnalyticsComponent::OrientaionChanged(layout.Landscape, resolution.x, resolution.y);
}

// Lists the modes without a score. A mode missing from the list draws it, so a new full-screen
// page has to be added here to keep the score off.
bool GameManager::DrawsScore(GameMode mode)
{
    switch (mode) {
    case MODE_SCOREENTRY:
    case MODE_OPTIONS:
    case MODE_QUESTION:
    case MODE_HELP:
    case MODE_MESSAGE:
    case MODE_ABOUT:
    case MODE_SHOWSTATS:
    case MODE_PUZZLEPICKER:
    case MODE_SETUPTOURNEY:
    case MODE_TOURNEYFINAL:
    case MODE_TOURNEYRESULTS:
    case MODE_TOURNEYROUNDSTART:
    case MODE_SAVEGAME:
    case MODE_LOADGAME:
    case MODE_BOSSKEY:
    case MODE_ACCTMGR:
    case MODE_SUBMITSCORE:
    case MODE_FULLSCREENPREFS:
        return false;
    default:
        return true;
    }
}

// One step of the game: the step clock is opened, the current mode does its work, then score and
// timers close the step. Mode is read once by the switch, so a mode set during a step gets its own
// step in the next frame.
void GameManager::display()
{
    Timing& timing = Timing::Instance();
    // The step index starts again from 0 each frame; IncStepTime() gets 0 here and the index
    // reached by then after the mode's work.
    timing.tstep = 0;
    timing.IncStepTime(timing.tstep++);
    if (PlayFanfare && timing.Fan2TimeElapsed() > 800) {
        // Cleared before the audio manager is looked up, so the fanfare is tried once and dropped
        // if there is no manager.
        PlayFanfare = false;
        if (const AudioManager* audio = AudioManager::Existing()) {
            AudioClipExtension::Play2D(audio->SOUND_FANFARE2);
        }
    }

    switch (Mode) {
    case MODE_PLAYGAME:
        RunGame();
        break;
    case MODE_BETWEENGAMES:
        // A pending score message goes first, and ends the step at once; while a social tourney
        // runs, the game just played ends its round instead of the menu.
        if (BetweenGamesClass& between = BetweenGamesClass::Instance(); between.NeedScoreMsg) {
            // Clearing LastChar keeps an earlier key from being waiting when the message opens,
            // and clearing NeedScoreMsg lets the next visit to this mode go on to the round or
            // menu. The return skips the score and the closing clock calls below.
            SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_NEW_MODE, MODE_POPUP_BEFORE_MENU);
            LastChar = 0;
            between.NeedScoreMsg = false;
            return;
        }
        if (seams.socialTourney->TourneyIsRunning()) {
            seams.socialTourney->EndRound(*this);
        } else {
            seams.menus->BetweenGames(*this);
        }
        break;
    case MODE_PAUSE:
        Paused();
        break;
    case MODE_SCOREENTRY:
    case MODE_GAMENUMBERENTRY:
    case MODE_PLAYERNAMEENTRY:
    case MODE_COMMENTENTRY:
        TextEntry();
        break;
    case MODE_QUESTION:
        DoQuestion();
        break;
    case MODE_MESSAGE:
        DoMessage();
        break;
    case MODE_OPTIONS:
        PrefsPage::Instance().HandlePrefsPage(*this);
        break;
    case MODE_QUITTING:
        // Mode is left as it is, so the request is repeated each frame for as long as this mode
        // lasts.
        if (engine::Engine* services = GetScene().GetEngine(); services && services->platform) {
            services->platform->RequestQuit();
        }
        break;
    case MODE_STARTUP:
        // Runs for a single frame, since the mode moves on to the popup before the menu. The sound
        // plays if either the remote settings or the player's own setting asks for it.
        PlayerData::RunGOTD.Set(false);
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_POPUP_BEFORE_MENU);
        if (const AudioManager* audio = AudioManager::Existing();
            audio && (RemoteConfigSettings::instance().AlwaysPlayPlease() || PlayerData::AlwaysPlayPlease())) {
            AudioClipExtension::Play2D(audio->SOUND_PLEASE);
        }
        break;
    case MODE_NEWGAME:
    case MODE_STARTREPLAY:
        // A new game and a replay share this path, and the first level is set up in the same frame
        // rather than through MODE_NEXTLEVEL.
        SetupNewGame();
        timing.SetupStepTime();
        // The new game's set-up may have sent the player back to the menu instead.
        if (Mode == MODE_BETWEENGAMES || Mode == MODE_POPUP_BEFORE_MENU) {
            break;
        }
        nextLevel();
        break;
    case MODE_NEXTLEVEL:
        nextLevel();
        break;
    case MODE_BONUS:
        // After the bonus step the summary comes up over the still animating board.
        RunGame();
        DoBonus();
        break;
    case MODE_CHART:
        // The board is drawn first, so the chart comes after it in the frame.
        DrawFrozenBoard();
        seams.pieceChart->TarvoChart(*this);
        break;
    case MODE_TOURNEYFINAL:
        seams.socialTourney->ShowTourneyFinal(*this);
        break;
    case MODE_TOURNEYRESULTS:
        seams.socialTourney->ShowTourneyResults(*this);
        break;
    case MODE_TOURNEYROUNDSTART:
        seams.socialTourney->TourneyGameStart(*this);
        break;
    case MODE_DISPLAY_HIGHSCORES_AFTER_GAME:
        seams.menus->HighScoreScreenBetweenGames(*this);
        break;
    case MODE_POPUP_BEFORE_MENU:
        // Both calls run in each frame of this mode: the splash screen's step, then the menu's.
        seams.menus->ShowSplashScreen(*this);
        seams.menus->BetweenGames(*this);
        break;
    case MODE_PAUSE_GAME_PLAY:
        PauseGamePlay();
        break;
    case MODE_ADJUST_AIM_SENSITIVITY:
        AdjustAimerFlow();
        break;
    case MODE_PAUSE_GAMEPLAY_CONT_ANIM:
        pauseGamePlayConinueAnimations();
        break;
    default:
        // Any other mode has no step of its own.
        break;
    }
    ShowScore();
    timing.IncStepTime(timing.tstep++);
    // Counts the steps that reach the end, before TimerCycle() runs.
    ++timing.StepSetCount;
    timing.TimerCycle(*this);
}

} // namespace tarvo
