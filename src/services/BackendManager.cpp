// The backend's readiness, and the binding that starts every manager of a run afresh.
#include "services/BackendManager.h"

#include "engine/core/Log.h"
#include "services/BackendAuthenticationManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

namespace tarvo {

// Holds one shared record of the run's backend and whether it is usable. Bind blanks that record
// and resets the sign-in and database managers, so it belongs before their first use in a run.
// InitializeBackendAsyncWorkaround sets app before it runs an action, so the action can rely on
// it.
BackendManager& BackendManager::instance()
{
    static BackendManager manager;
    return manager;
}

void BackendManager::Bind(engine::LocalBackend* backend)
{
    // Assigned in place: the object keeps its address, which the dependency callback below holds
    // as `this`.
    instance() = BackendManager{};
    instance().m_backend = backend;
    BackendAuthenticationManager::Reset();
    BackendRealTimeDatabaseManager::Reset();
}

void BackendManager::InitializeBackendAsyncWorkaround(std::function<void()> action)
{
    if (!m_backend) {
        if (!m_absenceLogged) {
            m_absenceLogged = true;
            engine::Log::Info("online backend: none in this run; the player's record stays offline");
        }
        // The action is dropped, not queued; a later Bind does not run it.
        return;
    }
    if (m_backend->AppAvailable()) {
        app = m_backend;
        dependencyStatus = engine::DependencyStatus::Available;
        action();
        return;
    }
    m_backend->CheckAndFixDependencies([this, backend = m_backend, action = std::move(action)](auto status) {
        dependencyStatus = status;
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Warn("online backend: not usable; the player's record stays offline");
            return;
        }
        app = backend;
        action();
    });
}

} // namespace tarvo
