// The controller's step of play: input and aiming, the pieces' steps, the wait after a lost game,
// the first tap of a level and the board pieces' idle blinking.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "play/DeviceRotation.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "play/Robot.h"
#include "play/Shot.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The launcher's direction is taken with this value, not the exact pi.
constexpr double kGunAnglePi = 3.14159;
// Steering values below this are noise.
constexpr float kSmallestSteer = 0.0003f;
// A blink lasts this long, in ticks (100 ns).
constexpr std::int64_t kBlinkTicks = 5'000'000;
// Brings timeGetTime's milliseconds to the unit of kBlinkTicks, by which a blink of 5,000,000
// ticks lasts 500 ms.
constexpr std::int64_t kTicksPerMs = 10'000;

engine::Vec2 ScreenSize(const engine::Screen* screen)
{
    return screen ? engine::Vec2{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())}
                  : engine::Vec2{};
}

// The same rule decides over the aimer in AdjustAimerFlow. The two must agree, or the aimer would
// show in one mode and be missing in the other.
bool AimerShown(Difficulty difficulty)
{
    return !PlayerData::RunGOTD() &&
           (PlayerData::UseAimer() || (difficulty == DIFF_CHILD && !PlayerData::NoChildAimer()));
}

} // namespace

// Any selected object counts as a button, which is why SetMode clears the selection on entering
// play: a leftover one would block every shot.
bool GameManager::clickIsntOnGameButton(const engine::GameObject* selected)
{
    return selected == nullptr;
}

bool GameManager::IsPointerOverFireZoneObject() const
{
    // In the bonus phase the whole screen counts as the zone, so a tap anywhere passes the release
    // test in MouseMove.
    if (Mode == MODE_BONUS) {
        return true;
    }
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input || !Firezone.shown) {
        return false;
    }
    return Firezone.Contains(services->input->MousePosition(), ScreenSize(services->screen));
}

// The value a is a share of the allowed movement from -1 to 1. With a at 0.1 and AimSensitivity at
// 1 the launcher turns by 0.2, held between kMinGunAngle and kMaxGunAngle.
void GameManager::SteerLauncher(float a, bool steers)
{
    // Values beyond 1 are dropped whole, not clamped. While a level waits for its first tap
    // nothing steers, except in the mode that adjusts the sensitivity.
    if (a == 0.0f || std::abs(a) > 1.0f || std::abs(a) < kSmallestSteer ||
        (FirstTimeWait && Mode != MODE_ADJUST_AIM_SENSITIVITY)) {
        return;
    }
    WinX = static_cast<int>(DrawingRoutines::Instance().LastCalculatedTarvosPerScreen);
    if (steers) {
        GunAngle = std::clamp(GunAngle + 2.0f * a * AimSensitivity, kMinGunAngle, kMaxGunAngle);
    }
    const engine::Engine* services = GetScene().GetEngine();
    if (services && services->input && !services->input->HasFocus()) {
        pauseGame();
    }
}

