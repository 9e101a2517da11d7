// A piece's step of play in each of its states: carried off, falling, sinking and rising with the
// ceiling, waiting to become a skull, wobbling, flashing, laying a row, and the lift and robot pieces.
#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/MeshGLDraw.h"
#include "play/RandomGenerator.h"
#include "play/Shot.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"
#include "play/Timing.h"
#include "play/art/ArtLibrary.h"
#include "player/PlayerData.h"

#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The parachute's slow descent, in board units per unit of play time (before the fall's 0.4).
constexpr double kParachuteDescent = 0.1265;
// Pieces below this are gone, whatever the board size.
constexpr double kFallenOffY = 20.0;
// Play time summed over landing pieces between two whooshes.
constexpr float kWhooshEvery = 10.0f;
// The new top row of an Armageddon drop starts this far up and travels three rows.
constexpr double kArmageddonTopStart = -3.0;

// Advances a piece by one frame according to its state. Handle picks the step; the step moves the
// piece by the clock's timing factor, draws it where the state calls for it, and switches state
// when its timer or position runs out. The same fields change meaning with the state: counter is a
// countdown or a progress value, while dx and dy are a velocity, a slide or a resting place. A
// finished piece usually becomes TARVO_EMPTY and does nothing, and its visual is hidden by the
// next Handle.
float Timefactor()
{
    return Timing::Instance().timefactor;
}

} // namespace

// Makes the chance per frame follow the frame's length, so the blink rate is about the same at any
// frame rate. With every 20 and a timing factor of 1 the odds are 1 in 20; with a factor of 20 the
// quotient is 1 and fewest takes over. A positive fewest also keeps the modulo from dividing by
// zero.
void TarvoSprite::Blink(float every, int fewest)
{
    // The floor prevents division by zero on a stopped clock, and the cap on the next line keeps
    // the quotient within int.
    const float timefactor = std::max(Timefactor(), 1e-3f);
    const double frames = std::min(static_cast<double>(every) / timefactor, 1e6);
    const int e = static_cast<int>(frames);
    const int odds = e > fewest ? e : fewest;
    if (RandomGenerator::NewRandNotArena() % odds == 0) {
        pose = (pose + 1) % NUM_OF_ADJUSTED_POSES;
    }
}

void TarvoSprite::Handle(GameManagerState& gm)
{
    switch (state) {
    case TARVO_DONOTHING:
        // An idle piece that still has a kind keeps its visual as it stands.
        if (type == TARVO_EMPTY) {
            SetInstanceActive(false);
        }
        return;
    case TARVO_WAITING:
        Shot::LauncherStep(*this, gm);
        Draw(gm);
        return;
    case TARVO_FLYING:
        Shot::FlightStep(*this, gm);
        // A piece that has just locked in is drawn by its next state.
        if (state == TARVO_FLYING) {
            Draw(gm);
        }
        return;
    case TARVO_AIMER:
        StepAimer(gm);
        return;
    case TARVO_TRANSPORTING:
        StepTransporting(gm);
        return;
    case TARVO_FALLING:
        StepFalling(gm);
        return;
    case TARVO_SINKING:
    case TARVO_UNSINKING:
        StepSinking(gm);
        return;
    case TARVO_VATOR:
        StepVator(gm);
        return;
    case TARVO_GAMEOVER:
        StepGameOver(gm);
        return;
    case TARVO_JIGGLE:
        StepJiggle(gm);
        return;
    case TARVO_ROBOTWAITING:
        StepRobotWaiting(gm);
        return;
    case TARVO_PAUSEHINT:
        StepPauseHint();
        return;
    case TARVO_ROWBUILDING:
        StepRowBuilding(gm);
        return;
    case TARVO_FLASHING:
        StepFlashing(gm);
        return;
    }
}

// Hides the meshes, then their holders, and frees the piece for reuse. Flashing draws no box of
// its own but ends here too, which is harmless because hiding accepts empty slots.
void TarvoSprite::FinishCarried()
{
    HideBoxAndSpokes();
    if (tarvoDecorations) {
        if (tarvoDecorations->spokes) {
            tarvoDecorations->spokes->SetActive(false);
        }
        tarvoDecorations->ResetBoxAroundTransportingTarvo();
    }
    SetState(TARVO_DONOTHING);
    type = TARVO_EMPTY;
}

