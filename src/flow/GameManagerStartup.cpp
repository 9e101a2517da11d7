// Start-up: the title mode, the wait for remote configuration, the forced update and privacy
// branches, the controller's initialisation, and the last step (clock, seed, first game).
#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "flow/ForceUpdateScreen.h"
#include "flow/GameManager.h"
#include "play/DrawingRoutines.h"
#include "play/RandomGenerator.h"
#include "play/SafeAreaPanels.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AdNetworkManager.h"
#include "services/AnalyticsComponent.h"
#include "tourney/StartScreenPanels.h"

#include <chrono>

namespace tarvo {

namespace {

// Ticks (100 ns) from the year 1 to the Unix epoch.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
// One second is ten million steps of 100 ns; this turns the time zone's offset in seconds into
// ticks.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Nothing of the game, the text entry or the menu shows while start-up goes on.
void HideScreens(GameManager& gm)
{
    DrawingRoutines& screens = DrawingRoutines::Instance();
    screens.ShowPlayFieldObjects(false, gm);
    screens.ShowTextEntryObjects(false, gm);
    screens.ShowMenuObjects(false, gm);
}

} // namespace

// Begins the start-up chain: title, remote configuration, then a forced update, the privacy
// question or initGameManager. That last one starts the wait for the video and the piece set,
// which ends in MODE_NEWGAME. A controller without startsUpWithScene stays out of the chain.
void GameManager::Start()
{
    if (!startsUpWithScene) {
        return;
    }
    SetMode(MODE_SHOWTITLE, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    StartRoutine(waitForRemoteConfig());
}

engine::Routine GameManager::waitForRemoteConfig()
{
    const engine::RoutineId wait = StartRoutine(WaitForRemoteConfiguration(*this));
    // The routine may have finished inside StartRoutine already; then there is nothing to wait for
    // and the chain goes on in the same frame.
    if (GetScene().Routines().IsRunning(wait)) {
        co_await engine::WaitUntil{[this, wait] { return !GetScene().Routines().IsRunning(wait); }};
    }
    HideScreens(*this);
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    // The forced update ends the chain here: initGameManager is not reached and no game is
    // started.
    if (remote.ForceAppUpdate()) {
        showForceUpdateScreen();
        co_return;
    }
    // With the prompt switched off, the policy is marked as accepted, so the test below goes
    // straight to initialisation.
    if (!remote.PromtAcceptPrivacyPolicyEnabled()) {
        PlayerData::AcceptedPrivacyPolicy.Set(true);
    }
    if (PlayerData::AcceptedPrivacyPolicy()) {
        initGameManager();
    } else {
        // The routine ends with the question on screen; the play button's callback carries the
        // chain on.
        showPrivacyPolicyOptIn();
    }
}

void GameManager::showForceUpdateScreen()
{
    ForceUpdateScreen::Show(*this);
}

void GameManager::showPrivacyPolicyOptIn()
{
    StartScreenPanels::ShowPrivacyOptIn(*this, [this] { OnPrivacyPolicyPlayButtonPressed(); },
                                        [this](const std::string& url) { OpenAddress(url); });
}

void GameManager::OnPrivacyPolicyPlayButtonPressed()
{
    // A second press in the same frame finds the game started.
    if (initGameManagerStarted) {
        return;
    }
    PlayEffect(&AudioManager::SOUND_CLICK);
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::LastPrivacyPolicyAcceptedDate.Set(DateTime::FromTimePoint(GetScene().GetTime().UtcNow()));
    StartScreenPanels::HidePrivacyOptIn(*this);
    initGameManager();
}

// Can be reached from the configuration wait and from the privacy button, so the flag is set
// before any work and a second call does nothing. The piece set is requested early because the
// routine started near the end waits for remoteTarvoSetLoaded.
void GameManager::initGameManager()
{
    if (initGameManagerStarted) {
        return;
    }
    initGameManagerStarted = true;
    loadNewTarvoSetIfNeeded();
    loadArenaPlayerInfo();
    seams.onlineRecord->StartOnlineRecord(*this);
    seams.onlineRecord->WriteNewUser(*this);
    DrawingRoutines& layout = DrawingRoutines::Instance();
    layout.TARVO_Y_STRETCH = 1.0f;
    HideScreens(*this);
    resolution = {layout.SCREEN_WIDTH(), layout.SCREEN_HEIGHT()};
    // Slightly wide screens do not count as landscape: 1600 by 1200 does, as 1600 exceeds 1596,
    // but 1280 by 1024 does not, as it would need more than 1362.
    IsLandscape = resolution.x > resolution.y && resolution.x > 1.33f * resolution.y;
    if (engine::GameObject* menuBars = ScreenGroups.MainMenuSafeAreaContainer) {
        if (auto* bars = menuBars->GetComponent<MobileMainMenuSafeAreaContainer>()) {
            bars->AdjustMainMenuSafeAreaScreenOrientation();
        }
    }
    // The advertisements must be initialised before the wait below, whose first question goes to
    // this manager.
    AdNetworkManager::instance().init();
    AimSensitivity = PlayerData::AimSensitivity();
    SaveInitialLocationOfPanelsThatAnimate();
    StartRoutine(waitForRewardedVideoToLoadOrFailLoading());
    SetDangerbarTarvoSprite();
}

// Waits for two things in turn, the first video and then the piece set, and starts the game
// whatever came of them.
engine::Routine GameManager::waitForRewardedVideoToLoadOrFailLoading()
{
    const engine::Time& time = GetScene().GetTime();
    const double timeout = RemoteConfigSettings::instance().RewardVideoLoadTimeoutInSeconds();
    // The game's advertisement manager has no network behind it: its first rewarded video has
    // failed to load already, so this wait ends without a frame.
    const double videoDeadline = time.RealtimeSinceStartup() + timeout;
    auto videoAnsweredOrLate = [this, videoDeadline] {
        const AdNetworkManager& ads = AdNetworkManager::instance();
        return ads.LastRewardBasedVideoFailedToLoad() || ads.IsRewardedVideoLoaded() ||
               GetScene().GetTime().RealtimeSinceStartup() >= videoDeadline;
    };
    if (!videoAnsweredOrLate()) {
        co_await engine::WaitUntil{videoAnsweredOrLate};
    }
    // Reports a failed load; a video that is merely late is not reported.
    if (AdNetworkManager::instance().LastRewardBasedVideoFailedToLoad()) {
        AnalyticsComponent::FailedToLoadFirstRewardVideo();
    }
    // The second wait gets a full timeout of its own, so with 10 seconds configured start-up can
    // take up to about 20. A set that arrives later is still applied by loadRemoteTarvoSet.
    const double deadline = time.RealtimeSinceStartup() + timeout;
    // Two captures: the compiler's coroutines need the awaited predicate to be this small.
    auto setArrivedOrLate = [this, deadline] {
        return remoteTarvoSetLoaded || GetScene().GetTime().RealtimeSinceStartup() >= deadline;
    };
    if (!setArrivedOrLate()) {
        co_await engine::WaitUntil{setArrivedOrLate};
    }
    completeInitGameManagerAfterLoadingRewardedVideo();
}

std::uint32_t GameManager::LocalTimeSeed()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    const std::int64_t offset = engine::Platform::LocalUtcOffsetSeconds(now);
    const std::int64_t ticks = kTicksAtUnixEpoch + sinceEpoch / 100 + offset * kTicksPerSecond;
    // Keeps the low 32 bits, the part that changes fastest. They repeat after 2^32 ticks, about
    // seven minutes.
    return static_cast<std::uint32_t>(ticks);
}

void GameManager::initGestureTracker()
{
    gestureTracker.trackingMask = GestureType::Tap;
}

void GameManager::init()
{
    Timing::Instance().Cycle(Timing::kMenuFramePeriod, 1.0f);
    // A given startupSeed takes the place of the clock and makes the draws repeatable. Seeding has
    // to come before MODE_NEWGAME, as the piece sequence is drawn from this generator.
    RandomGenerator::PutSeed(static_cast<int>(startupSeed.value_or(LocalTimeSeed())));
    SetMode(MODE_STARTUP, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_START_UP);
    // The game screen's background is made once after each layout, not every frame.
    PlayerData::UseFastDraw.Set(true);
}

// The order counts: init sets the clock, the seed and MODE_STARTUP, and MODE_NEWGAME replaces that
// mode at the end of the same call.
void GameManager::completeInitGameManagerAfterLoadingRewardedVideo()
{
    init();
    subscribedToEvents = true;
    initGestureTracker();
    SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

} // namespace tarvo
