// The component on every piece's visual: its picture, its parachute, the box and spokes drawn
// round a carried piece, and the link back to the piece.
#pragma once

#include "engine/core/Component.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace tarvo {

class MeshGLDraw;
class TarvoSprite;

class TarvoDecorations final : public engine::Component {
public:
    // Names of the template's children.
    static constexpr const char* kPictureName = "Tarvo";
    static constexpr const char* kParachuteName = "TarvoParachute";
    static constexpr const char* kBoxName = "BoxAroundTransportingTarvo";
    static constexpr const char* kSpokesName = "spokes";

    // Builds the piece template into a fresh object: the picture (one board unit, layer "game"),
    // the hidden parachute, the box and spokes holders, and this component wired to them.
    static void BuildTemplate(engine::GameObject& root);

    engine::SpriteRenderer* Tarvo = nullptr;
    engine::SpriteRenderer* TarvoParachute = nullptr;
    std::shared_ptr<engine::Texture> ParachuteClosedA;
    std::shared_ptr<engine::Texture> ParachuteClosedB;
    std::shared_ptr<engine::Texture> ParachuteOpening1;
    std::shared_ptr<engine::Texture> ParachuteOpening2;
    std::shared_ptr<engine::Texture> ParachuteOpen;
    engine::GameObject* BoxAroundTransportingTarvo = nullptr;
    engine::GameObject* spokes = nullptr;
    std::array<MeshGLDraw*, 5> Meshtrail{};
    TarvoSprite* tarvoSprite = nullptr;

    void ResetBoxAroundTransportingTarvo();
    // Shows or hides the parachute; a piece that leaves its fall loses it.
    void SetParachuteActive(bool active);
};

} // namespace tarvo
