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
// An address fit to stand in a link of a rich text: one holding a quote or an angle bracket, which
// would end the link's markup, is refused (logged) and gives an empty address.
std::string LinkAddress(const std::string& url);

struct PrivacyPanel {
    engine::GameObject* root = nullptr;
    engine::GameObject* shortContainer = nullptr;
    engine::GameObject* longContainer = nullptr;
    StartScreenUi::Toggle* agreeToggle = nullptr;
    // Shown when the long terms' play is pressed without the agreement.
    engine::GameObject* didNotAgreePopup = nullptr;
    StartScreenUi::Button* accept = nullptr;
    // The links of the texts shown, each opening its address.
    std::vector<StartScreenUi::Button*> links;
};
// The opt-in: the short terms (title and content) when remote configuration turns them on, else
// the terms, the small print, the words for those who do not agree and the agreement toggle, each
// filled with the terms' and the policy's addresses; a button for each link; the play button. The
// play button plays the click; with the short terms, or the toggle on, it calls `onAccept`, else it
// shows the popup for a player who has not agreed, whose OK hides it. The links open with
// `openAddress`.
using OpenAddress = std::function<void(const std::string& url)>;
PrivacyPanel BuildPrivacyPanel(StartScreenUi& ui, engine::GameObject& parent, std::function<void()> onAccept,
                               OpenAddress openAddress);

// The opt-in over the game scene (the game controller's own, for a run that skipped the start
// screen); HidePrivacyOptIn takes it away.
PrivacyPanel ShowPrivacyOptIn(GameManagerState& gm, std::function<void()> onAccept, OpenAddress openAddress);
void HidePrivacyOptIn(GameManagerState& gm);

} // namespace StartScreenPanels

} // namespace tarvo
