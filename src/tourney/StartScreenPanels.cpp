// The privacy opt-in panel and the plain texts it shows.
#include "tourney/StartScreenPanels.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "play/GameManagerState.h"

#include <algorithm>

namespace tarvo::StartScreenPanels {

namespace {

constexpr const char* kOptInObject = "PrivacyOptIn";
constexpr std::size_t kTermsLineWidth = 80;
constexpr std::size_t kShortLineWidth = 46;
constexpr int kPopupDrawOrder = 5;

void Show(engine::GameObject* object, bool show)
{
    object->SetActive(show);
}

} // namespace

// Reads once from left to right, copying what lies outside tags. A link tag round the word Terms
// leaves "Terms" in the text and its target in the links; other tags vanish without a trace.
PlainText StripMarkup(std::string_view rich)
{
    PlainText plain;
    std::size_t at = 0;
    while (at < rich.size()) {
        if (rich[at] != '<') {
            plain.text += rich[at++];
            continue;
        }
        const std::size_t end = rich.find('>', at);
        // An opening bracket that is never closed is no tag, so the rest of the text is kept as it
        // stands, bracket included.
        if (end == std::string_view::npos) {
            plain.text += rich.substr(at);
            break;
        }
        const std::string_view tag = rich.substr(at + 1, end - at - 1);
        if (tag.starts_with("link=")) {
            std::string_view target = tag.substr(5);
            // The size check keeps a target that is one lone quote from being cut at both ends.
            if (target.size() >= 2 && target.front() == '"' && target.back() == '"') {
                target = target.substr(1, target.size() - 2);
            }
            plain.links.emplace_back(target);
        }
        at = end + 1;
    }
    return plain;
}

// Fills each line with as many words as fit, paragraph by paragraph. Lengths are counted in bytes,
// so accented letters in UTF-8 count more than once. Several spaces between words become one, and
// only the first line of a paragraph keeps its indent.
std::string WrapLines(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t start = 0;
    // Equality is allowed: after a final newline, start is the text's size, and one last empty
    // paragraph ends the loop.
    while (start <= text.size()) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, newline - start);
        // An indented line (a list) keeps its indent.
        const std::size_t indent = std::min(paragraph.find_first_not_of(' '), paragraph.size());
        std::string line(paragraph.substr(0, indent));
        bool lineHasWord = false;
        for (std::size_t at = indent; at < paragraph.size();) {
            const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string_view word = paragraph.substr(at, end - at);
            if (!word.empty()) {
                // With width 7, "aaa bbb" fits exactly, while adding "cc" would make 10 and starts
                // a new line. A word longer than the width is not split; it stands whole on its
                // line.
                if (lineHasWord && line.size() + 1 + word.size() > width) {
                    wrapped += line + '\n';
                    line.clear();
                    lineHasWord = false;
                }
                line += (lineHasWord ? " " : "") + std::string(word);
                lineHasWord = true;
            }
            at = end + 1;
        }
        wrapped += line;
        if (newline >= text.size()) {
            break;
        }
        wrapped += '\n';
        start = newline + 1;
    }
    return wrapped;
}

// The address is put into configured text that StripMarkup reads afterwards, where a quote or
// bracket could end the tag early. An empty result gets no button, since BuildPrivacyPanel skips
// empty links.
std::string LinkAddress(const std::string& url)
{
    if (url.find_first_of("\"<>") != std::string::npos) {
        engine::Log::Warn("privacy opt-in: an address with a quote or an angle bracket is left out of its link");
        return {};
    }
    return url;
}

namespace {

// A link's caption: the terms' or the policy's name when it is one of their addresses.
std::string LinkCaption(const std::string& link, const std::vector<std::string>& addresses)
{
    // A link that matches neither address, such as one written directly into the configured text,
    // is captioned "Open Link".
    if (!addresses[0].empty() && link == addresses[0]) {
        return "Terms of Use";
    }
    return link == addresses[1] ? "Privacy Policy" : "Open Link";
}

} // namespace

