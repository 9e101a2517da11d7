// The local tournament platform's match flow, worker thread, submissions, progression and volumes.
#include "engine/services/TournamentPlatform.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace {

// Carries a tournament match from the lobby through play to the results screen and back.
// StartMatch sets up the match and tells the delegate, SubmitScore ends play and sends the score,
// and DisplayResults, AbortMatch and ReturnToArena lead to the results, which CloseResults leaves.
// Score and progression requests run as jobs on the worker, and their outcomes return through the
// dispatcher, where m_alive is checked before anything is touched. Volumes and the player id are
// settings, read in the constructor and written directly by the calling thread.
constexpr const char* kSfxVolumeKey = "sfx_volume";
constexpr const char* kMusicVolumeKey = "music_volume";
constexpr const char* kPlayerIdKey = "player_id";

std::int64_t UnixNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsVolume(float volume)
{
    // Both ends are allowed. std::stof reads "nan" and "inf" as numbers, and this test turns them
    // away.
    return std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f;
}

} // namespace

TournamentPlatform::TournamentPlatform(Dispatcher& dispatcher, const std::filesystem::path& databasePath,
                                       std::vector<TournamentMatchType> matchTypes, std::string playerName)
    : m_dispatcher(dispatcher), m_store(databasePath), m_matchTypes(std::move(matchTypes)),
      m_playerName(std::move(playerName)), m_worker(dispatcher)
{
    m_sfxVolume = StoredVolume(kSfxVolumeKey);
    m_musicVolume = StoredVolume(kMusicVolumeKey);
    // The player's platform id is made once and kept, so results stay the same player's.
    const auto storedId = m_store.Setting(kPlayerIdKey);
    try {
        // 0 stands for having no id: a missing setting and a text that std::stoull rejects both
        // lead to a new id below.
        m_playerId = storedId ? std::stoull(*storedId) : 0;
    } catch (const std::exception&) {
        m_playerId = 0;
    }
    if (m_playerId == 0) {
        std::random_device device;
        // Two 32-bit draws fill the upper and lower halves. Setting the lowest bit keeps the id
        // from being 0, which would read as none.
        m_playerId = (static_cast<std::uint64_t>(device()) << 32 | device()) | 1u;
        std::string error;
        if (!m_store.PutSetting(kPlayerIdKey, std::to_string(m_playerId), error)) {
            // The id still serves this run when it cannot be stored.
            Log::Warn("tournament player id not kept: ", error);
        }
    }
}

void TournamentPlatform::Launch(TournamentDelegate& delegate)
{
    // The delegate is not owned and must live as long as the platform may call it. A second Launch
    // replaces it but leaves an open screen as it is.
    m_delegate = &delegate;
    if (m_screen == Screen::Closed) {
        m_screen = Screen::Lobby;
    }
}

bool TournamentPlatform::StartMatch(std::size_t index, std::uint64_t seed)
{
    if (m_screen != Screen::Lobby || index >= m_matchTypes.size() || !m_delegate) {
        Log::Warn("tournament match ", index, " cannot begin from here");
        return false;
    }
    const auto& type = m_matchTypes[index];
    // An empty parameter table becomes an absent one, so the delegate sees no parameters at all;
    // MatchRules gives an empty table for both.
    m_match = TournamentMatch{
        .name = type.name,
        .parameters = type.parameters.empty() ? std::nullopt : std::optional<TournamentParameters>(type.parameters),
        .seed = seed};
    // Seeding for each match makes its random values depend only on the seed and the number of
    // draws, so the same seed repeats them.
    m_random.seed(seed);
    m_matchRunning = true;
    // Lets a late submission answer be told apart from one for the current match.
    ++m_matchNumber;
    m_currentScore = 0;
    m_submission = Submission::None;
    m_screen = Screen::Match;
    Log::Info("tournament match '", type.name, "' begins with seed ", seed);
    // Comes last, so a delegate that calls back into the platform finds the new match fully set
    // up.
    m_delegate->OnMatchWillBegin(*m_match);
    return true;
}

void TournamentPlatform::Exit()
{
    if (m_screen != Screen::Lobby) {
        return;
    }
    // Closed before the delegate is told, so a Launch from within OnArenaWillExit opens the lobby
    // again.
    m_screen = Screen::Closed;
    if (m_delegate) {
        m_delegate->OnArenaWillExit();
    }
}

void TournamentPlatform::CloseResults()
{
    if (m_screen == Screen::Results) {
        m_screen = Screen::Lobby;
    }
}

TournamentParameters TournamentPlatform::MatchRules() const
{
    // Does not ask whether the match still runs: m_match keeps the last one until StartMatch
    // replaces it.
    if (!m_match || !m_match->parameters) {
        return {};
    }
    return *m_match->parameters;
}

