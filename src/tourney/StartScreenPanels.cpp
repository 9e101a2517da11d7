// The privacy opt-in panel and the plain texts it shows.
#include "tourney/StartScreenPanels.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "play/GameManagerState.h"

#include <algorithm>

namespace tarvo::StartScreenPanels {

namespace {

constexpr const char* kOptInObject = "PrivacyOptIn";
constexpr std::size_t kTermsLineWidth = 64;
constexpr std::size_t kShortLineWidth = 46;

} // namespace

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
        if (end == std::string_view::npos) {
            plain.text += rich.substr(at);
            break;
        }
        const std::string_view tag = rich.substr(at + 1, end - at - 1);
        if (tag.starts_with("link=")) {
            std::string_view target = tag.substr(5);
            if (target.size() >= 2 && target.front() == '"' && target.back() == '"') {
                target = target.substr(1, target.size() - 2);
            }
            plain.links.emplace_back(target);
        }
        at = end + 1;
    }
    return plain;
}

std::string WrapLines(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t start = 0;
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

std::string FormatText(std::string_view format, const std::vector<std::string>& values)
{
    std::string out(format);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        for (std::size_t at = out.find(placeholder); at != std::string::npos;
             at = out.find(placeholder, at + values[i].size())) {
            out.replace(at, placeholder.size(), values[i]);
        }
    }
    return out;
}

PrivacyPanel BuildPrivacyPanel(StartScreenUi& ui, engine::GameObject& parent, std::function<void()> onAccept,
                               OpenAddress openAddress)
{
    RemoteConfigSettings& remote = RemoteConfigSettings::instance();
    const std::vector<std::string> addresses{remote.AndroidEulaUrl(), remote.AndroidPrivacyPolicyUrl()};
    const bool shortForm = remote.ShortAcceptanceTermsOn();
    PlainText content;
    std::string title;
    if (shortForm) {
        title = StripMarkup(remote.ShortPrivacyTitleText()).text;
        content = StripMarkup(remote.ShortPrivacyContentText());
        content.text = WrapLines(content.text, kShortLineWidth);
    } else {
        title = "Terms of Use";
        content = StripMarkup(FormatText(remote.AcceptanceTermsTextAndroid(), addresses) + "\n\n" +
                              FormatText(remote.SmallPrintTextAndroid(), addresses));
        content.text = WrapLines(content.text, kTermsLineWidth);
    }

    PrivacyPanel panel;
    // Under the start screen's title and faces.
    panel.root = &ui.AddPanel("PrivacyPolicyPanel", parent, {{0.14f, 0.04f}, {0.86f, 0.69f}});
    ui.SetPortraitBox(*panel.root, {{0.03f, 0.13f}, {0.97f, 0.75f}});
    ui.AddText("ShortPrivacyTitle", *panel.root, {{0.08f, 0.80f}, {0.92f, 0.94f}}, title, StartScreenUi::kYellow);
    ui.AddText("ShortPrivacyContent", *panel.root, {{0.08f, shortForm ? 0.45f : 0.36f}, {0.92f, 0.76f}}, content.text);
    const std::string policy = content.links.empty() ? remote.AndroidPrivacyPolicyUrl() : content.links.front();
    ui.AddButton("PrivacyPolicyLink", *panel.root, {{0.32f, 0.25f}, {0.68f, 0.34f}}, "Read the Privacy Policy",
                 [openAddress = std::move(openAddress), policy] { openAddress(policy); });
    panel.accept = &ui.AddButton("PrivacyAcceptButton", *panel.root, {{0.25f, 0.06f}, {0.75f, 0.22f}}, "Accept & Play",
                                 std::move(onAccept));
    ui.Select(panel.accept);
    return panel;
}

void ShowPrivacyOptIn(GameManagerState& gm, std::function<void()> onAccept, OpenAddress openAddress)
{
    engine::Scene& scene = gm.GetScene();
    engine::GameObject& holder = scene.CreateObject(kOptInObject, &gm.GetGameObject());
    auto& ui = holder.AddComponent<StartScreenUi>();
    // Over the game screen, whose camera draws it.
    ui.Build(false, 50);
    ui.AddPanel("OptInBackdrop", ui.Root(), {}, StartScreenPicture::Backdrop);
    BuildPrivacyPanel(ui, ui.Root(), std::move(onAccept), std::move(openAddress));
}

void HidePrivacyOptIn(GameManagerState& gm)
{
    if (engine::GameObject* holder = gm.GetGameObject().FindChild(kOptInObject)) {
        gm.GetScene().Destroy(*holder);
    }
}

} // namespace tarvo::StartScreenPanels
