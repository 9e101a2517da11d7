// The shot's launcher step, its path through the hexagonal grid and its flight.
#include "play/Shot.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/KaboomSprite.h"
#include "play/RandomGenerator.h"
#include "play/Robot.h"
#include "play/Timing.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The highest index of the target arrays; a bounce written here ends the path, since there is no
// room for another point.
constexpr int kLastPoint = TarvoSprite::MAX_TARGET_STEPS - 1;
// How far a crossing steps past a column line and past a row line.
constexpr double kColumnNudge = 0.01;
// Both nudges are multiplied by the direction, so they are steps along the path: with dy = -0.5 a
// row crossing overshoots by 0.0005 in y.
constexpr double kRowNudge = 0.001;
// The graze march: its step, and a bound far beyond the one cell it needs to cross.
constexpr double kMarchStep = 0.01;
constexpr int kMarchLimit = 1000;

// The range tests run before the map is read, so callers may pass a column or row off the board;
// such a cell counts as not free.
bool IsFreeCell(const GameManagerState& controller, int column, int row)
{
    return column >= 0 && column < DrawingRoutines::Instance().kBallColumns && row >= 0 && row < kGridSize &&
           controller.MapValue[column][row] == TARVO_EMPTY;
}

int ColumnAt(double x, double y, const GameManagerState& controller)
{
    return GlobalMembers::GetCol(static_cast<float>(x), static_cast<float>(y), controller);
}

int RowAt(double y, const GameManagerState& controller)
{
    return GlobalMembers::GetRow(static_cast<float>(y), controller);
}

// Only dx is kept per point, as the direction of the segment leaving it. dy stays the same over
// the whole path.
void WritePoint(TarvoSprite& piece, int index, double x, double y, double dx)
{
    const auto i = static_cast<std::size_t>(index);
    piece.targetx[i] = x;
    piece.targety[i] = y;
    piece.targetdx[i] = dx;
}

// Whether a path touching the occupied cell (f, c) at (px, py) slips past its edge into a free cell.
bool Grazes(const GameManagerState& controller, double px, double py, double dx, double dy, int f, int c)
{
    // Offsets from the cell's centre: v is negative above it, u is positive to its right.
    const double v = py - (c + controller.WallDrops);
    const double u = px - GlobalMembers::GetX(f, c);
    const bool steepThroughTop = v < -0.3 && std::fabs(dx) < -dy;
    // The product dx * u is positive when the shot moves away from the centre. With u = 0.4, v =
    // 0.4, dx = 0.8 and dy = -0.6 it is 0.32, and 0.8 > 0.6, so the contact passes.
    const bool flatPastBottomEdge = v > 0.35 && std::fabs(u) > 0.35 && dx * u > 0 && std::fabs(dx) > -dy;
    if (!steepThroughTop && !flatPastBottomEdge) {
        return false;
    }
    double mx = px;
    double my = py;
    int g = f;
    int h = c;
    // Marches on from the contact point until the column or the row changes.
    for (int step = 0; step < kMarchLimit && g == f && h == c; ++step) {
        mx += kMarchStep * dx;
        my += kMarchStep * dy;
        g = ColumnAt(mx, my, controller);
        h = RowAt(my, controller);
    }
    // If the march ran out of steps it is still in the same cell, and the contact counts as a hit.
    return (g != f || h != c) && IsFreeCell(controller, g, h);
}

} // namespace

