// The robot that carries the next piece from the lift to the launcher after each shot, pushing it
// along the bottom of the play field while the launcher's turret recoils.
#pragma once

#include "base/Singleton.h"

#include <cstdint>

namespace tarvo {

class GameManagerState;

enum ROBOT_ACTION : std::int32_t {
    ROBOT_WAIT = 0,
    ROBOT_HOIST = 1,
    ROBOT_LEFT = 2,
    ROBOT_RIGHT = 3,
};

// Positions in board units. While it carries, the robot's piece (the controller's RobotTarvo)
// rolls 1.5 units to the right of x; on arrival the piece waits at the launcher, or goes in at
// once when the launcher is empty, and the lift takes the next piece of the sequence.
class Robot final : public Singleton<Robot> {
public:
    // The turret's recoil lasts this long, in seconds.
    static constexpr float kTurretAnimationSeconds = 0.5f;

    // The robot, made and set up for the current layout on first use.
    static Robot& Instance(GameManagerState& gm);

    // Board units; the carried piece is drawn 1.5 units to the right of x.
    float x = 0.0f;
    float y = 0.0f;
    float legrotate = 0.0f;
    float armrotate = 180.0f; // degrees; 180 while carrying
    float bodyy = 0.0f;
    ROBOT_ACTION action = ROBOT_WAIT;
    float RobotSpeed = 0.0f;
    float RobotRightStop = 0.0f;
    float timeOfTurretAnimation = kTurretAnimationSeconds;
    float currentTime = 0.0f;
    float normalizedValue = 0.0f;

    // What the game screen shows of the robot's work: the moving pusher's x in board units, and the
    // turret picture's y in pixels under its rotation container (0 at rest). The screen tells the
    // robot the container picture's height with each layout.
    float pusherX = 0.0f;
    float turretY = 0.0f;
    float turretContainerHeight = 0.0f;

    // Back to the start, waiting; on creation, after every layout and at each arrival.
    void Init(const GameManagerState& gm);
    // One step: carries the piece on and hands it over on arrival (the lift is refilled only then).
    void Handle(GameManagerState& gm);
    // The carried piece and the pusher, while the robot hoists or carries.
    void Draw(GameManagerState& gm);
    // A shot was fired: the robot goes for the lift's piece and the turret recoils.
    void Send();
    void PlayTurretAnimation();

private:
    // The pusher's rest x and the lift's x, by orientation.
    static float PusherRestX();
    static float LiftX();
    void Arrive(GameManagerState& gm);
    void StepTurret(float seconds);
    bool m_recoiling = false;
};

} // namespace tarvo
