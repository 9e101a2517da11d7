// The forced-update screen: shown instead of the game when remote configuration demands a newer
// version; its button opens the store page.
#pragma once

#include <string>

namespace tarvo {

class GameManager;

namespace ForceUpdateScreen {

inline constexpr const char* kMessage = "A new version of Tarvo is here!\n\nPlease update to keep playing.";
// Over the game scene; the game does not start.
void Show(GameManager& gm);
// In place of the message when the store link cannot be opened here: where to update, the link
// as plain text (cut short when it is long).
std::string WhereToUpdate(const std::string& storeLink);

} // namespace ForceUpdateScreen

} // namespace tarvo
