// The online record's calls handed to the backend's managers.
#include "app/BackendOnlineRecord.h"

#include "services/BackendAuthenticationManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

namespace tarvo {

void BackendOnlineRecord::StartOnlineRecord(DeepLinkHandler& grants)
{
    // This call passes the grants handler, before the authentication manager is first asked for;
    // WriteNewUser later uses instance() without one.
    BackendRealTimeDatabaseManager::instance(&grants);
    BackendAuthenticationManager::instance();
}

void BackendOnlineRecord::WriteNewUser(GameManagerState& /*gm*/)
{
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
}

void BackendOnlineRecord::StopGrants(const DeepLinkHandler& grants)
{
    // Called on the class, not through instance(), so stopping the grants does not itself ask for
    // a manager.
    BackendRealTimeDatabaseManager::ForgetGameManager(&grants);
}

} // namespace tarvo
