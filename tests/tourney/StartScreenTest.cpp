// The start screen: the first run's opt-in leads straight into the tutorial, a later run shows Play,
// every start button starts once, the tutorial toggle, the volumes, Escape's three steps, and no
// input reaching it while the tournament platform's screens are in front.
#include "tourney/StartScreen.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/StartupFixture.h"
#include "tourney/ArenaScreens.h"
#include "tourney/StartScreenPanels.h"

#include <gtest/gtest.h>

namespace {

using tarvo::ArenaStartScreen;
using tarvo::PlayerData;

// Drives the start screen through a simulated scene and checks what it shows, stores and starts.
// StartScreenScene counts platform launches and loaded game scenes instead of running them, and
// feeds keys and mouse presses through the input, followed by a step. CoveredStartScreen lays the
// tournament platform's screens over it to see which of the two a key or tap reaches. Tests set
// the stored preferences and remote values they need before Open(), since these decide what the
// screen opens with. The LaunchPlatform hook is static, so the destructor has to put it back.
struct StartScreenScene : startuptest::StartupScene {
    ArenaStartScreen* screen = nullptr;
    int launches = 0;
    int gameScenes = 0;

    StartScreenScene()
    {
        // The start screen is tested without a game behind it, so the fixture's GameManager goes,
        // and the pointer is cleared so that nothing uses it afterwards.
        scene.Destroy(gm->GetGameObject());
        gm = nullptr;
        scene.RegisterScene(ArenaStartScreen::kGameSceneName, [this](engine::Scene&) { ++gameScenes; });
        ArenaStartScreen::LaunchPlatform = [this](engine::Scene&) { ++launches; };
    }
    // The hook's lambda captures this object and must not outlive it, so the real launch function
    // goes back in.
    ~StartScreenScene() { ArenaStartScreen::LaunchPlatform = ArenaStartScreen::LaunchArena; }
    // The registered lambdas hold this object's address, so a copy's launches would be counted in
    // the original.
    StartScreenScene(const StartScreenScene&) = delete;
    StartScreenScene& operator=(const StartScreenScene&) = delete;

    void Open()
    {
        screen = &scene.CreateObject("ArenaStartScreen").AddComponent<ArenaStartScreen>();
        // Either panel ends the wait, because the stored privacy flag decides which one appears.
        StepUntil([this] { return screen->PlayPanelShown() || screen->PrivacyOptInShown(); });
    }
    void Press(int key)
    {
        // Press and release both come before the step, so one step sees the whole keystroke.
        input.PressKey(key);
        input.ReleaseKey(key);
        Step();
    }
    // Finds the button by name but presses at a window position, the centre of its box: x = 100
    // and width = 40 give 120. The tap therefore goes to whatever is in front there, which the
    // tests with something over the button rely on.
    void Tap(const std::string& buttonName)
    {
        for (const auto& button : screen->Ui().Buttons()) {
            if (button.object->Name() == buttonName) {
                const engine::Rect box = button.rect->WindowBounds();
                const engine::Vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
                input.PressMouse(centre);
                input.ReleaseMouse(centre);
                Step();
                return;
            }
        }
        // Marks the test as failed but lets it go on.
        ADD_FAILURE() << "no button " << buttonName;
    }
    // Gives an empty string when nothing is selected.
    std::string SelectedButton() const
    {
        const auto* selected = screen->Ui().Selected();
        return selected ? selected->object->Name() : std::string();
    }
};

// A returning player's start screen with the tournament platform's screens over it, as after Play.
struct CoveredStartScreen : StartScreenScene {
    struct Delegate final : engine::TournamentDelegate {
        int begun = 0;
        int exits = 0;
        void OnMatchWillBegin(const engine::TournamentMatch&) override { ++begun; }
        void OnArenaWillExit() override { ++exits; }
        void OnProgressionRoomEnter() override {}
    };
    // Two match types, so that the arrow keys can move the lobby's selection off its first row.
    // The dispatcher and folder come from the base, which is constructed before this member.
    engine::TournamentPlatform arena{dispatcher,
                                     dir / "arena.db",
                                     {{.name = "Novice", .parameters = {}}, {.name = "Expert", .parameters = {}}},
                                     "Tester"};
    Delegate delegate;
    tarvo::ArenaScreens* screens = nullptr;

