// The board canvas: four rectangles over the screen round the board (left, right, below and above
// it) and the containers of the in-game buttons, sized after every layout; and the goodie bar, the
// firing zone from which goodies are used.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace tarvo {

class DrawingRoutines;
class GameManagerState;

// The inventory's buttons of one hand's goodie bar, as the inventory makes them.
struct GoodieButtonSet {
    engine::GameObject* WildCardButton = nullptr;
    engine::GameObject* StoneButton = nullptr;
    engine::GameObject* RowBuilderButton = nullptr;
    engine::GameObject* MulliganButton = nullptr;
    engine::GameObject* BackgroundButton = nullptr;
    engine::GameObject* PauseButton = nullptr;
};

class GameBoardUIElementCanvas final {
public:
    // The canvas and its seven rectangles, taken from the controller's game screen by Init.
    engine::GameObject* GameBoardAreaCanvas = nullptr;
    engine::RectTransform* leftBoardSpace = nullptr;
    engine::RectTransform* rightBoardSpace = nullptr;
    engine::RectTransform* topBoardSpace = nullptr;
    engine::RectTransform* bottomBoardSpace = nullptr;
    engine::RectTransform* gameButtonContainer = nullptr;
    engine::RectTransform* leftGameButtonContainer = nullptr;
    // The screen's width and height in board units, and the board units beside the view on each
    // side when the screen is wider than the view.
    float tarvosPerScreenWidth = 0.0f;
    float tarvosPerScreenHeight = 0.0f;
    float landscapePadding = 0.0f;
    GameManagerState* gameManager = nullptr;
    DrawingRoutines* drawingRoutines = nullptr;

    // The inventory's goodie bars' buttons (right- and left-hand sets, and the left set's expand
    // button holder); none until the inventory makes them.
    GoodieButtonSet goodieButtons;
    GoodieButtonSet leftGoodieButtons;
    engine::GameObject* leftExpandButtonHolder = nullptr;

    bool DontStretch() const { return true; }
    void SetDontStretch(bool /*value*/) {}

    void Init(GameManagerState& gm);
    // Sizes the four spaces and the two button containers for the current layout.
    void ResizeCanvas(GameManagerState& gm);
    void ShowCanvas(bool show);
    // The firing zone shows when asked and the player has it switched on; a level waiting for its
    // first tap keeps it as it is.
    void ShowGoodieBar(bool show, GameManagerState& gm);
    // The older button layout: these buttons stay hidden whatever `show` says.
    void ShowGoodieButtons(bool show);
    void ShowLeftGoodieButtons(bool show);
    void ShowPauseButton(bool show);
    void ShowLeftPauseButton(bool show);

private:
    void setupGameButtonsContainer(GameManagerState& gm, float leftSpaceWidth);
};

// The controller's board canvas, made and initialised on first use.
GameBoardUIElementCanvas& GameBoardUIElementCanvasInstance(GameManagerState& gm);

} // namespace tarvo