// Turns one step's input into three results: the launcher's angle, whether the button is held, and
// MouseClick, which asks for a shot. Without an engine or input it changes nothing.
void GameManager::MouseMove()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input) {
        return;
    }
    const engine::Input& input = *services->input;
    const float now = static_cast<float>(GetScene().GetTime().RealtimeSinceStartup());
    const engine::Vec2 screenSize = ScreenSize(services->screen);
    Timing& timing = Timing::Instance();

    // The mouse reaches play as finger 0 of the touches, so without a touch nothing steers but a
    // gyroscope.
    const bool gyro = PlayerData::UseGyroToAim() && DeviceRotation::HasGyroscope();
    float a = 0.0f;
    if (gyro) {
        a = 4.0f * DeviceRotation::GetLandscapeSteeringWheelRotation();
    } else if (!input.Touches().empty()) {
        // Only the first finger in the list steers. Its entries are summed if it has several in
        // one step, and other fingers are ignored.
        const int finger = input.Touches().front().fingerId;
        float d = 0.0f;
        for (const engine::Touch& touch : input.Touches()) {
            if (touch.fingerId != finger) {
                continue;
            }
            if (touch.phase == engine::TouchPhase::Began) {
                lastTouchDeltaX = 0.0f;
            }
            d += touch.delta.x;
        }
        if (std::isnan(d)) {
            d = 0.0f;
        }
        const float moved = d;
        // Only the first movement after the finger lands can carry the jump from where it landed;
        // a still frame in a slow drag is not a new landing, so it keeps the last movement.
        if (lastTouchDeltaX == 0.0f) {
            d = std::clamp(d, -FIRST_DELTA_X_LIMIT, FIRST_DELTA_X_LIMIT);
        }
        if (moved != 0.0f) {
            lastTouchDeltaX = moved;
        }
        const float width = DrawingRoutines::Instance().SCREEN_WIDTH();
        // A drag of 54 on a width of 1080 gives 0.1, and one of half the width gives 1, the
        // largest value SteerLauncher accepts.
        a = width > 0.0f ? d / width * 2.0f : 0.0f;
    }

    const bool over = IsPointerOverFireZoneObject();
    const engine::EventSystem* events = engine::EventSystem::Of(GetScene());
    const engine::GameObject* selected = events && events->Selected() ? &events->Selected()->GetGameObject() : nullptr;
    const bool firezoneOn = PlayerData::FirezoneEnabled();

    if (input.MouseDown() && clickIsntOnGameButton(selected) && !mouseButtonDown) {
        // With the fire zone enabled, a press inside it starts the tap's clock but does not count
        // as held, so it can fire without turning the launcher.
        mouseButtonDown = !(firezoneOn && over);
        timing.MouseClickStarttime = now;
    }

    // Recorded on every call, not just on release, since a gesture is made up of several steps. It
    // has to precede the release test below, which uses the result.
    const std::vector<Gesture> gestures = gestureTracker.RecordAndCalculateGestures(input, now, screenSize);
    // A single gesture is judged itself. With two or more, the second entry decides.
    const bool tap = !gestures.empty() && gestures[gestures.size() == 1 ? 0 : 1].type == GestureType::Tap;

    // The tap that brought the game back to play (a window's button) is not a shot.
    const bool playBeganNow = framePlayGameModeWasSet == static_cast<int>(GetScene().GetTime().FrameCount());
    if (input.MouseUp()) {
        mouseButtonDown = false;
        // A shot needs a release with nothing selected, inside the fire zone if that is enabled.
        // Both the gesture tracker and the press and release times must then call it a tap.
        if (clickIsntOnGameButton(selected) && (!firezoneOn || over) && !playBeganNow) {
            timing.MouseClickEndtime = now;
            if (tap && timing.IsMouseTap()) {
                MouseClick = true;
            }
        }
    }

    // Runs after press and release are settled, so the step in which the button comes up no longer
    // turns the launcher. A gyroscope steers without any press.
    SteerLauncher(a, gyro || mouseButtonDown);
}

void GameManager::RunGame()
{
    DrawingRoutines& screens = DrawingRoutines::Instance();
    screens.ShowPlayFieldObjects(true, *this);
    screens.ShowMenuObjects(false, *this);
    screens.ShowTextEntryObjects(false, *this);
    const engine::Engine* services = GetScene().GetEngine();
    if (services && services->input && services->screen) {
        // The zone is updated before MouseMove, which tests the pointer against it in the same
        // step.
        Firezone.Update(*services->input, static_cast<float>(GetScene().GetTime().RealtimeSinceStartup()),
                        ScreenSize(services->screen), IsLandscape,
                        RemoteConfigSettings::instance().SecondsToHoldFirezoneToMove());
    }
    MouseMove();
    // Computed after MouseMove and before the pieces are handled, so a shot fired in this step
    // uses the angle just steered to.
    Shot::AngleY = std::sin(static_cast<double>(GunAngle) - kGunAnglePi);
    Shot::AngleX = std::cos(static_cast<double>(GunAngle) - kGunAnglePi);

    // The game screen: danger bar, the board's resting pieces, ceiling, turret and the robot.
    screens.DrawGameScreen(*this);

    for (TarvoSprite& rowBuilder : AnimRowBuilder) {
        rowBuilder.Handle(*this);
    }
    CurrentTarvo.Handle(*this);
    VatorTarvo.Handle(*this);
    RobotTarvo.Handle(*this);
    KaboomSprite::Instance().Handle(*this);
    if (AimerShown(PlayerData::difficulty())) {
        Aimer.Handle(*this);
    }
    TarvoSprite::NoSinkers = true;
    const int columns = DrawingRoutines::Instance().kBallColumns;
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < kGridSize; ++row) {
            AnimTarvo[col][row].Handle(*this);
        }
    }

    if (WeDied) {
        TutorialManagerInstance().HideTutorial();
        EndTimer += Timing::Instance().timefactor;
        // A tap cuts the wait short.
        if (EndTimer > kEndWait || MouseClick) {
            SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
            handleLives();
            // Tested again because handleLives may have let the game go on. Only a game that is
            // still lost gets the summary, over a board that keeps animating.
            if (WeDied) {
                SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
                ShowLostGameSummary();
            }
            LevelSignShown = false;
            // The tap that ended the wait must not be left over as a shot.
            MouseClick = false;
        }
    }
    PauseHint.Handle(*this);
    TutorialManagerInstance().ShowTutorial(false);
}

