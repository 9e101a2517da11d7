// Building the controller's menus and wiring their controls to its handlers.
#include "flow/menus/MenuObjects.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "economy/GameInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameManager.h"
#include "flow/Leaderboards.h"
#include "flow/menus/ClassicPopup.h"
#include "flow/menus/LeftMenuScript.h"
#include "flow/menus/PreGamePopup.h"
#include "flow/ui/ButtonExt.h"
#include "play/GameScreenObjects.h"

#include <functional>
#include <string>

namespace tarvo {

namespace {

using DialogKit::Box;

// Builds the menu canvas once and wires its controls to handlers of the controller or of a menu
// component. Objects is the entry: its first call stores an empty MenuObjects on the controller
// and lets Build fill it, and later calls return the same one. Build makes the screens in turn,
// hides their roots and records them in gm.ScreenGroups, through which they can be shown again.
// Listeners capture the controller or the MenuObjects by reference, so both must outlive the
// buttons. The main page's balances are kept current by event subscriptions that end with the
// page.
constexpr engine::Color kSplash{0.05f, 0.1f, 0.24f, 1.0f};

// Returns its argument so that a root can be hidden and stored in its group in one expression.
engine::GameObject& Hidden(engine::GameObject& object)
{
    object.SetActive(false);
    return object;
}

// The name goes to the scene object and the caption to the player; keeping both with the action
// lets a whole column be written as one list.
struct Control {
    const char* name;
    const char* caption;
    std::function<void()> onClick;
};

DialogKit::WoodButton Button(engine::GameObject& parent, const Control& control, Box box, int order)
{
    DialogKit::WoodButton button = DialogKit::Button(parent, control.name, box, control.caption, order);
    button.button->AddListener(control.onClick);
    return button;
}

// Labels in a column, from the top, each on its button.
std::vector<DialogKit::WoodButton> Column(engine::GameObject& parent, const std::vector<Control>& labels, int order)
{
    std::vector<DialogKit::WoodButton> made;
    // Each row takes an equal share and its button the middle 80 per cent: five labels give rows
    // of 0.2, so the first button spans 0.82 to 0.98 and the second 0.62 to 0.78. An empty list
    // would make this infinite, but the loop then never uses it.
    const float row = 1.0f / static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float top = 1.0f - row * static_cast<float>(i);
        made.push_back(Button(parent, labels[i], {{0.05f, top - row * 0.9f}, {0.6f, top - row * 0.1f}}, order));
    }
    return made;
}

// Keeps the main page's balances as the inventory changes them, for as long as the page exists.
class BalanceWatch final : public engine::Component {
public:
    // Meant for one call per component: a second would overwrite the ids, and the first pair of
    // subscriptions could no longer be removed.
    void Watch(GameManager& gm)
    {
        m_coins = GameInventory::onCurrencyBalanceChangedEvent.Subscribe(
            [&gm](int balance) { gm.Inventory->UpdateCoinBalanceLabels(balance); });
        // Which goodie changed does not matter here, since every line is rewritten.
        m_goodies = GameInventory::onGoodsBalanceChangedEvent.Subscribe(
            [&gm](GoodieType /*goodie*/, int /*balance*/) { MainMenu::ShowGoodieBalances(gm); });
    }
    // The events belong to the GameInventory class and not to this page, so without this they
    // would go on calling closures that write to the labels of a destroyed page.
    void OnDestroy() override
    {
        GameInventory::onCurrencyBalanceChangedEvent.Unsubscribe(m_coins);
        GameInventory::onGoodsBalanceChangedEvent.Unsubscribe(m_goodies);
    }

private:
    engine::Event<int>::Id m_coins = 0;
    engine::Event<GoodieType, int>::Id m_goodies = 0;
};

// A page of the main page's view: the mode's name over its button.
void ModePage(engine::GameObject& page, const char* title, DialogKit::WoodButton& button, const Control& control,
              int order)
{
    DialogKit::Text(page, std::string(control.name) + "Title", {{0.05f, 0.6f}, {0.95f, 0.9f}}, title, DialogKit::kYellow,
                    order);
    // `button` refers to a field of MenuObjects, so the handle stays reachable after the page is
    // built.
    button = Button(page, control, {{0.2f, 0.2f}, {0.8f, 0.48f}}, order);
}

// The order matters in two places: the view's pages must exist before anything is placed on them,
// and the balance labels before the inventory and ShowGoodieBalances write to them.
void BuildMainPage(GameManager& gm, MenuObjects& o, engine::GameObject& page)
{
    const int order = MenuObjects::kPageOrder;
    const DialogKit::Board board = DialogKit::WoodBoard(page, "MainPage", {{0.3f, 0.05f}, {0.7f, 0.8f}}, order);
    DialogKit::SetTallBox(*board.rect, {{0.08f, 0.1f}, {0.92f, 0.78f}});

    // The coin balance at the top leads to the view's last page.
    DialogKit::Text(*board.object, "GoldBalanceSign", {{0.08f, 0.87f}, {0.42f, 0.96f}}, "Coins", DialogKit::kCream,
                    order + 1);
    o.GoldBalanceButton = Button(*board.object, {"GoldBalanceButton", "0", [&gm] { gm.OnMobileGoldBalanceButtonPressed(); }},
                                 {{0.45f, 0.86f}, {0.92f, 0.97f}}, order + 1);

    engine::RectTransform& view = DialogKit::Rect(*board.object, "MainPagePanels", {{0.04f, 0.24f}, {0.96f, 0.85f}});
    o.MainPagePanels = &view.GetGameObject().AddComponent<engine::ScrollSnap>();
    // The view takes drags on the wood between its buttons.
    DialogKit::Tint(view.GetGameObject(), "MainPagePanelsGrip", {0.0f, 0.0f, 0.0f, 0.0f}, order);
    // The pages are indexed 0 to 4 below; kMainPagePanels has to grow before another index is
    // used.
    const std::vector<engine::GameObject*> pages = o.MainPagePanels->MakePages(MenuObjects::kMainPagePanels);

    // 0: a classic game, at the sign's difficulty or chosen in the classic popup.
    engine::GameObject& panel = DialogKit::Rect(*pages[0], "NewGamePanel", {{0.04f, 0.3f}, {0.96f, 1.0f}}).GetGameObject();
    o.NewGamePanel = &panel;
    engine::GameObject& box = DialogKit::Rect(panel, "DifficultyBox", {{0.0f, 0.52f}, {1.0f, 1.0f}}).GetGameObject();
    o.DifficultyBox = &box;
    // The caption starts empty; BetweenGamesClass::DifficultySign writes the current difficulty
    // into it.
    o.DifficultySignButton =
        Button(box, {"DifficultySign", "", [&gm] { gm.OnDifficultySignClick(); }}, {{0.1f, 0.05f}, {0.9f, 0.95f}},
               order + 1);
    o.StartNewGameButton = Button(panel, {"StartNewGameButton", "Start new game", [&gm] { gm.OnNewGameButtonClick(); }},
                                  {{0.1f, 0.02f}, {0.9f, 0.46f}}, order + 1);
    o.ClassicButton = Button(*pages[0], {"ClassicButton", "Classic", [&gm] { gm.OnMobileClassicButtonClicked(); }},
                             {{0.2f, 0.04f}, {0.8f, 0.26f}}, order + 1);
    // 1 to 3: the other games.
    ModePage(*pages[1], "Puzzle", o.PuzzleButton, {"PuzzleButton", "Play", [&gm] { gm.OnMobilePuzzleButtonClicked(); }},
             order + 1);
    ModePage(*pages[2], "Time Attack", o.TimeAttackButton,
             {"TimeAttackButton", "Play", [&gm] { gm.OnMobileTimeAttackButtonClicked(); }}, order + 1);
    ModePage(*pages[3], "Journey", o.JourneyButton,
             {"JourneyButton", "Play", [&gm] { gm.OnMobileJourneyButtonClicked(); }}, order + 1);
    // 4: the coins and goodies the player holds.
    DialogKit::Text(*pages[4], "CoinsTitle", {{0.05f, 0.78f}, {0.95f, 0.98f}}, "Your coins", DialogKit::kYellow,
                    order + 1);
    // Without an inventory nothing here replaces the 0.
    o.CoinsPageBalance =
        &DialogKit::Text(*pages[4], "CoinsPageBalance", {{0.2f, 0.56f}, {0.8f, 0.76f}}, "0", DialogKit::kCream, order + 1);
    for (std::size_t i = 0; i < o.GoodieBalances.size(); ++i) {
        // Lines are 0.12 high at steps of 0.13: the first spans 0.40 to 0.52 and the fourth 0.01
        // to 0.13, so a fifth would fall off the page's lower edge.
        const float top = 0.52f - 0.13f * static_cast<float>(i);
        o.GoodieBalances[i] = &DialogKit::Text(*pages[4], "GoodieBalance" + std::to_string(i),
                                               {{0.1f, top - 0.12f}, {0.9f, top}}, "", DialogKit::kCream, order + 1);
    }
    if (GameInventory* inventory = gm.Inventory) {
        // Both labels are registered before the refresh, so the top button and the coins page
        // start out with the same balance.
        inventory->CoinBalanceLabels[0] = o.GoldBalanceButton.caption;
        inventory->CoinBalanceLabels[1] = o.CoinsPageBalance;
        inventory->UpdateCoinBalanceLabels();
        board.object->AddComponent<BalanceWatch>().Watch(gm);
    }
    MainMenu::ShowGoodieBalances(gm);

    // The arrows turn the view's pages; under them the high scores and the settings.
    o.PreviousPanelButton = Button(*board.object, {"PreviousPanelButton", "<", [&o] { o.MainPagePanels->PreviousScreen(); }},
                                   {{0.04f, 0.14f}, {0.22f, 0.23f}}, order + 1);
    o.NextPanelButton = Button(*board.object, {"NextPanelButton", ">", [&o] { o.MainPagePanels->NextScreen(); }},
                               {{0.78f, 0.14f}, {0.96f, 0.23f}}, order + 1);
    o.HighScoresButton = Button(*board.object, {"HighScoresButton", "High scores", [&gm] { gm.OnHighscoressButtonClick(); }},
                                {{0.06f, 0.03f}, {0.48f, 0.12f}}, order + 1);
    o.SettingsButton = Button(*board.object, {"MainSettingsButton", "Settings", [&gm] { gm.OnMainSettingsClicked(); }},
                              {{0.52f, 0.03f}, {0.94f, 0.12f}}, order + 1);
    DialogKit::ShareTextSizes(*board.object, "GoldBalanceSign");
}

// The older list menus, kept hidden: the keys move their highlights and their labels answer.
void BuildListMenus(GameManager& gm, MenuObjects& o, ScreenObjectGroups& g, engine::GameObject& screen)
{
    const int order = MenuObjects::kPageOrder;
    engine::GameObject& mainMenu = DialogKit::Rect(screen, "VXRMenuContainer").GetGameObject();
    // Hidden in its own right as well as through its parent MenuScreen, so showing the screen
    // alone does not bring the list up.
    g.VXRMenuContainer = &Hidden(mainMenu);
    // New game, difficulty and high scores call the same handlers as the main page's buttons, so a
    // change to one of these acts in both places.
    o.mainMenuLabels = Column(mainMenu,
                              {
                                  {"MenuNewGame", "New game", [&gm] { gm.OnNewGameButtonClick(); }},
                                  {"MenuDifficulty", "Difficulty", [&gm] { gm.OnDifficultySignClick(); }},
                                  {"MenuOptions", "Options", [&gm] { gm.OnOptionsButtonClick(); }},
                                  {"MenuHighScores", "High scores", [&gm] { gm.OnHighscoressButtonClick(); }},
                                  {"MenuQuit", "Quit", [&gm] { gm.showQuitGamePromt(); }},
                              },
                              order);
    engine::GameObject& options = DialogKit::Rect(screen, "VXROptionContainer").GetGameObject();
    g.VXROptionContainer = &Hidden(options);
    o.optionMenuLabels = Column(options,
                                {
                                    {"OptionGameType", "Game type", [&gm] { gm.OnOptionsGameTypeButtonClick(); }},
                                    {"OptionDifficulty", "Difficulty", [&gm] { gm.OnOptionDifficultyButtonClick(); }},
                                    {"OptionSound", "Sound", [&gm] { gm.OnOptionsMusicButtonClick(); }},
                                    {"OptionCharacters", "Characters", [&gm] { gm.OnSelectCharacterButtonClick(); }},
                                },
                                order);
    for (const DialogKit::WoodButton& label : o.optionMenuLabels) {
        label.caption->SetColor(MainMenu::ItemColor(GameManager::unSelectedMenuItemColor));
    }
    // The addresses of the label fields, in the order of the first three options, so that the loop
    // can fill each one.
    engine::Label** values[] = {&o.OptionGameTypeValue, &o.OptionDifficultyValue, &o.OptionSoundValue};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // 0.25 is the row height Column gives the four options, so value 1, at 0.53 to 0.75, sits
        // beside its button at 0.525 to 0.725. Adding an option means changing this step; the
        // fourth, Characters, has no value.
        const float top = 1.0f - 0.25f * static_cast<float>(i);
        *values[i] = &DialogKit::Text(options, "OptionValue" + std::to_string(i), {{0.65f, top - 0.22f}, {0.98f, top}},
                                      "", MainMenu::ItemColor(GameManager::unSelectedMenuItemColor), order);
    }
    g.VXRSelectCharacterContainer = &Hidden(DialogKit::Rect(screen, "VXRSelectCharacterContainer").GetGameObject());
}