    CoveredStartScreen()
    {
        // These two flags make a returning player: the Play panel opens instead of the opt-in,
        // with the tutorial toggle off.
        PlayerData::AcceptedPrivacyPolicy.Set(true);
        PlayerData::UncheckedTutorial.Set(true);
        screens = &scene.CreateObject(tarvo::ArenaScreens::kObjectName).AddComponent<tarvo::ArenaScreens>();
        screens->Bind(arena);
        Open();
    }
    void OpenLobby()
    {
        arena.Launch(delegate);
        Step();
    }
    // True while no input has leaked through to the start screen: Play is still selected, neither
    // the options nor the exit question is open, and nothing was launched, loaded or asked to
    // quit.
    bool Untouched() const
    {
        return SelectedButton() == "PlayButton" && !screen->OptionsShown() && !screen->ExitQuestionShown() &&
               launches == 0 && gameScenes == 0 && !platform.QuitRequested();
    }
};

TEST(StartScreen, AFirstRunAsksForThePrivacyPolicyAndAcceptingPlaysTheTutorialOnce)
{
    StartScreenScene s;
    s.Open();
    EXPECT_TRUE(s.screen->firstTimePlaying);
    EXPECT_TRUE(s.screen->PrivacyOptInShown());
    EXPECT_FALSE(s.screen->PlayPanelShown());

    // Three start requests arrive before a single step, and together they may load the game scene
    // only once.
    s.screen->OnPrivacyPolicyPlayButtonPressed();
    s.screen->OnPrivacyPolicyPlayButtonPressed();
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.gameScenes, 1);
    EXPECT_EQ(s.launches, 0);
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());
    // Accepting starts the tutorial but does not yet mark it as completed.
    EXPECT_FALSE(PlayerData::TutorialCompleted());
    EXPECT_EQ(PlayerData::difficulty(), tarvo::DIFF_HARD);
}

TEST(StartScreen, ALaterRunShowsPlayAndPlayLaunchesThePlatformOnce)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::UncheckedTutorial.Set(true);
    s.Open();
    EXPECT_FALSE(s.screen->PrivacyOptInShown());
    ASSERT_TRUE(s.screen->PlayPanelShown());
    EXPECT_FALSE(s.screen->playTutorialToggleValue);

    s.screen->OnPlayClicked();
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.launches, 1);
    // Playing with the toggle off goes straight to the platform and marks the tutorial as
    // completed.
    EXPECT_TRUE(PlayerData::TutorialCompleted());
}

TEST(StartScreen, TheTutorialToggleIsStoredAndDecidesWhatPlayStarts)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.Open();
    EXPECT_TRUE(s.screen->playTutorialToggleValue);
    // The preference is stored the other way round: toggle off gives UncheckedTutorial true,
    // toggle on gives false.
    s.screen->OnPlayTutorialValueChanged(false);
    EXPECT_TRUE(PlayerData::UncheckedTutorial());
    s.screen->OnPlayTutorialValueChanged(true);
    EXPECT_FALSE(PlayerData::UncheckedTutorial());
    s.screen->OnPlayClicked();
    s.Step();
    EXPECT_EQ(s.gameScenes, 1);
    EXPECT_EQ(s.launches, 0);
}

TEST(StartScreen, TheVolumeSlidersStoreTheVolumes)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    // Set before Open(), because the value the screen started with is checked separately from the
    // one the slider stores later.
    PlayerData::MusicVolume.Set(0.25f);
    s.Open();
    EXPECT_FLOAT_EQ(PlayerData::MusicVolumeAtStartScreen(), 0.25f);
    s.screen->OnOptionsMusicVolumeSliderValueChanged(0.75f);
    s.screen->OnOptionsSfxVolumeSliderValueChanged(0.1f);
    EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(PlayerData::SfxVolume(), 0.1f);
}

TEST(StartScreen, EscapeClosesTheOptionsThenAsksToExitThenQuits)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.Open();
    s.screen->OnOptionsClicked();
    ASSERT_TRUE(s.screen->OptionsShown());
    s.Press(engine::key::Escape);
    EXPECT_FALSE(s.screen->OptionsShown());
    EXPECT_FALSE(s.screen->ExitQuestionShown());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.screen->ExitQuestionShown());
    // The second Escape only asks. It takes a third, with the question showing, to quit.
    EXPECT_FALSE(s.platform.QuitRequested());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.platform.QuitRequested());
}

