// The controller's calls from a shot into the stone's explosion and its orbiters.
#include "flow/GameManager.h"
#include "play/KaboomSprite.h"

namespace tarvo {

bool GameManager::WirePieceHooks()
{
    hooks.CopyOrbiterRow = [](int from, int to) { KaboomSprite::Instance().CopyOrbiterRow(from, to); };
    hooks.ExplosionActive = [] { return KaboomSprite::Exists() && KaboomSprite::Instance().active; };
    hooks.SetupExplosion = [this](int x, int y, TarvoSprite& stone) {
        KaboomSprite::Instance().Setup(x, y, stone, *this);
    };
    return true;
}

} // namespace tarvo
