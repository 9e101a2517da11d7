// Screens shown and hidden as groups, and the wood popups' slide: what each switch turns on and
// off, the menu's panel buttons, and a slide that is cut short by the next one.
#include "ShotFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/GameScreenObjects.h"
#include "tourney/StartScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tarvo;

// What the switches ask of the menus and of the pause screen's panels: recorded in place of the
// controller, which answers both.
struct Panels final : PauseScreens, Menus {
    void gameSettings_SetActive(GameManagerState& /*gm*/, bool show) override { settings.push_back(show); }
    void gameHelp_SetActive(GameManagerState& /*gm*/, bool show) override { help.push_back(show); }
    void CloseClassicPopup(GameManagerState& /*gm*/) override { ++classicClosed; }
    void MenuObjectsHidden(GameManagerState& /*gm*/) override { ++menuHidden; }
    void ShowPanelButtons(GameManagerState& /*gm*/, bool show) override { panelButtons.push_back(show); }
    void BetweenGames(GameManagerState& /*gm*/) override {}
    void ShowSplashScreen(GameManagerState& /*gm*/) override {}
    void HighScoreScreenBetweenGames(GameManagerState& /*gm*/) override {}
    void SetCurrentMenu(GameManagerState& /*gm*/, MenuScreen /*menu*/) override {}
    int OptionMenuIndex(const GameManagerState& /*gm*/) const override { return 0; }
    void StepMainMenuIndex(GameManagerState& /*gm*/, int /*by*/) override {}
    void StepOptionMenuIndex(GameManagerState& /*gm*/, int /*by*/) override {}
    void optionMenuToggleButton(GameManagerState& /*gm*/, bool /*toggleForward*/) override {}
    void setOptionScreenValues(GameManagerState& /*gm*/) override {}
    bool MainSettingsShown(const GameManagerState& /*gm*/) const override { return false; }
    void HideMainSettings(GameManagerState& /*gm*/) override {}
    bool LeftMenuOpen(const GameManagerState& /*gm*/) const override { return false; }
    void CloseLeftMenu(GameManagerState& /*gm*/) override {}
    void PressLeftMenuLeaderboardPlay(GameManagerState& /*gm*/) override {}
    void HideLeftMenuPanelButtons(GameManagerState& /*gm*/) override {}
    bool StartNewGameButtonShown(const GameManagerState& /*gm*/) const override { return false; }
    void PressStartNewGame(GameManagerState& /*gm*/) override {}
    void OnLeaderboardPlayButtonClick(GameManagerState& /*gm*/) override {}
    void DrawAfterGameLeaderboard(GameManagerState& /*gm*/) override {}
    std::vector<bool> settings;
    std::vector<bool> help;
    int classicClosed = 0;
    int menuHidden = 0;
    std::vector<bool> panelButtons;
};

class ScreenGroups : public testsupport::ShotBoard {
protected:
    ScreenGroups()
    {
        s.screen.SetSize(1280, 720);
        gm.seams.pause = &panels;
        gm.seams.menus = &panels;
    }
    engine::GameObject& Made(const char* name) { return s.scene.CreateObject(name); }
    bool Shown(const engine::GameObject* object) const { return object->ActiveSelf(); }

    DrawingRoutines& d = DrawingRoutines::Instance();
    Panels panels;
};

TEST_F(ScreenGroups, ThePlayFieldGoesWithItsCanvasesItsPiecesAndTheBonus)
{
    const GameScreenObjects& o = GameScreen::Objects(gm);
    engine::GameObject& pieces = gm.PieceContainer();
    gm.ScreenGroups.BonusScreen = &Made("BonusScreen");
    const std::vector<engine::GameObject*> members{o.GameSafeAreaContainer.object,
                                                   o.PlayFieldGameCanvas.object,
                                                   o.PlayFieldBackgroundCanvas.object,
                                                   &o.fullScreenCanvas->GetGameObject(),
                                                   o.GameBoardAreaCanvas.object,
                                                   o.GameTextsContainer.object,
                                                   &pieces};

    d.ShowPlayFieldObjects(false, gm);
    for (const engine::GameObject* member : members) {
        EXPECT_FALSE(Shown(member)) << member->Name();
    }
    EXPECT_FALSE(Shown(gm.ScreenGroups.BonusScreen));

    gm.ScreenGroups.BonusScreen->SetActive(true);
    d.ShowPlayFieldObjects(true, gm);
    for (const engine::GameObject* member : members) {
        EXPECT_TRUE(Shown(member)) << member->Name();
    }
    // Showing the play field leaves the bonus as it is.
    EXPECT_TRUE(Shown(gm.ScreenGroups.BonusScreen));

    // The pause and help panels cover the game: its three canvases go while they show.
    d.ShowAllPauseObjects(true, gm);
    d.ShowAllHelpObjects(true, gm);
    EXPECT_FALSE(Shown(o.PlayFieldGameCanvas.object));
    EXPECT_FALSE(Shown(o.PlayFieldBackgroundCanvas.object));
    EXPECT_FALSE(Shown(o.GameSafeAreaContainer.object));
    EXPECT_TRUE(Shown(o.GameTextsContainer.object));
    d.ShowAllPauseObjects(false, gm);
    EXPECT_TRUE(Shown(o.PlayFieldGameCanvas.object));
    EXPECT_EQ(panels.settings, (std::vector<bool>{true, false}));
    EXPECT_EQ(panels.help, (std::vector<bool>{true}));
}