// The message over the options: Escape or OK closes it alone, and the controls behind answer again.
TEST(StartScreen, AMessageOverTheOptionsClosesFirstAndTheExitQuestionStillAsksAfterIt)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    s.Open();
    // Tapped rather than called, so that the selection follows. It has to be back on
    // ContactUsButton once the message closes.
    s.Tap("OptionsButton");
    s.Tap("ContactUsButton");
    s.screen->OnShareClicked(); // the desktop has no share sheet: always a message
    ASSERT_TRUE(s.screen->AddressMessageShown());
    // NoButton is the name of a real button; with nothing selected this would be an empty string.
    EXPECT_EQ(s.SelectedButton(), "NoButton");
    // The back button lies behind the message, so this tap must not close the options.
    s.Tap("OptionsBackButton");
    EXPECT_TRUE(s.screen->OptionsShown()) << "the message is in front";
    s.Press(engine::key::Escape);
    EXPECT_FALSE(s.screen->AddressMessageShown());
    EXPECT_TRUE(s.screen->OptionsShown());
    EXPECT_EQ(s.SelectedButton(), "ContactUsButton");

    s.screen->OnShareClicked();
    s.Press(engine::key::Return); // its OK
    EXPECT_FALSE(s.screen->AddressMessageShown());
    EXPECT_TRUE(s.screen->OptionsShown());
    // With the message gone, this Escape closes the options and the next one raises the exit
    // question.
    s.Press(engine::key::Escape);
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.screen->ExitQuestionShown());
    EXPECT_FALSE(s.platform.QuitRequested());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.platform.QuitRequested());
}

TEST(StartScreen, TheTournamentLobbyAndResultsInFrontTakeEveryKeyAndThePointer)
{
    CoveredStartScreen s;
    ASSERT_EQ(s.SelectedButton(), "PlayButton");
    s.OpenLobby();
    // None of these keys may move the start screen's own selection, which Untouched() checks at
    // the end.
    for (const int key : {engine::key::Down, engine::key::Right, engine::key::Left}) {
        s.Press(key);
    }
    EXPECT_EQ(s.screens->SelectedRow(), 1) << "the arrows are the lobby's";
    s.Tap("OptionsButton"); // under the lobby's board, below its rows
    s.arena.DisplayResults(120);
    s.Step();
    s.Press(engine::key::Escape); // the results' Continue
    EXPECT_EQ(s.arena.CurrentScreen(), engine::TournamentPlatform::Screen::Lobby);
    s.Tap("OptionsButton");
    EXPECT_TRUE(s.Untouched());
    EXPECT_EQ(s.delegate.begun, 0);
}

TEST(StartScreen, TheKeyThatClosesTheLobbyIsTheLobbysAndTheNextOneIsTheStartScreens)
{
    CoveredStartScreen s;
    s.OpenLobby();
    // One Escape must not do two things: it closes the lobby, and the start screen may not take
    // the same key as a request to exit.
    s.Press(engine::key::Escape); // leaves the lobby
    EXPECT_EQ(s.delegate.exits, 1);
    EXPECT_TRUE(s.Untouched());
    s.Press(engine::key::Escape);
    EXPECT_TRUE(s.screen->ExitQuestionShown());
    s.Tap("NoButton");
    ASSERT_FALSE(s.screen->ExitQuestionShown());

    s.OpenLobby();
    s.Press(engine::key::Up); // onto Leave
    // Play is still selected underneath, so a Return that leaked through would launch the
    // platform.
    s.Press(engine::key::Return);
    EXPECT_EQ(s.delegate.exits, 2);
    EXPECT_TRUE(s.Untouched());
    s.Tap("OptionsButton");
    EXPECT_TRUE(s.screen->OptionsShown());
    s.Press(engine::key::Escape);
    s.Press(engine::key::Down);
    EXPECT_EQ(s.SelectedButton(), "OptionsButton");
    s.Press(engine::key::Up);
    s.Press(engine::key::Return);
    // The only launch of the whole test: Up put the selection back on Play, and this Return
    // pressed it.
    EXPECT_EQ(s.launches, 1);
}

TEST(StartScreen, OnATallScreenThePlayPanelTakesNearlyTheWholeWidth)
{
    StartScreenScene s;
    PlayerData::AcceptedPrivacyPolicy.Set(true);
    PlayerData::TutorialStepsCompleted.Set(true);
    struct Shape {
        int width, height;
        float least, most; // the play button's share of the width
    };
    // The limits are shares of the window's width: 384 to 512 pixels of 1280 on the wide screen,
    // 396 to 468 of 720 on the tall one.
    for (const Shape shape : {Shape{1280, 720, 0.3f, 0.4f}, Shape{720, 1280, 0.55f, 0.65f}}) {
        // The cast is needed because the start screen pointer named screen hides the base's member
        // of that name. The size is set before Open(), so the panel is laid out for it.
        static_cast<testsupport::GameManagerScene&>(s).screen.SetSize(shape.width, shape.height);
        s.Open();
        s.Step();
        // Stays 0 when no PlayButton is found, which then fails the lower limit.
        float share = 0.0f;
        for (const auto& button : s.screen->Ui().Buttons()) {
            if (button.object->Name() == "PlayButton") {
                share = button.rect->WindowBounds().width / static_cast<float>(shape.width);
            }
        }
        EXPECT_GT(share, shape.least) << shape.width << "x" << shape.height;
        EXPECT_LT(share, shape.most) << shape.width << "x" << shape.height;
        // The old screen is gone before the next shape opens a new one.
        s.scene.Destroy(s.screen->GetGameObject());
        s.Step();
    }
}

} // namespace