void BuildLeftMenu(GameManager& gm, MenuObjects& o, engine::GameObject& container)
{
    const int order = MenuObjects::kLeftMenuOrder;
    o.leftMenu = &LeftMenuScript::Make(container, order, gm);
    engine::GameObject& panel = o.leftMenu->panel->GetGameObject();
    // A child of the panel, so it slides along with it. The empty box is only a start:
    // setOrientationPositions sets the place and size through this button's rect, so the button
    // must exist before the menu's Start runs.
    o.LeftMenuButton = Button(panel, {"LeftMenuButton", "Top", [&o] { o.leftMenu->OnLeftMenuButtonPressed(); }}, {},
                              order + 2);
    // The leaderboard page is the high-score board, over the menu while the panel is open on it.
    if (Leaderboards* board = gm.GetScene().FindComponent<Leaderboards>()) {
        // Without a Leaderboards component in the scene this stays null, and LeftMenuScript checks
        // for that before using it.
        o.ScoreBoardPage = &board->GetGameObject();
        if (engine::GameObject* play = o.ScoreBoardPage->FindChild("AfterGameButton")) {
            o.LeaderboardPlayButton = play->GetComponent<engine::Button>();
            o.LeaderboardPlayButton->AddListener([&gm] { gm.OnLeaderboardPlayButtonClick(); });
        }
    }
}

