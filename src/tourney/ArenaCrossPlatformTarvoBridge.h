// The one way into the tournament platform: every call checks the launch, and the match's random
// values are used only while a match runs.
#pragma once

#include "engine/services/TournamentPlatform.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tarvo {

class ArenaCrossPlatformTarvoBridge final {
public:
    ArenaCrossPlatformTarvoBridge() = delete;

    using MatchRules = std::map<std::string, std::string>;

    // The platform the calls go to (the app binds it for the run; none in most tests). Without
    // one, each call does what an unlaunched platform would and a submission fails. While one is
    // bound every content draw of the random generator goes through Random::Range, so a draw
    // before the launch is reported too.
    static void Bind(engine::TournamentPlatform* platform);
    // Forgets the platform and the launch, so a test starts clean.
    static void Reset();

    static bool WasArenaLaunched();
    // Sets the flag, then opens the platform's lobby with the delegate.
    static void LaunchArena(engine::TournamentDelegate& delegate);

    static void setSFXVolume(float volume);
    static void setArenaMusicVolume(float volume);
    // The platform's volumes; -1 (no volume) without a platform.
    static float getSFXVolume();
    static float getArenaMusicVolume();
    static void setArenaBackgroundMusic(const std::string& fileName);

    static void AbortMatch();
    static void UpdatePlayersCurrentScore(int score);
    // The outcome arrives on the main thread. Nothing is ever counted without a platform.
    static void SubmitScore(int score, std::function<void()> onSuccess,
                            std::function<void(const std::string& reason)> onFailure);
    static void DisplayTournamentResultsWithScore(int score);
    // True when the platform takes the player back; false when it cannot.
    static bool ReturnToArena();
    static MatchRules GetMatchRules();
    static bool IsMatchInProgress();
    static std::optional<engine::TournamentPlayer> GetPlayer();

    // Progression values in the platform's player-data namespace.
    static void GetProgression(std::vector<std::string> keys, std::function<void(const MatchRules&)> onSuccess,
                               std::function<void(const std::string& reason)> onFailure);
    static void UpdateProgression(MatchRules values, std::function<void()> onSuccess,
                                  std::function<void(const std::string& reason)> onFailure);

    class Random final {
    public:
        Random() = delete;
        // [min, max): the match's random value while a match runs, else the engine's generator.
        static int Range(int min, int max);
    };
};

} // namespace tarvo
