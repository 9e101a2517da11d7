// The user record's writes and the grant mailbox: each grant handed to the controller once,
// reported, and removed exactly as it was read.
#include "services/BackendRealTimeDatabaseManager.h"

#include "base/KeyValueParser.h"
#include "engine/core/Log.h"
#include "player/PlayerData.h"
#include "player/UserProfile.h"
#include "services/AnalyticsComponent.h"
#include "services/BackendAuthenticationManager.h"
#include "services/BackendManager.h"

#include <memory>

namespace tarvo {

namespace {

// Keeps the one database manager and follows the mailbox of the signed-in id. Set-up, a newly
// stored id and a new controller with a grant waiting all lead to Subscribe; its listener leads to
// OnGrant, which hands the grant over, reports the outcome and removes it. WriteNewUser is a
// separate path that leaves the write to the sign-in when there is no user yet. The switches sit
// beside the manager, so Reset drops the manager and keeps them.
struct DatabaseState {
    std::unique_ptr<BackendRealTimeDatabaseManager> manager;
    BackendSwitches switches;
};

DatabaseState& State()
{
    static DatabaseState state;
    return state;
}

bool IsOn(const std::function<bool()>& setting)
{
    // Asked anew at each call, so a changed switch counts from the next subscription or write.
    return !setting || setting();
}

} // namespace

BackendRealTimeDatabaseManager& BackendRealTimeDatabaseManager::instance(DeepLinkHandler* gameManager)
{
    auto& manager = State().manager;
    if (!manager) {
        manager = std::make_unique<BackendRealTimeDatabaseManager>();
        manager->GameManager = gameManager;
        // Comes after the manager is stored, because the action may run at once and its instance()
        // call must find this manager instead of making another.
        BackendManager::instance().InitializeBackendAsyncWorkaround([] { instance().SetUp(); });
    } else if (gameManager && gameManager != manager->GameManager) {
        manager->GameManager = gameManager;
        if (std::exchange(manager->m_grantWaits, false)) {
            // Read again: the mailbox delivers what waits there on a new subscription.
            manager->m_mailboxId.clear();
            // The emptied id no longer matches the player's, so Subscribe gets past its test for
            // an unchanged mailbox and replaces the listener.
            manager->Subscribe();
        }
    }
    return *manager;
}

void BackendRealTimeDatabaseManager::SetSwitches(BackendSwitches switches)
{
    State().switches = std::move(switches);
}

void BackendRealTimeDatabaseManager::ForgetGameManager(const DeepLinkHandler* gameManager)
{
    auto& manager = State().manager;
    // The comparison keeps a controller that leaves late from clearing the one that has already
    // taken its place.
    if (manager && manager->GameManager == gameManager) {
        manager->GameManager = nullptr;
    }
}

void BackendRealTimeDatabaseManager::Reset()
{
    State().manager.reset();
}

void BackendRealTimeDatabaseManager::SetUp()
{
    m_setUp = true;
    Subscribe();
}

void BackendRealTimeDatabaseManager::UserIdStored()
{
    auto& manager = State().manager;
    // Before set-up there is nothing to do: SetUp subscribes by itself and reads the stored id
    // then.
    if (manager && manager->m_setUp) {
        manager->Subscribe();
    }
}

void BackendRealTimeDatabaseManager::Subscribe()
{
    const BackendSwitches& switches = State().switches;
    engine::LocalBackend* backend = BackendManager::instance().app;
    if (!backend || !IsOn(switches.IsBackendDatabaseEnabled) || !IsOn(switches.IsGrantGoodiesFromRTDBEnabled)) {
        return;
    }
    const std::string id = PlayerData::BackendAuthUserId();
    const auto mailbox = engine::LocalBackend::UserPath(kGoodiesToGrant, id);
    // While "a" is followed and the id is still "a", nothing changes; when it becomes "b", a's
    // listener is stopped and b's started. An id that gives no path leaves the present listener
    // alone.
    if (!mailbox || (m_listener && id == m_mailboxId)) {
        return;
    }
    if (m_listener) {
        backend->StopListening(*m_listener);
    }
    m_mailboxId = id;
    // The callback holds the path but not the manager, which it looks up on each snapshot; one
    // that arrives when there is no manager is ignored.
    m_listener = backend->Listen(*mailbox, [mailbox = *mailbox](const engine::BackendSnapshot& snapshot) {
        if (auto& manager = State().manager) {
            manager->OnGrant(mailbox, snapshot);
        }
    });
}

void BackendRealTimeDatabaseManager::OnGrant(const std::string& mailbox, const engine::BackendSnapshot& snapshot)
{
    if (!snapshot.error.empty()) {
        engine::Log::Warn("online backend: the grant mailbox cannot be read: ", snapshot.error);
        return;
    }
    if (!snapshot.exists) {
        return;
    }
    if (!GameManager) {
        // Kept, not removed: the next controller gets it.
        m_grantWaits = true;
        engine::Log::Info("online backend: a grant waits for the game");
        return;
    }
    const auto parameters = KeyValueStringToDict(snapshot.value);
    // Expiry is checked only when both keys are there: a grant with an expirationDate but no
    // promocode passes false.
    const bool checkIfPromoExpired = parameters.contains("expirationDate") && parameters.contains("promocode");
    const bool checkUserID = parameters.contains("userID");
    const bool outcome = GameManager->HandleDeepLink(parameters, checkIfPromoExpired, checkUserID, false);
    // A refused grant is reported with false and then removed like an accepted one, so it is not
    // tried again.
    AnalyticsComponent::GoodiesGrantedFromRealTimeDataBase(outcome);
    // Only the version handled: a grant written meanwhile stays for the next reading.
    if (engine::LocalBackend* backend = BackendManager::instance().app) {
        backend->RemoveValue(mailbox, snapshot.version);
    }
}

void BackendRealTimeDatabaseManager::WriteNewUser()
{
    if (!IsOn(State().switches.IsBackendDatabaseEnabled)) {
        return;
    }
    BackendAuthenticationManager& authentication = BackendAuthenticationManager::instance();
    if (authentication.NeedsToSignIn()) {
        // Passing true leaves the write to the sign-in; the id that the record's path needs is not
        // known yet.
        authentication.AuthenticateWithBackend(true);
        return;
    }
    engine::LocalBackend* backend = BackendManager::instance().app;
    const auto record = engine::LocalBackend::UserPath(kUsers, PlayerData::BackendAuthUserId());
    if (!backend || !record) {
        engine::Log::Warn("online backend: the player record's backend id is not one; the user record is not written");
        return;
    }
    UserProfile profile;
    profile.init();
    backend->SetValue(*record, profile.ToJsonText());
}

} // namespace tarvo