void Build(GameManager& gm, MenuObjects& o)
{
    engine::Scene& scene = gm.GetScene();
    o.canvas = &DialogKit::Canvas(scene, "MenuCanvas", &gm.GetGameObject());
    ScreenObjectGroups& g = gm.ScreenGroups;

    engine::Image& splash = DialogKit::Tint(*o.canvas, "SplashScreenCanvas", kSplash, MenuObjects::kSplashOrder);
    g.SplashScreenCanvas = &Hidden(splash.GetGameObject());
    engine::GameObject& texts = DialogKit::Rect(*o.canvas, "MenuTexts", {{0.0f, 0.82f}, {1.0f, 0.98f}}).GetGameObject();
    DialogKit::Text(texts, "MenuTitle", {{0.3f, 0.0f}, {0.7f, 1.0f}}, "TARVO", DialogKit::kYellow,
                    MenuObjects::kPageOrder);
    g.MenuTexts = &Hidden(texts);
    engine::GameObject& screen = DialogKit::Rect(*o.canvas, "MenuScreen").GetGameObject();
    g.MenuScreen = &Hidden(screen);
    BuildListMenus(gm, o, g, screen);
    engine::GameObject& page = DialogKit::Rect(*o.canvas, "MobileMainMenuPanel").GetGameObject();
    g.MobileMainMenuPanel = &Hidden(page);
    BuildMainPage(gm, o, page);
    engine::GameObject& safeArea = DialogKit::Rect(*o.canvas, "MainMenuSafeAreaContainer").GetGameObject();
    g.MainMenuSafeAreaContainer = &Hidden(safeArea);
    BuildLeftMenu(gm, o, safeArea);

    o.classicPopup = &ClassicPopup::Make(*o.canvas, MenuObjects::kPopupOrder, gm);
    // The pre-game popup belongs to the level: it shows and hides with the play field.
    o.preGamePopup = &PreGamePopup::Make(*GameScreen::Objects(gm).GameTextsContainer.object, MenuObjects::kPopupOrder);
}

} // namespace

namespace MainMenu {

void ShowGoodieBalances(GameManager& gm)
{
    const MenuObjects& o = Objects(gm);
    const GameInventory* inventory = gm.Inventory;
    for (std::size_t i = 0; i < o.GoodieBalances.size(); ++i) {
        // The line's index doubles as the goodie's enum value and as the index of its display
        // name, so the three orders have to agree.
        const auto goodie = static_cast<GoodieType>(i);
        // With no inventory the name is empty and the line shows just a colon and the balance.
        const std::string name = inventory ? inventory->DISPLAY_NAME_GOODIES_ARRAY[i] : std::string();
        o.GoodieBalances[i]->SetText(name + ": " + std::to_string(GameInventory::productBalance(goodie)));
    }
}

MenuObjects& Objects(GameManager& gm)
{
    if (!gm.MenuObjectsHeld) {
        // Stored before Build runs because Build calls back in: BuildMainPage calls
        // ShowGoodieBalances, which calls Objects again. With the pointer still null, that call
        // would start another build, and so on without end.
        gm.MenuObjectsHeld = std::make_shared<MenuObjects>();
        Build(gm, *gm.MenuObjectsHeld);
    }
    return *gm.MenuObjectsHeld;
}

} // namespace MainMenu

} // namespace tarvo
