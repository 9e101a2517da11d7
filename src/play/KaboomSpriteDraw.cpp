// The explosion's pictures: the spinning ring of flames, the orbiters with their sparks, and the
// shaking stone.
#include "play/KaboomSprite.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/MeshGLDraw.h"
#include "play/RandomGenerator.h"
#include "play/Timing.h"
#include "play/art/ArtLibrary.h"

#include <cmath>
#include <string>

namespace tarvo {

namespace {

// Draws a burning or travelling stone with reused pictures and meshes. The fuse's flames and
// orbiters take their places from the angles and radii that Handle advances, while a travelling
// stone's orbiters are moved here by their own speeds. Both kinds of orbiter go through
// PlaceOrbiter for the picture and StepSparks for the trail, with a separate mesh table for each.
// Pictures belong to the game state and are made on first use, then only shown, hidden and moved.
constexpr float kOrbiterSize = 0.4f;
// A stray orbiter is pulled back to this share of its distance.
constexpr double kStrayLimit = 1.5;
constexpr double kStrayPull = 0.95;
// Also the spark's size and the source of its angle and colour. It shrinks by 0.01 per unit of
// play time, so a spark lasts about ten units.
constexpr float kSparkLife = 0.1f;
constexpr float kDegreesToRadians = 3.14159f / 180.0f;

int PiecePixels()
{
    // Never below one, so the art is not asked for at zero pixels when the layout's piece size is
    // under one.
    return std::max(1, static_cast<int>(DrawingRoutines::Instance().TARVO_SIZE_IN_PIXELS));
}

engine::GameObject* MakePicture(GameManagerState& gm, const std::string& name, ArtId art, int order)
{
    engine::GameObject& object = gm.GetScene().CreateObject(name, &gm.PieceContainer());
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // A picture of one unit by one unit lets the transform's scale serve directly as its size on
    // the board.
    sprite.SetSize(engine::Vec2{1.0f, 1.0f});
    sprite.SetSortingLayer(engine::SortingLayer::Game);
    sprite.SetSortingOrder(order);
    sprite.SetTexture(ArtLibrary::Instance().Texture(art, 0, PiecePixels()));
    object.SetActive(false);
    return &object;
}

void Show(engine::GameObject* object, bool show)
{
    // The null test matters: Handle hides flames and orbiters while no fuse burns, which can
    // happen before MakePictures has filled the slots.
    if (object && object->ActiveSelf() != show) {
        object->SetActive(show);
    }
}

std::string SparkName(const char* meshName, int orbiter, int slot)
{
    return std::string(meshName) + "_" + std::to_string(orbiter) + "_" + std::to_string(slot);
}

void HideMeshes(KaboomSprite::SparkMeshes& meshes)
{
    for (auto& ring : meshes) {
        for (MeshGLDraw* mesh : ring) {
            // A slot stays null until a spark first lives in it.
            if (mesh) {
                mesh->SetActive(false);
            }
        }
    }
}

} // namespace

void KaboomSprite::MakePictures(GameManagerState& gm)
{
    // Only empty slots are filled, so callers can run this on every frame. It has to come before
    // they dereference a picture.
    for (std::size_t i = 0; i < gm.Explosion.size(); ++i) {
        if (!gm.Explosion[i]) {
            gm.Explosion[i] = MakePicture(gm, "Explosion_" + std::to_string(i), ArtId::Flame, 50);
        }
    }
    for (std::size_t i = 0; i < gm.Orbiter.size(); ++i) {
        if (!gm.Orbiter[i]) {
            gm.Orbiter[i] = MakePicture(gm, "Orbiter_" + std::to_string(i), ArtId::Orbiter, 60);
        }
    }
}

void KaboomSprite::SetOrbitersActive(bool show, GameManagerState& gm)
{
    for (engine::GameObject* orbiter : gm.Orbiter) {
        Show(orbiter, show);
    }
}

void KaboomSprite::SetExplosionsActive(bool show, GameManagerState& gm)
{
    for (engine::GameObject* flame : gm.Explosion) {
        Show(flame, show);
    }
}

void KaboomSprite::deactivateMeshStoneSparks()
{
    HideMeshes(StoneSparksMesh);
}

void KaboomSprite::deactivateMeshExplosionSparks()
{
    HideMeshes(explosionSparkMesh);
}

void KaboomSprite::PlaceOrbiter(int i, double atX, double atY, GameManagerState& gm)
{
    MakePictures(gm);
    // The picture goes by i, not by the orbiter's identity. A travelling stone and a burning fuse
    // therefore place the same pictures, and the later call decides where they stand.
    engine::GameObject* picture = gm.Orbiter[static_cast<std::size_t>(i)];
    DrawingRoutines::Instance().SetPositionOnBoardUsingTarvoGLUnits(*picture, static_cast<float>(atX),
                                                                    static_cast<float>(atY));
    picture->transform.scale = {kOrbiterSize, kOrbiterSize};
    SetOrbitersActive(true, gm);
}

void KaboomSprite::StepSparks(TarvoSprite& orbiter, int i, SparkMeshes& meshes, const char* meshName,
                              GameManagerState& gm)
{
    const float timefactor = Timing::Instance().timefactor;
    orbiter.counter += timefactor;
    // The counter restarts at zero and drops any excess, so one call adds at most one spark. At a
    // timefactor of 0.5 it reads 0.5, 1.0, 1.5, and only the third step passes the test.
    if (orbiter.counter > 1.0f) {
        orbiter.counter = 0.0f;
        // The slots form a ring, so the new spark takes the place of the oldest one, whether or
        // not that has faded.
        orbiter.targetstep = (orbiter.targetstep + 1) % NUM_OF_SPARKS;
        const auto slot = static_cast<std::size_t>(orbiter.targetstep);
        orbiter.targetx[slot] = orbiter.x;
        orbiter.targety[slot] = orbiter.y;
        orbiter.targetdx[slot] = kSparkLife;
    }
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    for (int k = 0; k < NUM_OF_SPARKS; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // Each slot ages, burnt-out ones included; their value just goes further below zero until
        // the ring comes round and sets it back to full life.
        orbiter.targetdx[slot] -= timefactor * 0.01;
        MeshGLDraw*& mesh = meshes[static_cast<std::size_t>(i)][slot];
        const float sparkLife = static_cast<float>(orbiter.targetdx[slot]);
        if (sparkLife <= 0.0f) {
            if (mesh) {
                mesh->SetActive(false);
            }
            // Leaves before glPushMatrix, so the pushes and pops stay balanced for dead sparks
            // too.
            continue;
        }
        stack.glPushMatrix();
        stack.glTranslatef(static_cast<float>(orbiter.targetx[slot]), static_cast<float>(orbiter.targety[slot]), 0.1f);
        // Life 0.1 gives 360 degrees and life 0.05 gives 180, so a spark makes one full turn while
        // it fades.
        stack.glRotatef(sparkLife * 3600.0f, 0, 0, 1);
        stack.glScalef(sparkLife, sparkLife, 1.0f);
        // The mesh variable is a reference into the table, so a mesh made here is kept for the
        // next frame.
        mesh = MeshGLDraw::CreateIfNullResetIfExists(gm, mesh, SparkName(meshName, i, k), GL_TARVO_SIZE,
                                                     DrawingRoutines::LAYER_NAME_GAME, 100);
        mesh->ContinouslyChangingTheMeshTrianglesAndColors();
        // Fades from white to orange: life 0.1 gives (1, 1, 1), life 0.05 gives (1, 0.75, 0.5),
        // and near zero it approaches (1, 0.5, 0).
        mesh->glColor3f(1.0f, 0.5f + 5.0f * sparkLife, 10.0f * sparkLife);
        mesh->glBegin(GL_QUADS, 8);
        // Two crossing bars, one upright and one flat, each 2 long and 0.4 wide before scaling.
        // Each group of four corners is one quad, so their order matters.
        for (const auto& [vx, vy] : {std::pair{-0.2f, 1.0f},
                                     {0.2f, 1.0f},
                                     {0.2f, -1.0f},
                                     {-0.2f, -1.0f},
                                     {-1.0f, 0.2f},
                                     {1.0f, 0.2f},
                                     {1.0f, -0.2f},
                                     {-1.0f, -0.2f}}) {
            mesh->glVertex2f(gm, vx, vy);
        }
        mesh->glEnd(gm);
        stack.glPopMatrix();
    }
}

void KaboomSprite::DrawStoneOrbiters(const TarvoSprite& stone, GameManagerState& gm)
{
    // The chosen row is kept in a static of TarvoSprite. A state not listed here leaves it alone,
    // so the stone goes on using the row chosen last.
    switch (stone.state) {
    case TARVO_DONOTHING:
    case TARVO_ROBOTWAITING:
        TarvoSprite::whichorbs = ORBS_ROBOT;
        break;
    case TARVO_WAITING:
        TarvoSprite::whichorbs = ORBS_LAUNCHER;
        break;
    case TARVO_FLYING:
        TarvoSprite::whichorbs = ORBS_FLYING;
        break;
    case TARVO_VATOR:
        TarvoSprite::whichorbs = ORBS_VATOR;
        break;
    default:
        break;
    }
    const float timefactor = Timing::Instance().timefactor;
    OrbiterRow& row = Orb[static_cast<std::size_t>(TarvoSprite::whichorbs)];
    for (int i = 0; i < NUM_OF_ORBITERS; ++i) {
        TarvoSprite& orbiter = *row[static_cast<std::size_t>(i)];
        // A spring pulls the orbiter to the stone.
        orbiter.dx += orbiter.x < stone.x ? timefactor : -timefactor;
        orbiter.dy += orbiter.y < stone.y ? timefactor : -timefactor;
        // The pull has the same strength at any distance and nothing damps it, so orbiters
        // overshoot and swing around the stone. This limit keeps the swing in bounds: an orbiter
        // 2.0 away on one axis is brought to 1.9, then closer on later steps while it is still
        // beyond 1.5.
        if (std::abs(orbiter.x - stone.x) > kStrayLimit) {
            orbiter.x = stone.x + (orbiter.x - stone.x) * kStrayPull;
        }
        if (std::abs(orbiter.y - stone.y) > kStrayLimit) {
            orbiter.y = stone.y + (orbiter.y - stone.y) * kStrayPull;
        }
        orbiter.x += orbiter.dx * 0.01;
        orbiter.y += orbiter.dy * 0.01;
        PlaceOrbiter(i, orbiter.x, orbiter.y, gm);
        StepSparks(orbiter, i, StoneSparksMesh, "stoneSparksMesh", gm);
    }
}

void KaboomSprite::DrawFlames(GameManagerState& gm)
{
    MakePictures(gm);
    const float timefactor = Timing::Instance().timefactor;
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    const auto& layout = DrawingRoutines::Instance();
    for (int i = 0; i < NUM_OF_FLAMES; ++i) {
        float& radius = erad[static_cast<std::size_t>(i)];
        radius += timefactor * 0.04f;
        stack.glPushMatrix();
        stack.glTranslatef(x, y, 0.0f);
        // Twelve flames at 30 degrees fill the circle. Turning before moving out sends each flame
        // along its own direction; the later turn by rotang spins it about its own centre.
        stack.glRotatef(30.0f * static_cast<float>(i), 0, 0, 1);
        stack.glTranslatef(radius, 0.0f, 0.0f);
        stack.glScalef(radius * 0.6f, radius * 0.6f, 1.0f);
        stack.glRotatef(rotang * 3.4f, 0, 0, 1);
        engine::GameObject& flame = *gm.Explosion[static_cast<std::size_t>(i)];
        layout.SetPositionOnBoardUsingTarvoGLUnits(flame, stack.currentPosition.x, stack.currentPosition.y);
        flame.transform.scale = {stack.currentScale.x, stack.currentScale.y};
        flame.transform.rotationDegrees = stack.currentRotation.z;
        stack.glPopMatrix();
        // Tested after drawing, so the flame is still shown at its widest before it starts again
        // from the centre. Growing 0.04 per unit of play time, it takes about 25 units to get
        // there.
        if (radius > 1.0f) {
            radius = 0.0f;
        }
    }
    SetExplosionsActive(true, gm);
}

void KaboomSprite::DrawExplosionOrbiters(GameManagerState& gm)
{
    OrbiterRow& row = Orb[ORBS_EXPLOSION];
    for (int j = 0; j < NUM_OF_ORBITERS; ++j) {
        TarvoSprite& orbiter = *row[static_cast<std::size_t>(j)];
        // The three orbiters stand 120 degrees apart. With rotang 30 and rad 1, orbiter 1 is at
        // 150 degrees, about 0.87 left of the centre and 0.5 off it in y.
        const float angle = (rotang + 120.0f * static_cast<float>(j)) * kDegreesToRadians;
        orbiter.x = x + rad * std::cos(angle);
        orbiter.y = y + rad * std::sin(angle);
        PlaceOrbiter(j, orbiter.x, orbiter.y, gm);
        StepSparks(orbiter, j, explosionSparkMesh, "explosionSparkMesh", gm);
    }
}

void KaboomSprite::DrawShakingStone(GameManagerState& gm)
{
    // All three numbers are drawn before the early returns, so each call takes the same count from
    // the generator.
    const int r1 = RandomGenerator::NewRandNotArena();
    const int r2 = RandomGenerator::NewRandNotArena();
    const int r3 = RandomGenerator::NewRandNotArena();
    // The shake grows with the spin.
    const float spread = 10000.0f - 15.0f * rotang;
    // The offset is at most 500 / spread: 0.05 of a cell when rotang is 0, and 0.125 when rotang
    // is 400 and spread is 4000. The test avoids dividing by zero should spread land exactly on
    // it.
    const float shakeX = spread != 0.0f ? static_cast<float>(r1 % 1000 - 500) / spread : 0.0f;
    const float shakeY = spread != 0.0f ? static_cast<float>(r2 % 1000 - 500) / spread : 0.0f;
    if (!GameManagerState::LegalSpace(mapx, mapy)) {
        return;
    }
    // The stone's own cell piece shows it: the launcher's piece has moved on to the next shot.
    TarvoSprite& shown = gm.AnimTarvo[static_cast<std::size_t>(mapx)][static_cast<std::size_t>(mapy)];
    // A cell piece in another state is already doing something else and must not be drawn over as
    // a shaking stone.
    if (shown.state != TARVO_DONOTHING) {
        return;
    }
    shown.type = TARVO_STONE; // keeps the idle cell piece shown until the blast carries it off
    DrawingRoutines::Instance().DrawTarvo(gm, TARVO_STONE, r3 % TarvoSprite::NUM_OF_ADJUSTED_POSES, shown, x + shakeX,
                                          y + shakeY, 1.0f, 0.0f, true);
}

} // namespace tarvo
