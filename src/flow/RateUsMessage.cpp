// The store link's parts, read from the remote values on every use.
#include "flow/RateUsMessage.h"

#include "economy/RemoteConfigSettings.h"

namespace tarvo {

std::string RateUsMessage::VENDORSTORE_SCHEME_URL()
{
    return RemoteConfigSettings::instance().VendorStoreSchemeUrl();
}

std::string RateUsMessage::VENDORSTORE_PACKAGE_NAME()
{
    return RemoteConfigSettings::instance().VendorStorePackageName();
}

} // namespace tarvo
