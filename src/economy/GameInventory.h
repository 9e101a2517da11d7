// The player's coins and goodies: the rules for spending and giving them, their change events,
// the names goodies travel under in links and analytics, the labels that show the balances, and
// the goodies used in play (special pieces loaded into the launcher, the mulligan, the goodie bar).
#pragma once

#include "base/GoodieType.h"
#include "base/TarvoType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace tarvo {

// What the goodies ask of the game in progress; the game controller answers.
class GoodieGame {
public:
    virtual bool GameLost() const = 0;
    // Whether a piece is in the launcher waiting to be fired, and its kind.
    virtual bool LauncherPieceWaiting() const = 0;
    virtual TarvoType LauncherKind() const = 0;
    virtual void SetLauncherKind(TarvoType kind) = 0;
    // The count of a counted kind (7 or lower) on the board and in hand changes by `change`.
    virtual void CountInHand(TarvoType kind, int change) = 0;
    virtual void PlayClickSound() = 0;
    // The stone's loop plays exactly while the lift or the launcher holds a stone.
    virtual void StoneLoopFollowsLoadedPieces() = 0;
    // The player's mulligan: taken, or the reason it cannot be.
    virtual void RunMulliganOrShowProperMsg() = 0;
    // The pause screen goes, and a paused game goes on.
    virtual void LeavePauseScreen() = 0;

protected:
    ~GoodieGame() = default;
};

// The goodie bar's buttons on the board canvas, the right-hand and the left-hand set.
class BoardCanvasButtons {
public:
    virtual void ShowGoodieButtons(bool show) = 0;
    virtual void ShowLeftGoodieButtons(bool show) = 0;
    virtual void ShowPauseButton(bool show) = 0;
    virtual void ShowLeftPauseButton(bool show) = 0;

protected:
    ~BoardCanvasButtons() = default;
};

// The goodie shop, opened for a goodie the player has none of.
class GoodieShop {
public:
    virtual void SetupGoodieShop(GoodieType goodie) = 0;
    // The shop over a paused game: the keys close it first.
    virtual bool IsGoodieShopShowing() const = 0;
    virtual void HideGoodiesShop() = 0;

protected:
    ~GoodieShop() = default;
};

class GameInventory final : public engine::Component {
public:
    // Balances change only through these. Each raises its change event and sends one analytics
    // report; no balance becomes negative and sums stop at the 32-bit limits.
    //
    // Spends up to `amount` coins (a negative amount counts as positive): true when the whole
    // amount was there. Callers check the balance first; one that does not gets a partial spend.
    static bool SpendGold(int amount, const std::string& itemName);
    // A negative amount changes nothing and answers false.
    static bool giveCurrency(int amount);
    // A negative count gives or takes nothing (the event and the report still go out).
    static bool give(GoodieType goodie, int count);
    static void take(GoodieType goodie, int count);
    static int productBalance(GoodieType goodie);
    static int currencyBalance();
    // The goodie's field of the player record; a value outside the four reads 0 and writes nothing.
    static int getGoodieBalanceFromPlayerData(GoodieType goodie);
    static void updateGoodiesInPlayerData(GoodieType goodie, int balance);
    // The goodie a link or analytics name stands for (exact, case-sensitive); false, with
    // Mulligan, for any other text.
    static bool StringToGoodieType(std::string_view text, GoodieType& goodie);

    // Subscribers take the new coin balance.
    static inline engine::Event<int> onCurrencyBalanceChangedEvent;
    // Subscribers take the goodie and its new balance.
    static inline engine::Event<GoodieType, int> onGoodsBalanceChangedEvent;
    // The names a bonus link may carry, in the order of its congratulation message's lines.
    static constexpr std::array<std::string_view, 6> VIRTUAL_ITEMS{"gold",  "revive",      "mulligan",
                                                                   "stone", "row_builder", "wildcard"};
    static const std::map<std::string, GoodieType, std::less<>>& DictVirtualItemToGoodie();

    // Indexed by GoodieType; filled when the component is made.
    std::array<std::string, 4> DISPLAY_NAME_GOODIES_ARRAY;

    // The coin labels the balance is written into (those not made yet stay null).
    std::array<engine::Label*, 3> CoinBalanceLabels{};
    // The balance as a decimal number into the coin labels; the stored balance when not given.
    void UpdateCoinBalanceLabels(int balance);
    void UpdateCoinBalanceLabels();

