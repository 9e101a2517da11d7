// Panels the start screen and the game scene share: the privacy opt-in with its accept button,
// and the texts of remote configuration made fit for a plain label.
#pragma once

#include "tourney/StartScreenUi.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class GameManagerState;

namespace StartScreenPanels {

// A remotely configured text without its markup, and the addresses of its links in order.
struct PlainText {
    std::string text;
    std::vector<std::string> links;
};
PlainText StripMarkup(std::string_view rich);
// Breaks lines at spaces so that none is longer than `width` characters (longer words stay whole).
std::string WrapLines(std::string_view text, std::size_t width);
// "{0}", "{1}", ... replaced by the values (a placeholder without a value stays as it is).
std::string FormatText(std::string_view format, const std::vector<std::string>& values);

struct PrivacyPanel {
    engine::GameObject* root = nullptr;
    StartScreenUi::Button* accept = nullptr;
};
// The opt-in: the short terms when remote configuration turns them on, else the full terms and
// small print; the policy's link, opened with `openAddress`; the accept button, which calls `onAccept`.
using OpenAddress = std::function<void(const std::string& url)>;
PrivacyPanel BuildPrivacyPanel(StartScreenUi& ui, engine::GameObject& parent, std::function<void()> onAccept,
                               OpenAddress openAddress);

// The opt-in over the game scene (the game controller's own, for a run that skipped the start
// screen); HidePrivacyOptIn takes it away.
void ShowPrivacyOptIn(GameManagerState& gm, std::function<void()> onAccept, OpenAddress openAddress);
void HidePrivacyOptIn(GameManagerState& gm);

} // namespace StartScreenPanels

} // namespace tarvo
