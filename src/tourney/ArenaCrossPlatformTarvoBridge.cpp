// The tournament bridge's calls: the launch check and its report, the forwarding and the safe values.
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

#include "play/RandomGenerator.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// Forwards the game's tournament calls to a bound platform, which is not owned here, and gives
// fallback answers when there is none. Calls that go through Reach are reported when made before
// the launch, but still get the platform, so each caller tests it for null. Bind also makes
// Random::Range the match source of RandomGenerator, and that method takes the platform's values
// only during a launched match.
engine::TournamentPlatform* s_platform = nullptr;
// Kept apart from the pointer: Bind leaves it alone, LaunchArena sets it even without a platform,
// and only Reset clears it.
bool s_wasArenaLaunched = false;

// Reports the call when the platform was not launched in this run; returns the platform.
engine::TournamentPlatform* Reach(const char* function)
{
    if (!s_wasArenaLaunched) {
        AnalyticsComponent::ArenaFunctionCalledBeforeLaunched(function);
    }
    return s_platform;
}

} // namespace

void ArenaCrossPlatformTarvoBridge::Bind(engine::TournamentPlatform* platform)
{
    s_platform = platform;
    // Without a platform the source is set to an empty function, so a draw is no longer led to
    // Random::Range.
    RandomGenerator::SetMatchSource(platform ? RandomGenerator::MatchRange(&Random::Range)
                                             : RandomGenerator::MatchRange());
}

void ArenaCrossPlatformTarvoBridge::Reset()
{
    s_platform = nullptr;
    s_wasArenaLaunched = false;
    RandomGenerator::SetMatchSource({});
}

bool ArenaCrossPlatformTarvoBridge::WasArenaLaunched()
{
    return s_wasArenaLaunched;
}

void ArenaCrossPlatformTarvoBridge::LaunchArena(engine::TournamentDelegate& delegate)
{
    // Set before Launch, so that calls the delegate makes while the lobby opens are not reported
    // as early. The volume update in ArenaGameController also does nothing until this is true.
    s_wasArenaLaunched = true;
    if (s_platform) {
        s_platform->Launch(delegate);
    }
}

void ArenaCrossPlatformTarvoBridge::setSFXVolume(float volume)
{
    if (auto* platform = Reach("setSFXVolume")) {
        platform->SetSfxVolume(volume);
    }
}

void ArenaCrossPlatformTarvoBridge::setArenaMusicVolume(float volume)
{
    if (auto* platform = Reach("setArenaMusicVolume")) {
        platform->SetMusicVolume(volume);
    }
}

float ArenaCrossPlatformTarvoBridge::getSFXVolume()
{
    auto* platform = Reach("getSFXVolume");
    // The -1 lies outside 0 to 1, so updatePlayerDataVolume keeps the stored volume instead of
    // taking it.
    return platform ? platform->SfxVolume() : -1.0f;
}

float ArenaCrossPlatformTarvoBridge::getArenaMusicVolume()
{
    auto* platform = Reach("getArenaMusicVolume");
    return platform ? platform->MusicVolume() : -1.0f;
}

void ArenaCrossPlatformTarvoBridge::setArenaBackgroundMusic(const std::string& fileName)
{
    // Needs only a bound platform: the music can be chosen before the launch without a report.
    if (s_platform) {
        s_platform->SetBackgroundMusic(fileName);
    }
}

void ArenaCrossPlatformTarvoBridge::AbortMatch()
{
    if (auto* platform = Reach("AbortMatch")) {
        platform->AbortMatch();
    }
}

void ArenaCrossPlatformTarvoBridge::UpdatePlayersCurrentScore(int score)
{
    if (auto* platform = Reach("UpdatePlayersCurrentScore")) {
        platform->UpdatePlayersCurrentScore(score);
    }
}

