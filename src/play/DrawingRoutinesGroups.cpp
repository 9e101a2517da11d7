// The screens' object groups: each switch shows or hides one screen's objects together.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/GameManagerState.h"
#include "play/GameScreenObjects.h"
#include "play/MeshGLDraw.h"

#include <initializer_list>

namespace tarvo {

namespace {

// Shows and hides whole screens by switching groups of scene objects together. The switches take
// their pointers from the controller's ScreenGroups or the game screen's objects and hand them to
// the Show helpers, which pass over null, so a group may be partly filled. Pause and help work
// inversely on the game's containers, hiding them while their own panel shows. Panels, popups and
// menu buttons that aren't plain objects here are reached through the controller's seams, which
// have to be set before those switches run.
void Show(engine::GameObject* object, bool shown)
{
    // Compares the object's own flag, not its visibility: under a hidden parent the flag is still
    // set, and takes effect once the parent is shown.
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void Show(std::initializer_list<engine::GameObject*> objects, bool shown)
{
    for (engine::GameObject* object : objects) {
        Show(object, shown);
    }
}

void Show(MeshGLDraw* mesh, bool shown)
{
    // A mesh that has no scene object yet has nothing to switch and is passed over.
    if (mesh && mesh->HasSceneObject()) {
        mesh->SetActive(shown);
    }
}

bool Open(const engine::GameObject* object)
{
    // Parents count as well: a panel switched on beneath a hidden parent isn't open.
    return object && object->ActiveInHierarchy();
}

// The three containers of the game screen that a full-screen panel covers.
void ShowGameBehindPanels(bool show, GameManagerState& gm)
{
    const GameScreenObjects& o = GameScreen::Objects(gm);
    Show({o.PlayFieldBackgroundCanvas.object, o.PlayFieldGameCanvas.object, o.GameSafeAreaContainer.object}, show);
}

} // namespace

void DrawingRoutines::ShowPlayFieldObjects(bool show, GameManagerState& gm)
{
    const GameScreenObjects& o = GameScreen::Objects(gm);
    // The background over the whole screen is the play field's background too.
    Show({o.GameSafeAreaContainer.object, o.PlayFieldGameCanvas.object, o.PlayFieldBackgroundCanvas.object,
          &o.fullScreenCanvas->GetGameObject()},
         show);
    GameBoardUIElementCanvasInstance(gm).ShowCanvas(show);
    Show(o.GameTextsContainer.object, show);
    // The pieces are the board's own: they go with it.
    Show(gm.TarvoContainer, show);
    // Works one way only: showing the play field leaves the bonus as it is, so returning to the
    // game doesn't bring up an award.
    if (!show) {
        ShowAllBonusObjects(false, gm);
    }
}

void DrawingRoutines::ShowAllPauseObjects(bool show, GameManagerState& gm)
{
    // The flag is inverted: show = true hides the game's three containers and opens the settings
    // panel, and false does the reverse.
    ShowGameBehindPanels(!show, gm);
    gm.seams.pause->gameSettings_SetActive(gm, show);
}

void DrawingRoutines::ShowAllHelpObjects(bool show, GameManagerState& gm)
{
    ShowGameBehindPanels(!show, gm);
    gm.seams.pause->gameHelp_SetActive(gm, show);
}

void DrawingRoutines::ShowTextEntryObjects(bool show, GameManagerState& gm)
{
    const ScreenObjectGroups& g = gm.ScreenGroups;
    Show({g.TextEntryOKButton, g.TextEntryCancelButton, g.VXRTextEntryBGImage, g.TextEntryTitleLabel,
          g.TextEntryMessageLabel, g.TextEntryInputField},
         show);
}

void DrawingRoutines::ShowStartupContainer(bool show, GameManagerState& gm)
{
    Show(gm.ScreenGroups.StartupContainer, show);
}

void DrawingRoutines::ShowPrefsObjectsContainer(bool show, GameManagerState& gm)
{
    Show(gm.ScreenGroups.PrefsObjectsContainer, show);
}

void DrawingRoutines::ShowAllQuestionObjects(bool show, GameManagerState& gm)
{
    const ScreenObjectGroups& g = gm.ScreenGroups;
    Show({g.QuestionTintImage, g.QuestionContainer, g.QuestionLabel, g.QuestionWarningLabel1, g.QuestionWarningLabel2,
          g.QuestionYesButton, g.QuestionNoButton},
         show);
}

void DrawingRoutines::ShowAllMessageObjects(bool show, GameManagerState& gm)
{
    const ScreenObjectGroups& g = gm.ScreenGroups;
    Show({g.MessageText1, g.MessageText2, g.MessageOKButton}, show);
    // Only the picture component is switched here; its object's active flag stays as it was,
    // unlike the texts and button above.
    if (g.MessageBackgroundImage) {
        g.MessageBackgroundImage->SetEnabled(show);
    }
}

void DrawingRoutines::ShowAllBonusObjects(bool show, GameManagerState& gm)
{
    const ScreenObjectGroups& g = gm.ScreenGroups;
    Show({g.BonusScreen, g.BonusBlueAwardBox, g.BonusMaroonAwardBox, g.BonusSign, g.CompletionBonusLabel,
          g.CompletionBonusValue, g.PieceUseBonusLabel, g.PieceUseBonusValue, g.PiecesUsedLabel, g.PiecesUsedValue},
         show);
    Show(g.bonusMaroonMesh, show);
    Show(g.bonusSignBackgroundBlueMesh, show);
    for (MeshGLDraw* mesh : g.bonusBlueMeshes) {
        Show(mesh, show);
    }
    Show(g.BonusScreenLineMesh, show);
    // Hidden whichever way the group is switched; the line's mesh above is what follows show.
    Show(g.BonusScreenLine, false);
}

void DrawingRoutines::ShowMenuObjects(bool show, GameManagerState& gm)
{
    const ScreenObjectGroups& g = gm.ScreenGroups;
    Show({g.SplashScreenCanvas, g.MenuTexts, g.MenuScreen, g.MobileMainMenuPanel, g.MainMenuSafeAreaContainer}, show);
    // Runs on hiding only, after the menu's objects are switched off and before the panel buttons
    // are settled.
    if (!show) {
        gm.seams.menus->CloseClassicPopup(gm);
        gm.seams.menus->MenuObjectsHidden(gm);
    }
    // Read after the switching above, because Open looks at parents too and a panel's state may
    // have just changed with them. With show true and the daily reward panel open, covered is true
    // and the buttons stay hidden.
    const bool covered = Open(g.DailyRewardPanel) || Open(g.InfoContainer) || Open(g.InfoContainerTextMesh) ||
                         Open(g.MainSettingsScreen) || Open(g.NewTextEntryContainer);
    gm.seams.menus->ShowPanelButtons(gm, show && !covered);
    // The flag is a fixed false, so showing the menu hides these containers as well.
    Show({g.VXRMenuContainer, g.VXROptionContainer, g.VXRSelectCharacterContainer}, false);
}

void DrawingRoutines::clearSreenForGamePlay(GameManagerState& gm)
{
    // Both calls only hide, so repeating this on a cleared screen changes none of the plain
    // objects.
    ShowAllBonusObjects(false, gm);
    ShowAllMessageObjects(false, gm);
}

} // namespace tarvo
