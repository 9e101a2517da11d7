// The info windows, the wooden yes/no popup and the new text-entry window: what their buttons and
// keys run, once and in order.
#include "WindowsFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "flow/ui/WoodYesNoPopUp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tarvo;
using testsupport::Shown;

// Every action a test hands to a window comes from `Record`, so `ran` holds the names of the
// answers in the order they ran. Comparing the whole list catches a missing answer, a repeated one
// and a wrong order alike.
class Windows : public ::testing::Test {
protected:
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    GameDialogs& d = s.Dialogs();
    std::vector<std::string> ran;

    GameManager::Action Record(const std::string& what)
    {
        // The name is captured by value, because the argument is often a temporary that is gone by
        // the time the button is pressed.
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(Windows, APlainWindowRunsOnlyTheActionOfItsLastShowingOnceItIsGone)
{
    gm.ShowInfoWindow("first", Record("first"));
    // The second showing takes the place of the first before that one is answered, so the first
    // action must be dropped and not queued.
    gm.ShowInfoWindow("second", Record("second"), "Fine");
    EXPECT_EQ(d.InfoLabel->Text(), "second");
    EXPECT_EQ(d.InfoOkButton.caption->Text(), "Fine");
    EXPECT_FALSE(Shown(d.InfoNoButton.object));
    // The selected button is the one the Return key presses, which the next test relies on.
    EXPECT_EQ(s.events->Selected(), d.InfoOkButton.button);
    s.Tap(*d.InfoOkButton.button);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(Shown(d.InfoContainer));
    EXPECT_EQ(s.Clicks(), 1);
}

TEST_F(Windows, AnAnswerThatAsksAgainKeepsItsNewWindowOpen)
{
    // The yes of the plain window opens it again, and so does the no of the rich-text one.
    gm.ShowInfoWindowWithYesNoButtons(
        "again?", [this] { gm.ShowInfoWindow("asked again", Record("second yes")); }, Record("no"), "No", "Yes");
    s.Key(engine::key::Return); // the OK button is selected
    // The window has to close before its action runs. Closing it afterwards would take down the
    // window the action has just opened.
    EXPECT_TRUE(Shown(d.InfoContainer));
    EXPECT_EQ(d.InfoLabel->Text(), "asked again");
    // The rich-text window has a container of its own and opens while the plain one is still up,
    // so both wait for an answer at once.
    gm.ShowInfoWindowWithYesNoButtonsTextMesh(
        "<b>sure?</b>", Record("rich yes"),
        [this] { gm.ShowInfoWindowTextMesh("<color=red>once more</color>", Record("rich again")); }, "No", "Yes");
    s.Tap(*d.InfoNoButtonTextMesh.button);
    EXPECT_TRUE(Shown(d.InfoContainerTextMesh));
    EXPECT_TRUE(Shown(d.InfoTintImage));
    EXPECT_EQ(d.InfoLabelTextMesh->Text(), "<color=red>once more</color>");
    // The rich-text window is answered first and the plain one second, which gives the order
    // checked below. The tint they share may go only after both.
    s.Tap(*d.InfoOkButtonTextMesh.button);
    s.Tap(*d.InfoOkButton.button);
    EXPECT_EQ(ran, (std::vector<std::string>{"rich again", "second yes"}));
    EXPECT_FALSE(Shown(d.InfoContainerTextMesh));
    EXPECT_FALSE(Shown(d.InfoTintImage));
}

TEST_F(Windows, TheWoodenPopupAnswersOnceAndSlidesOutAndItsBackdropSaysNo)
{
    WoodUI_YesNoPopUp& popup = *d.woodPopup;
    gm.ShowWoodUIInfoWindowWithYesNoButtons("Go on?", Record("yes"), Record("no"));
    // Twenty frames are enough for the board to slide in and come to rest at its first stored
    // position.
    s.Frames(20);
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(popup.MessageText->Text(), "Go on?");
    EXPECT_FLOAT_EQ(popup.YesNoWoodRect->anchoredPosition.x, popup.YesNoWoodRectLocalPosition[0]);
    s.Tap(*popup.YesButton);
    // A second press during the slide-out: a tap, and the keys.
    s.Tap(*popup.YesButton);
    gm.Mode = MODE_DO_NOTHING;
    s.Key(engine::key::Escape);
    s.Frames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"yes"}));
    EXPECT_FALSE(popup.Shown());
    // Once hidden, the board is back at its resting position, although it has just slid out.
    EXPECT_FLOAT_EQ(popup.YesNoWoodRect->anchoredPosition.x, popup.YesNoWoodRectLocalPosition[0]);

    gm.ShowWoodUIInfoWindowWithYesNoButtons("Again?", Record("yes 2"), Record("no 2"));
    s.Frames(20);
    s.TapAt({20.0f, 20.0f}); // on the backdrop, away from the board
    s.Frames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no 2"}));
    EXPECT_FALSE(popup.Shown());
    // Two showings, each with a slide in and a slide out, make at least four sounds.
    EXPECT_GE(s.Plays("SOUND_WHOOSH"), 4);
}