TEST_F(ScreenGroups, EachScreensSwitchTurnsItsMembersTogether)
{
    ScreenObjectGroups& g = gm.ScreenGroups;
    g.QuestionContainer = &Made("QuestionContainer");
    g.QuestionNoButton = &Made("QuestionNoButton");
    g.TextEntryInputField = &Made("TextEntryInputField");
    g.MessageText2 = &Made("MessageText2");
    engine::GameObject& background = Made("MessageBackground");
    g.MessageBackgroundImage = &background.AddComponent<engine::Image>();
    g.StartupContainer = &Made("StartupContainer");
    g.PrefsObjectsContainer = &Made("PrefsObjectsContainer");

    for (const bool show : {false, true}) {
        d.ShowAllQuestionObjects(show, gm);
        d.ShowTextEntryObjects(show, gm);
        d.ShowAllMessageObjects(show, gm);
        d.ShowStartupContainer(show, gm);
        d.ShowPrefsObjectsContainer(show, gm);
        for (const engine::GameObject* member : {g.QuestionContainer, g.QuestionNoButton, g.TextEntryInputField,
                                                 g.MessageText2, g.StartupContainer, g.PrefsObjectsContainer}) {
            EXPECT_EQ(Shown(member), show) << member->Name();
        }
        // The message's background picture is switched, its object stays.
        EXPECT_EQ(g.MessageBackgroundImage->Enabled(), show);
        EXPECT_TRUE(Shown(&background));
    }

    // Clearing the screen for play takes the message (and the bonus) away.
    d.clearSreenForGamePlay(gm);
    EXPECT_FALSE(Shown(g.MessageText2));
    EXPECT_FALSE(g.MessageBackgroundImage->Enabled());
}

TEST_F(ScreenGroups, TheMenuShowsItsPanelButtonsUnlessAPanelOverItIsOpen)
{
    ScreenObjectGroups& g = gm.ScreenGroups;
    g.MenuScreen = &Made("MenuScreen");
    g.MainSettingsScreen = &Made("MainSettingsScreen");
    g.VXRMenuContainer = &Made("VXRMenuContainer");
    g.MainSettingsScreen->SetActive(false);

    d.ShowMenuObjects(true, gm);
    EXPECT_TRUE(Shown(g.MenuScreen));
    d.ShowMenuObjects(false, gm);
    EXPECT_FALSE(Shown(g.MenuScreen));
    EXPECT_EQ(panels.classicClosed, 1);
    EXPECT_EQ(panels.menuHidden, 1);

    // With the main settings screen open the menu shows, and its panel buttons stay hidden.
    g.MainSettingsScreen->SetActive(true);
    d.ShowMenuObjects(true, gm);
    EXPECT_TRUE(Shown(g.MenuScreen));
    EXPECT_EQ(panels.panelButtons, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(panels.classicClosed, 1);
    // The old menus' containers go whatever is asked.
    EXPECT_FALSE(Shown(g.VXRMenuContainer));
}

// A slide, then (after `gapSeconds`) the other way; where the popup ends once both are done.
struct SlideCase {
    const char* name;
    bool inFirst;
    float gapSeconds;
    bool endsShown;
    bool endsAtTarget; // else at the x the slide out started from
};

class PopupSlide : public ScreenGroups, public ::testing::WithParamInterface<SlideCase> {
protected:
    PopupSlide()
    {
        GameScreenObjects& o = GameScreen::Objects(gm);
        popup = &s.scene.CreateObject("Popup", o.canvas ? &o.canvas->GetGameObject() : nullptr);
        rect = &popup->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {kTarget, 40.0f};
        other = &Made("Backdrop");
    }
    void Wait(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            s.Step();
        }
    }
    void In() { d.AnimatePopupIn(*rect, gm, kTarget, 40.0f, 0.0f, {other}); }
    void Out() { d.AnimatePopupOut(*rect, gm, {other}); }

    static constexpr float kTarget = 50.0f;
    engine::GameObject* popup = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::GameObject* other = nullptr;
};

TEST_P(PopupSlide, EndsHiddenAtItsRememberedXOrShownAtItsTarget)
{
    const SlideCase c = GetParam();
    if (!c.inFirst) {
        // Resting in view at its target: the slide out starts from there.
        popup->SetActive(true);
    }
    c.inFirst ? In() : Out();
    if (c.inFirst) {
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -1280.0f) << "starts one screen width to the left";
        EXPECT_TRUE(Shown(other));
    }
    Wait(c.gapSeconds);
    const float outFrom = rect->anchoredPosition.x;
    c.inFirst ? Out() : In();
    Wait(0.5f);

    EXPECT_EQ(Shown(popup), c.endsShown) << c.name;
    EXPECT_EQ(Shown(other), c.endsShown) << c.name;
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, c.endsAtTarget ? kTarget : outFrom) << c.name;
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 40.0f) << c.name;
    EXPECT_EQ(Played("SOUND_WHOOSH"), 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(InAndOut, PopupSlide,
                         ::testing::Values(SlideCase{"in, then out once it is in", true, 0.3f, false, true},
                                           SlideCase{"in, then out half way", true, 0.1f, false, false},
                                           SlideCase{"out, then in before it is gone", false, 0.1f, true, true},
                                           SlideCase{"out, then in once it is gone", false, 0.3f, true, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PopupSlide, TheStartScreensPopupsSlideThreeOfTheirWidths)
{
    rect->sizeDelta = {200.0f, 100.0f};
    // Only its kind matters: the start screen itself is not started.
    auto& startScreen = Made("StartScreen").AddComponent<ArenaStartScreen>();
    startScreen.SetEnabled(false);
    d.AnimatePopupIn(*rect, startScreen, kTarget, 40.0f, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -600.0f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, kTarget);
    d.AnimatePopupOut(*rect, startScreen);
    Wait(0.1f);
    EXPECT_GT(rect->anchoredPosition.x, -600.0f);
    EXPECT_LT(rect->anchoredPosition.x, kTarget);
    Wait(0.3f);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, kTarget);
}

} // namespace