// Ends the wait that nextLevel began for the timed difficulties. Clearing FirstTimeWait lets
// SteerLauncher and the idle blinking work again, and clearing MouseClick keeps the dismissing tap
// from firing.
void GameManager::DismissPreGamePopup()
{
    LevelSignShown = false;
    FirstTimeWait = false;
    MouseClick = false;
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
    PreGamePopupShowing = false;
    HidePreGamePopup();
}

void GameManager::DoBonus()
{
    // With DONT_SET_OLD_MODE the last argument has no effect, and OldMode stays as it was.
    SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    ShowScoreSummary(true);
}

void GameManager::DrawBoardTarvos()
{
    DrawingRoutines& drawing = DrawingRoutines::Instance();
    const int columns = drawing.kBallColumns;
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < kGridSize; ++row) {
            const TarvoState state = AnimTarvo[col][row].state;
            const bool animating = state == TARVO_SINKING || state == TARVO_UNSINKING || state == TARVO_FLASHING;
            TarvoSprite& picture = TarvoOnTarvoBoard[col][row];
            // A cell in one of these states is shown by its AnimTarvo sprite, so the resting
            // picture is hidden to avoid showing the piece twice. Otherwise odd rows sit half a
            // piece to the right and dropped ceilings push rows down: column 3, row 5 with
            // WallDrops at 2 is drawn at 3.5, 7.
            if (animating) {
                picture.SetInstanceActive(false);
            } else {
                // An empty cell's picture is hidden when it is drawn.
                drawing.DrawTarvo(*this, MapValue[col][row], Pose[col][row], picture,
                                  static_cast<float>(col) + 0.5f * static_cast<float>(row % 2),
                                  static_cast<float>(row + WallDrops), 1.0f, 0.0f, true);
            }
            // Follows the drawing, so a changed pose is first seen in the next step.
            UpdateBoardTarvoPose(col, row, !animating && MapValue[col][row] != TARVO_EMPTY);
        }
    }
}

// An odd pose is a blink in progress, an even one is at rest. numOfChangesAllowed is the number of
// blinks that may still start. It begins a level at 1, so one piece blinks at a time, and each
// blink must give its change back exactly once.
void GameManager::UpdateBoardTarvoPose(int col, int row, bool pictureShown)
{
    if (FirstTimeWait) {
        return;
    }
    int& pose = Pose[col][row];
    if (!pictureShown) {
        // A piece that vanishes or starts animating in mid-blink returns its change here.
        // Otherwise the count would stay at 0 and no piece would blink again.
        if (pose % 2 == 1) {
            pose = 0;
            ++numOfChangesAllowed;
        }
        return;
    }
    const std::int64_t now = Timing::Instance().timeGetTime() * kTicksPerMs;
    if (pose % 2 == 1) {
        if (now > PoseChangeTime[col][row]) {
            pose = (pose + 1) % TarvoSprite::NUM_OF_ADJUSTED_POSES;
            ++numOfChangesAllowed;
        }
    } else if (numOfChangesAllowed > 0) {
        const int r = RandomGenerator::NewRandNotArena();
        // The chance grows with the length of the step: for a non-negative r, a timefactor of 20
        // passes for remainders 0 to 19, or 20 in 100,000 for each cell.
        if (Timing::Instance().timefactor > static_cast<float>(r % 100000)) {
            const int r2 = RandomGenerator::NewRandNotArena();
            // An even pose plus an even number plus 1 is odd: pose 2 with r2 at 3 gives 9 before
            // the remainder is taken. The result stays odd only if NUM_OF_ADJUSTED_POSES is even.
            pose = (pose + 2 * r2 + 1) % TarvoSprite::NUM_OF_ADJUSTED_POSES;
            PoseChangeTime[col][row] = now + kBlinkTicks;
            --numOfChangesAllowed;
        }
    }
}

} // namespace tarvo
