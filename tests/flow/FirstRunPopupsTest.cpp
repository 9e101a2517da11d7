// The popups before the menu: the beta testers' welcome and its checks, the flag of a popup in
// front of the menu, the seven-day reward's claim, the feedback forms and the menu's popup step.
#include "StartupFixture.h"
#include "WindowsFixture.h"

#include "engine/core/EmailAddress.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "flow/BetaWelcomePanel.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;
using testsupport::Shown;

class BetaWelcome : public ::testing::Test {
protected:
    // The members are already built when this body runs, so every test starts with the welcome
    // panel open.
    BetaWelcome() { gm.showBetaWelcome(); }

    // Only enters the texts; nothing is checked until the play button is tapped.
    void Fill(const std::string& name, const std::string& email)
    {
        panel.NameInput->SetText(name);
        panel.EmailInput->SetText(email);
    }

    // The scene must be declared first: the controller reference is taken from it and the panel is
    // looked up through the controller.
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    BetaWelcomePanel& panel = BetaWelcomePanel::Of(gm);
};

TEST_F(BetaWelcome, MissingOrInvalidInformationKeepsThePlayerOnThePanelAndStoresNothing)
{
    struct Case {
        const char* name;
        const char* email;
        const char* message;
    };
    const Case cases[] = {
        {"", "ann@example.com", "Please fill in your Name and email to continue."},
        {"Ann", "", "Please fill in your Name and email to continue."},
        {"\u200b", "ann@example.com", "Please fill in your Name and email to continue."},
        {"Ann", "\u200b", "Please fill in your Name and email to continue."},
        {"Ann", "ann@@example.com", "Please enter a valid email."},
        {"Ann", "ann@example", "Please enter a valid email."},
        {"Ann", "ann..b@example.com", "Please enter a valid email."},
    };
    ASSERT_TRUE(Shown(panel.BetaWelcomeContainer));
    for (const Case& c : cases) {
        Fill(c.name, c.email);
        s.Tap(*panel.PlayButton);
        EXPECT_TRUE(Shown(panel.MissingInfoPopup)) << c.name << " " << c.email;
        EXPECT_EQ(panel.ValidationText->Text(), c.message);
        // Closes the popup before the next case, so that each tap on play has to open it again by
        // itself.
        s.Tap(*panel.MissingInfoOkButton);
        EXPECT_FALSE(Shown(panel.MissingInfoPopup));
    }
    EXPECT_FALSE(PlayerData::IsBeta());
    EXPECT_EQ(PlayerData::BetaEmail(), "");
    // Start-up must not have begun either, since it waits behind the panel.
    EXPECT_FALSE(gm.initGameManagerStarted);
}

TEST_F(BetaWelcome, AnAddressInCapitalsIsAcceptedAndStoredAsTyped)
{
    // The capitals must neither fail the check nor be folded to lower case when the address is
    // stored.
    Fill("Ann Lee", "Ann.Lee@Example.COM");
    s.Tap(*panel.PlayButton);
    EXPECT_TRUE(PlayerData::IsBeta());
    EXPECT_EQ(PlayerData::BetaName(), "Ann Lee");
    EXPECT_EQ(PlayerData::BetaEmail(), "Ann.Lee@Example.COM");
    EXPECT_FALSE(Shown(panel.BetaWelcomeContainer));
    // A valid entry closes the panel and also sets off the start-up that it was holding back.
    EXPECT_TRUE(gm.initGameManagerStarted);
}

TEST_F(BetaWelcome, TheFieldsKeepToTheirLengths)
{
    // Text set from code is cut to the field's limit just as typed text would be; 500 characters
    // go in and only the allowed number stay.
    panel.NameInput->SetText(std::string(500, 'n'));
    panel.EmailInput->SetText(std::string(500, 'e'));
    EXPECT_EQ(panel.NameInput->Text().size(), static_cast<std::size_t>(BetaWelcomePanel::kLongestName));
    EXPECT_EQ(panel.EmailInput->Text().size(), engine::kLongestEmailAddress);
}