// The shift leaves a number from 0 to 16777215, and 16777216 is 2^24, so the largest result is
// 16777215/16777216, which a float holds exactly. A call outside a match draws nothing and leaves
// the sequence where it was.
float TournamentPlatform::RandomValue()
{
    if (!IsMatchInProgress()) {
        Log::Warn("tournament random value asked for outside a match");
        return 0.0f;
    }
    // 24 bits: every value is a float below 1.
    return static_cast<float>(m_random() >> 40) * (1.0f / 16777216.0f);
}

void TournamentPlatform::UpdatePlayersCurrentScore(std::int64_t score)
{
    if (IsMatchInProgress()) {
        // Remembered for AbortMatch, which shows it as the final score.
        m_currentScore = score;
    }
}

void TournamentPlatform::ScriptSubmissionFailure(std::string reason)
{
    m_scriptedFailures.push_back(std::move(reason));
}

void ScriptSubmissionFailuresFromSetting(TournamentPlatform& platform, const EnvironmentLookup& environment)
{
    const std::optional<std::string> text = environment(kSubmissionFailuresSetting);
    if (!text) {
        return;
    }
    // A run scripts a few failures; far more than any run submits is taken for a mistake.
    constexpr int kMostFailures = 1000;
    int count = -1;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    // The whole text must be one number: "3x" leaves a rest, "99999999999" overflows int, and "-1"
    // parses but falls to the range test. "3" queues three failures, and "0" is valid and queues
    // none.
    if (error != std::errc() || end != text->data() + text->size() || count < 0 || count > kMostFailures) {
        Log::Warn(kSubmissionFailuresSetting, " is '", *text, "', not a number of failures from 0 to ", kMostFailures,
                  "; ignored");
        return;
    }
    for (int i = 0; i < count; ++i) {
        platform.ScriptSubmissionFailure("scripted failure");
    }
    Log::Info("the next ", count, " tournament score submissions fail (", kSubmissionFailuresSetting, ")");
}

void TournamentPlatform::SubmitScore(std::int64_t score, Success onSuccess, Failure onFailure)
{
    std::weak_ptr<int> alive = m_alive;
    if (!IsMatchInProgress() && !IsMatchWaitingForScore()) {
        // Nothing to count: the caller is told so, and the match's outcome stays as it was.
        const bool sending = m_screen == Screen::Match && m_submission == Submission::Pending;
        // The reason was chosen at the time of the call, because the submission may have settled
        // before this task runs.
        m_dispatcher.Enqueue([alive, sending, onFailure = std::move(onFailure)] {
            if (!alive.expired() && onFailure) {
                onFailure(sending ? "the match's score is being sent" : "no match is in progress");
            }
        });
        return;
    }
    // Called on the worker, so it only queues a task; the platform's state is changed in that
    // task.
    auto answer = [this, alive, matchNumber = m_matchNumber, onSuccess = std::move(onSuccess),
                   onFailure = std::move(onFailure)](std::optional<std::string> failure) {
        m_dispatcher.Enqueue([this, alive, matchNumber, onSuccess, onFailure, failure] {
            // Must come before any use of this, which is captured as a plain pointer and may no
            // longer be valid.
            if (alive.expired()) {
                return;
            }
            // If match 3's answer arrives after match 4 has begun, match 4's submission state is
            // left alone, but the caller is still told the outcome.
            if (matchNumber == m_matchNumber) {
                m_submission = failure ? Submission::Failed : Submission::Counted;
            }
            if (failure) {
                Log::Warn("tournament score not counted: ", *failure);
                if (onFailure) {
                    onFailure(*failure);
                }
            } else if (onSuccess) {
                onSuccess();
            }
        });
    };
    m_matchRunning = false;
    m_currentScore = score;
    m_resultsScore = score;
    // Set before the job is posted, so it cannot overwrite the Counted or Failed that the answer
    // brings.
    m_submission = Submission::Pending;
    std::optional<std::string> scripted;
    // Each accepted submission uses up one scripted failure, oldest first. It is taken here so
    // that the worker does not touch the queue.
    if (!m_scriptedFailures.empty()) {
        scripted = std::move(m_scriptedFailures.front());
        m_scriptedFailures.pop_front();
    }
    // The job gets a copy, since StartMatch may have replaced m_match by the time the worker runs
    // it.
    TournamentResult result{
        .matchName = m_match->name, .score = score, .seed = m_match->seed, .finishedAtUnix = UnixNow()};
    m_worker.Post([this, answer, scripted, result] {
        // A scripted failure answers without reaching the store, so no result is recorded.
        if (scripted) {
            answer(scripted);
            return;
        }
        std::string error;
        answer(m_store.AddResult(result, error) ? std::nullopt : std::optional<std::string>(error));
    });
}