    // ---- The goodie shop's packs ------------------------------------------------------------
    static constexpr std::size_t kGoodieShopPacks = 3;
    using GoodieShopPacks = std::array<int, kGoodieShopPacks>;
    // Each goodie's pack prices in coins and pack sizes, read from remote configuration on first
    // use and kept for the run.
    static inline std::map<GoodieType, GoodieShopPacks> GoodieShopPriceDict;
    static inline std::map<GoodieType, GoodieShopPacks> GoodieShopAmountDict;
    static void FillGoodieShopDicts();
    // How much cheaper per goodie than the first pack a pack is, in whole percent; 0 for a pack no
    // cheaper, or when any price or amount is 0 or less.
    static int GoodieShopDiscount(int price, int amount, int firstPrice, int firstAmount);
    // A pack the shop may sell: a price of 0 or more for at least one goodie.
    static bool IsSellablePack(int price, int amount) { return price >= 0 && amount > 0; }

    // ---- Goodies in play ------------------------------------------------------------------
    // What the goodies act on; all three must be set before a goodie is used.
    GoodieGame* game = nullptr;
    BoardCanvasButtons* boardCanvas = nullptr;
    GoodieShop* shop = nullptr;

    // True while that goodie's special piece waits in the launcher (never for the mulligan).
    static inline std::array<bool, 4> activeGoodies{};
    // The kind the launcher held before the last special piece was loaded.
    static inline TarvoType lastTarvoTypeInGun = TARVO_JAKE;
    bool GoodieBarButtonsShowing = false;
    bool LeftGoodieBarButtonsShowing = false;
    // The goodie bar's expand icons and each goodie's count on either side (null until made).
    engine::RectTransform* ExpandButtonIcon = nullptr;
    engine::RectTransform* ExpandLeftButtonIcon = nullptr;
    engine::Label* MulliganCountLabel = nullptr;
    engine::Label* StoneCountLabel = nullptr;
    engine::Label* WildcardCountLabel = nullptr;
    engine::Label* RowBuilderCountLabel = nullptr;
    engine::Label* LeftMulliganCountLabel = nullptr;
    engine::Label* LeftStoneCountLabel = nullptr;
    engine::Label* LeftWildcardCountLabel = nullptr;
    engine::Label* LeftRowBuilderCountLabel = nullptr;

    // The goodie buttons.
    void LoadStone() { useGoodie(Stone); }
    void LoadWildCard() { useGoodie(WildCard); }
    void LoadRowBuilder() { useGoodie(RowBuilder); }
    void UseMulligan();
    // Loads the goodie's special piece (a second press takes it back), or asks for a mulligan;
    // with none of the goodie left, opens the shop for it. Only a waiting piece of a game still
    // being played changes.
    void useGoodie(GoodieType goodie);
    void loadGunWithSpecialTarvo(TarvoType kind);
    void restoreLastTarvoInGun();
    // Switches every loaded goodie off, giving each back when `restoreBalance`: true when one was
    // given back. The launcher calls it with false as it fires (the goodie is spent).
    static bool deactivateAllGoodies(bool restoreBalance);
    // A new game or a restored one: a goodie loaded and never fired is given back, and nothing of
    // the last game's launcher is kept (the launcher itself is left alone).
    static void RefundUnfiredGoodie();

    // The bars' expand buttons: the icon turns, the buttons themselves stay hidden.
    void ShowGoodieBarButtons(bool show);
    void ShowLeftGoodieBarButtons(bool show);
    void OnExpandGameButtonsPressed();
    void OnExpandLeftGameButtonsPressed();

    // The counts shown by the goodie bar ("+" for none).
    void updateAllCounters();
    void onGoodBalanceChanged(GoodieType goodie, int newBalance);
    void updateMulliganCount(int count);
    void updateStoneCount(int count);
    void updateWildcardCount(int count);
    void updateRowBuilderCount(int count);
    static void updateGoodieCount(engine::Label* label, int count);

    void Awake() override;

    // Forgets every subscriber of the two events, every loaded goodie and the shop's packs (tests
    // start clean).
    static void Reset();
};

} // namespace tarvo
