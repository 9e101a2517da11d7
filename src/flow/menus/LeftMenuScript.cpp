// The left menu: its panel, pages and slides, and the clock it stops while open.
#include "flow/menus/LeftMenuScript.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/Leaderboards.h"
#include "flow/menus/MenuObjects.h"
#include "flow/ui/ButtonExt.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>

namespace tarvo {

namespace {

// Builds and runs a side panel with two pages that slides in from the left edge. Make creates the
// objects and the slide clips, Start hashes the state names and picks the layout, and the two
// button handlers go through Pressed to open, close or switch page. Opening plays the slide, stops
// the scene's clock and raises the overlay; closing reverses these. The score page belongs to
// MenuObjects and may be null, so it is checked before use. closedX links layout and animation:
// the layout sets it and the clips read it.
constexpr engine::Color kOverlay{0.0f, 0.0f, 0.0f, 0.45f};
// The reference units span this much of the screen's shorter side.
constexpr float kReferenceSide = 400.0f;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// A member function pointer per row lets one loop build and wire the buttons, so another tourney
// is one more row in the table.
struct Tourney {
    const char* caption;
    void (GameManager::*start)();
};

constexpr Tourney kTourneys[] = {
    {"Child", &GameManager::OnStartChildTourneyButtonClick},
    {"Easy", &GameManager::OnStartEasyTourneyButtonClick},
    {"Medium", &GameManager::OnStartMediumTourneyButtonClick},
    {"Hard", &GameManager::OnStartHardTourneyButtonClick},
    {"Evil", &GameManager::OnStartEvilTourneyButtonClick},
    {"Armageddon", &GameManager::OnStartArmageddonTourneyButtonClick},
};

} // namespace

LeftMenuScript& LeftMenuScript::Make(engine::GameObject& parent, int order, GameManager& gm)
{
    engine::GameObject& root = DialogKit::Rect(parent, "LeftMenu").GetGameObject();
    auto& menu = root.AddComponent<LeftMenuScript>();
    menu.gm = &gm;

    engine::Image& overlay = DialogKit::Tint(root, "LeftMenuOverlay", kOverlay, order);
    menu.overlayImage = &overlay.GetGameObject();
    menu.overlayImage->SetActive(false);

    engine::RectTransform& panel = DialogKit::Rect(root, "LeftMenuPanel", {{0.0f, 0.0f}, {0.0f, 1.0f}});
    // With the pivot on the left edge, an x of 0 means fully in view and a negative x pushes the
    // panel off to the left.
    panel.pivot = {0.0f, 0.5f};
    menu.panel = &panel;
    const DialogKit::Board background = DialogKit::WoodBoard(panel.GetGameObject(), "LeftMenuBackground", {}, order + 1);
    background.rect->pivot = {0.0f, 0.5f};
    menu.background = background.rect;

    engine::GameObject& tourneyPage =
        DialogKit::Rect(*background.object, "LeftPanelTournamentContainer").GetGameObject();
    menu.LeftPanelTournamentContainer = &tourneyPage;
    DialogKit::Text(tourneyPage, "TourneyTitle", {{0.1f, 0.86f}, {0.9f, 0.96f}}, "Tourney", DialogKit::kYellow,
                    order + 2);
    const float rows = static_cast<float>(std::size(kTourneys));
    for (std::size_t i = 0; i < std::size(kTourneys); ++i) {
        // Six rows share 0.76 of the page's height, about 0.127 each: the first button spans 0.708
        // to 0.805 and the last one ends at 0.075. The 0.015 at both ends makes the gaps.
        const float top = 0.82f - 0.76f * static_cast<float>(i) / rows;
        const DialogKit::WoodButton button =
            DialogKit::Button(tourneyPage, std::string("Start") + kTourneys[i].caption + "TourneyButton",
                              {{0.15f, top - 0.76f / rows + 0.015f}, {0.85f, top - 0.015f}}, kTourneys[i].caption,
                              order + 2);
        button.button->AddListener([&gm, start = kTourneys[i].start] { (gm.*start)(); });
    }
    tourneyPage.SetActive(false);

    const DialogKit::WoodButton tourneyButton =
        DialogKit::Button(panel.GetGameObject(), "LeftMenuTournamentButton", {}, "T", order + 2);
    menu.LeftMenuTournamentButton = tourneyButton.button;
    menu.LeftMenuTournamentButton->AddListener([&menu] { menu.OnLeftMenuTournamentButtonPressed(); });

    auto& animator = panel.GetGameObject().AddComponent<engine::Animator>();
    // OpenPanel sets the time scale to 0, so a slide on scaled time would freeze at its start.
    animator.SetUnscaledTime(true);
    menu.animator = &animator;
    // x runs from closedX to 0 as t goes from 0 to 1. The closure reads closedX through the menu
    // at each pose, so a later layout change needs no new clip.
    const engine::AnimationClip slideIn{.seconds = kSlideSeconds,
                                        .loop = false,
                                        .pose = [&menu](float t) { menu.panel->anchoredPosition.x = menu.closedX * (1.0f - t); }};
    const engine::AnimationClip slideOut{.seconds = kSlideSeconds,
                                         .loop = false,
                                         .pose = [&menu](float t) { menu.panel->anchoredPosition.x = menu.closedX * t; }};
    // Both orientations share the same two clips under different names; only closedX makes their
    // slides differ.
    animator.AddState(kSlideIn, slideIn);
    animator.AddState(kPortraitSlideIn, slideIn);
    animator.AddState(kSlideOut, slideOut);
    animator.AddState(kPortraitSlideOut, slideOut);
    return menu;
}

void LeftMenuScript::Start()
{
    GetScene().GetTime().SetTimeScale(1.0f);
    // The hashes come before setOrientationPositions, which copies a pair of them and plays the
    // slide-out at once.
    landscapeSlideInHash = engine::Animator::StringToHash(kSlideIn);
    landscapeSlideOutHash = engine::Animator::StringToHash(kSlideOut);
    portraitSlideInHash = engine::Animator::StringToHash(kPortraitSlideIn);
    portraitSlideOutHash = engine::Animator::StringToHash(kPortraitSlideOut);
    setOrientationPositions(gm->IsLandscape);
}

void LeftMenuScript::setOrientationPositions(bool landscape)
{
    const engine::Engine* services = GetScene().GetEngine();
    if (services && services->screen) {
        const engine::Rect safe = services->screen->SafeArea();
        // A safe area of 1080 by 2400 gives 1080 / 400 = 2.7. The floor of one pixel keeps the
        // unit above zero when the area is empty; without a screen service the unit keeps its
        // earlier value.
        unit = std::max(1.0f, std::min(safe.width, safe.height)) / kReferenceSide;
    }
    const float width = unit * (landscape ? LEADERBOARD_LANDSCAPE_BUTTON_WIDTH : LEADERBOARD_PORTRAIT_BUTTON_WIDTH);
    const float height = unit * (landscape ? LEADERBOARD_LANDSCAPE_BUTTON_HEIGHT : LEADERBOARD_PORTRAIT_BUTTON_HEIGHT);
    const auto place = [width, height](engine::RectTransform& button, float y) {
        button.SetAnchorsAndPivot({1.0f, 1.0f});
        button.sizeDelta = {width, height};
        button.anchoredPosition = {0.0f, y};
    };
    MenuObjects& o = MainMenu::Objects(*gm);
    place(*o.LeftMenuButton.rect, unit * (landscape ? MENU_BUTTON_LANDSCAPE_Y : MENU_BUTTON_PORTRAIT_Y));
    place(*LeftMenuTournamentButton->GetGameObject().GetComponent<engine::RectTransform>(),
          unit * (landscape ? TOURNEY_BUTTON_LANDSCAPE_Y : TOURNEY_BUTTON_PORTRAIT_Y));
    background->sizeDelta = {-width, 0.0f};
    slideInState = landscape ? kSlideIn : kPortraitSlideIn;
    slideOutState = landscape ? kSlideOut : kPortraitSlideOut;
    slideInHash = landscape ? landscapeSlideInHash : portraitSlideInHash;
    slideOutHash = landscape ? landscapeSlideOutHash : portraitSlideOutHash;
    // With a unit of 2.7 in portrait this is about -915.4 and the button width 164.6, so the panel
    // is 1080 wide and just its button strip stays on screen when closed.
    closedX = unit * (landscape ? LEFT_MENU_LANDSCAPE_ANCHORED_X : LEFT_MENU_PORTRAIT_ANCHORED_X);
    // The panel is the closed width plus the buttons that stay in sight at the screen's edge.
    panel->sizeDelta = {-closedX + width, 0.0f};
    // Starts the slide-out at its end, so a closed panel jumps to the new closedX with no visible
    // slide.
    if (!isPanelOpen) {
        animator->Play(slideOutHash, 0, 1.0f);
    }
}

bool LeftMenuScript::LeaderboardPageShown() const
{
    return !LeftPanelTournamentContainer->ActiveSelf();
}

// A closed panel opens on the page asked for, the button of the page on view closes it, and the
// other button switches pages.
void LeftMenuScript::Pressed(bool leaderboard)
{
    Click();
    if (!isPanelOpen) {
        OpenPanel(leaderboard);
    } else if (LeaderboardPageShown() == leaderboard) {
        ClosePanel();
    } else {
        ToggleTournamentAndRankPanel();
    }
}

void LeftMenuScript::OnLeftMenuButtonPressed()
{
    Pressed(true);
}

void LeftMenuScript::OnLeftMenuTournamentButtonPressed()
{
    Pressed(false);
}

void LeftMenuScript::OpenPanel(bool openOnLeaderboard)
{
    if (LeaderboardPageShown() != openOnLeaderboard) {
        ToggleTournamentAndRankPanel();
    }
    // The board is shown only while the panel is open on its page.
    if (engine::GameObject* scores = MainMenu::Objects(*gm).ScoreBoardPage) {
        // Set outright because the toggle above can leave it wrong: after closing on the
        // leaderboard the score page is already hidden, so opening on the tourneys would flip it
        // to shown.
        scores->SetActive(openOnLeaderboard);
    }
    if (Leaderboards* board = GetScene().FindComponent<Leaderboards>()) {
        board->DrawFBLeaderBoard(*gm);
    }
    animator->Play(slideInHash, 0, 0.0f);
    isPanelOpen = true;
    GetScene().GetTime().SetTimeScale(0.0f);
    overlayImage->SetActive(true);
    AnalyticsComponent::MainMenuLeaderBoardOpened();
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_MAIN_MENU_LDRBRD);
}

void LeftMenuScript::ClosePanel()
{
    isPanelOpen = false;
    if (engine::GameObject* scores = MainMenu::Objects(*gm).ScoreBoardPage) {
        scores->SetActive(false);
    }
    animator->Play(slideOutHash, 0, 0.0f);
    GetScene().GetTime().SetTimeScale(1.0f);
    overlayImage->SetActive(false);
    AnalyticsComponent::MainMenuLeaderBoardClosed();
    AnalyticsComponent::TrackScreenMainMenu(PlayerData::difficulty());
}

// Flips both pages, which swaps them only while exactly one of the two is active.
void LeftMenuScript::ToggleTournamentAndRankPanel()
{
    LeftPanelTournamentContainer->SetActive(!LeftPanelTournamentContainer->ActiveSelf());
    if (engine::GameObject* scores = MainMenu::Objects(*gm).ScoreBoardPage) {
        scores->SetActive(!scores->ActiveSelf());
    }
}

void LeftMenuScript::ShowPanelButtons(bool /*show*/)
{
    MainMenu::Objects(*gm).LeftMenuButton.object->SetActive(false);
}

} // namespace tarvo
