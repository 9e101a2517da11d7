// The stone's fuse and blast, and the orbiter table that follows a stone.
#include "play/KaboomSprite.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/Shot.h"
#include "play/Timing.h"

#include <algorithm>

namespace tarvo {

namespace {

// Runs a stone's fuse from lock-in to blast. Setup places the blast at the stone's cell and sets
// the fuse; Handle, called once per step of play, burns it down and draws it; when it runs out,
// Explode gives the cell to the board's matching. The active flag ties these together, and the
// orbiter table tells which three sprites circle the stone at each stage.
bool IsStone(const TarvoSprite& piece)
{
    return piece.type == TARVO_STONE;
}

} // namespace

void LoopStoneSoundWhileLoaded(const GameManagerState& gm)
{
    // The loop is stopped first in either case, so a stone that has left both the lift and the
    // launcher leaves no hum behind.
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::StopLoop(audio->SOUND_STONESOUND);
        if (IsStone(gm.VatorTarvo) || IsStone(gm.CurrentTarvo)) {
            AudioClipExtension::PlayLoop(audio->SOUND_STONESOUND);
        }
    }
}

KaboomSprite::KaboomSprite()
{
    for (std::size_t row = 0; row < Orb.size(); ++row) {
        for (std::size_t i = 0; i < NUM_OF_ORBITERS; ++i) {
            Orb[row][i] = &m_orbiters[row * NUM_OF_ORBITERS + i];
        }
    }
}

void KaboomSprite::CopyOrbiterRow(int from, int to)
{
    if (from < 0 || from >= NUM_OF_ORB_ROWS || to < 0 || to >= NUM_OF_ORB_ROWS) {
        return;
    }
    // Copies pointers, not sprites: afterwards both rows name the same three orbiters, which keep
    // their positions, speeds and sparks.
    Orb[static_cast<std::size_t>(to)] = Orb[static_cast<std::size_t>(from)];
}

bool KaboomSprite::ExplosionActive()
{
    return Exists() && Instance().active;
}

void KaboomSprite::Setup(int kx, int ky, TarvoSprite& stone, GameManagerState& gm)
{
    stoneSprite = &stone;
    mapx = kx;
    mapy = ky;
    x = static_cast<float>(kx) + ((ky & 1) != 0 ? 0.5f : 0.0f);
    y = static_cast<float>(ky + gm.WallDrops);
    active = true;
    life = FUSE;
    erad.fill(0.0f);
    rad = 0.1f;
    rotang = 0.0f;
    drot = 0.1f;
    // The flying stone's orbiters stay with its blast.
    CopyOrbiterRow(ORBS_FLYING, ORBS_EXPLOSION);
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::StopLoop(audio->SOUND_STONESOUND);
        AudioClipExtension::PlayLoop(audio->SOUND_STONERISE);
    }
}

bool KaboomSprite::StoneTravels(const GameManagerState& gm) const
{
    return IsStone(gm.CurrentTarvo) || IsStone(gm.VatorTarvo) || IsStone(gm.RobotTarvo);
}

void KaboomSprite::Handle(GameManagerState& gm)
{
    if (!StoneTravels(gm)) {
        deactivateMeshStoneSparks();
    }
    if (!active) {
        SetExplosionsActive(false, gm);
        deactivateMeshExplosionSparks();
        // A travelling stone uses the same orbiter pictures as the blast, so they are hidden only
        // when no stone is on its way.
        if (!StoneTravels(gm)) {
            SetOrbitersActive(false, gm);
        }
        return;
    }
    // With a timefactor of 1, fifty steps bring life from 50 to exactly 0; the test is for below
    // zero, so the blast comes on step 51.
    life -= Timing::Instance().timefactor;
    if (life < 0.0f) {
        Explode(gm);
    }
    // The blast's frame still shows the fuse's last picture.
    DrawFlames(gm);
    const float timefactor = Timing::Instance().timefactor;
    rad = std::min(rad + timefactor * 0.05f, 1.1f);
    rotang += drot * timefactor;
    drot += timefactor * 0.4f; // the spin accelerates
    DrawExplosionOrbiters(gm);
    DrawShakingStone(gm);
}

void KaboomSprite::Explode(GameManagerState& gm)
{
    // Cleared before the matching runs, so ExplosionActive already answers false inside
    // CheckForScore.
    active = false;
    deactivateMeshExplosionSparks();
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::StopLoop(audio->SOUND_STONERISE);
        AudioClipExtension::Play2D(audio->SOUND_STONEBOOM);
    }
    LoopStoneSoundWhileLoaded(gm);
    // The lock-in counted the stone's shot on the danger meter; its blast takes that back.
    --DrawingRoutines::Instance().CounterInterval;
    gm.CheckForScore(mapx, mapy, TARVO_STONE);
    if (gm.IsGameWon()) {
        Shot::EnterWonGame(gm);
    }
}

} // namespace tarvo
