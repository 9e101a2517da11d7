// The local backend's client: its worker, sign-in, the rules on paths, and the listeners.
#include "engine/services/LocalBackend.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <ctime>
#include <random>

namespace engine {

namespace {

// Runs sign-in and database work as jobs on m_worker and sends results back through Answer, which
// queues them on the dispatcher. After construction m_store is used only inside jobs and m_watch
// only on the main thread, while m_user is shared under m_userMutex. PollChanges notices a new
// data version and queues a Read for each listened path; the answer calls the listener only if the
// snapshot differs from the last one delivered. The listener containers have no lock and belong to
// the main thread.
constexpr std::size_t kMaxUserIdLength = 128;
constexpr std::size_t kNewUserIdLength = 28;
constexpr std::string_view kIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The slash is left out on purpose: an id made of these characters cannot add a level to a path.
bool IsIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Letters and digits from the system's random source, each equally likely.
std::string NewUserId()
{
    std::random_device source;
    // Both bounds are inclusive, hence the minus one: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kIdAlphabet.size() - 1);
    std::string id;
    while (id.size() < kNewUserIdLength) {
        id += kIdAlphabet[pick(source)];
    }
    return id;
}

std::int64_t NowUnix()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

// The first opening happens on the calling thread. No job has been posted yet, so m_store and
// m_user can be touched here without the worker or the lock.
LocalBackend::LocalBackend(Dispatcher& dispatcher, std::filesystem::path databasePath, BackendRules rules)
    : m_dispatcher(dispatcher), m_path(std::move(databasePath)), m_rules(std::move(rules)),
      m_store(std::make_unique<BackendStore>(m_path, BackendStore::Role::Game)), m_worker(dispatcher)
{
    if (m_store->IsOpen()) {
        // A second connection is needed because the data version tells of commits made by other
        // connections. Through it, m_store's own writes count as changes too.
        m_watch = std::make_unique<BackendStore>(m_path, BackendStore::Role::Game);
        std::string error;
        // The newest account is taken as the signed-in one. Nothing found with an empty error just
        // means nobody has signed in yet.
        if (auto id = m_store->NewestAccount(error)) {
            m_user = BackendUser{std::move(*id)};
        } else if (!error.empty()) {
            Log::Warn("backend: the signed-in account is not known: ", error);
        }
    }
}

bool LocalBackend::AppAvailable() const
{
    return m_watch != nullptr;
}

void LocalBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> done)
{
    m_worker.Post([this, done = std::move(done)] {
        if (!m_store->IsOpen()) {
            // Replaced inside the job, since other jobs use m_store on this thread.
            m_store = std::make_unique<BackendStore>(m_path, BackendStore::Role::Game);
        }
        const bool open = m_store->IsOpen();
        Answer([this, open, done] {
            if (open && !m_watch) {
                m_watch = std::make_unique<BackendStore>(m_path, BackendStore::Role::Game);
            }
            // m_watch may still be null when the store did not open, so `open` has to be tested
            // first.
            done(open && m_watch->IsOpen() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        });
    });
}

std::optional<BackendUser> LocalBackend::CurrentUser() const
{
    std::lock_guard lock(m_userMutex);
    return m_user;
}

void LocalBackend::AddStateChangedListener(std::function<void()> listener)
{
    m_stateListeners.push_back(std::move(listener));
}

// The account is stored before it becomes the current user; if storing fails, the previous user
// stays and `done` gets the reason. m_user changes before the answer is queued, so state
// listeners, which run ahead of `done`, already see the new account through CurrentUser.
void LocalBackend::SignInAnonymously(SignInDone done)
{
    m_worker.Post([this, done = std::move(done)] {
        const std::string id = NewUserId();
        std::string error;
        if (!m_store->AddAccount(id, NowUnix(), error)) {
            Answer([done, error] { done(std::nullopt, error); });
            return;
        }
        {
            std::lock_guard lock(m_userMutex);
            m_user = BackendUser{id};
        }
        Answer([this, done, id] {
            // A copy: a listener may add another.
            const auto listeners = m_stateListeners;
            for (const auto& listener : listeners) {
                listener();
            }
            done(BackendUser{id}, "");
        });
    });
}

// Splits at the first slash: "a/b" gives child "a" and id "b". "a" alone gives an empty id, and
// "a/b/c" gives the id "b/c"; IsValidUserId turns both down. The message is the same for each
// cause, and the path in it is cut to 128 characters to keep log lines short.
std::string LocalBackend::Refusal(const std::string& path, const std::vector<std::string>& children) const
{
    const std::size_t slash = path.find('/');
    const std::string child = path.substr(0, slash);
    const std::string id = slash == std::string::npos ? "" : path.substr(slash + 1);
    std::lock_guard lock(m_userMutex);
    if (std::ranges::find(children, child) == children.end() || !IsValidUserId(id) || !m_user || m_user->UserId != id) {
        return "permission denied at '" + path.substr(0, kMaxUserIdLength) + "'";
    }
    return "";
}

void LocalBackend::SetValue(std::string path, std::string value)
{
    // The check runs inside the job, so it goes by the user signed in when the job runs, not when
    // SetValue was called.
    m_worker.Post([this, path = std::move(path), value = std::move(value)] {
        std::string error = Refusal(path, m_rules.writtenByTheirUser);
        if (error.empty()) {
            m_store->PutUserValue(path, value, NowUnix(), error);
        }
        if (!error.empty()) {
            Log::Warn("backend: not written: ", error);
        }
    });
}

// The version guards a value the caller has not seen: if a listener was given version 7 and an
// operator has since written version 8, removing 7 leaves 8 in place.
void LocalBackend::RemoveValue(std::string path, std::int64_t version)
{
    m_worker.Post([this, path = std::move(path), version] {
        std::string error = Refusal(path, m_rules.writtenByOperators);
        bool removed = false;
        if (error.empty()) {
            m_store->RemoveOperatorValue(path, version, removed, error);
        }
        if (!error.empty()) {
            Log::Warn("backend: not removed: ", error);
        } else if (!removed) {
            Log::Info("backend: a newer value than version ", version, " waits at ", path, "; it stays");
        }
    });
}

int LocalBackend::Listen(std::string path, ValueListener listener)
{
    const int id = ++m_nextListener;
    // Must come before `path` is moved from. The answer looks the id up later on the main thread,
    // when the entry below is already in the map.
    Read(id, path);
    m_listening.emplace(id, Listening{.path = std::move(path), .listener = std::move(listener), .delivered = {}});
    return id;
}

void LocalBackend::StopListening(int id)
{
    // A reading still on its way finds no entry for the id and is dropped.
    m_listening.erase(id);
}

void LocalBackend::PollChanges()
{
    if (!m_watch || m_listening.empty()) {
        return;
    }
    const auto version = m_watch->DataVersion();
    // m_dataVersion starts empty, so the first successful poll reads every listened path again;
    // Read's comparison keeps unchanged values from being delivered twice.
    if (!version || version == m_dataVersion) {
        return;
    }
    m_dataVersion = version;
    for (const auto& [id, listening] : m_listening) {
        Read(id, listening.path);
    }
}

void LocalBackend::Read(int id, const std::string& path)
{
    m_worker.Post([this, id, path] {
        BackendSnapshot snapshot;
        snapshot.error = Refusal(path, m_rules.writtenByOperators);
        if (snapshot.error.empty()) {
            // A failed read fills snapshot.error; a path without a value leaves it empty and
            // `exists` false. Listeners get refusals and failures as snapshots too.
            if (auto found = m_store->GetOperatorValue(path, snapshot.error)) {
                snapshot.exists = true;
                snapshot.value = std::move(found->value);
                snapshot.version = found->version;
            }
        }
        Answer([this, id, snapshot] {
            const auto listening = m_listening.find(id);
            // `delivered` is empty at first, so the first reading is passed on even when there is
            // no value. Later, a commit to some other path causes a reading equal to the last one,
            // which stops here.
            if (listening == m_listening.end() || listening->second.delivered == snapshot) {
                return;
            }
            // Recorded before the call, because the listener may erase this entry and leave the
            // iterator invalid.
            listening->second.delivered = snapshot;
            // A copy: the listener may stop listening.
            const ValueListener listener = listening->second.listener;
            listener(snapshot);
        });
    });
}

// Answers hold a plain `this`, so the weak pointer is tested before they run. The test only holds
// if the backend is destroyed on the thread that runs the dispatcher.
void LocalBackend::Answer(std::function<void()> answer)
{
    m_dispatcher.Enqueue([alive = std::weak_ptr<int>(m_alive), answer = std::move(answer)] {
        if (alive.lock()) {
            answer();
        }
    });
}

bool LocalBackend::IsValidUserId(std::string_view id)
{
    // The empty check is needed because all_of is true for an empty id.
    return !id.empty() && id.size() <= kMaxUserIdLength && std::ranges::all_of(id, IsIdCharacter);
}

// Only the id is checked here; whether `child` is allowed is decided by Refusal when the path is
// used.
std::optional<std::string> LocalBackend::UserPath(std::string_view child, std::string_view id)
{
    if (!IsValidUserId(id)) {
        return std::nullopt;
    }
    return std::string(child) + "/" + std::string(id);
}

void LocalBackendPoller::Update()
{
    // The pointer is not owned: it must be cleared before the backend goes if this component lives
    // longer.
    if (backend) {
        backend->PollChanges();
    }
}

} // namespace engine
