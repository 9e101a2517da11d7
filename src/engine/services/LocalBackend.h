// The local online backend's client: the app's readiness, anonymous sign-in, and a realtime
// database of values by path with listeners, over backend.db. Its work runs on a worker thread;
// every answer reaches the game through the dispatcher, on the main thread, in the order it came.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/JobWorker.h"
#include "engine/services/BackendStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BackendUser {
    std::string UserId;
};

// One reading of a listened path: an error, no value, or the value with its version.
struct BackendSnapshot {
    std::string error;
    bool exists = false;
    std::string value;
    std::int64_t version = 0;

    bool operator==(const BackendSnapshot&) const = default;
};

// Which top-level children of the database hold, under each user's id, what that user writes
// about themselves, and which hold what operators leave for that user (read and removed by the
// user, written by operators only). Anything else is refused.
struct BackendRules {
    std::vector<std::string> writtenByTheirUser;
    std::vector<std::string> writtenByOperators;
};

enum class DependencyStatus { Available, UnavailableOther };

class LocalBackend final {
public:
    using SignInDone = std::function<void(std::optional<BackendUser> user, const std::string& error)>;
    using ValueListener = std::function<void(const BackendSnapshot& snapshot)>;

    // Opens `databasePath` (backend.db) for a game; answers go through `dispatcher`, which must
    // outlive the backend.
    LocalBackend(Dispatcher& dispatcher, std::filesystem::path databasePath, BackendRules rules);
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Whether the backend's default app can be had: backend.db is open.
    bool AppAvailable() const;
    // Tries to open backend.db again on the worker; `done` takes the outcome.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);

    // The account signed in on this installation, kept in backend.db across runs; none before the
    // first sign-in.
    std::optional<BackendUser> CurrentUser() const;
    // `listener` runs on the main thread whenever the signed-in account changes.
    void AddStateChangedListener(std::function<void()> listener);
    // Makes a new account with a random id from the system's random source and signs it in.
    void SignInAnonymously(SignInDone done);

    // Replaces the whole value at `path`; refused unless it is the signed-in user's own. The
    // outcome is only logged.
    void SetValue(std::string path, std::string value);
    // Removes the value at `path` only while it is still `version`.
    void RemoveValue(std::string path, std::int64_t version);
    // `listener` takes the current value of `path` and then each change, in order. Returns the
    // listener's id.
    int Listen(std::string path, ValueListener listener);
    void StopListening(int id);
    // Main thread, once a frame: when anything in backend.db changed, every listened path is read
    // again.
    void PollChanges();

    // Waits until every job handed to the worker has run (their answers are queued, not run).
    void WaitForWorker() { m_worker.WaitUntilIdle(); }

    // An id may be a path's part: 1 to 128 of [A-Za-z0-9_-].
    static bool IsValidUserId(std::string_view id);
    // "{child}/{id}", or nothing when the id is not valid.
    static std::optional<std::string> UserPath(std::string_view child, std::string_view id);

private:
    struct Listening {
        std::string path;
        ValueListener listener;
        std::optional<BackendSnapshot> delivered;
    };
    // Whether the signed-in user may do this at `path`: the reason it may not, or empty.
    std::string Refusal(const std::string& path, const std::vector<std::string>& children) const;
    void Read(int id, const std::string& path);
    // Runs `answer` on the main thread while this backend lives.
    void Answer(std::function<void()> answer);

    Dispatcher& m_dispatcher;
    std::filesystem::path m_path;
    BackendRules m_rules;
    std::unique_ptr<BackendStore> m_store; // the worker's
    std::unique_ptr<BackendStore> m_watch; // the main thread's, for the change counter only
    std::optional<std::int64_t> m_dataVersion;

    mutable std::mutex m_userMutex;
    std::optional<BackendUser> m_user;
    std::vector<std::function<void()>> m_stateListeners;
    std::map<int, Listening> m_listening;
    int m_nextListener = 0;

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Last, so it stops first: it runs every job still queued (a record written at quit is kept)
    // while everything they use lives; answers still on their way are dropped.
    JobWorker m_worker;
};

// Polls the backend's changes once a frame; sits on an object that survives scene loads.
class LocalBackendPoller final : public Component {
public:
    LocalBackend* backend = nullptr;
    void Update() override;
};

} // namespace engine
