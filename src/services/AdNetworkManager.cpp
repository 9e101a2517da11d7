// The single advertisement manager and the single set of advertisement rules.
#include "services/AdNetworkManager.h"

namespace tarvo {

namespace {

std::unique_ptr<AdNetworkManager>& Held()
{
    static std::unique_ptr<AdNetworkManager> manager;
    return manager;
}

} // namespace

AdNetworkManager& AdNetworkManager::instance()
{
    if (!Held()) {
        Held() = std::make_unique<AdNetworkManager>();
    }
    return *Held();
}

void AdNetworkManager::Replace(std::unique_ptr<AdNetworkManager> manager)
{
    Held() = std::move(manager);
}

AdConstraintChecker& AdConstraintChecker::instance()
{
    static AdConstraintChecker checker;
    return checker;
}

} // namespace tarvo