// Spins and shrinks the piece while its countdown runs. The scale must be set before
// DrawBoxAndSpokes, which reads it along with counter.
void TarvoSprite::StepTransporting(GameManagerState& gm)
{
    const float timefactor = Timefactor();
    rotation += timefactor * 10.0f;
    Blink(10.0f, 2);
    counter -= timefactor * 4.0f;
    // Slightly over full size at first: counter 90 gives 1, 45 gives 0.5.
    scale = counter / 90.0f;
    DrawScale(gm, scale);
    DrawBoxAndSpokes(gm);
    if (counter < 0.0f) {
        FinishCarried();
    }
}

void TarvoSprite::StepFlashing(GameManagerState& gm)
{
    rotation = 0.0f;
    counter -= Timefactor() * 4.0f;
    // Two pulses up to 1.2 while the timer runs from 85 down to 0.
    constexpr float quarter = 21.25f;
    // Stays 1 while the counter runs from 100 to 85, a short pause before the pulses. After that
    // 63.75 gives 1.2, 42.5 gives 1, 21.25 gives 1.2 and 0 gives 1, so neighbouring ranges join
    // without a jump.
    float pulse = 1.0f;
    if (counter > 3 * quarter && counter <= 4 * quarter) {
        pulse = 1.0f + 0.2f * (4 * quarter - counter) / quarter;
    } else if (counter > 2 * quarter && counter <= 3 * quarter) {
        pulse = 1.2f - 0.2f * (3 * quarter - counter) / quarter;
    } else if (counter > quarter && counter <= 2 * quarter) {
        pulse = 1.0f + 0.2f * (2 * quarter - counter) / quarter;
    } else if (counter >= 0.0f && counter <= quarter) {
        pulse = 1.2f - 0.2f * (quarter - counter) / quarter;
    }
    scale = pulse;
    DrawScale(gm, scale);
    if (counter < 0.0f) {
        FinishCarried();
    }
}

// ParachuteOpen doubles as the mark that the pictures were already fetched, so later falls of the
// same visual return at once.
void TarvoSprite::GiveParachutePictures()
{
    if (!tarvoDecorations || !tarvoDecorations->TarvoParachute || tarvoDecorations->ParachuteOpen) {
        return;
    }
    // The canopy hangs above the piece, its cords meeting at the piece's top.
    const int pixels = std::max(1, static_cast<int>(DrawingRoutines::Instance().TARVO_SIZE_IN_PIXELS));
    ArtLibrary& art = ArtLibrary::Instance();
    tarvoDecorations->ParachuteClosedA = art.Texture(ArtId::ParachuteClosedA, 0, pixels);
    tarvoDecorations->ParachuteClosedB = art.Texture(ArtId::ParachuteClosedB, 0, pixels);
    tarvoDecorations->ParachuteOpening1 = art.Texture(ArtId::ParachuteOpening1, 0, pixels);
    tarvoDecorations->ParachuteOpening2 = art.Texture(ArtId::ParachuteOpening2, 0, pixels);
    tarvoDecorations->ParachuteOpen = art.Texture(ArtId::ParachuteOpen, 0, pixels);
    tarvoDecorations->TarvoParachute->SetTexture(tarvoDecorations->ParachuteOpen);
    tarvoDecorations->TarvoParachute->GetGameObject().transform.position = {0.0f, 0.9f};
}

// Moves the piece first and adds gravity afterwards, so a step uses the speed left by the one
// before. With a parachute, the canopy's picture and the descent then depend on how far down the
// piece has come.
void TarvoSprite::StepFalling(GameManagerState& gm)
{
    const float timefactor = Timefactor();
    x += dx * timefactor * 0.4;
    y += dy * timefactor * 0.4;
    dy += timefactor * 0.04;
    if (y > kFallenOffY) {
        // SetState is what stops the music and hides the parachute here. The return skips drawing
        // a piece that is gone.
        SetState(TARVO_DONOTHING);
        type = TARVO_EMPTY;
        return;
    }
    if (parachuting) {
        GiveParachutePictures();
        if (gm.DropType == DropType_ParachuteOpening) {
            const auto& layout = DrawingRoutines::Instance();
            const double rows = layout.kBallRows;
            // The height that picks the canopy's stage. With 12 rows it is closed below 11,
            // opening from 11, further open from 11.5 and fully open from 12.
            const double h = y + gm.WallDrops;
            std::shared_ptr<engine::Texture> picture;
            if (tarvoDecorations) {
                if (h < rows - 1) {
                    // Flutters every half unit on the way down.
                    const bool flutter = (static_cast<int>(2.0 * y) & 1) != 0;
                    picture = flutter ? tarvoDecorations->ParachuteClosedB : tarvoDecorations->ParachuteClosedA;
                } else if (h < rows - 0.5) {
                    picture = tarvoDecorations->ParachuteOpening1;
                } else if (h < rows) {
                    picture = tarvoDecorations->ParachuteOpening2;
                } else {
                    picture = tarvoDecorations->ParachuteOpen;
                }
            }
            if (h >= rows) {
                // Takes this step's move back off the height, using dy after gravity was added, to
                // tell whether the piece has just crossed the bottom line.
                const double previousH = y - dy * timefactor * 0.4 + gm.WallDrops;
                if (previousH < rows && !gm.IsGameWon()) {
                    if (AudioManager* audio = AudioManager::Existing()) {
                        audio->PlayParachuteMusic();
                    }
                }
                // Replaces the speed gravity has built up. Repeated on each step below the line,
                // it holds the descent steady at about 0.05 board units per unit of play time.
                dy = kParachuteDescent;
                const double screenRows = layout.SCREEN_HEIGHT() / layout.TARVO_SIZE_IN_PIXELS;
                if (y + gm.WallDrops - 1.5 > screenRows) {
                    if (AudioManager* audio = AudioManager::Existing()) {
                        audio->StopParachuteMusic();
                    }
                }
            }
            // A picture is set only when the decorations exist, so they need no second check here.
            if (picture && tarvoDecorations->TarvoParachute) {
                tarvoDecorations->TarvoParachute->SetTexture(picture);
            }
        }
        if (tarvoDecorations) {
            tarvoDecorations->SetParachuteActive(true);
        }
    }
    rotation += rotspeed * timefactor;
    Draw(gm);
}

