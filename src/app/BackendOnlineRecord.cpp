// The online record's calls handed to the backend's managers.
#include "app/BackendOnlineRecord.h"

#include "services/BackendAuthenticationManager.h"
#include "services/BackendRealTimeDatabaseManager.h"

namespace tarvo {

void BackendOnlineRecord::StartOnlineRecord()
{
    BackendRealTimeDatabaseManager::instance();
    BackendAuthenticationManager::instance();
}

void BackendOnlineRecord::WriteNewUser(GameManagerState& /*gm*/)
{
    BackendRealTimeDatabaseManager::instance().WriteNewUser();
}

} // namespace tarvo
