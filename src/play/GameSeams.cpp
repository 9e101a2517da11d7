// The seams' names, for the check that none is left empty.
#include "play/GameSeams.h"

namespace tarvo {

// Names come back in the order of the checks; with savedGame and menus null and the other checked
// pointers set, the result is "savedGame", "menus".
std::vector<std::string_view> GameSeams::Unwired() const
{
    std::vector<std::string_view> names;
    // The interfaces share no base class, so each pointer converts to const void*, enough for a
    // null test.
    const auto check = [&names](const void* seam, std::string_view name) {
        if (!seam) {
            // The views outlive this call because the names passed in are string literals.
            names.push_back(name);
        }
    };
    check(tutorial, "tutorial");
    check(savedGame, "savedGame");
    check(goodies, "goodies");
    check(goodieShop, "goodieShop");
    check(background, "background");
    check(menus, "menus");
    check(aimControls, "aimControls");
    check(pieceChart, "pieceChart");
    check(socialTourney, "socialTourney");
    check(onlineRecord, "onlineRecord");
    check(platform, "platform");
    return names;
}

} // namespace tarvo