// Runs a delay and then a move on one countdown. Above 100 the piece waits at its start; from 100
// to 0 it travels; below 0 it settles. At 20 per unit of play time, a timer of 160 waits 3 units
// and moves for 5.
void TarvoSprite::StepSinking(GameManagerState& gm)
{
    // Cleared ahead of the waiting branch, so a piece still waiting for its turn counts as moving.
    NoSinkers = false;
    counter -= Timefactor() * 20.0f;
    if (counter > 100.0f) {
        Draw(gm);
        return;
    }
    const bool rising = state == TARVO_UNSINKING;
    // An exact comparison works because dy keeps its set-up value throughout the move.
    const bool armageddonTopRow = gm.LastDifficulty == DIFF_ARMAGEDDON && dy == kArmageddonTopStart;
    if (counter >= 0.0f) {
        // Share of the move done, quick at first and slowing to a stop: counter 100 gives 0, 50
        // gives 0.75 and 0 gives 1.
        const double c = 1.0 - static_cast<double>(counter) * counter / 10000.0;
        if (rising) {
            y = dy - c;
        } else {
            y = dy + (armageddonTopRow ? 3.0 * c : c);
        }
        // x itself stays at the start, because the slide is worked out afresh each frame and added
        // to x once at the end.
        const double drawX = x + dx * c;
        PlacePicture(gm, type, drawX, y, 1.0f);
        if (!rising && !armageddonTopRow) {
            DrawTrails(gm, drawX);
        }
        return;
    }

    HideTrails();
    // Each landing piece adds the timing factor, so many pieces landing together share a few
    // sounds. At a factor of 1 the eleventh one plays it and starts the sum again.
    GlobalMembers::WhooshCounter += Timefactor();
    if (GlobalMembers::WhooshCounter > kWhooshEvery) {
        PlayEffect(&AudioManager::SOUND_WHOOSH);
        GlobalMembers::WhooshCounter = 0.0f;
    }
    x += dx;
    // The move ends one row from where it started: down for a sink (three rows for Armageddon's new
    // top row), up for a rise.
    if (armageddonTopRow) {
        y = 0.0;
    } else {
        y = rising ? dy - 1.0 : dy + 1.0;
    }
    Draw(gm);
    // x and y must be final by now, since the cell for SetupGameOver is worked out from them.
    if (gm.WeDied) {
        SetupGameOver(GlobalMembers::GetCol(static_cast<float>(x), static_cast<float>(y), gm),
                      GlobalMembers::GetRow(static_cast<float>(y), gm), 3.0f, gm);
    } else {
        SetState(TARVO_DONOTHING);
        type = TARVO_EMPTY;
    }
}

// In portrait, a piece whose lower edge passes the bottom of the view is hidden with its lift
// mesh. This follows Draw so that the hiding has the last word in the frame.
void TarvoSprite::StepVator(GameManagerState& gm)
{
    Draw(gm);
    const auto& layout = DrawingRoutines::Instance();
    if (!layout.Landscape && y + 0.5 > layout.OrthoBottom) {
        if (meshVator) {
            meshVator->SetActive(false);
        }
        SetInstanceActive(false);
    }
}