// Walks from the launcher's centre from one cell border to the next. Points are stored for the
// start, each bounce and the end only, while stopx and stopy follow the cell being crossed.
// targetstep serves as the write index here and goes back to 0 for the flight.
void Shot::SetPath(TarvoSprite& piece, GameManagerState& controller)
{
    const auto& drawing = DrawingRoutines::Instance();
    const int columns = drawing.kBallColumns;
    GlobalMembers::ShotGoneBad = false;
    piece.dx = AngleX;
    piece.dy = AngleY;
    double& dx = piece.dx;
    const double dy = piece.dy;
    double px = drawing.CenterX;
    double py = drawing.CenterY;
    WritePoint(piece, 0, px, py, dx);
    piece.targetstep = 1;
    piece.stopx = piece.laststopx = ColumnAt(px, py, controller);
    piece.stopy = piece.laststopy = RowAt(py, controller);
    // Written as a negation so that NaN is refused too. The loop divides by dy and needs the shot
    // to climb in order to end.
    if (!(dy < 0.0)) {
        // Before the launcher has an aim there is no way up the board.
        piece.maxsteps = 0;
        piece.targetstep = 0;
        GlobalMembers::ShotGoneBad = true;
        return;
    }

    int finalPoint = -1;
    while (finalPoint < 0) {
        const double previousX = px;
        const double previousY = py;
        // The border between the current row and the one above. If that row's centre is at 9, the
        // line is 9.5, and from py = 10 with dy = -0.8 the crossing lies at ry = 0.625.
        const double rowLine = GlobalMembers::GetY(piece.stopy - 1, controller) + 0.5;
        const double ry = (rowLine - py) / dy;
        bool wall = false;
        // A vertical shot meets no column line; this large value lets the row line win.
        double rx = 999.0;
        if (dx > 0) {
            wall = piece.stopx == columns - 1;
            // In the last column the border is the wall at columns - 0.5, otherwise the line half
            // a cell short of the next column's centre. With 8 columns, px = 6.5 and dx = 0.5, the
            // wall is at rx = 2.
            rx = wall ? (columns - 0.5 - px) / dx : (GlobalMembers::GetX(piece.stopx + 1, piece.stopy) - 0.5 - px) / dx;
        } else if (dx < 0) {
            wall = piece.stopx == 0;
            rx = wall ? -px / dx : (GlobalMembers::GetX(piece.stopx - 1, piece.stopy) + 0.5 - px) / dx;
        }
        // On a tie the row line is crossed first.
        if (rx < ry) {
            // The extra nudge carries the point over the border, so that the lookups below find
            // the new cell and not the old one.
            px += rx * dx + kColumnNudge * dx;
            py += rx * dy + kColumnNudge * dy;
        } else {
            px += ry * dx + kRowNudge * dx;
            py += ry * dy + kRowNudge * dy;
            // The row line came first, so the wall is not reached in this step.
            wall = false;
        }

        int f = ColumnAt(px, py, controller);
        const int c = RowAt(py, controller);
        // Half-cell row offsets can put a point beside the edge column; it is pulled back to that
        // column's centre.
        if (f < 0) {
            f = 0;
            px = GlobalMembers::GetX(0, c);
        } else if (f >= columns) {
            f = columns - 1;
            px = GlobalMembers::GetX(f, c);
        }

        if (wall) {
            // The bounce lies on the wall line, on the line from the previous point.
            const double wallX = dx < 0 ? 0.0 : columns - 0.5;
            // Worked from the un-nudged previous point: from (6.5, 10) with dx = 0.5, dy = -0.8
            // and the wall at 7.5, the bounce is at y = 8.4.
            const double wallY = previousY + dy * (wallX - previousX) / dx;
            piece.stopx = dx < 0 ? 0 : columns - 1;
            // Turned only after the wall's side and height are found from the old sign, and before
            // the point is stored with its outgoing direction.
            dx = -dx;
            WritePoint(piece, piece.targetstep, wallX, wallY, dx);
            px = wallX;
            py = wallY;
            piece.stopy = RowAt(py, controller);
            if (piece.targetstep == kLastPoint) {
                finalPoint = kLastPoint;
            }
            ++piece.targetstep;
            continue;
        }

        // The ceiling line is at WallDrops - 0.5, so 1.5 after two drops. stopx and stopy are left
        // on the cell reached before it.
        if (py + 0.5 - controller.WallDrops < 0) {
            // Under the ceiling line: the shot ends there, in the last free cell it passed.
            const double ceilingY = controller.WallDrops - 0.5;
            const double ceilingX = previousX + dx * (ceilingY - previousY) / dy;
            WritePoint(piece, piece.targetstep, ceilingX, ceilingY, 0.0);
            finalPoint = piece.targetstep;
            break;
        }

        // Rows below the grid hold no pieces, so the shot passes through them although IsFreeCell
        // refuses them.
        if (IsFreeCell(controller, f, c) || c >= kGridSize) {
            piece.laststopx = piece.stopx;
            piece.laststopy = piece.stopy;
            piece.stopx = f;
            piece.stopy = c;
            continue;
        }

        // A grazed cell becomes the stop cell although it is occupied, because the next crossing
        // is measured from it. The check after the loop covers a path that ends there.
        if (Grazes(controller, px, py, dx, dy, f, c)) {
            piece.laststopx = piece.stopx;
            piece.laststopy = piece.stopy;
            piece.stopx = f;
            piece.stopy = c;
            continue;
        }

        // A hit: the cell just short of the contact point takes the piece when it can.
        const double backX = px - kColumnNudge * dx;
        const double backY = py - kColumnNudge * dy;
        // The column is looked up with the stepped-back y, as the row decides the half-cell
        // offset. If this cell is not free, the stop cell stays as it was.
        const int b = ColumnAt(backX, backY, controller);
        const int a = RowAt(backY, controller);
        if (b >= 0 && b < columns && IsFreeCell(controller, b, a)) {
            piece.stopx = b;
            piece.stopy = a;
        }
        WritePoint(piece, piece.targetstep, px, py, 0.0);
        finalPoint = piece.targetstep;
    }

    piece.maxsteps = finalPoint;
    piece.targetstep = 0;
    // dx refers to piece.dx, which the bounces have turned; the flight must start with the launch
    // direction.
    dx = piece.targetdx[0];
    if (IsFreeCell(controller, piece.stopx, piece.stopy)) {
        return;
    }
    // The stop cell is taken: one column back against the last segment's direction.
    const double lastDx = piece.targetdx[static_cast<std::size_t>(std::max(piece.maxsteps - 1, 0))];
    // The direction comes from the point before the end, since a contact point stores 0. Moving
    // right, a taken column 5 becomes 4; a vertical shot stays put and is refused below.
    piece.stopx += lastDx < 0 ? 1 : (lastDx > 0 ? -1 : 0);
    if (!IsFreeCell(controller, piece.stopx, piece.stopy)) {
        GlobalMembers::ShotGoneBad = true;
    }
}

