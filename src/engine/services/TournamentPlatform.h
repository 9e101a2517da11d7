// The local tournament platform: lobby, match flow with a seeded random source, score submission
// answered from a worker thread, progression values, volumes and the results screen's data.
#pragma once

#include "engine/core/JobWorker.h"
#include "engine/platform/DataFolders.h"
#include "engine/services/TournamentMatchTypes.h"
#include "engine/services/TournamentStore.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {

struct TournamentMatch {
    std::string name;
    std::optional<TournamentParameters> parameters; // none when the match type has none
    std::uint64_t seed = 0;
};

// What the platform calls in the game; always on the main thread.
class TournamentDelegate {
public:
    virtual ~TournamentDelegate() = default;
    virtual void OnMatchWillBegin(const TournamentMatch& match) = 0;
    virtual void OnArenaWillExit() = 0;
    virtual void OnProgressionRoomEnter() = 0;
};

struct TournamentPlayer {
    std::string DisplayName;
    std::optional<std::uint64_t> ID;
    std::optional<std::uint64_t> TournamentPlayerID;
    std::string AvatarURL;
    std::string FlagURL;
};

class TournamentPlatform final {
public:
    enum class Screen { Closed, Lobby, Match, Results };
    // How the last match's final score fared.
    enum class Submission { None, Pending, Counted, Failed, Aborted };

    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;
    using Values = std::map<std::string, std::string>;

    // Answers reach the game through the dispatcher, on the main thread. `databasePath` is arena.db.
    TournamentPlatform(Dispatcher& dispatcher, const std::filesystem::path& databasePath,
                       std::vector<TournamentMatchType> matchTypes, std::string playerName);
    TournamentPlatform(const TournamentPlatform&) = delete;
    TournamentPlatform& operator=(const TournamentPlatform&) = delete;

    // Opens the lobby; the delegate must outlive the platform or be replaced by the next launch.
    void Launch(TournamentDelegate& delegate);
    Screen CurrentScreen() const { return m_screen; }
    const std::vector<TournamentMatchType>& MatchTypes() const { return m_matchTypes; }

    // Lobby: begins the match type `index` with its random source seeded by `seed`.
    bool StartMatch(std::size_t index, std::uint64_t seed);
    // Lobby: closes the platform and hands the player back to the game (OnArenaWillExit).
    void Exit();
    // Results screen: back to the lobby.
    void CloseResults();

    bool IsMatchInProgress() const { return m_screen == Screen::Match && m_matchRunning; }
    // The current or last match (its rules), if any match was begun.
    const std::optional<TournamentMatch>& LastMatch() const { return m_match; }
    TournamentParameters MatchRules() const;
    // The match's own stream: [0, 1), reproducible by the match's seed; 0 outside a match.
    float RandomValue();

    void UpdatePlayersCurrentScore(std::int64_t score);
    std::int64_t CurrentScore() const { return m_currentScore; }
    // Sends the match's final score, to be counted in arena.db on the worker thread; the outcome
    // arrives through the dispatcher. A counted score ends the match; a failed one leaves it
    // waiting for another try until the results are shown. Fails without a match in progress or
    // waiting for its score, and while the match's score is being sent.
    void SubmitScore(std::int64_t score, Success onSuccess, Failure onFailure);
    // The next submission fails with this reason instead of being counted (tests, operators).
    void ScriptSubmissionFailure(std::string reason);
    // Ends the match in progress, or waiting for its score, without counting it.
    void AbortMatch();

    // Shows the results screen with this score, which ends the match; ReturnToArena shows it with
    // the last final score and is false when the platform was never launched or a match still runs.
    void DisplayResults(std::int64_t score);
    bool ReturnToArena();
    std::int64_t ResultsScore() const { return m_resultsScore; }
    Submission LastSubmission() const { return m_submission; }
    std::vector<TournamentResult> BestResults(const std::string& matchName, int limit);

    // Progression values, read and written on the worker thread; answers through the dispatcher.
    void GetProgression(std::vector<std::string> keys, std::function<void(const Values&)> onSuccess, Failure onFailure);
    void UpdateProgression(Values values, Success onSuccess, Failure onFailure);

    // The platform's own volumes (kept in arena.db) and its background music.
    float SfxVolume() const { return m_sfxVolume; }
    float MusicVolume() const { return m_musicVolume; }
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void SetBackgroundMusic(std::string fileName) { m_backgroundMusic = std::move(fileName); }
    const std::string& BackgroundMusic() const { return m_backgroundMusic; }

    // The current player while a match runs.
    std::optional<TournamentPlayer> Player() const;

    // Waits until every job handed to the worker has run (their answers are queued, not run).
    void WaitForWorker() { m_worker.WaitUntilIdle(); }

private:
    // Played out, its last try failed, and the results not shown yet: another try may count.
    bool IsMatchWaitingForScore() const { return m_screen == Screen::Match && m_submission == Submission::Failed; }
    float StoredVolume(const char* key);
    void StoreVolume(const char* key, float volume, float& into);

    Dispatcher& m_dispatcher;
    TournamentStore m_store;
    std::vector<TournamentMatchType> m_matchTypes;
    std::string m_playerName;
    std::uint64_t m_playerId = 0;

    TournamentDelegate* m_delegate = nullptr;
    Screen m_screen = Screen::Closed;
    std::optional<TournamentMatch> m_match;
    bool m_matchRunning = false;
    // Counts the matches begun, so a late answer never changes a later match's outcome.
    std::uint64_t m_matchNumber = 0;
    std::mt19937_64 m_random;
    std::int64_t m_currentScore = 0;
    std::int64_t m_resultsScore = 0;
    Submission m_submission = Submission::None;
    std::deque<std::string> m_scriptedFailures;
    float m_sfxVolume = 1.0f;
    float m_musicVolume = 1.0f;
    std::string m_backgroundMusic;

    // Answers queued on the dispatcher run only while the platform that queued them lives.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Last, so it stops first: it waits for the submissions under way while everything they use
    // lives; their answers are then dropped.
    JobWorker m_worker;
};

// The environment variable scripting failures for whole-game runs: "N" makes the next N
// submissions fail with "scripted failure". A bad value is logged and ignored.
inline constexpr const char* kSubmissionFailuresSetting = "TARVO_ARENA_SUBMISSION_FAILURES";
void ScriptSubmissionFailuresFromSetting(TournamentPlatform& platform,
                                         const EnvironmentLookup& environment = ProcessEnvironment);

} // namespace engine