// Shows the piece in its old kind until the timer runs below 1, then turns it into a skull in the
// same frame.
void TarvoSprite::StepGameOver(GameManagerState& gm)
{
    counter -= Timefactor() * 20.0f;
    if (counter < 1.0f) {
        type = TARVO_SKULL;
        SetState(TARVO_JIGGLE);
        rotation = 0.0f;
        // Only skulls that went below the bottom line wobble.
        rotspeed = y >= DrawingRoutines::Instance().kBallRows
                       ? static_cast<float>(RandomGenerator::NewRandNotArena() % 7 + 4) / 10.0f
                       : 0.0f;
        // The resting place the wobble swings round.
        dx = x;
        dy = y;
    }
    Blink(20.0f, 2);
    Draw(gm);
}

// Works from the fixed centre in dx and dy, so the position cannot drift. The swing is 0.05 each
// way, with y running 1.5 times as fast as x, which makes the path a loop instead of a line.
void TarvoSprite::StepJiggle(GameManagerState& gm)
{
    if (rotspeed > 0.0f) {
        scalespeed += rotspeed * Timefactor();
        x = dx + std::sin(scalespeed) * 0.05;
        y = dy + std::sin(scalespeed * 1.5) * 0.05;
    }
    Blink(20.0f, 2);
    Draw(gm);
}

void TarvoSprite::StepRobotWaiting(GameManagerState& gm)
{
    const auto& layout = DrawingRoutines::Instance();
    x = layout.CenterX;
    y = layout.CenterY;
    // A new angle from -3 to 3 degrees each frame makes the piece tremble.
    rotation = static_cast<float>(RandomGenerator::NewRandNotArena() % 7 - 3);
    Blink(100.0f, 10);
    Draw(gm);
}

// Uses scale as a timer and draws nothing. At game speed 1 it grows by 0.075 per unit of play
// time, so from 0 it takes about 307 units; the floor on the speed avoids dividing by zero.
void TarvoSprite::StepPauseHint()
{
    const float speed = std::max(PlayerData::GameSpeed(), 0.01f);
    scale += Timefactor() * 1.5f * 0.05f / speed;
    if (scale > 23.0f) {
        SetState(TARVO_DONOTHING);
    }
}

// Animates up to five helper pieces, then writes the row into the board once when the progress
// passes 100. Columns off the board are skipped in both loops: with stopx 0 only offsets 0, 1 and
// 2 are used.
void TarvoSprite::StepRowBuilding(GameManagerState& gm)
{
    const int columns = DrawingRoutines::Instance().kBallColumns;
    counter += Timefactor() * 5.0f;
    dx = x;
    SetInstanceActive(false);
    // The five pieces fan out from the stop cell while they straighten.
    for (int o = -2; o <= 2; ++o) {
        const int column = stopx + o;
        if (column < 0 || column >= columns) {
            continue;
        }
        TarvoSprite& builder = gm.AnimRowBuilder[static_cast<std::size_t>(o + 2)];
        // Offset 2 is 1 unit out at counter 50 and 2 units out at 100.
        builder.x = dx + counter * o / 100.0;
        builder.y = y;
        // Offsets -2 to 2 start at 450, 225, 0, -225 and -450 degrees and unwind to 0 at counter
        // 100.
        builder.rotation = (100.0f - counter) * static_cast<float>(90 - 45 * (o + 2)) * 0.05f;
        builder.type = type;
        builder.Draw(gm);
    }
    x = dx;
    if (counter <= 100.0f) {
        return;
    }

    for (int o = -2; o <= 2; ++o) {
        const int column = stopx + o;
        if (column < 0 || column >= columns) {
            continue;
        }
        TarvoType& cell = gm.MapValue[column][stopy];
        // Keeps the tallies true to the board. Filling an empty cell raises the total; replacing a
        // piece leaves the total alone and takes one off the old kind's count. The old kind must
        // be read before the cell is overwritten.
        if (cell == TARVO_EMPTY) {
            ++gm.TotalTarvos;
        } else if (IsCountedKind(cell)) {
            --gm.TarvoCount[static_cast<std::size_t>(cell)];
        }
        cell = type;
        if (IsCountedKind(type)) {
            ++gm.TarvoCount[static_cast<std::size_t>(type)];
        }
    }
    // Clears the skipped helpers as well, so none keeps a kind from an earlier row.
    for (TarvoSprite& builder : gm.AnimRowBuilder) {
        builder.type = TARVO_EMPTY;
        builder.SetState(TARVO_DONOTHING);
    }
    // Comes last, when the board and its counts are final and type, stopx and stopy have been
    // used.
    Shot::ReloadLauncher(*this, gm);
}

} // namespace tarvo