TEST_F(Windows, TheWoodenPopupsNoMayAskAgainAndTheNewQuestionStaysUp)
{
    WoodUI_YesNoPopUp& popup = *d.woodPopup;
    // The first question's no opens the second while the popup is being answered. The slide-out of
    // the first must not hide the second or drop its text.
    gm.ShowWoodUIInfoWindowWithYesNoButtons(
        "First?", Record("yes"), [this] { gm.ShowWoodUIInfoWindowWithYesNoButtons("Second?", Record("yes 2"), {}); });
    s.Frames(20);
    s.Tap(*popup.NoButton);
    s.Frames(20);
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(popup.MessageText->Text(), "Second?");
    s.Tap(*popup.NoButton); // no action: it only closes
    s.Frames(20);
    EXPECT_FALSE(popup.Shown());
    // The yes actions are the only recorded ones here and no test step presses yes, so the list
    // stays empty.
    EXPECT_TRUE(ran.empty());
}

TEST_F(Windows, WhileTheTextEntryWindowIsUpOnlyEscapeAndReturnAnswerIt)
{
    gm.Mode = MODE_PAUSE; // a mode in which P and Escape would do much
    gm.ShowTextEntryWindow("Name", "Who are you?", "Jake", Record("ok"), Record("cancel"));
    EXPECT_EQ(d.NewTextEntryInput->Text(), "Jake");
    EXPECT_EQ(s.events->Selected(), d.NewTextEntryInput);
    // The typed letter and the pressed key arrive in the same frame. The letter belongs in the
    // field, while the P key must not reach the controller, so the mode is checked to be
    // unchanged.
    s.input.TypeText("y");
    s.Key('p');
    EXPECT_EQ(d.NewTextEntryInput->Text(), "Jakey");
    s.Key(engine::key::Backspace);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    EXPECT_EQ(d.NewTextEntryInput->Text(), "Jake");
    s.Key(engine::key::Return);
    EXPECT_FALSE(gm.TextEntryWindowShown());
    EXPECT_EQ(gm.Mode, MODE_PAUSE);

    // An action that opens the window again keeps the new window's actions.
    gm.ShowTextEntryWindow(
        "Name", "Again?", "", [this] { gm.ShowTextEntryWindow("Name", "Third", "", Record("ok 3"), {}); },
        Record("cancel 2"));
    s.Key(engine::key::Return);
    EXPECT_TRUE(gm.TextEntryWindowShown());
    // The third window has an ok action but no cancel action, so Escape must close it without
    // running "ok 3".
    s.Key(engine::key::Escape); // no cancel action: it only closes
    EXPECT_FALSE(gm.TextEntryWindowShown());
    s.Key(engine::key::Return); // the window is gone: nothing runs twice
    // Only the first window's "ok" is recorded. The second window's Return ran the action that
    // opened the third, which records nothing itself.
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
}

TEST_F(Windows, TheQuitPromptAsksOnThePlainWindowAndItsYesQuits)
{
    // The folder is declared before the platform that uses its path, so it is removed only after
    // the platform is gone.
    testsupport::TempDir folder;
    engine::HeadlessBackend backend(64, 48, s.screen);
    engine::Platform platform({folder.Path(), folder.Path()}, backend);
    s.services.platform = &platform;
    gm.showQuitGamePromt();
    EXPECT_EQ(d.InfoLabel->Text(), "Really Exit Tarvo?");
    EXPECT_EQ(d.InfoNoButton.caption->Text(), "No");
    EXPECT_EQ(d.InfoOkButton.caption->Text(), "Yes");
    // No is tried first, because a quit request once made would hide whether it had any effect.
    // The prompt is then opened afresh for the yes.
    s.Tap(*d.InfoNoButton.button);
    EXPECT_FALSE(platform.QuitRequested());
    gm.showQuitGamePromt();
    s.Tap(*d.InfoOkButton.button);
    EXPECT_TRUE(platform.QuitRequested());
}

} // namespace
