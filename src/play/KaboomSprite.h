// The stone's explosion: the fuse with its ring of flames and circling orbiters, the blast handed
// to the matching, and the table of orbiters that follows a stone from the lift to its blast.
#pragma once

#include "base/Singleton.h"
#include "play/TarvoSprite.h"

#include <array>
#include <memory>

namespace tarvo {

class GameManagerState;
class MeshGLDraw;

// The stone's hum plays exactly while the lift or the launcher holds a stone.
void LoopStoneSoundWhileLoaded(const GameManagerState& gm);

class KaboomSprite final : public Singleton<KaboomSprite> {
public:
    static constexpr int NUM_OF_FLAMES = 12;
    static constexpr int NUM_OF_ORBITERS = 3;
    static constexpr int NUM_OF_SPARKS = TarvoSprite::MAX_TARGET_STEPS;
    // Rows of the orbiter table: whose stone the orbiters circle.
    static constexpr int ORBS_VATOR = 0;
    static constexpr int ORBS_ROBOT = 1;
    static constexpr int ORBS_LAUNCHER = 2;
    static constexpr int ORBS_FLYING = 3;
    static constexpr int ORBS_EXPLOSION = 4;
    static constexpr int NUM_OF_ORB_ROWS = 5;
    // The fuse, in units of play time.
    static constexpr float FUSE = 50.0f;

    using OrbiterRow = std::array<TarvoSprite*, NUM_OF_ORBITERS>;
    using SparkMeshes = std::array<std::array<MeshGLDraw*, NUM_OF_SPARKS>, NUM_OF_ORBITERS>;

    KaboomSprite();

    float x = 0.0f;
    float y = 0.0f;
    int mapx = 0;
    int mapy = 0;
    float life = 0.0f;
    std::array<float, NUM_OF_FLAMES> erad{};
    float rotang = 0.0f;
    float drot = 0.0f;
    float rad = 0.0f;
    SparkMeshes explosionSparkMesh{};
    // A row names three of the orbiters; moving a stone on copies its row, so the orbiters go with it.
    std::array<OrbiterRow, NUM_OF_ORB_ROWS> Orb{};
    TarvoSprite* stoneSprite = nullptr;
    SparkMeshes StoneSparksMesh{};
    bool active = false;

    // Starts the fuse of the stone locked in at cell (kx, ky).
    void Setup(int kx, int ky, TarvoSprite& stone, GameManagerState& gm);
    // One step of play: the burning fuse and, when it has burnt down, the blast.
    void Handle(GameManagerState& gm);
    // Row `from` of the orbiter table now also names row `to`'s orbiters.
    void CopyOrbiterRow(int from, int to);
    // Whether a stone's fuse is burning or its blast going on (the launcher and the ceiling wait).
    static bool ExplosionActive();

    // A travelling stone's three orbiters (the row its state picks), pulled along by springs and
    // dropping sparks.
    void DrawStoneOrbiters(const TarvoSprite& stone, GameManagerState& gm);
    void SetOrbitersActive(bool show, GameManagerState& gm);
    void SetExplosionsActive(bool show, GameManagerState& gm);
    void deactivateMeshStoneSparks();
    void deactivateMeshExplosionSparks();

private:
    void Explode(GameManagerState& gm);
    // The flame and orbiter pictures, made under the controller's pieces on first use.
    void MakePictures(GameManagerState& gm);
    void PlaceOrbiter(int i, double atX, double atY, GameManagerState& gm);
    // An orbiter's spark ring: a new spark every unit of play time, each fading as it spins.
    void StepSparks(TarvoSprite& orbiter, int i, SparkMeshes& meshes, const char* meshName, GameManagerState& gm);
    void DrawFlames(GameManagerState& gm);
    void DrawExplosionOrbiters(GameManagerState& gm);
    void DrawShakingStone(GameManagerState& gm);
    bool StoneTravels(const GameManagerState& gm) const;

    // The fifteen orbiters the table's rows point into.
    std::array<TarvoSprite, NUM_OF_ORB_ROWS * NUM_OF_ORBITERS> m_orbiters;
};

} // namespace tarvo
