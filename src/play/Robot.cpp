// The robot's walk from the lift to the launcher and its hand-over of the next piece.
#include "play/Robot.h"

#include "flow/GameManager.h"
#include "play/DrawingRoutines.h"
#include "play/Timing.h"

#include <cmath>

namespace tarvo {

namespace {

// The lift on the 240 x 160 reference screen of a landscape layout.
constexpr float kLiftReferenceX = 190.0f;
constexpr float kLiftReferenceY = 152.0f;
// The carried piece rolls this far right of the robot.
constexpr float kArmLength = 1.5f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

} // namespace

Robot& Robot::Instance(GameManager& controller)
{
    if (!Exists()) {
        Create().Init(controller);
    }
    return Singleton<Robot>::Instance();
}

void Robot::Init(const GameManager& /*controller*/)
{
    const DrawingRoutines& drawing = DrawingRoutines::Instance();
    legrotate = 0.0f;
    action = ROBOT_WAIT;
    bodyy = 0.0f;
    armrotate = 180.0f;
    if (drawing.Landscape) {
        RobotRightStop = drawing.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(kLiftReferenceX) + 1.0f;
        y = drawing.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(kLiftReferenceY) - 0.5f;
    } else {
        RobotRightStop = drawing.vatorTarvoPositionWhenOnLeft() - 2.0f;
        y = drawing.CenterY - 0.5f;
    }
    RobotSpeed = (static_cast<float>(drawing.kBallColumns) + 0.5f) * 5.0f;
    x = RobotRightStop;
}

void Robot::Send()
{
    x = RobotRightStop;
    armrotate = 180.0f;
    action = ROBOT_LEFT;
}

void Robot::Handle(GameManager& controller)
{
    const float timefactor = Timing::Instance().timefactor;
    switch (action) {
    case ROBOT_HOIST:
        armrotate += RobotSpeed * timefactor;
        if (armrotate > 180.0f) {
            armrotate = 180.0f;
            action = ROBOT_LEFT;
        }
        break;
    case ROBOT_LEFT: {
        legrotate += RobotSpeed * 0.038f * timefactor;
        // The piece advances in steps, with the legs.
        x += RobotSpeed * 0.012f * timefactor * std::abs(std::sin(legrotate));
        const float stop = DrawingRoutines::Instance().CenterX - kArmLength;
        if (x >= stop) {
            x = stop;
            Arrive(controller);
        }
        break;
    }
    case ROBOT_WAIT:
    case ROBOT_RIGHT:
        break;
    }
    // Where the carried piece is while the arm swings.
    if (action == ROBOT_HOIST || action == ROBOT_LEFT) {
        controller.RobotTarvo.x = x - kArmLength * std::cos(armrotate * kDegreesToRadians);
        controller.RobotTarvo.y = y;
    }
}

void Robot::Arrive(GameManager& controller)
{
    TarvoSprite& carried = controller.RobotTarvo;
    carried.SetState(TARVO_ROBOTWAITING);
    controller.VatorTarvo.type = controller.NextTarvo();
    // A shot that has already locked in left the launcher empty: the piece goes in at once.
    if (controller.CurrentTarvo.type == TARVO_EMPTY) {
        controller.CurrentTarvo.type = carried.type;
        carried.type = TARVO_EMPTY;
        carried.SetState(TARVO_DONOTHING);
        CallHook(controller.hooks.CopyOrbiterRow, 1, 2);
    }
    CallHook(controller.hooks.CopyOrbiterRow, 0, 1);
    Init(controller);
}

} // namespace tarvo
