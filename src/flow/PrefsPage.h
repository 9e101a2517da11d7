// The older options page of MODE_OPTIONS: every frame it copies the player's options into its
// texts and toggles, without raising their handlers, so a change shows on the next frame.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tarvo {

class GameManager;

class PrefsPage final {
public:
    static constexpr std::array<std::string_view, 5> kMagicFrequencyTexts{
        "Never (0%)", "Very Rare (0.25%)", "Rare (1%)", "Common (5%)", "Ridiculous (20%)"};

    static PrefsPage& Instance();

    // One frame of the page; its controls are built, hidden, the first time.
    void HandlePrefsPage(GameManager& gm);

    // "Game Speed: {0,6:f2}": two decimals, right-aligned in six characters.
    static std::string GameSpeedText(float speed);
    // The text of a stored frequency; one out of range reads as the nearest.
    static std::string_view MagicFrequencyText(int frequency);

    // Builds the page's controls into the controller's fields, wired to its handlers.
    static void Build(GameManager& gm);
};

} // namespace tarvo