// Both forms are built and one is hidden. The buttons' actions keep a reference to ui and pointers
// to its widgets, so ui has to live as long as the panel.
PrivacyPanel BuildPrivacyPanel(StartScreenUi& ui, engine::GameObject& parent, std::function<void()> onAccept,
                               OpenAddress openAddress)
{
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    // The order is fixed: LinkCaption takes the first entry for the terms and the second for the
    // policy.
    const std::vector<std::string> addresses{LinkAddress(remote.AndroidEulaUrl()),
                                             LinkAddress(remote.AndroidPrivacyPolicyUrl())};
    const bool shortForm = remote.ShortAcceptanceTermsOn();
    const PlainText terms = StripMarkup(remote.FormattedValue("AcceptanceTermsTextAndroid", addresses));
    const PlainText smallPrint = StripMarkup(remote.FormattedValue("SmallPrintTextAndroid", addresses));
    const PlainText notAgree = StripMarkup(remote.FormattedValue("IfYouDoNotAgreeTextAndroid", addresses));
    const PlainText title = StripMarkup(remote.ShortPrivacyTitleText());
    const PlainText content = StripMarkup(remote.ShortPrivacyContentText());

    PrivacyPanel panel;
    // Under the start screen's title and faces.
    panel.root = &ui.AddPanel("PrivacyPolicyPanel", parent, {{0.14f, 0.04f}, {0.86f, 0.69f}});
    ui.SetPortraitBox(*panel.root, {{0.03f, 0.13f}, {0.97f, 0.75f}});
    engine::GameObject& root = *panel.root;
    panel.shortContainer = &ui.AddGroup("ShortPrivacyContainer", root, {});
    ui.AddText("ShortPrivacyTitle", *panel.shortContainer, {{0.08f, 0.80f}, {0.92f, 0.94f}}, title.text,
               StartScreenUi::kYellow);
    ui.AddText("ShortPrivacyContent", *panel.shortContainer, {{0.08f, 0.45f}, {0.92f, 0.76f}},
               WrapLines(content.text, kShortLineWidth));
    panel.longContainer = &ui.AddGroup("LongPrivacyContainer", root, {});
    ui.AddText("TermsTitle", *panel.longContainer, {{0.08f, 0.86f}, {0.92f, 0.96f}}, "Terms of Use",
               StartScreenUi::kYellow);
    // One text, so that it takes one size: the terms, the small print and the words for those who
    // do not agree.
    ui.AddText("LongPrivacyContent", *panel.longContainer, {{0.06f, 0.44f}, {0.94f, 0.85f}},
               WrapLines(terms.text + "\n\n" + smallPrint.text + "\n\n" + notAgree.text, kTermsLineWidth));
    // Its own action is empty because the accept button reads isOn at the moment it is pressed.
    panel.agreeToggle = &ui.AddToggle("AgreeToTermsToggle", *panel.longContainer, {{0.3f, 0.35f}, {0.7f, 0.42f}},
                                      "I agree", [](bool) {});
    Show(panel.shortContainer, shortForm);
    Show(panel.longContainer, !shortForm);

    // The links of the texts shown, each once, side by side.
    std::vector<std::string> links;
    for (const PlainText* text : shortForm ? std::vector<const PlainText*>{&title, &content}
                                           : std::vector<const PlainText*>{&terms, &smallPrint, &notAgree}) {
        for (const std::string& link : text->links) {
            // The row has room for two buttons, so further links are dropped; the order of the
            // texts decides which stay.
            if (!link.empty() && std::ranges::find(links, link) == links.end() && links.size() < 2) {
                links.push_back(link);
            }
        }
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        // One button is centred from 0.32 to 0.68; two span 0.08 to 0.44 and 0.52 to 0.88.
        const float left = links.size() == 1 ? 0.32f : 0.08f + 0.44f * static_cast<float>(i);
        panel.links.push_back(&ui.AddButton("PrivacyLink" + std::to_string(i), root,
                                            {{left, 0.25f}, {left + 0.36f, 0.34f}},
                                            LinkCaption(links[i], addresses),
                                            [openAddress, link = links[i]] { openAddress(link); }));
    }

    // In front of the terms, behind the exit question.
    ui.SetDrawOrder(kPopupDrawOrder);
    panel.didNotAgreePopup = &ui.AddPanel("DidNotAgreeToTermsPopup", root, {{0.15f, 0.3f}, {0.85f, 0.7f}});
    ui.AddText("DidNotAgreeToTermsText", *panel.didNotAgreePopup, {{0.08f, 0.45f}, {0.92f, 0.9f}},
               "Please agree to the Terms of Use\nto play.");
    engine::GameObject* popup = panel.didNotAgreePopup;
    // Made without an action, because OK selects the accept button, which does not exist yet; the
    // action follows once it does.
    StartScreenUi::Button& popupOk =
        ui.AddButton("DidNotAgreeToTermsOkButton", *popup, {{0.3f, 0.1f}, {0.7f, 0.38f}}, "OK", {});
    Show(popup, false);
    ui.SetDrawOrder(0);

    // The actions copy these pointers rather than refer to panel, a local that is gone after the
    // return.
    StartScreenUi::Toggle* agree = panel.agreeToggle;
    panel.accept = &ui.AddButton("PrivacyAcceptButton", root, {{0.25f, 0.06f}, {0.75f, 0.22f}}, "Accept & Play", {});
    StartScreenUi::Button* accept = panel.accept;
    panel.accept->onClick = [&ui, shortForm, agree, popup, &popupOk, onAccept = std::move(onAccept)] {
        // The short form has no toggle to check. Only the refusal clicks here; the start screen's
        // own accept handler makes its click itself.
        if (!shortForm && !agree->isOn) {
            PlayEffect(&AudioManager::SOUND_CLICK);
            Show(popup, true);
            ui.SetModal(popup);
            ui.Select(&popupOk);
            return;
        }
        onAccept();
    };
    popupOk.onClick = [&ui, popup, accept] {
        PlayEffect(&AudioManager::SOUND_CLICK);
        Show(popup, false);
        // Input is released from the popup before the selection goes back to the accept button
        // behind it.
        ui.SetModal(nullptr);
        ui.Select(accept);
    };
    ui.Select(panel.accept);
    return panel;
}

// Gives the opt-in a holder object of its own under the game manager, with a separate
// StartScreenUi. HidePrivacyOptIn finds that holder by its name, and the pointers in the returned
// panel are good only until it is destroyed.
PrivacyPanel ShowPrivacyOptIn(GameManagerState& gm, std::function<void()> onAccept, OpenAddress openAddress)
{
    engine::Scene& scene = gm.GetScene();
    engine::GameObject& holder = scene.CreateObject(kOptInObject, &gm.GetGameObject());
    auto& ui = holder.AddComponent<StartScreenUi>();
    // Over the game screen, whose camera draws it.
    ui.Build(false, 50);
    ui.AddPanel("OptInBackdrop", ui.Root(), {}, StartScreenPicture::Backdrop);
    return BuildPrivacyPanel(ui, ui.Root(), std::move(onAccept), std::move(openAddress));
}

void HidePrivacyOptIn(GameManagerState& gm)
{
    // Destroying the holder takes the whole opt-in with it; when none is found, nothing happens.
    if (engine::GameObject* holder = gm.GetGameObject().FindChild(kOptInObject)) {
        gm.GetScene().Destroy(*holder);
    }
}

} // namespace tarvo::StartScreenPanels
