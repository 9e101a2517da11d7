// The goodie shop over a paused game: three packs of one goodie for coins, the better buys marked
// with a discount ribbon; a purchase spends the coins, gives the goodies and says so.
#pragma once

#include "base/GoodieType.h"
#include "economy/GameInventory.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
class Texture;
} // namespace engine

namespace tarvo {

class ButtonExt;
class GameManager;
class GoodieShopButtonHandler;

enum class GoodieShopButtonActionType : int { Gold = 0 };

struct GoodieShopSpeciaOffer {
    enum GoodieShopRibbonType { CornerRibbon = 0, MiddleRibbon = 1, BottomLeftRibbon = 2, SpecialOfferRibbon = 3 };
    int GoodieShopRibbonType = MiddleRibbon;
    std::string RibbonText;

    // Shows the offer's ribbon on the button with its text; another type shows nothing.
    static void SetCoinShopButtonWithSpecialOffer(const GoodieShopSpeciaOffer& offer, GoodieShopButtonHandler& button);
};

// One pack of the shop.
class GoodieShopButtonHandler final : public engine::Component {
public:
    GoodieShopButtonActionType ActionType = GoodieShopButtonActionType::Gold;
    GoodieType RewardType = Mulligan;
    int Price = 0;
    int NumberOfGoodiesToGrant = 0;
    engine::Label* RewardText = nullptr;
    engine::Label* ButtonText = nullptr;
    engine::Image* IconImage = nullptr;
    engine::Image* ButtonIconImage = nullptr;
    engine::GameObject* GoodieShopOption = nullptr;
    ButtonExt* Button = nullptr;
    engine::GameObject* CornerRibbon = nullptr;
    engine::Label* CornerRibbonText = nullptr;
    engine::GameObject* MiddleRibbon = nullptr;
    engine::Label* MiddleRibbonText = nullptr;
    engine::GameObject* BottomLeftRibbon = nullptr;
    engine::Label* BottomLeftRibbonText = nullptr;
    engine::GameObject* SpecialOfferRibbon = nullptr;
    engine::Label* SpecialOfferRibbonText = nullptr;
    GameManager* gameManager = nullptr;

    void SetupButton(GameManager& gm, GoodieType goodie, int price, int GoodiesToGrant,
                     const GoodieShopSpeciaOffer* offer);
    // Buys the pack when the coins are there; too few coins buy nothing.
    void OnPointerClick();
    // Gives the pack and says so; its OK closes the shop.
    void OnActionComplete();
    // The name a purchase is spent under.
    static std::string rewardTypeToItemRecieved(GoodieType goodie);
    void hideRibbons();
};

class GameInventoryShop final : public engine::Component, public GoodieShop {
public:
    static constexpr std::string_view PURCHASE_SUCCESSFUL = "Purchase Successful!";

    engine::GameObject* GoodieShopPanel = nullptr;
    engine::Label* GoodieShopTitle = nullptr;
    engine::Image* GoodieShopTitleImage = nullptr;
    std::array<std::shared_ptr<engine::Texture>, 4> GoodieIcons;
    engine::Prefab GoodieShopOptionTemplate;
    engine::GameObject* GoodieShopVerticalOptionsContainer = nullptr;
    std::vector<GoodieShopButtonHandler*> goodieShopButtonHandlerArray;
    // The controller whose game the shop pauses; its windows' canvas holds the panel.
    GameManager* gameManager = nullptr;

    // Builds the shop for the goodie (made on first use) and opens it.
    void SetupGoodieShop(GoodieType goodie) override;
    bool IsGoodieShopShowing() const override;
    void HideGoodiesShop() override;
    void ShowGoodiesShop();
    void OnDismissGoodieShopPressed();
    void RemoveGoodieShopButtons();

private:
    void Build();
};

} // namespace tarvo
