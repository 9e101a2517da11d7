// The shot: the launcher's step and firing, the path computation, the flight and the lock-in.
#pragma once

namespace tarvo {

class GameManagerState;
class TarvoSprite;

class Shot final {
public:
    Shot() = delete;

    // The launcher's direction: cosine and sine of the launcher angle less 3.14159, handed over
    // by the step of play each frame. AngleY is negative, pointing up the board.
    static inline double AngleX = 0.0;
    static inline double AngleY = -1.0;

    // The launcher's piece (TARVO_WAITING), once per frame: jitter, blink, and firing on a tap.
    static void LauncherStep(TarvoSprite& piece, GameManagerState& controller);
    // The whole path of a shot fired now along the launcher's direction: its points, the cell it
    // locks into (stopx, stopy) and, when no free cell can take it, GlobalMembers::ShotGoneBad.
    static void SetPath(TarvoSprite& piece, GameManagerState& controller);
    // A flying piece (TARVO_FLYING), once per frame: along its path, locking in after the last point.
    static void FlightStep(TarvoSprite& piece, GameManagerState& controller);
    // Puts the flown piece into the board by its kind and reloads the launcher.
    static void HandleLockin(TarvoSprite& piece, GameManagerState& controller);
    // The launcher takes the robot's piece (or waits for it); a cleared board then wins.
    static void ReloadLauncher(TarvoSprite& piece, GameManagerState& controller);
    // The game is won: on to the bonus.
    static void EnterWonGame(GameManagerState& controller);
};

} // namespace tarvo