void Shot::LauncherStep(TarvoSprite& piece, GameManagerState& controller)
{
    const auto& drawing = DrawingRoutines::Instance();
    auto& clock = Timing::Instance();
    piece.x = drawing.CenterX;
    piece.y = drawing.CenterY;
    // A draw of 0 or more gives a tilt from -3 to 3.
    piece.rotation = static_cast<float>(RandomGenerator::NewRandNotArena() % 7 - 3);
    // Blinks about every 100 units of play time, at most once in 10 frames.
    const double everyFrames = std::min(100.0 / std::max(clock.timefactor, 1e-3f), 1e6);
    // A timefactor of 2 gives odds of 1 in 50; 20 would give 5, which is raised to 10. The lower
    // bound on timefactor prevents a division by zero.
    const int blinkOdds = everyFrames <= 10.0 ? 10 : static_cast<int>(everyFrames);
    if (RandomGenerator::NewRandNotArena() % blinkOdds == 0) {
        piece.pose = (piece.pose + 1) % TarvoSprite::NUM_OF_ADJUSTED_POSES;
    }

    // Tilt and blink above go on in these states, but nothing can be fired.
    if (controller.WeDied || controller.Mode == MODE_BONUS || KaboomSprite::ExplosionActive() ||
        controller.FirstTimeWait) {
        if (controller.FirstTimeWait && controller.MouseClick) {
            controller.DismissPreGamePopup();
        }
        return;
    }
    if (!GlobalMembers::ShotGoneBad) {
        clock.ReadyToLaunch = true;
    }
    // An empty launcher waits for the robot; there is nothing to fire.
    if (!controller.MouseClick || controller.VatorTarvo.type == TARVO_EMPTY || piece.type == TARVO_EMPTY) {
        return;
    }
    // The path comes before any change to the pieces or counts, so a refused shot costs only the
    // tap and the piece stays in the launcher.
    SetPath(piece, controller);
    if (GlobalMembers::ShotGoneBad) {
        controller.MouseClick = false;
        clock.ReadyToLaunch = false;
        return;
    }

    controller.seams.goodies->SwitchOffGoodies(controller);
    clock.ReadyToLaunch = false;
    PlayEffect(&AudioManager::SOUND_VXR_LAUNCH);
    // Must come before the lift is emptied below, or the snapshot would lose the next piece.
    controller.seams.savedGame->SetupMulligan(controller);
    KaboomSprite::Instance().CopyOrbiterRow(KaboomSprite::ORBS_LAUNCHER, KaboomSprite::ORBS_FLYING);
    piece.SetState(TARVO_FLYING);
    controller.MouseClick = false;
    Robot::Instance(controller).Send();
    // The robot takes the lift's kind before the lift is cleared.
    controller.RobotTarvo.type = controller.VatorTarvo.type;
    controller.RobotTarvo.SetState(TARVO_DONOTHING);
    KaboomSprite::Instance().CopyOrbiterRow(KaboomSprite::ORBS_VATOR, KaboomSprite::ORBS_ROBOT);
    controller.VatorTarvo.type = TARVO_EMPTY;
    controller.VatorTarvo.dy = 0.5; // the lift's rise speed
    ++controller.TarvosUsed;
    // Every count goes up first and the fired kind is then zeroed, so each entry tells how many
    // shots ago its kind was fired.
    for (int& shots : controller.LastSeen) {
        ++shots;
    }
    if (IsCountedKind(piece.type)) {
        controller.LastSeen[static_cast<std::size_t>(piece.type)] = 0;
    }
}

void Shot::FlightStep(TarvoSprite& piece, GameManagerState& controller)
{
    const float timefactor = Timing::Instance().timefactor;
    piece.x += piece.dx * timefactor * 0.8;
    piece.y += piece.dy * timefactor * 0.8;
    const int next = piece.targetstep + 1;
    // Comparing y is enough, because the shot only climbs. At most one point is passed per frame.
    if (next < TarvoSprite::MAX_TARGET_STEPS && piece.y < piece.targety[static_cast<std::size_t>(next)]) {
        piece.targetstep = next;
        if (next >= piece.maxsteps) {
            HandleLockin(piece, controller);
            controller.seams.tutorial->ShowTutorial(controller, true);
            return;
        }
        // Snapping to the bounce point drops the frame's overshoot, so the flight keeps to the
        // computed path at any frame rate.
        piece.x = piece.targetx[static_cast<std::size_t>(next)];
        piece.y = piece.targety[static_cast<std::size_t>(next)];
        piece.dx = piece.targetdx[static_cast<std::size_t>(next)];
        PlayEffect(&AudioManager::SOUND_VXR_DOING);
    }
    piece.rotation += timefactor * 10.0f;
}

} // namespace tarvo
