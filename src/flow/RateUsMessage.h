// The rate-us panel's store link: the store's scheme and the game's package name from the remote
// values; the forced-update button opens the two joined.
#pragma once

#include <string>

namespace tarvo {

class RateUsMessage final {
public:
    // "VendorStoreSchemeUrl" and "VendorStorePackageName".
    static std::string VENDORSTORE_SCHEME_URL();
    static std::string VENDORSTORE_PACKAGE_NAME();
};

} // namespace tarvo