TEST(PopupsBeforeMenu, APopupInFrontOfTheMenuHoldsTheMenusStepUntilItComesDown)
{
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    gm.Mode = MODE_POPUP_BEFORE_MENU;
    // The first run of the day is the activity check's, which then lets the step go on.
    PlayerData::LastActiveDate.Set(PlayerData::UtcNow());
    // The callback is empty because only the flag matters here, not a real window.
    gm.showPopupBeforeMenu([] {});
    EXPECT_TRUE(gm.popupBeforeMenuShowing);
    // With the popup still up, the menu's step has to return without moving the mode on.
    gm.popupsBeforeMenu();
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);

    int claimed = 0;
    // Hiding the popup clears the flag and runs the given action once.
    gm.hidePopupBeforeMenu([&claimed](GameManager&) { ++claimed; });
    EXPECT_FALSE(gm.popupBeforeMenuShowing);
    EXPECT_EQ(claimed, 1);
    // The same call that did nothing before now moves on to MODE_BETWEENGAMES and looks for a
    // saved game.
    gm.popupsBeforeMenu();
    EXPECT_EQ(gm.Mode, MODE_BETWEENGAMES);
    EXPECT_TRUE(gm.checkedResumeSavedGame);

    gm.showPopupBeforeMenu([] {});
    // The claim takes the popup down itself, with no separate call to hide it, and plays its sound
    // once.
    gm.OnClaimSevenDayReward();
    EXPECT_FALSE(gm.popupBeforeMenuShowing);
    EXPECT_EQ(s.Plays("SOUND_DONG"), 1);
}

TEST(FeedbackForms, CarryWhoThePlayerIsEscapedAndTheKindOfFeedback)
{
    startuptest::StartupScene s;
    // The places are filled in order with the player's id, the e-mail, the name and the kind of
    // feedback.
    const std::string form = "https://forms.example/f?id={0}&e={1}&n={2}&k={3}";
    for (const char* key : {"ReportBugURL", "FeatureRequestURL", "SendGeneralInputURL"}) {
        s.remote.values[key] = form;
    }
    // The values set on the fake are fetched and activated before any link is built from them.
    s.remote.FetchAndActivate({});
    // The blank and the & must come out as %20 and %26, since a bare & would start a new field in
    // the query.
    PlayerData::BackendAuthUserId.Set("id 7&x");
    // Nothing known of the player: an empty e-mail and an empty name.
    EXPECT_EQ(GameManager::FeedbackFormLink("ReportBugURL", "Bug+Reports"),
              "https://forms.example/f?id=id%207%26x&e=&n=&k=Bug+Reports");

    // The blanks around the address are dropped and the @ becomes %40.
    PlayerData::SocialEmail.Set("  ann@example.com ");
    PlayerData::SocialFirstName.Set("Ann");
    EXPECT_EQ(GameManager::FeedbackFormLink("SendGeneralInputURL", "Comments"),
              "https://forms.example/f?id=id%207%26x&e=ann%40example.com&n=Ann&k=Comments");
    // First and last name are joined by one blank, which is escaped to %20; with the first name
    // alone no blank is added.
    PlayerData::SocialLastName.Set("Lee");
    EXPECT_EQ(GameManager::FeedbackFormLink("SendGeneralInputURL", "Comments"),
              "https://forms.example/f?id=id%207%26x&e=ann%40example.com&n=Ann%20Lee&k=Comments");

    // A tester's own name and e-mail come first; a blank e-mail is trimmed before it is escaped.
    PlayerData::BetaName.Set("Tester");
    PlayerData::BetaEmail.Set(" ");
    EXPECT_EQ(GameManager::FeedbackFormLink("FeatureRequestURL", "Feature+Request"),
              "https://forms.example/f?id=id%207%26x&e=&n=Tester&k=Feature+Request");
}

TEST(FeedbackForms, ARemoteFormWithAFieldItHasNoValueForGivesWayToTheBuiltInOne)
{
    startuptest::StartupScene s;
    // Only {0} to {3} have values, so {9} can't be filled.
    s.remote.values["ReportBugURL"] = std::string("https://forms.example/f?x={9}");
    s.remote.FetchAndActivate({});
    const std::string link = GameManager::FeedbackFormLink("ReportBugURL", "Bug+Reports");
    EXPECT_EQ(link.find("forms.example/f?x"), std::string::npos) << link;
    // The kind of feedback must still reach the built-in form.
    EXPECT_NE(link.find("entry.1591633300=Bug+Reports"), std::string::npos) << link;
}

} // namespace
