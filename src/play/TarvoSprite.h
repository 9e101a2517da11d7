// One piece of the play field (on the board, in the launcher, the lift, the robot's hands or the
// aiming guide): its kind, state, position and motion, and the set-ups that start its animations.
#pragma once

#include "base/TarvoType.h"
#include "play/SavedTarvoSprite.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
struct Vec2;
} // namespace engine

namespace tarvo {

class GameManagerState;
class MeshGLDraw;
class TarvoDecorations;

// A piece is never freed during play: it is reused by setting its kind and state, and kind
// TARVO_EMPTY means it is not in use. The meshes and the visual belong to the scene and to the
// mesh pool; the piece only points at them.
class TarvoSprite final {
public:
    static constexpr int NUM_OF_ADJUSTED_POSES = 6;
    static constexpr int NUM_OF_POSES = 4;
    static constexpr int MAX_TARGET_STEPS = 40;
    static constexpr int NUM_OF_TRAILS = 5;

    TarvoSprite() = default;
    TarvoSprite(const TarvoSprite&) = delete;
    TarvoSprite& operator=(const TarvoSprite&) = delete;

    MeshGLDraw* meshVator = nullptr;
    std::vector<MeshGLDraw*> AimerStrutsMesh;
    std::vector<MeshGLDraw*> AimerballAtJointsMesh;
    MeshGLDraw* aimerCrosshairs = nullptr;
    std::array<MeshGLDraw*, 4> aimerCrosshairFrame{};
    std::array<std::array<MeshGLDraw*, 4>, 2> boxAroundTransportingTarvo{};
    std::array<MeshGLDraw*, 8> middleSpokes{};
    // x offsets and lengths of the sinking trails.
    std::array<float, NUM_OF_TRAILS> trailF{-0.42f, -0.22f, -0.02f, 0.18f, 0.38f};
    std::array<float, NUM_OF_TRAILS> trailAbsF{0.42f, 0.22f, 0.02f, 0.18f, 0.38f};

    TarvoState state = TARVO_DONOTHING;
    TarvoType type = TARVO_JAKE; // a new piece is a Jake until its kind is set
    int pose = 0;
    // Position in board units; dx and dy are a velocity or a saved position, by state.
    double x = 0.0;
    double y = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    float rotation = 0.0f; // degrees
    float rotspeed = 0.0f;
    float scale = 0.0f;
    float scalespeed = 0.0f; // also the phase of the jiggle
    // The shot's path points and the x velocity after each.
    std::array<double, MAX_TARGET_STEPS> targetx{};
    std::array<double, MAX_TARGET_STEPS> targety{};
    std::array<double, MAX_TARGET_STEPS> targetdx{};
    int targetstep = 0;
    int maxsteps = 0;
    int stopx = 0;
    int stopy = 0;
    int laststopx = 0;
    int laststopy = 0;
    float counter = 0.0f;
    engine::GameObject* instTarvo = nullptr;
    TarvoDecorations* tarvoDecorations = nullptr;
    bool parachuting = false;

    // Which row of the stone's orbiter table the piece being drawn uses.
    static inline int whichorbs = 0;
    // True exactly when no piece sinks or rises in this step: set before the board cells step,
    // cleared by a sinking or rising piece.
    static inline bool NoSinkers = false;

    // Leaving TARVO_FALLING takes the parachute away; the timer is left alone.
    void SetState(TarvoState newState);
    void GetParametersFromSavedTarvoSprite(const SavedTarvoSprite& saved);

    // Set-ups: each puts the piece on cell (tx, ty) with the kind the board holds there, then
    // starts its animation. Their decoration draws come in a fixed order.
    void SetupTransport(int tx, int ty, const GameManagerState& gm);
    void SetupFlashing(int tx, int ty, const GameManagerState& gm);
    // Uses up the drop's parachute, if it has one left.
    void SetupFalling(int tx, int ty, GameManagerState& gm);
    // Thrown away from cell (ox, oy).
    void SetupExplosionFalling(int tx, int ty, int ox, int oy, const GameManagerState& gm);
    void SetupSinking(int tx, int ty, float timer, const GameManagerState& gm);
    void SetupUnSinking(int tx, int ty, float timer, int numberOfLevelsToUnsink, const GameManagerState& gm);
    // Empties the cell: the piece stays only as the skull-to-be.
    void SetupGameOver(int tx, int ty, float timer, GameManagerState& gm);

