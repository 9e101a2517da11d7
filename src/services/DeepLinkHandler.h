// What a link (or a grant in the player's mailbox) is handed to: the game controller, which acts
// on its parameters.
#pragma once

#include <map>
#include <string>

namespace tarvo {

using DeepLinkParameters = std::map<std::string, std::string>;

class DeepLinkHandler {
public:
    // True when the link was acted on.
    virtual bool HandleDeepLink(const DeepLinkParameters& parameters, bool checkIfPromoExpired, bool checkUserID,
                                bool showErrorMessage) = 0;

protected:
    ~DeepLinkHandler() = default;
};

} // namespace tarvo
