// The controller's side of the play-field layout: laying the field out and the pieces' visuals.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "play/BgMover.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/GameScreenObjects.h"
#include "player/PlayerData.h"

namespace tarvo {

void GameManager::initalizeTarvosAndCreatePrefabsWhenNeeded()
{
    // The visuals are made once for this controller and reused by every later layout.
    const bool create = !m_pieceVisualsMade;
    m_pieceVisualsMade = true;
    const auto eachCell = [&](BoardGrid<TarvoSprite>& grid, bool isAnim) {
        for (int col = 0; col < kGridSize; ++col) {
            for (int row = 0; row < kGridSize; ++row) {
                if (create) {
                    grid[col][row].InitTarvoFromPrefab(*this, col, row, isAnim);
                } else {
                    grid[col][row].InitTarvoThatHasPrefab(*this, col, row, isAnim);
                }
            }
        }
    };
    eachCell(AnimTarvo, true);
    CurrentTarvo.InitCurrentTarvo(*this, create);
    VatorTarvo.InitVatorTarvo(*this, create);
    RobotTarvo.InitRobotTarvo(*this, create);
    eachCell(TarvoOnTarvoBoard, false);
    for (TarvoSprite& rowBuilder : AnimRowBuilder) {
        if (create) {
            rowBuilder.InitRowBuilderFromPrefab(*this);
        } else {
            rowBuilder.InitRowBuilderTarvoThatHasPrefab();
        }
    }
}

void GameManager::SetupPlayfieldLocations()
{
    DrawingRoutines& layout = DrawingRoutines::Instance();
    layout.clearSreenForGamePlay(*this);
    layout.SetupPlayfieldLocations(PlayerData::LandscapeZoomMode(),
                                   applyOrthoLeftTop ? &m_zoomedOrthoLeftTop : nullptr);
    GameBoardUIElementCanvasInstance(*this).ResizeCanvas(*this);
    applyOrthoLeftTop = false;
    if (layout.isZoomActive()) {
        m_zoomedOrthoLeftTop = {layout.OrthoLeft, layout.OrthoTop};
    }
    initalizeTarvosAndCreatePrefabsWhenNeeded();
    layout.PlaceTopAndBottomBar(*this, layout.sceneLayout.screenWidthInTarvoUnits);
    SetZoomIcon();
    // The tips lie over the board in its pixels: they follow every layout.
    TutorialManagerInstance().ResizeCanvas();
}

void GameManager::setLastDifficultyAndPLayFieldLocationsAndBG(Difficulty difficulty)
{
    LastDifficulty = difficulty;
    SetupPlayfieldLocations();
    GameScreen::Objects(*this).bgMover->SelectBackground(true);
}

} // namespace tarvo
