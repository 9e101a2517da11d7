// The settings screen and the settings pop-up: what they show, their switches and their contact
// links.
#include "StartupFixture.h"
#include "WindowsFixture.h"

#include "engine/ui/Image.h"
#include "flow/SettingsScreens.h"
#include "base/UrlEscape.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo;
using testsupport::Shown;

// These tests open the settings screen and the settings pop-up, press their buttons and compare
// the pictures shown with the stored state. The two contact links are built by static calls,
// without opening a window, from PlayerData and, for the mail, the remote values. Player details
// must therefore be stored before a link is asked for. Text put into a link is percent-escaped, so
// tests either decode it or look for the escaped form.
TEST(MainSettings, OpensWithoutARotationLockButtonAndSwitchesTheSound)
{
    testsupport::WindowsScene s;
    MainSettingsScreen& screen = MainSettingsScreen::Of(*s.gm);
    ASSERT_EQ(screen.LockRotationButton, nullptr);
    screen.ShowMainSettingsScreen();
    EXPECT_TRUE(screen.IsMainSettingsShowing());
    EXPECT_FALSE(Shown(&screen.ContactButton->GetGameObject()));
    // The sound is always on.
    EXPECT_TRUE(Shown(screen.VolumeOnImage));
    EXPECT_FALSE(Shown(screen.VolumeOffImage));
    s.Tap(*screen.SoundButton);
    // The tap is recorded as an event although the picture stays on.
    EXPECT_EQ(s.analytics.Named(AnalyticsComponent::EVT_TOGGLE_SOUND).size(), 1u);
    EXPECT_TRUE(Shown(screen.VolumeOnImage));
    s.Tap(*screen.DismissButton);
    EXPECT_FALSE(screen.IsMainSettingsShowing());
    EXPECT_EQ(s.Clicks(), 2);
}

TEST(MainSettings, TheContactMailCarriesThePlayersDetailsAndRefusesAnAddressThatAddsHeaders)
{
    startuptest::StartupScene s;
    s.remote.FetchAndActivate({});
    const std::string link = MainSettingsScreen::ContactMailLink();
    // Searching backwards from position 0 can match only at the start, so this tests the link's
    // opening.
    EXPECT_EQ(link.rfind("mailto:support@tarvo.example?subject=Tarvo%20Crest%20Game%20Feedback&body=", 0), 0u)
        << link;
    // No stored user id: its line is empty.
    EXPECT_NE(PercentDecode(link).find("User ID: ''\r\n"), std::string::npos) << link;

    PlayerData::BackendAuthUserId.Set("auth-9");
    EXPECT_NE(PercentDecode(MainSettingsScreen::ContactMailLink()).find("id: 'auth-9'"), std::string::npos);
    // A question mark or ampersand would add fields to the mail link, and a line break would begin
    // another header; the last has no address form at all.
    for (const char* bad : {"a@b.example?cc=x@y.example", "a@b.example&bcc=x@y.example", "a@b.example\r\nBcc: x",
                            "not an address"}) {
        // The explicit std::string matters: a remote value may also hold a bool, to which a bare
        // character pointer can convert.
        s.remote.values["emailContactAndroid"] = std::string(bad);
        // A refused address gives an empty link, not one with the bad part cut out.
        EXPECT_EQ(MainSettingsScreen::ContactMailLink(), "") << bad;
    }
}

TEST(SettingsPopup, TheSwitchesShowTheirStateAndTheFormCarriesTheCommentKind)
{
    testsupport::WindowsScene s;
    SettingsPopup& popup = SettingsPopup::Of(*s.gm);
    popup.ShowPopup();
    EXPECT_TRUE(Shown(popup.PopupContainer));
    EXPECT_EQ(popup.MusicButtonImage->GetTexture(), popup.MusicOnSprite);
    s.Tap(*popup.MusicButton);
    // The expected picture follows the stored setting after the tap, so the test checks that the
    // two agree and not which way the switch went.
    EXPECT_EQ(popup.MusicButtonImage->GetTexture(),
              PlayerData::musicActive() ? popup.MusicOnSprite : popup.MusicOffSprite);
    s.Tap(*popup.SfxButton);
    EXPECT_EQ(popup.SfxButtonImage->GetTexture(), PlayerData::sfxActive() ? popup.SfxOnSprite : popup.SfxOffSprite);
    s.Tap(*popup.DismissButton);
    EXPECT_FALSE(Shown(popup.PopupContainer));

    PlayerData::BackendAuthUserId.Set("a b");
    const std::string form = SettingsPopup::ContactFormLink();
    EXPECT_NE(form.find("entry.1591633300=Comments"), std::string::npos) << form;
    // The space in the id must arrive as %20, or it would break the link.
    EXPECT_NE(form.find("entry.213458693=a%20b"), std::string::npos) << form;
}

} // namespace