    // Visuals. A create flag (or the form that always creates) makes a new instance of the
    // controller's piece template under its TarvoContainer; the others reuse the one there is.
    void InitCurrentTarvo(GameManagerState& gm, bool createPrefab);
    void InitVatorTarvo(GameManagerState& gm, bool createPrefab);
    void InitRobotTarvo(GameManagerState& gm, bool createPrefab);
    void InitTarvoFromPrefab(GameManagerState& gm, int col, int row, bool isAnim);
    void InitTarvoThatHasPrefab(GameManagerState& gm, int col, int row, bool isAnim);
    // A piece shown outside the board (the piece chart), at a world position under `parent`.
    void InitTarvoFromPrefab(GameManagerState& gm, const std::string& name, engine::GameObject* parent,
                             engine::Vec2 position, bool show);
    void InitRowBuilderFromPrefab(GameManagerState& gm);
    void InitRowBuilderTarvoThatHasPrefab();
    void SetInstanceActive(bool active);
    // Shows or hides the picture of the instance.
    void SetTarvoActive(bool active);

    // One step of play by the piece's state: moves it by the clock's timing factor and draws it.
    void Handle(GameManagerState& gm);
    // Draws the piece where it is, with its pose, rotation and scale 1 (a stone with its orbiters).
    void Draw(GameManagerState& gm);
    // Draws the piece where it is at the given scale.
    void DrawScale(GameManagerState& gm, float drawScale);
    // Hides every strut, joint ball and crosshair mesh of the aiming guide.
    void removeAimer();

private:
    // Advances the pose about once every `every` units of play time, at most once in `fewest` frames.
    void Blink(float every, int fewest);
    void StepTransporting(GameManagerState& gm);
    void StepFalling(GameManagerState& gm);
    // The parachute pictures of the piece's visual, made the first time it falls with one.
    void GiveParachutePictures();
    void StepSinking(GameManagerState& gm);
    void StepVator(GameManagerState& gm);
    void StepGameOver(GameManagerState& gm);
    void StepJiggle(GameManagerState& gm);
    void StepRobotWaiting(GameManagerState& gm);
    void StepPauseHint();
    void StepRowBuilding(GameManagerState& gm);
    void StepFlashing(GameManagerState& gm);
    void StepAimer(GameManagerState& gm);
    // A carried or flashing piece's animation is over: its box and spokes go with it.
    void FinishCarried();
    // The shrinking box and lengthening spokes round a carried piece.
    void DrawBoxAndSpokes(GameManagerState& gm);
    void HideBoxAndSpokes();
    // The five trails behind a sinking piece drawn at drawX.
    void DrawTrails(GameManagerState& gm, double drawX);
    void HideTrails();
    // The guide's struts and joint balls along the rising segments of the path, and its crosshairs.
    void DrawAimerPath(GameManagerState& gm);
    void DrawCrosshairs(GameManagerState& gm);
    // Places the instance at (atX, atY) with this scale and rotation, showing the kind's picture.
    void PlacePicture(GameManagerState& gm, TarvoType kind, double atX, double atY, float drawScale);

    void CreateInstance(GameManagerState& gm, const std::string& name, engine::GameObject* parent);
    // Takes the instance's decorations, hides the box and links them back to this piece.
    void ResetDecorations();
    void PlaceInstance(double atX, double atY);
    void SetPictureSortingOrder(int order);
    void PlaceOnCell(int tx, int ty, const GameManagerState& gm);
    // Sinking and rising start from startY and move to the cell's row.
    void StartSinking(int tx, int ty, float timer, double startY, TarvoState sinkState, const GameManagerState& gm);
};

} // namespace tarvo
