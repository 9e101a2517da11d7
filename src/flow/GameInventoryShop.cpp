// Building the goodie shop and its packs, opening and closing it over the paused game, and buying
// a pack with coins.
#include "flow/GameInventoryShop.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/OfferPanel.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "flow/ui/ShopIcons.h"
#include "play/GameBoardUIElementCanvas.h"
#include "services/AnalyticsComponent.h"

#include <utility>

namespace tarvo {

namespace {

constexpr engine::Color kOptionFrame{0.16f, 0.09f, 0.03f, 0.75f};
constexpr engine::Color kRibbon{0.78f, 0.1f, 0.12f, 1.0f};
// Index of the coin among the offer panel's icons, used for the picture on the price button.
constexpr std::size_t kCoinIcon = 0;

// The argument is ignored and the answer is always "Gold"; the one caller has already turned away
// other action types. A new type needs its own name here.
const char* ActionTypeName(GoodieShopButtonActionType /*action*/)
{
    return "Gold";
}

// A ribbon: a red band with its text, hidden until an offer shows it.
engine::GameObject& Ribbon(engine::GameObject& parent, const std::string& name, DialogKit::Box box, int order,
                           engine::Label*& text)
{
    // The band is returned and its label comes back through the text reference, so one call fills
    // both of the pack's members for a ribbon.
    engine::Image& band = DialogKit::Tint(parent, name, kRibbon, order);
    auto& rect = *band.GetGameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    // Neither the band nor its text takes part in hit tests, so a ribbon cannot swallow a click
    // meant for something under it.
    band.SetRaycastTarget(false);
    text = &DialogKit::Text(band.GetGameObject(), name + "Text", {{0.05f, 0.1f}, {0.95f, 0.9f}}, "", DialogKit::kCream,
                            order + 1);
    text->SetRaycastTarget(false);
    band.GetGameObject().SetActive(false);
    return band.GetGameObject();
}

// One pack: its frame, the goodie's icon and count, the ribbons, and the button with the price.
void BuildOption(engine::GameObject& row, int order)
{
    // The row arrives without a RectTransform, so it gets one before any child is laid out inside
    // it. The handler sits on the row itself, which is why the row is all that has to be destroyed
    // to remove a pack.
    row.AddComponent<engine::RectTransform>();
    auto& pack = row.AddComponent<GoodieShopButtonHandler>();
    engine::Image& frame = DialogKit::Tint(row, "GoodieShopOption", kOptionFrame, order);
    pack.GoodieShopOption = &frame.GetGameObject();
    engine::GameObject& option = *pack.GoodieShopOption;
    pack.IconImage = &DialogKit::Picture(option, "IconImage", {{0.02f, 0.08f}, {0.2f, 0.92f}}, {}, order + 1);
    pack.RewardText = &DialogKit::Text(option, "RewardText", {{0.2f, 0.15f}, {0.44f, 0.85f}}, "", DialogKit::kCream,
                                       order + 1, engine::TextAlign::Left);
    // This ribbon fills the gap between the count, which ends at 0.44, and the button, which
    // starts at 0.68, so order + 1 is enough. The corner and bottom-left ribbons overlap the icon
    // and need order + 2 to stay in front of it.
    pack.MiddleRibbon =
        &Ribbon(option, "MiddleRibbon", {{0.45f, 0.22f}, {0.66f, 0.78f}}, order + 1, pack.MiddleRibbonText);
    pack.CornerRibbon =
        &Ribbon(option, "CornerRibbon", {{0.0f, 0.72f}, {0.16f, 1.0f}}, order + 2, pack.CornerRibbonText);
    pack.BottomLeftRibbon =
        &Ribbon(option, "BottomLeftRibbon", {{0.0f, 0.0f}, {0.22f, 0.28f}}, order + 2, pack.BottomLeftRibbonText);
    pack.SpecialOfferRibbon =
        &Ribbon(option, "SpecialOfferRibbon", {{0.2f, 0.8f}, {0.66f, 1.0f}}, order + 2, pack.SpecialOfferRibbonText);
    const DialogKit::WoodButton button =
        DialogKit::Button(option, "GoodieShopButton", {{0.68f, 0.1f}, {0.98f, 0.9f}}, "", order + 1);
    // Moves the caption's left edge to 0.42, clear of the coin, which takes the button's width up
    // to 0.4.
    button.caption->GetGameObject().GetComponent<engine::RectTransform>()->anchorMin = {0.42f, 0.15f};
    pack.ButtonText = button.caption;
    pack.ButtonIconImage =
        &DialogKit::Picture(*button.object, "ButtonIconImage", {{0.06f, 0.12f}, {0.4f, 0.88f}}, {}, order + 2);
    pack.Button = button.button;
    // Capturing the pack by reference works because the button is inside the pack's own row and
    // goes away with it.
    pack.Button->AddListener([&pack] { pack.OnPointerClick(); });
}

} // namespace

// ---- One pack -------------------------------------------------------------------------------------

void GoodieShopSpeciaOffer::SetCoinShopButtonWithSpecialOffer(const GoodieShopSpeciaOffer& offer,
                                                              GoodieShopButtonHandler& button)
{
    // By ribbon type, in the order of the types' values.
    const std::array<std::pair<engine::GameObject*, engine::Label*>, 4> ribbons{{
        {button.CornerRibbon, button.CornerRibbonText},
        {button.MiddleRibbon, button.MiddleRibbonText},
        {button.BottomLeftRibbon, button.BottomLeftRibbonText},
        {button.SpecialOfferRibbon, button.SpecialOfferRibbonText},
    }};
    // The type's value is the index into the array above, so a value outside the range has to be
    // turned away before it is used. The pack then simply shows no ribbon.
    if (offer.GoodieShopRibbonType < CornerRibbon || offer.GoodieShopRibbonType > SpecialOfferRibbon) {
        return;
    }
    const auto [ribbon, text] = ribbons[static_cast<std::size_t>(offer.GoodieShopRibbonType)];
    // Only switches a ribbon on. Clearing an earlier one is left to SetupButton, which hides all
    // four first.
    ribbon->SetActive(true);
    text->SetText(offer.RibbonText);
}

void GoodieShopButtonHandler::hideRibbons()
{
    for (engine::GameObject* ribbon : {CornerRibbon, MiddleRibbon, BottomLeftRibbon, SpecialOfferRibbon}) {
        ribbon->SetActive(false);
    }
}

// Fills the pack's display and also stores what a later click works from: the price, the goodie
// and the amount. The displayed texts are never read back, so display and stored values must be
// set from the same arguments.
void GoodieShopButtonHandler::SetupButton(GameManager& gm, GoodieType goodie, int price, int GoodiesToGrant,
                                          const GoodieShopSpeciaOffer* offer)
{
    gameManager = &gm;
    hideRibbons();
    ActionType = GoodieShopButtonActionType::Gold;
    RewardType = goodie;
    RewardText->SetText("X " + std::to_string(GoodiesToGrant));
    // The goodie icons are kept by the shop component on the inventory's object. Without an
    // inventory or a shop the pack gets no icon but can still be set up.
    const GameInventoryShop* shop =
        gm.Inventory ? gm.Inventory->GetGameObject().GetComponent<GameInventoryShop>() : nullptr;
    IconImage->SetTexture(shop ? shop->GoodieIcons[static_cast<std::size_t>(goodie)] : nullptr);
    ButtonText->SetText(std::to_string(price));
    // The coin is the offer panel's; without it the price stands alone.
    const OfferPanelHandler* offers = gm.Dialogs().offerPanel;
    ButtonIconImage->SetTexture(offers ? offers->OfferIcons[kCoinIcon] : nullptr);
    ButtonIconImage->GetGameObject().SetActive(ButtonIconImage->GetTexture() != nullptr);
    Price = price;
    NumberOfGoodiesToGrant = GoodiesToGrant;
    // Must come after hideRibbons, or the ribbon would be switched off again. A null offer leaves
    // the pack without one.
    if (offer) {
        GoodieShopSpeciaOffer::SetCoinShopButtonWithSpecialOffer(*offer, *this);
    }
}

std::string GoodieShopButtonHandler::rewardTypeToItemRecieved(GoodieType goodie)
{
    switch (goodie) {
    case Mulligan:
        return "mulligan";
    case Stone:
        return "stone";
    case WildCard:
        return "wildcard";
    case RowBuilder:
        return "row_builder";
    }
    // Reached only by a value outside the four goodies, which is then named by its number: 7 gives
    // "7".
    return std::to_string(static_cast<int>(goodie));
}

// A purchase runs from here through SpendGold to OnActionComplete, which hands over the goodies
// and asks for the confirmation window.
void GoodieShopButtonHandler::OnPointerClick()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
    if (ActionType != GoodieShopButtonActionType::Gold) {
        return;
    }
    const int balance = GameInventory::currencyBalance();
    // Having exactly the price is enough: 300 coins buy a pack for 300.
    const bool sufficient = balance >= Price;
    // Reported before the balance is acted on, so clicks the player could not afford are counted
    // too, with sufficient set to false.
    AnalyticsComponent::OnGoodieShopItemClicked(ActionTypeName(ActionType), RewardType, Price, balance, sufficient);
    if (!sufficient) {
        return;
    }
    // The goodies depend on SpendGold's own answer and not only on the balance read above, so a
    // refused payment grants nothing.
    if (GameInventory::SpendGold(Price, rewardTypeToItemRecieved(RewardType))) {
        OnActionComplete();
    }
}

