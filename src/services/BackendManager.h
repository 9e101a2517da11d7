// The online backend's readiness: nothing touches its clients before the backend is usable, and
// what starts through it (sign-in, the player's database) runs once it is.
#pragma once

#include "engine/services/LocalBackend.h"

#include <functional>

namespace tarvo {

class BackendManager final {
public:
    static BackendManager& instance();
    // The run's backend client (none unbinds it). Every manager of the backend starts afresh.
    static void Bind(engine::LocalBackend* backend);

    // Runs `action` once the backend is usable: at once when its app can be had, else after its
    // dependency check reports it available, and never when the check does not.
    void InitializeBackendAsyncWorkaround(std::function<void()> action);

    // The backend's app, once obtained.
    engine::LocalBackend* app = nullptr;
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

private:
    engine::LocalBackend* m_backend = nullptr;
    bool m_absenceLogged = false;
};

} // namespace tarvo
