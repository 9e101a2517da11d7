// The robot's walk from the lift to the launcher, its hand-over and the turret's recoil.
#include "play/Robot.h"

#include "engine/core/Scene.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "play/Timing.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// The carried piece sits this far to the right of the robot.
constexpr float kArmLength = 1.5f;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

} // namespace

// Hides the base's Instance so that a caller with a game state gets a robot that has been through
// Init. Later calls return the same robot without another Init, so a walk in progress is not
// reset.
Robot& Robot::Instance(GameManagerState& gm)
{
    if (!Exists()) {
        Create().Init(gm);
    }
    return Singleton<Robot>::Instance();
}

float Robot::PusherRestX()
{
    const auto& layout = DrawingRoutines::Instance();
    return layout.Landscape
               ? layout.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(DrawingRoutines::TARVO_PUSHER_X_CORD)
               : layout.vatorPusherPositionWhenOnLeft();
}

float Robot::LiftX()
{
    const auto& layout = DrawingRoutines::Instance();
    return layout.Landscape
               ? layout.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(DrawingRoutines::VATOR_TARVO_X_CORD) -
                     0.5f
               : layout.vatorTarvoPositionWhenOnLeft();
}

// Resets the walk and recomputes start, height and speed from the layout, which must therefore be
// settled first. The recoil fields and pusherX are left alone, so an arrival does not cut a recoil
// short.
void Robot::Init(const GameManagerState& /*gm*/)
{
    const auto& layout = DrawingRoutines::Instance();
    legrotate = 0.0f;
    action = ROBOT_WAIT;
    bodyy = 0.0f;
    armrotate = 180.0f;
    if (layout.Landscape) {
        RobotRightStop =
            layout.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(DrawingRoutines::VATOR_TARVO_X_CORD) + 1.0f;
        y = layout.GetYInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(152.0f) - 0.5f;
    } else {
        RobotRightStop = layout.vatorTarvoPositionWhenOnLeft() - 2.0f;
        y = layout.CenterY - 0.5f;
    }
    // Speed grows with the board's width: 17 columns give 17.5 * 5 = 87.5.
    RobotSpeed = (static_cast<float>(layout.kBallColumns) + 0.5f) * 5.0f;
    x = RobotRightStop;
}

// The walk begins at RobotRightStop with the arm already at 180, so the hoist is skipped. Calling
// this during a walk starts it over from there.
void Robot::Send()
{
    x = RobotRightStop;
    armrotate = 180.0f;
    action = ROBOT_LEFT;
    PlayTurretAnimation();
}

// The recoil runs on seconds and the walk on timefactor, and the recoil is stepped whatever the
// action, so it goes on while the robot waits. Draw comes last so that it shows the position just
// reached; after an arrival the action is ROBOT_WAIT and it draws nothing.
void Robot::Handle(GameManagerState& gm)
{
    const float timefactor = Timing::Instance().timefactor;
    StepTurret(gm.GetScene().GetTime().DeltaTime());
    switch (action) {
    case ROBOT_WAIT:
    case ROBOT_RIGHT:
        break;
    case ROBOT_HOIST:
        armrotate += RobotSpeed * timefactor;
        if (armrotate > 180.0f) {
            armrotate = 180.0f;
            action = ROBOT_LEFT;
        }
        break;
    case ROBOT_LEFT: {
        legrotate += RobotSpeed * 0.038f * timefactor;
        // The piece advances in steps.
        x += RobotSpeed * 0.012f * timefactor * std::abs(std::sin(legrotate));
        // The robot stops an arm's length short of the centre, which puts the piece itself on the
        // centre.
        const float stop = DrawingRoutines::Instance().CenterX - kArmLength;
        if (x >= stop) {
            x = stop;
            Arrive(gm);
        }
        break;
    }
    }
    Draw(gm);
}

