// The piece template and its decorations.
#include "play/TarvoDecorations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace tarvo {

// Assembles the object tree of a piece's visual and switches its optional parts on and off. The
// component holds plain pointers to children created under its own root, so both switches test for
// null and then act on the child's whole object.
void TarvoDecorations::BuildTemplate(engine::GameObject& root)
{
    engine::Scene& scene = root.GetScene();
    auto& decorations = root.AddComponent<TarvoDecorations>();

    engine::GameObject& picture = scene.CreateObject(kPictureName, &root);
    decorations.Tarvo = &picture.AddComponent<engine::SpriteRenderer>();
    decorations.Tarvo->SetSize(engine::Vec2{1.0f, 1.0f});
    decorations.Tarvo->SetSortingLayer(engine::SortingLayer::Game);

    engine::GameObject& parachute = scene.CreateObject(kParachuteName, &root);
    decorations.TarvoParachute = &parachute.AddComponent<engine::SpriteRenderer>();
    decorations.TarvoParachute->SetSize(engine::Vec2{1.0f, 1.0f});
    decorations.TarvoParachute->SetSortingLayer(engine::SortingLayer::Game);
    // Starts hidden; StepFalling turns it on through SetParachuteActive when the piece falls with
    // a parachute.
    parachute.SetActive(false);

    // These two are bare objects with no renderer, so they are switched directly, while the
    // parachute is reached through its renderer's object.
    decorations.BoxAroundTransportingTarvo = &scene.CreateObject(kBoxName, &root);
    decorations.spokes = &scene.CreateObject(kSpokesName, &root);
}

void TarvoDecorations::ResetBoxAroundTransportingTarvo()
{
    if (BoxAroundTransportingTarvo) {
        BoxAroundTransportingTarvo->SetActive(false);
    }
}

void TarvoDecorations::SetParachuteActive(bool active)
{
    if (TarvoParachute) {
        TarvoParachute->GetGameObject().SetActive(active);
    }
}

} // namespace tarvo