void GoodieShopButtonHandler::OnActionComplete()
{
    const int goodie = static_cast<int>(RewardType);
    if (goodie < 0 || goodie > static_cast<int>(RowBuilder) || !gameManager) {
        return;
    }
    GameInventory::give(RewardType, NumberOfGoodiesToGrant);
    GameManager& gm = *gameManager;
    // The action captures the controller and not this pack, because the pack's row can be
    // destroyed while the window is still open. The info window's orders start at 70, above the
    // shop, so it appears in front.
    gm.ShowInfoWindow(
        GameInventoryShop::PURCHASE_SUCCESSFUL,
        [&gm] {
            if (GameInventoryShop* shop = gm.Inventory->GetGameObject().GetComponent<GameInventoryShop>()) {
                shop->HideGoodiesShop();
            }
        },
        "OK");
}

// ---- The shop ------------------------------------------------------------------------------------

void GameInventoryShop::Build()
{
    // Runs once, on the first opening. It creates the panel, the title and an empty container; the
    // packs are added on each opening by SetupGoodieShop.
    GameManager& gm = *gameManager;
    const int order = GameDialogs::kShopOrder;
    engine::GameObject& root = DialogKit::Rect(*gm.Dialogs().canvas, "GoodieShopPanel").GetGameObject();
    root.SetActive(false);
    GoodieShopPanel = &root;
    DialogKit::Tint(root, "GoodieShopBackdrop", DialogKit::kPanelBackdrop, order);
    const DialogKit::Board board =
        DialogKit::WoodBoard(root, "GoodieShopBoard", {{0.22f, 0.06f}, {0.78f, 0.94f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.03f, 0.2f}, {0.97f, 0.8f}});
    // Each icon is stored under its goodie's value, the same index that the title and SetupButton
    // use to fetch it.
    for (GoodieType goodie : {Mulligan, Stone, WildCard, RowBuilder}) {
        GoodieIcons[static_cast<std::size_t>(goodie)] = ShopIcons::Goodie(goodie);
    }
    GoodieShopTitleImage =
        &DialogKit::Picture(*board.object, "GoodieShopTitleImage", {{0.05f, 0.82f}, {0.2f, 0.96f}}, {}, order + 2);
    GoodieShopTitle = &DialogKit::Text(*board.object, "GoodieShopTitle", {{0.2f, 0.83f}, {0.8f, 0.95f}}, "",
                                       DialogKit::kYellow, order + 2);
    const DialogKit::WoodButton dismiss =
        DialogKit::Button(*board.object, "GoodieShopDismissButton", {{0.84f, 0.84f}, {0.96f, 0.95f}}, "X", order + 2);
    dismiss.button->AddListener([this] { OnDismissGoodieShopPressed(); });
    engine::RectTransform& packs =
        DialogKit::Rect(*board.object, "GoodieShopVerticalOptionsContainer", {{0.07f, 0.05f}, {0.93f, 0.8f}});
    // The row count is the full number of packs, not the number on show, which can be lower when
    // some are left out.
    packs.GetGameObject().AddComponent<VerticalStack>().rows = static_cast<int>(GameInventory::kGoodieShopPacks);
    GoodieShopVerticalOptionsContainer = &packs.GetGameObject();
    // Called once for each pack that is instantiated. It starts at 64, so a pack's parts reach 67
    // with the text of its front ribbons, still under the info windows at 70.
    GoodieShopOptionTemplate = [](engine::GameObject& row) { BuildOption(row, GameDialogs::kShopOrder + 2); };
}

