// The forced-update screen: shown instead of the game when remote configuration demands a newer
// version; its button opens the store page.
#pragma once

namespace tarvo {

class GameManager;

namespace ForceUpdateScreen {

inline constexpr const char* kMessage = "A new version of Tarvo is here!\n\nPlease update to keep playing.";
// Over the game scene; the game does not start.
void Show(GameManager& gm);

} // namespace ForceUpdateScreen

} // namespace tarvo