namespace {

// False both for an object that does not exist and for one that is hidden.
bool ObjectShown(const StartScreenScene& s, const std::string& name)
{
    const engine::GameObject* object = s.scene.Find(name);
    return object && object->ActiveInHierarchy();
}

// Like Tap(), but looks through the whole scene instead of the screen's button list, which suits
// controls such as the agreement toggle. A failed ASSERT_NE leaves only this helper, and the
// calling test goes on.
void TapObject(StartScreenScene& s, const std::string& name)
{
    const engine::GameObject* object = s.scene.Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Rect box = object->GetComponent<engine::RectTransform>()->WindowBounds();
    const engine::Vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    s.input.PressMouse(centre);
    s.input.ReleaseMouse(centre);
    s.Step();
}

// An object without a label gives an empty string, as does a missing object.
std::string TextOf(const StartScreenScene& s, const std::string& name)
{
    const engine::GameObject* object = s.scene.Find(name);
    const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
}

} // namespace

TEST(StartScreen, TheLongTermsAskForTheAgreementBeforePlayAndTheShortOnesAcceptOnPlay)
{
    StartScreenScene s;
    s.remote.values["ShortAcceptanceTermsOn"] = false;
    s.Open();
    ASSERT_TRUE(ObjectShown(s, "LongPrivacyContainer"));
    EXPECT_FALSE(ObjectShown(s, "ShortPrivacyContainer"));
    EXPECT_NE(TextOf(s, "LongPrivacyContent").find("If you do not agree"), std::string::npos);
    // Accepting without the agreement toggle brings up the popup and stores nothing.
    s.Tap("PrivacyAcceptButton");
    EXPECT_TRUE(ObjectShown(s, "DidNotAgreeToTermsPopup"));
    EXPECT_FALSE(PlayerData::AcceptedPrivacyPolicy());
    EXPECT_EQ(s.SelectedButton(), "DidNotAgreeToTermsOkButton");
    s.Tap("DidNotAgreeToTermsOkButton");
    EXPECT_FALSE(ObjectShown(s, "DidNotAgreeToTermsPopup"));
    TapObject(s, "AgreeToTermsToggle");
    s.Tap("PrivacyAcceptButton");
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());

    // With the short terms the play button is the acceptance, whatever the toggle says.
    StartScreenScene shortTerms;
    shortTerms.Open();
    EXPECT_TRUE(ObjectShown(shortTerms, "ShortPrivacyContainer"));
    EXPECT_FALSE(ObjectShown(shortTerms, "LongPrivacyContainer"));
    shortTerms.Tap("PrivacyAcceptButton");
    EXPECT_TRUE(PlayerData::AcceptedPrivacyPolicy());
}

TEST(StartScreen, RemoteTermsThatDoNotFitTheirAddressesGiveWayToTheBuiltInOnes)
{
    StartScreenScene s;
    s.remote.values["ShortAcceptanceTermsOn"] = false;
    // The text refers to an address number that has no address, so the built-in terms must replace
    // it.
    s.remote.values["AcceptanceTermsTextAndroid"] = std::string("Terms at {7}");
    s.remote.values["SmallPrintTextAndroid"] = std::string("Read <link=\"{1}\">this</link>.");
    // The quote in this address would end the link's quoted attribute early and let the rest in as
    // markup.
    s.remote.values["AndroidPrivacyPolicyUrl"] = std::string("https://policy.example/\"><b>");
    s.Open();
    const std::string content = TextOf(s, "LongPrivacyContent");
    // rfind with position 0 matches only at the very start, so this checks how the text begins.
    EXPECT_EQ(content.rfind("By playing this game", 0), 0u) << content;
    // The small print is kept: the link around the word is gone, the word itself stays.
    EXPECT_NE(content.find("\n\nRead this.\n\n"), std::string::npos) << content;
}

TEST(StartScreen, AnAddressWithAQuoteOrAnAngleBracketIsLeftOutOfItsLink)
{
    using tarvo::StartScreenPanels::LinkAddress;
    EXPECT_EQ(LinkAddress("https://tarvo.example/terms"), "https://tarvo.example/terms");
    // Each of these holds a character that could end the attribute or open or close a tag. The
    // answer is an empty address, not one with the character removed.
    for (const char* bad : {"https://x.example/\"", "https://x.example/<b>", "https://x.example/>"}) {
        EXPECT_EQ(LinkAddress(bad), "") << bad;
    }
}