void GameInventoryShop::SetupGoodieShop(GoodieType goodie)
{
    AnalyticsComponent::SetupGoodieShop(goodie);
    if (!gameManager || !gameManager->Inventory) {
        return;
    }
    // The panel is kept between openings and only its rows are replaced, so a second opening skips
    // the building.
    if (!GoodieShopPanel) {
        Build();
    }
    RemoveGoodieShopButtons();
    GameInventory& inventory = *gameManager->Inventory;
    GoodieShopTitle->SetText(inventory.DISPLAY_NAME_GOODIES_ARRAY[static_cast<std::size_t>(goodie)]);
    // The tables have to be filled before the lookups below, since at() expects an entry for the
    // goodie.
    GameInventory::FillGoodieShopDicts();
    const GameInventory::GoodieShopPacks& prices = GameInventory::GoodieShopPriceDict.at(goodie);
    const GameInventory::GoodieShopPacks& amounts = GameInventory::GoodieShopAmountDict.at(goodie);
    for (std::size_t i = 0; i < GameInventory::kGoodieShopPacks; ++i) {
        if (!GameInventory::IsSellablePack(prices[i], amounts[i])) {
            engine::Log::Warn("the goodie shop leaves out pack ", i + 1, " of ",
                              GoodieShopButtonHandler::rewardTypeToItemRecieved(goodie), ": ", amounts[i], " for ",
                              prices[i], " coins");
            // Only this pack is skipped. The others keep their own index, so prices and amounts
            // stay paired.
            continue;
        }
        engine::GameObject& row =
            GetScene().Instantiate(GoodieShopOptionTemplate, "GoodieShopPack", GoodieShopVerticalOptionsContainer);
        auto* pack = row.GetComponent<GoodieShopButtonHandler>();
        // The first pack is the yardstick: every pack is compared with its price and amount,
        // including the first itself.
        const int discount = GameInventory::GoodieShopDiscount(prices[i], amounts[i], prices[0], amounts[0]);
        GoodieShopSpeciaOffer offer{.GoodieShopRibbonType = GoodieShopSpeciaOffer::MiddleRibbon,
                                    .RibbonText = std::to_string(discount) + "% Off"};
        // A ribbon needs at least 2 percent: 25 shows "25% Off", while 1 shows nothing. The offer
        // is a local whose address is passed on, which holds because SetupButton uses it during
        // the call and does not keep it.
        pack->SetupButton(*gameManager, goodie, prices[i], amounts[i], discount >= 2 ? &offer : nullptr);
        goodieShopButtonHandlerArray.push_back(pack);
    }
    GoodieShopTitleImage->SetTexture(GoodieIcons[static_cast<std::size_t>(goodie)]);
    ShowGoodiesShop();
}

