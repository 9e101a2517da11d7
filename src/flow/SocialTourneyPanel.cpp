// The social tourney's round panel before each game: which game of how many, the difficulty's
// sign, Continue and Exit, on a canvas of its own over the menus.
#include "flow/SocialTourney.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/PanelParts.h"

#include <string>

namespace tarvo {

namespace {

constexpr int kPanelOrder = 40;

} // namespace

void SocialTourney::ShowRoundPanel(GameManager& gm)
{
    using namespace PanelParts;
    engine::Scene& scene = gm.GetScene();
    engine::GameObject& root = scene.CreateObject("SocialTourneyRoundMessage");
    CanvasRoot(root);
    engine::GameObject& panel = TintedWoodPanel(root, 0.6f, {0.2f, 0.3f}, {0.8f, 0.7f}, 400, 300, kPanelOrder);
    Text(Child(panel, "TourneyText", {0.05f, 0.62f}, {0.95f, 0.9f}),
         "Game " + std::to_string(WhichGame + 1) + " of " + std::to_string(TourneyGames), kYellow, 34.0f,
         kPanelOrder + 3);
    // The difficulty's sign: its name on a board of wood.
    engine::GameObject& sign = Child(panel, "TourneyImage", {0.3f, 0.36f}, {0.7f, 0.58f});
    WoodPicture(sign, 200, 80, {0.7f, 0.9f, 0.7f, 1.0f}, kPanelOrder + 2);
    Text(Child(sign, "TourneyImageText", {0.0f, 0.0f}, {1.0f, 1.0f}),
         gm.difficultyNames[static_cast<std::size_t>(TourneyDiff)], kCream, 26.0f, kPanelOrder + 3);
    WoodButton(panel, "TourneyContinueButton", "Continue", {0.55f, 0.08f}, {0.92f, 0.3f}, kPanelOrder + 2)
        .AddListener([this, &gm] { OnContinue(gm); });
    WoodButton(panel, "TourneyExitButton", "Exit", {0.08f, 0.08f}, {0.45f, 0.3f}, kPanelOrder + 2)
        .AddListener([this, &gm] { OnExit(gm); });
    m_panel = &root;
}

void SocialTourney::RemoveRoundPanel()
{
    if (m_panel) {
        m_panel->GetScene().Destroy(*m_panel);
        m_panel = nullptr;
    }
}

} // namespace tarvo