void ArenaCrossPlatformTarvoBridge::SubmitScore(int score, std::function<void()> onSuccess,
                                                std::function<void(const std::string& reason)> onFailure)
{
    if (auto* platform = Reach("SubmitScore")) {
        platform->SubmitScore(score, std::move(onSuccess), std::move(onFailure));
    } else if (onFailure) {
        // Runs before SubmitScore returns, so the caller must have its own state ready for a
        // failure before it submits. The callback is still whole here, as it is moved from only in
        // the other branch.
        onFailure("no tournament platform");
    }
}

void ArenaCrossPlatformTarvoBridge::DisplayTournamentResultsWithScore(int score)
{
    if (auto* platform = Reach("DisplayTournamentResultsWithScore")) {
        platform->DisplayResults(score);
    }
}

bool ArenaCrossPlatformTarvoBridge::ReturnToArena()
{
    auto* platform = Reach("ReturnToArena");
    return platform && platform->ReturnToArena();
}

ArenaCrossPlatformTarvoBridge::MatchRules ArenaCrossPlatformTarvoBridge::GetMatchRules()
{
    auto* platform = Reach("GetMatchRules");
    return platform ? platform->MatchRules() : MatchRules{};
}

bool ArenaCrossPlatformTarvoBridge::IsMatchInProgress()
{
    auto* platform = Reach("IsMatchInProgress");
    // A match the platform claims to run does not count until the launch flag is set.
    return s_wasArenaLaunched && platform && platform->IsMatchInProgress();
}

std::optional<engine::TournamentPlayer> ArenaCrossPlatformTarvoBridge::GetPlayer()
{
    auto* platform = Reach("GetPlayer");
    // Asks the platform directly; going through IsMatchInProgress above would report an early call
    // a second time, under another name.
    if (!s_wasArenaLaunched || !platform || !platform->IsMatchInProgress()) {
        return std::nullopt;
    }
    return platform->Player();
}

void ArenaCrossPlatformTarvoBridge::GetProgression(std::vector<std::string> keys,
                                                   std::function<void(const MatchRules&)> onSuccess,
                                                   std::function<void(const std::string& reason)> onFailure)
{
    // Progression needs a platform but no launch, so it is neither refused nor reported before
    // one.
    if (s_platform) {
        s_platform->GetProgression(std::move(keys), std::move(onSuccess), std::move(onFailure));
    } else if (onFailure) {
        onFailure("no tournament platform");
    }
}

void ArenaCrossPlatformTarvoBridge::UpdateProgression(MatchRules values, std::function<void()> onSuccess,
                                                      std::function<void(const std::string& reason)> onFailure)
{
    if (s_platform) {
        s_platform->UpdateProgression(std::move(values), std::move(onSuccess), std::move(onFailure));
    } else if (onFailure) {
        onFailure("no tournament platform");
    }
}

int ArenaCrossPlatformTarvoBridge::Random::Range(int min, int max)
{
    // Stands ahead of the range test, so an early draw is reported even when its range is empty.
    if (!s_wasArenaLaunched) {
        AnalyticsComponent::ArenaFunctionCalledBeforeLaunched("Range");
    }
    // An empty or reversed range gives min: (5, 5) and (5, 2) both return 5. This also keeps the
    // upper bound of the clamp below from falling under 0.
    if (max <= min) {
        return min;
    }
    if (!s_wasArenaLaunched || !s_platform || !s_platform->IsMatchInProgress()) {
        // The engine's generator is named directly, since a draw through the match source would
        // lead back here.
        return RandomGenerator::EngineRange(min, max);
    }
    const float span = static_cast<float>(max - min);
    // For min 3 and max 8 the span is 5: a random value of 0.5 gives 2.5, cut to 2, and the result
    // is 5. Were the product rounded up to 5, the clamp would make it 4 and the result 7, the
    // highest value allowed.
    const int offset = static_cast<int>(s_platform->RandomValue() * span);
    // Single precision can round a value just below 1 up to the span itself.
    return min + std::clamp(offset, 0, max - min - 1);
}

} // namespace tarvo
