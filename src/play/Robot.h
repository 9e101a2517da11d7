// The robot that carries the next piece from the lift to the launcher after each shot.
#pragma once

#include "play/Singleton.h"

#include <cstdint>

namespace tarvo {

class GameManager;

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
    // The robot, made and set up on first use.
    static Robot& Instance(GameManager& controller);

    float x = 0.0f;
    float y = 0.0f;
    float legrotate = 0.0f;
    float armrotate = 180.0f; // degrees; 180 while carrying
    float bodyy = 0.0f;
    ROBOT_ACTION action = ROBOT_WAIT;
    float RobotSpeed = 0.0f;
    float RobotRightStop = 0.0f;

    // Back to the start, waiting (also after every arrival and layout).
    void Init(const GameManager& controller);
    // A shot was fired: off with the lift's piece.
    void Send();
    // One step by the action.
    void Handle(GameManager& controller);

private:
    void Arrive(GameManager& controller);
};

} // namespace tarvo
