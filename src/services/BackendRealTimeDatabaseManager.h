// The player's records in the online backend's database: the user record written whole, and the
// mailbox through which operators send grants in a link's form to the game's deep-link handling.
#pragma once

#include "engine/services/LocalBackend.h"
#include "services/DeepLinkHandler.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The remote switches of the database and of its grants; unset ones read as on.
struct BackendSwitches {
    std::function<bool()> IsBackendDatabaseEnabled;
    std::function<bool()> IsGrantGoodiesFromRTDBEnabled;
};

class BackendRealTimeDatabaseManager final {
public:
    static constexpr std::string_view kUsers = "users";
    static constexpr std::string_view kGoodiesToGrant = "goodiesToGrant";

    // The first use makes it and starts its set-up through the backend manager; a use with a
    // controller makes grants go to that one from then on.
    static BackendRealTimeDatabaseManager& instance(DeepLinkHandler* gameManager = nullptr);
    static void SetSwitches(BackendSwitches switches);
    // The controller goes: grants wait in the mailbox for the next one.
    static void ForgetGameManager(const DeepLinkHandler* gameManager);

    // Writes the player's profile as the user record, signing in first when needed.
    void WriteNewUser();
    // A signed-in id was stored in the player record: the mailbox followed is that id's.
    static void UserIdStored();

    DeepLinkHandler* GameManager = nullptr;

private:
    friend class BackendManager;
    static void Reset();
    void SetUp();
    void Subscribe();
    void OnGrant(const std::string& mailbox, const engine::BackendSnapshot& snapshot);

    bool m_setUp = false;
    std::optional<int> m_listener;
    std::string m_mailboxId;
    // A grant arrived while no controller was there; it is read again for the next one.
    bool m_grantWaits = false;
};

} // namespace tarvo