// NextTarvo is called once per arrival, whether or not the launcher is empty. A launcher still
// holding a piece leaves the carried one in RobotTarvo, in the waiting state.
void Robot::Arrive(GameManagerState& gm)
{
    TarvoSprite& carried = gm.RobotTarvo;
    TarvoSprite& launcher = gm.CurrentTarvo;
    carried.SetState(TARVO_ROBOTWAITING);
    gm.VatorTarvo.type = gm.NextTarvo();
    if (launcher.type == TARVO_EMPTY) {
        // The shot has locked in already: the launcher takes the piece at once.
        launcher.type = carried.type;
        carried.type = TARVO_EMPTY;
        carried.SetState(TARVO_DONOTHING);
        KaboomSprite::Instance().CopyOrbiterRow(KaboomSprite::ORBS_ROBOT, KaboomSprite::ORBS_LAUNCHER);
    }
    // This has to follow the copy to the launcher above: it overwrites the robot's row, which the
    // launcher may just have needed.
    KaboomSprite::Instance().CopyOrbiterRow(KaboomSprite::ORBS_VATOR, KaboomSprite::ORBS_ROBOT);
    Init(gm);
    // Neither Init nor Draw in the waiting state moves the pusher, so it is put back to rest here.
    pusherX = PusherRestX();
}

void Robot::Draw(GameManagerState& gm)
{
    if (action != ROBOT_HOIST && action != ROBOT_LEFT) {
        return;
    }
    const auto& layout = DrawingRoutines::Instance();
    TarvoSprite& carried = gm.RobotTarvo;
    // At 180 degrees the cosine is -1 and the piece is at x + 1.5; at 90 degrees it would be level
    // with x.
    const float px = x - kArmLength * std::cos(armrotate * kDegreesToRadians);
    const float py = y;
    carried.x = px;
    carried.y = py;
    // A pose is decoration, drawn anew at each call, so it must not use NewRand: that would shift
    // the random stream of a running match.
    carried.pose = RandomGenerator::NewRandNotArena() % TarvoSprite::NUM_OF_ADJUSTED_POSES;
    // With the lift at 2 and the centre at 10 the way is 8, so a piece at 4 has rolled 2 * 360 / 8
    // = 90 degrees. A way of 0 gives no rotation instead of a division by 0.
    const float lift = LiftX();
    const float way = std::abs(lift - layout.CenterX);
    // One full roll over the way.
    carried.rotation = way > 0.0f ? std::abs(lift - px) * 360.0f / way : 0.0f;
    carried.Draw(gm);

    float rest = 0.0f;
    float d = 0.0f;
    if (layout.Landscape) {
        d = layout.GetXInTarvoUnitsOnBoardUsingVxrPixelRefferenceCordinates(173.0f);
        rest = PusherRestX();
    } else {
        rest = layout.vatorPusherPositionWhenOnLeft();
        d = rest + 2.0f;
    }
    // Both branches give pusherX = d when px is g, so the pusher does not jump when it lets go of
    // the piece.
    const float g = d + 0.5f;
    if (px < g) {
        pusherX = px - 0.5f; // it pushes the piece
    } else {
        // From g to the centre the pusher slides from d back to rest. With rest 3, d 5, g 5.5 and
        // the centre at 9.5, a piece at 7.5 is half way and the pusher is at 4.
        const float span = layout.CenterX - g;
        const float done = span != 0.0f ? (px - g) / span : 1.0f;
        pusherX = d + (rest - d) * done;
    }
}

void Robot::PlayTurretAnimation()
{
    currentTime = 0.0f;
    normalizedValue = 0.0f;
    m_recoiling = true;
}

void Robot::StepTurret(float seconds)
{
    if (!m_recoiling) {
        return;
    }
    const float rest = -0.5f * turretContainerHeight;
    // The recoil's depth follows the screen: a height of 800 gives 55. With the default half
    // second, 0.125 s is a quarter of the time and half of the way back.
    const float back = rest - 0.06875f * DrawingRoutines::Instance().SCREEN_HEIGHT();
    currentTime += seconds;
    normalizedValue = currentTime / timeOfTurretAnimation;
    // Down and back up.
    turretY = normalizedValue <= 0.5f ? rest + (back - rest) * 2.0f * normalizedValue
                                      : back + (rest - back) * 2.0f * (normalizedValue - 0.5f);
    // Past the end the formula would carry the turret beyond its rest, so the last step sets the
    // rest exactly.
    if (currentTime > timeOfTurretAnimation) {
        turretY = rest;
        m_recoiling = false;
    }
}

} // namespace tarvo
