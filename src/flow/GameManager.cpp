// The controller's creation and its answers to the application's pause, resume and quit.
#include "flow/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCodes.h"
#include "play/DrawingRoutines.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// Digits of both rows, the letters the menus and the keyboard play use, and the editing and
// arrow keys.
constexpr std::array<int, GameManager::kWatchedKeyCount> kWatchedKeys{
    engine::key::Digit1,
    engine::key::Digit1 + 1,
    engine::key::Digit1 + 2,
    engine::key::Digit1 + 3,
    engine::key::Digit1 + 4,
    engine::key::Digit1 + 5,
    engine::key::Digit1 + 6,
    engine::key::Digit1 + 7,
    engine::key::Digit9,
    engine::key::Keypad1,
    engine::key::Keypad1 + 1,
    engine::key::Keypad1 + 2,
    engine::key::Keypad1 + 3,
    engine::key::Keypad1 + 4,
    engine::key::Keypad1 + 5,
    engine::key::Keypad1 + 6,
    engine::key::Keypad1 + 7,
    engine::key::Keypad9,
    'b',
    'c',
    'd',
    'e',
    'g',
    'h',
    'j',
    'k',
    'm',
    'n',
    'o',
    'p',
    'q',
    'r',
    's',
    'w',
    'x',
    'y',
    engine::key::Ampersand,
    engine::key::Caret,
    engine::key::Backspace,
    engine::key::Escape,
    engine::key::Return,
    engine::key::Up,
    engine::key::Down,
    engine::key::Right,
    engine::key::Left,
};

// A mode in which a game is being played, so the game's play time runs again on resume.
bool IsPlayingMode(GameMode mode)
{
    return mode == MODE_PLAYGAME || mode == MODE_PAUSE || mode == MODE_BONUS || mode == MODE_PAUSE_GAME_PLAY ||
           mode == MODE_ADJUST_AIM_SENSITIVITY;
}

} // namespace

GameManager::GameManager() : validKeyCodes(kWatchedKeys)
{
    for (auto& column : MapValue) {
        column.fill(TARVO_EMPTY);
    }
}

void GameManager::Awake()
{
    if (const engine::Engine* services = GetScene().GetEngine()) {
        DrawingRoutines::Instance().BindScreen(services->screen);
    }
}

void GameManager::OnApplicationPause(bool paused)
{
    AnalyticsComponent::OnApplicationPauseEvent(paused);
    // A game's play time is counted from its start or its last resume.
    if (!paused && IsPlayingMode(Mode)) {
        GameStartOrResumeTime = GetScene().GetTime().UtcNow();
    }
}

void GameManager::OnApplicationQuit()
{
    AnalyticsComponent::OnApplicationQuitEvent();
}

void GameManager::OnDestroy()
{
    subscribedToEvents = false;
    DrawingRoutines::ResetInstance();
}

} // namespace tarvo
