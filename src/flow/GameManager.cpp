// The controller's creation and its answers to the application's pause, resume and quit (the user
// record is written on pause and quit).
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCodes.h"
#include "play/DeviceRotation.h"
#include "play/DrawingRoutines.h"
#include "services/AnalyticsComponent.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tarvo {

namespace {

// Digits of both rows, the letters the menus and the keyboard play use, and the editing and
// arrow keys.
constexpr std::array<int, GameManager::kWatchedKeyCount> WatchedKeys()
{
    std::array<int, GameManager::kWatchedKeyCount> keys{};
    std::size_t count = 0;
    for (int key = engine::key::Digit1; key <= engine::key::Digit9; ++key) {
        keys[count++] = key;
    }
    for (int key = engine::key::Keypad1; key <= engine::key::Keypad9; ++key) {
        keys[count++] = key;
    }
    for (char letter : std::string_view("bcdeghjkmnopqrswxy")) {
        keys[count++] = letter;
    }
    for (int key : {engine::key::Ampersand, engine::key::Caret, engine::key::Backspace, engine::key::Escape,
                    engine::key::Return, engine::key::Up, engine::key::Down, engine::key::Right, engine::key::Left}) {
        keys[count++] = key;
    }
    if (count != keys.size()) {
        throw std::logic_error("the watched keys do not fill their table");
    }
    return keys;
}

// Made at compile time, so a miscounted table does not build.
constexpr auto kWatchedKeys = WatchedKeys();

} // namespace

GameManager::~GameManager() = default;

GameManager::GameManager()
{
    validKeyCodes = kWatchedKeys;
    for (auto& column : MapValue) {
        column.fill(TARVO_EMPTY);
    }
}

void GameManager::Awake()
{
    if (const engine::Engine* services = GetScene().GetEngine()) {
        DrawingRoutines::Instance().BindScreen(services->screen);
        DeviceRotation::Bind(services);
    }
    BindCutSceneDismissActions();
}

void GameManager::OnApplicationPause(bool paused)
{
    AnalyticsComponent::OnApplicationPauseEvent(paused);
    if (paused) {
        SaveGame();
        seams.onlineRecord->WriteNewUser(*this);
    }
    // A game left in the background waits on the pause screen.
    if (paused && Mode == MODE_PLAYGAME) {
        pauseGame();
    }
    // A game's play time is counted from its start or its last resume.
    if (!paused && IsPlayingMode(Mode)) {
        GameStartOrResumeTime = GetScene().GetTime().UtcNow();
    }
}

void GameManager::OnApplicationQuit()
{
    AnalyticsComponent::OnApplicationQuitEvent();
    SaveGame();
    seams.onlineRecord->WriteNewUser(*this);
}

void GameManager::OnDestroy()
{
    subscribedToEvents = false;
    seams.onlineRecord->StopGrants(*this);
    DrawingRoutines::ResetInstance();
    DeviceRotation::Reset();
    UnbindCutSceneDismissActions();
}

} // namespace tarvo
