// The popups before the menu: the beta testers' welcome and its checks, the flag of a popup in
// front of the menu with the seven-day reward's claim, the feedback forms and the sibling game's
// banner, and the step that prepares the menu's popups.
#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/EmailAddress.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "flow/BetaWelcomePanel.h"
#include "flow/DailyReward.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"
#include "base/UrlEscape.h"
#include "player/PlayerData.h"
#include "player/TextParse.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cctype>

namespace tarvo {

namespace {

// Runs the screens that stand in front of the menu and the links that lead out of the game. The
// beta welcome shows its panel, checks the two inputs and, once both pass, stores them and goes on
// to initGameManager. The popupBeforeMenuShowing flag is raised and lowered around a popup, and
// popupsBeforeMenu does not move on to MODE_BETWEENGAMES while it is up. The feedback buttons
// share FeedbackFormLink, which fills a configured address with the stored player data.
constexpr std::string_view kZeroWidthSpace = "\u200b";
constexpr int kBetaTint = 100;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// A lone zero-width space counts as blank, because it looks empty on screen although the string is
// not.
bool Blank(const engine::InputField* field)
{
    return field == nullptr || field->Text().empty() || field->Text() == kZeroWidthSpace;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

} // namespace

void GameManager::showBetaWelcome()
{
    BetaWelcomePanel& panel = BetaWelcomePanel::Of(*this);
    panel.BetaWelcomeContainer->SetActive(true);
    panel.MissingInfoPopup->SetActive(false);
    TintIphoneXBackground(true, kBetaTint);
    setSelectedUiObject(panel.NameInput);
}

bool GameManager::isBetaEmailOrNameInputEmpty() const
{
    const auto* panel = GetScene().FindComponent<BetaWelcomePanel>();
    // The null test comes first, so a scene without the panel reports missing input and the fields
    // are not touched.
    return panel == nullptr || Blank(panel->NameInput) || Blank(panel->EmailInput);
}

bool GameManager::validateEmail(std::string_view email)
{
    return engine::IsEmailAddress(email);
}

void GameManager::OnBetaWelcomePlayButtonPressed()
{
    BetaWelcomePanel& panel = BetaWelcomePanel::Of(*this);
    // A refusal stores nothing and leaves the welcome open behind the popup; the OK button's
    // handler then closes the popup and selects Play.
    const auto refuse = [&panel, this](const char* why) {
        panel.ValidationText->SetText(why);
        panel.MissingInfoPopup->SetActive(true);
        setSelectedUiObject(panel.MissingInfoOkButton);
    };
    if (isBetaEmailOrNameInputEmpty()) {
        refuse("Please fill in your Name and email to continue.");
        return;
    }
    const std::string& email = panel.EmailInput->Text();
    // Only the check sees the lowered copy; the address is stored below as it was typed.
    if (!validateEmail(Lowered(email))) {
        refuse("Please enter a valid email.");
        return;
    }
    PlayerData::IsBeta.Set(true);
    PlayerData::BetaName.Set(panel.NameInput->Text());
    PlayerData::BetaEmail.Set(email);
    panel.BetaWelcomeContainer->SetActive(false);
    TintIphoneXBackground(false, kBetaTint);
    // Comes last, so that the beta settings are already stored and the panel is closed when the
    // start-up goes on.
    initGameManager();
}

void GameManager::OnPopUpDidNotFillInfoOKPressed()
{
    BetaWelcomePanel& panel = BetaWelcomePanel::Of(*this);
    panel.MissingInfoPopup->SetActive(false);
    setSelectedUiObject(panel.PlayButton);
}

void GameManager::showPopupBeforeMenu(const std::function<void()>& action)
{
    // Raised before the action runs, so a call to popupsBeforeMenu from inside the action already
    // returns early.
    popupBeforeMenuShowing = true;
    action();
}

void GameManager::hidePopupBeforeMenu(const std::function<void(GameManager&)>& action)
{
    // Lowered before the action, so an action that leads back to popupsBeforeMenu is not turned
    // away.
    popupBeforeMenuShowing = false;
    action(*this);
}

void GameManager::OnClaimSevenDayReward()
{
    PlayEffect(&AudioManager::SOUND_DONG);
    hidePopupBeforeMenu([](GameManager& gm) {
        if (DailyReward* reward = gm.GetScene().FindComponent<DailyReward>()) {
            reward->ClaimReward(gm);
        }
    });
}

// The kind goes in unescaped, so callers pass it with its spaces already written as plus signs.
std::string GameManager::FeedbackFormLink(const std::string& formKey, std::string_view kind)
{
    const std::string betaEmail = PlayerData::BetaEmail();
    const std::string email = !betaEmail.empty() ? betaEmail : PlayerData::SocialEmail();
    std::string name = PlayerData::BetaName();
    if (name.empty()) {
        const std::string first = PlayerData::SocialFirstName();
        const std::string last = PlayerData::SocialLastName();
        // The last name is used only after a first name: "A" and "B" give "A B", "A" alone gives
        // "A", and no first name gives an empty name.
        name = first.empty() ? "" : last.empty() ? first : first + " " + last;
    }
    // Trimmed before it is escaped: an escaped blank would no longer be trimmed.
    return RemoteConfigSettings::instance().FormattedValue(
        formKey, {MyEscapeURL(PlayerData::BackendAuthUserId()), MyEscapeURL(Trimmed(email)), MyEscapeURL(name),
                  std::string(kind)});
}

void GameManager::OnReportBugClicked()
{
    OpenAddress(FeedbackFormLink("ReportBugURL", "Bug+Reports"));
}

void GameManager::OnFeatureRequestClicked()
{
    OpenAddress(FeedbackFormLink("FeatureRequestURL", "Feature+Request"));
}

void GameManager::OnSendGeneralInputClicked()
{
    OpenAddress(FeedbackFormLink("SendGeneralInputURL", "Comments"));
}

void GameManager::OnTarvoKeplowCrossSellBannerClicked()
{
    Click();
    AnalyticsComponent::crossSellClicked("tarvo_keplow");
    OpenAddress(RemoteConfigSettings::instance().AndroidTarvoKeplowUrl());
}

void GameManager::popupsBeforeMenu()
{
    DrawingRoutines::Instance().LandScapeZoomInGameActivatedFromPortrait = false;
    if (popupBeforeMenuShowing) {
        return;
    }
    if (loadTarvoSetWhenGameIsDone) {
        applyTarvoSetWhenGameIsDone();
    }
    // A true result ends the step here: checkedResumeSavedGame and the mode stay as they were, and
    // no menu screen is tracked.
    if (AnalyticsComponent::CheckActivity()) {
        return;
    }
    // Later runs would show an interstitial here; the advertisement manager never has one.
    checkedResumeSavedGame = true;
    SetMode(MODE_BETWEENGAMES, DONT_SET_OLD_MODE, MODE_BETWEENGAMES);
    AnalyticsComponent::TrackScreenMainMenu(PlayerData::difficulty());
}

} // namespace tarvo