bool GameInventoryShop::IsGoodieShopShowing() const
{
    // Before the first opening there is no panel, which counts as not showing.
    return GoodieShopPanel && GoodieShopPanel->ActiveInHierarchy();
}

void GameInventoryShop::ShowGoodiesShop()
{
    GameManager& gm = *gameManager;
    GameBoardUIElementCanvasInstance(gm).ShowGoodieBar(false, gm);
    // Remembers the current mode as the old one while pausing, so that HideGoodiesShop can return
    // to it with SetModeToOldMode.
    gm.SetMode(MODE_PAUSE_GAME_PLAY, SET_OLD_MODE_TO_CURRENT_MODE, MODE_PAUSE_GAME_PLAY);
    GoodieShopPanel->SetActive(true);
    GoodieShopPanel->SetAsLastSibling();
    // The list is empty when every pack was left out, and front() must not be called then.
    if (!goodieShopButtonHandlerArray.empty()) {
        gm.setSelectedUiObject(goodieShopButtonHandlerArray.front()->Button);
    }
    gm.TintIphoneXBackground(true, GameManager::kPanelMarginTintAlpha);
}

void GameInventoryShop::HideGoodiesShop()
{
    // Both the X button and the purchase confirmation end here, and the shop may already be
    // closed. Without this check a second call would switch the game's mode back again and show
    // the goodie bar at the wrong time.
    if (!IsGoodieShopShowing()) {
        return;
    }
    GameManager& gm = *gameManager;
    AnalyticsComponent::HideGoodiesShop();
    gm.SetModeToOldMode();
    GoodieShopPanel->SetActive(false);
    gm.TintIphoneXBackground(false, GameManager::kPanelMarginTintAlpha);
    GameBoardUIElementCanvasInstance(gm).ShowGoodieBar(true, gm);
}

void GameInventoryShop::OnDismissGoodieShopPressed()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
    HideGoodiesShop();
}

void GameInventoryShop::RemoveGoodieShopButtons()
{
    for (GoodieShopButtonHandler* pack : goodieShopButtonHandlerArray) {
        engine::GameObject& row = pack->GetGameObject();
        // Switching the row off first takes it out of view without depending on when Destroy takes
        // effect.
        row.SetActive(false);
        GetScene().Destroy(row);
    }
    // The pointers refer to destroyed rows from here on; left in the list, they would be used by
    // ShowGoodiesShop to select the first button.
    goodieShopButtonHandlerArray.clear();
}

} // namespace tarvo