void TournamentPlatform::AbortMatch()
{
    if (!IsMatchInProgress() && !IsMatchWaitingForScore()) {
        return;
    }
    Log::Warn("tournament match '", m_match->name, "' aborted; its score is not counted");
    m_matchRunning = false;
    m_submission = Submission::Aborted;
    // The score last reported during play is shown, though nothing is sent to the store.
    m_resultsScore = m_currentScore;
    m_screen = Screen::Results;
}

void TournamentPlatform::DisplayResults(std::int64_t score)
{
    if (m_screen == Screen::Closed) {
        return;
    }
    // Ends play without sending a score; the submission state stays as it was, and the given score
    // is only for display.
    m_matchRunning = false;
    m_resultsScore = score;
    m_screen = Screen::Results;
}

bool TournamentPlatform::ReturnToArena()
{
    // Unlike DisplayResults, this refuses to cut a match short, and it keeps the results score
    // already set.
    if (m_screen == Screen::Closed || IsMatchInProgress()) {
        return false;
    }
    m_screen = Screen::Results;
    return true;
}

std::vector<TournamentResult> TournamentPlatform::BestResults(const std::string& matchName, int limit)
{
    // Reads on the calling thread and returns the rows directly, where GetProgression answers
    // through callbacks.
    return m_store.BestResults(matchName, limit);
}

void TournamentPlatform::GetProgression(std::vector<std::string> keys, std::function<void(const Values&)> onSuccess,
                                        Failure onFailure)
{
    std::weak_ptr<int> alive = m_alive;
    m_worker.Post([this, alive, keys = std::move(keys), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        std::string error;
        auto values = m_store.Progression(keys, error);
        m_dispatcher.Enqueue([alive, values = std::move(values), error, onSuccess, onFailure] {
            if (alive.expired()) {
                return;
            }
            // Both branches test the outcome as well as the callback, so a success without an
            // onSuccess is not reported as a failure.
            if (values && onSuccess) {
                onSuccess(*values);
            } else if (!values && onFailure) {
                onFailure(error);
            }
        });
    });
}

void TournamentPlatform::UpdateProgression(Values values, Success onSuccess, Failure onFailure)
{
    std::weak_ptr<int> alive = m_alive;
    m_worker.Post([this, alive, values = std::move(values), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        std::string error;
        // The store answers only yes or no here, so onSuccess gets no values, unlike in
        // GetProgression.
        const bool stored = m_store.PutProgression(values, error);
        m_dispatcher.Enqueue([alive, stored, error, onSuccess, onFailure] {
            if (alive.expired()) {
                return;
            }
            if (stored && onSuccess) {
                onSuccess();
            } else if (!stored && onFailure) {
                onFailure(error);
            }
        });
    });
}

float TournamentPlatform::StoredVolume(const char* key)
{
    const auto text = m_store.Setting(key);
    // A volume that was never stored is full volume without a warning; a stored "1.5" or "loud"
    // also gives 1, but is logged.
    if (!text) {
        return 1.0f;
    }
    try {
        const float volume = std::stof(*text);
        if (IsVolume(volume)) {
            return volume;
        }
    } catch (const std::exception&) {
    }
    Log::Warn("tournament volume '", key, "' is not a volume from 0 to 1; using 1");
    return 1.0f;
}

void TournamentPlatform::StoreVolume(const char* key, float volume, float& into)
{
    if (!IsVolume(volume)) {
        Log::Warn("tournament volume ", volume, " is outside 0 to 1; ignored");
        return;
    }
    // Takes effect before the write, so the new volume holds for this run even if it cannot be
    // stored.
    into = volume;
    std::string error;
    if (!m_store.PutSetting(key, std::to_string(volume), error)) {
        Log::Warn("tournament volume not kept: ", error);
    }
}

void TournamentPlatform::SetSfxVolume(float volume)
{
    StoreVolume(kSfxVolumeKey, volume, m_sfxVolume);
}

void TournamentPlatform::SetMusicVolume(float volume)
{
    StoreVolume(kMusicVolumeKey, volume, m_musicVolume);
}

std::optional<TournamentPlayer> TournamentPlatform::Player() const
{
    // The player's identity is given out only while a match is in progress.
    if (!IsMatchInProgress()) {
        return std::nullopt;
    }
    return TournamentPlayer{.DisplayName = m_playerName,
                            .ID = m_playerId,
                            .TournamentPlayerID = m_playerId,
                            .AvatarURL = "",
                            .FlagURL = ""};
}

} // namespace engine
