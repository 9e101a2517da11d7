// The last step of start-up: the clock's first cycle, the seed, and the first game at once.
#include "flow/GameManager.h"

#include "play/RandomGenerator.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <chrono>
#include <ctime>

namespace tarvo {

namespace {

// Ticks (100 ns) from the year 1 to the Unix epoch.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The local zone's offset from UTC at `when`, in seconds.
std::int64_t LocalOffsetSeconds(std::time_t when)
{
    std::tm local{};
    std::tm utc{};
    if (const std::tm* l = std::localtime(&when)) {
        local = *l;
    }
    if (const std::tm* u = std::gmtime(&when)) {
        utc = *u;
    }
    // Both read back as local time: the difference is the zone's offset.
    utc.tm_isdst = local.tm_isdst;
    return static_cast<std::int64_t>(std::difftime(std::mktime(&local), std::mktime(&utc)));
}

} // namespace

std::uint32_t GameManager::LocalTimeSeed()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    const std::int64_t offset = LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now));
    const std::int64_t ticks = kTicksAtUnixEpoch + sinceEpoch / 100 + offset * kTicksPerSecond;
    return static_cast<std::uint32_t>(ticks);
}

void GameManager::initGestureTracker()
{
    gestureTracker.trackingMask = GestureType::Tap;
}

void GameManager::init()
{
    Timing::Instance().Cycle(Timing::kMenuFramePeriod, 1.0f);
    RandomGenerator::PutSeed(static_cast<int>(startupSeed.value_or(LocalTimeSeed())));
    SetMode(MODE_STARTUP, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_START_UP);
}

void GameManager::completeInitGameManagerAfterLoadingRewardedVideo()
{
    init();
    subscribedToEvents = true;
    initGestureTracker();
    SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

} // namespace tarvo
