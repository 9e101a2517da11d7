// Following the backend's signed-in account and signing in anonymously, one sign-in at a time.
#include "services/BackendAuthenticationManager.h"

#include "engine/core/Log.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "services/BackendManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

#include <memory>
#include <utility>

namespace tarvo {

namespace {

// Holds the single manager, and is empty before the first instance() call and after Reset().
// Callbacks look here instead of calling instance(), so a late one finds nothing and doesn't
// create a new manager.
std::unique_ptr<BackendAuthenticationManager>& Instance()
{
    static std::unique_ptr<BackendAuthenticationManager> manager;
    return manager;
}

} // namespace

BackendAuthenticationManager& BackendAuthenticationManager::instance()
{
    auto& manager = Instance();
    if (!manager) {
        manager = std::make_unique<BackendAuthenticationManager>();
        // The manager is already stored when this runs, so a callback invoked at once gets it from
        // instance() instead of creating another.
        BackendManager::instance().InitializeBackendAsyncWorkaround([] { instance().SetUp(); });
    }
    return *manager;
}

void BackendAuthenticationManager::Reset()
{
    Instance().reset();
}

void BackendAuthenticationManager::SetUp()
{
    auth = BackendManager::instance().app;
    // The listener captures no pointer and looks the manager up each time, so it does nothing once
    // Reset() has run.
    auth->AddStateChangedListener([] {
        if (auto& manager = Instance()) {
            manager->HandleStateChanged();
        }
    });
    // Reads the account state that exists now, without waiting for a first change.
    HandleStateChanged();
}

void BackendAuthenticationManager::HandleStateChanged()
{
    const std::optional<engine::BackendUser> current = auth->CurrentUser();
    // Going from no user to "a", from "a" to "b" or from "a" to no user counts as a change; "a"
    // again does not. Signing out clears user but leaves the stored id alone.
    const bool changed = current.has_value() != user.has_value() || (current && current->UserId != user->UserId);
    if (changed) {
        user = current;
        if (user) {
            StoreSignedInId(user->UserId);
        }
    }
    // Means that the state is known, not that somebody is signed in.
    gotSignedInState = true;
}

bool BackendAuthenticationManager::NeedsToSignIn() const
{
    return !gotSignedInState || !user || user->UserId.empty() || PlayerData::BackendAuthUserId().empty();
}

void BackendAuthenticationManager::AuthenticateWithBackend(bool writeProfile)
{
    if (!NeedsToSignIn()) {
        if (writeProfile) {
            BackendRealTimeDatabaseManager::instance().WriteNewUser();
        }
        return;
    }
    // auth is assigned in SetUp() before this flag can become true, so the code below can rely on
    // it.
    if (!gotSignedInState) {
        return;
    }
    // Requests add up: a call with true followed by one with false still writes the profile,
    // including when a sign-in is already running.
    m_writeProfileWhenSignedIn = m_writeProfileWhenSignedIn || writeProfile;
    if (m_signingIn) {
        return;
    }
    m_signingIn = true;
    auth->SignInAnonymously([](std::optional<engine::BackendUser> signedIn, const std::string& error) {
        auto& manager = Instance();
        if (!manager) {
            return;
        }
        // Cleared on success and failure alike, so a later call can start a new sign-in. The
        // profile request is taken and reset together with it.
        manager->m_signingIn = false;
        const bool write = std::exchange(manager->m_writeProfileWhenSignedIn, false);
        if (!signedIn) {
            // Dropped without a message: the next write tries again.
            engine::Log::Warn("online backend: the sign-in failed: ", error);
            return;
        }
        // Setting user here makes a later state change with the same id count as unchanged, so the
        // id isn't stored again.
        manager->user = signedIn;
        manager->gotSignedInState = true;
        StoreSignedInId(signedIn->UserId);
        if (write) {
            BackendRealTimeDatabaseManager::instance().WriteNewUser();
        }
    });
}

void BackendAuthenticationManager::StoreSignedInId(const std::string& id)
{
    // A rejected id leaves the stored one as it was, and neither analytics nor the database
    // manager hears of it.
    if (!engine::LocalBackend::IsValidUserId(id)) {
        engine::Log::Warn("online backend: the signed-in account's id is not one; it is not kept");
        return;
    }
    if (PlayerData::BackendAuthUserId() != id) {
        PlayerData::BackendAuthUserId.Set(id);
    }
    AnalyticsComponent::SetUserID(id);
    BackendRealTimeDatabaseManager::UserIdStored();
}

} // namespace tarvo
