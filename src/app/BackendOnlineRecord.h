// The controller's online record served by the backend's managers (sign-in, the user record and
// the grant mailbox), which the app binds to the run's local backend.
#pragma once

#include "play/GameSeams.h"

namespace tarvo {

class BackendOnlineRecord final : public OnlineRecord {
public:
    void StartOnlineRecord(DeepLinkHandler& grants) override;
    void WriteNewUser(GameManagerState& gm) override;
    void StopGrants(const DeepLinkHandler& grants) override;
};

} // namespace tarvo
