// The set-ups that put a piece into one of its animations, with their decoration draws.
#include "engine/render/SpriteRenderer.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/RandomGenerator.h"
#include "play/TarvoDecorations.h"
#include "play/TarvoSprite.h"

namespace tarvo {

// Puts a piece on a board cell and loads the numbers its next animation runs on. Placing comes
// first in each set-up, because it overwrites x, y and type; the steps then read counter, dx, dy
// and rotation in the sense of the new state. The state changes through SetState, so a piece that
// was falling loses its parachute.
void TarvoSprite::PlaceOnCell(int tx, int ty, const GameManagerState& gm)
{
    x = GlobalMembers::GetX(tx, ty);
    y = GlobalMembers::GetY(ty, gm);
    type = gm.MapValue[tx][ty];
}

void TarvoSprite::SetupTransport(int tx, int ty, const GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    // The steps take 4 off per unit of play time, so this lasts 25 units.
    counter = 100.0f;
    rotation = static_cast<float>(RandomGenerator::NewRandNotArena() % 71 - 35);
    SetState(TARVO_TRANSPORTING);
}

void TarvoSprite::SetupFlashing(int tx, int ty, const GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    counter = 100.0f;
    SetState(TARVO_FLASHING);
}

void TarvoSprite::SetupFalling(int tx, int ty, GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    // A sideways drift from -0.25 to 0.25 and a downward start from 0 to 0.05.
    dx = (RandomGenerator::NewRandNotArena() % 101 - 50) / 200.0;
    dy = (RandomGenerator::NewRandNotArena() % 11) / 200.0;
    rotation = 0.0f;
    SetState(TARVO_FALLING);

    const bool parachute = (gm.DropType == DropType_OpenParachute || gm.DropType == DropType_ParachuteOpening) &&
                           gm.NumOfParachutesAllowed > 0;
    // Set either way, because SetState leaves an old flag alone when the piece was already
    // falling.
    parachuting = parachute;
    if (parachute) {
        // The drift was drawn above even though it is dropped here, so a parachute does not change
        // the number of random draws.
        dx = 0.0;
        rotspeed = 0.0f;
        --gm.NumOfParachutesAllowed;
        if (gm.DropType == DropType_OpenParachute && tarvoDecorations && tarvoDecorations->TarvoParachute) {
            tarvoDecorations->TarvoParachute->SetTexture(tarvoDecorations->ParachuteOpen);
        }
    }
}

void TarvoSprite::SetupExplosionFalling(int tx, int ty, int ox, int oy, const GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    // The offset from the blast cell serves as velocity: a piece farther away flies off faster.
    dx = x - GlobalMembers::GetX(ox, oy);
    dy = y - GlobalMembers::GetY(oy, gm);
    rotation = 0.0f;
    const int r1 = RandomGenerator::NewRandNotArena();
    const int r2 = RandomGenerator::NewRandNotArena();
    // Spins one way or three times as fast the other.
    rotspeed = static_cast<float>((r2 % 101 - 50) * ((r1 % 2) * 4 - 1)) / 5.0f;
    SetState(TARVO_FALLING);
}

void TarvoSprite::StartSinking(int tx, int ty, float timer, double startY, TarvoState sinkState,
                               const GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    counter = timer;
    const bool armageddon = gm.LastDifficulty == DIFF_ARMAGEDDON;
    if (armageddon && ty == 0) {
        // The new top row drops in from three rows above.
        y = dy = gm.WallDrops - 3;
        dx = 0.0;
    } else {
        // While sinking or rising, dy is the fixed starting row, not a speed.
        y = dy = startY;
        dx = 0.0;
        if (armageddon) {
            // The pushed-down board slides half a cell as it moves, so rows keep their parity.
            const bool evenRow = (ty & 1) == 0;
            dx = evenRow ? -0.5 : 0.5;
            // StepSinking adds dx at the end: an even row goes from tx + 0.5 to tx, an odd row
            // from tx to tx + 0.5.
            x = evenRow ? tx + 0.5 : tx;
        }
    }
    rotation = 0.0f;
    const int r1 = RandomGenerator::NewRandNotArena();
    const int r2 = RandomGenerator::NewRandNotArena();
    rotspeed = static_cast<float>((r2 % 101 - 50) * ((r1 % 2) * 2 - 1)) / 5.0f;
    SetState(sinkState);
}

void TarvoSprite::SetupSinking(int tx, int ty, float timer, const GameManagerState& gm)
{
    // Starts one row early: ty 4 with WallDrops 2 starts at 5 and ends at 6.
    StartSinking(tx, ty, timer, ty + gm.WallDrops - 1, TARVO_SINKING, gm);
}

void TarvoSprite::SetupUnSinking(int tx, int ty, float timer, int numberOfLevelsToUnsink, const GameManagerState& gm)
{
    // Starts one row late: ty 4, one level and WallDrops 2 start at 8 and end at 7.
    StartSinking(tx, ty, timer, ty + numberOfLevelsToUnsink + gm.WallDrops + 1, TARVO_UNSINKING, gm);
}

void TarvoSprite::SetupGameOver(int tx, int ty, float timer, GameManagerState& gm)
{
    PlaceOnCell(tx, ty, gm);
    counter = timer;
    SetState(TARVO_GAMEOVER);
    // Must follow PlaceOnCell, which reads the kind from this cell.
    gm.MapValue[tx][ty] = TARVO_EMPTY;
}

} // namespace tarvo
