// The advertisement manager's one instance.
#include "services/AdNetworkManager.h"

namespace tarvo {

AdNetworkManager& AdNetworkManager::instance()
{
    static AdNetworkManager manager;
    return manager;
}

} // namespace tarvo
