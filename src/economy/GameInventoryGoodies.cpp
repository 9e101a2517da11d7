// Goodies in play: special pieces loaded into the launcher and taken back, the mulligan, the
// goodie bar's expand buttons and its counts.
#include "economy/GameInventory.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/AnalyticsComponent.h"

#include <string>

namespace tarvo {

namespace {

// The goodies whose special piece goes into the launcher, in the order they are switched off.
constexpr GoodieType kLoadedGoodies[] = {RowBuilder, Stone, WildCard};

// Returns a reference, so the same call reads and sets the flag. The goodie must be one of the
// four, as its value is used directly as the index.
bool& Active(GoodieType goodie)
{
    return GameInventory::activeGoodies[static_cast<std::size_t>(goodie)];
}

TarvoType SpecialPieceOf(GoodieType goodie)
{
    switch (goodie) {
    case Stone:
        return TARVO_STONE;
    case WildCard:
        return TARVO_WILDCARD;
    case RowBuilder:
        return TARVO_ROWBUILDER;
    // The mulligan puts no piece into the launcher; useGoodie returns before it would ask for one.
    case Mulligan:
        break;
    }
    return TARVO_TYPE_INVALID;
}

} // namespace

// The order of the checks decides the result: first whether the launcher may change at all, then a
// second press, then the balance, and only then is another loaded goodie given back and the new
// one loaded. A press that fails the first check is still reported to analytics.
void GameInventory::useGoodie(GoodieType goodie)
{
    AnalyticsComponent::UseGoodieClicked(goodie);
    if (game->GameLost() || !game->LauncherPieceWaiting()) {
        return;
    }
    game->PlayClickSound();
    const bool loads = goodie != Mulligan;
    // This comes before the balance check because loading has already taken the goodie. With a
    // single stone, the first press leaves 0, and the second must give it back instead of opening
    // the shop.
    if (loads && Active(goodie)) {
        // A second press takes the special piece back.
        Active(goodie) = false;
        give(goodie, 1);
        restoreLastTarvoInGun();
        return;
    }
    // Returning here leaves a different goodie that is already loaded in place, since nothing has
    // been switched off yet.
    if (productBalance(goodie) == 0) {
        shop->SetupGoodieShop(goodie);
        return;
    }
    // The ordinary piece must be back before the next load, which remembers whatever the launcher
    // holds. Going from stone to wildcard without this step would remember the stone as the piece
    // to restore.
    if (deactivateAllGoodies(true)) {
        restoreLastTarvoInGun();
    }
    if (!loads) {
        // The mulligan takes its goodie itself, when it runs.
        game->RunMulliganOrShowProperMsg();
        return;
    }
    loadGunWithSpecialTarvo(SpecialPieceOf(goodie));
    Active(goodie) = true;
    take(goodie, 1);
}

void GameInventory::UseMulligan()
{
    useGoodie(Mulligan);
    // Runs whatever useGoodie did, even when it returned early.
    game->LeavePauseScreen();
}

void GameInventory::loadGunWithSpecialTarvo(TarvoType kind)
{
    AnalyticsComponent::LoadGunWithSpecialTarvo(kind);
    // The old kind has to be saved before SetLauncherKind replaces it. A counted piece also leaves
    // the count in hand, and restoreLastTarvoInGun adds it back.
    lastTarvoTypeInGun = game->LauncherKind();
    if (IsCountedKind(lastTarvoTypeInGun)) {
        game->CountInHand(lastTarvoTypeInGun, -1);
    }
    game->SetLauncherKind(kind);
    // Called after the change, since the loop depends on what the launcher now holds.
    game->StoneLoopFollowsLoadedPieces();
}

// Meant to run once for each load. Afterwards lastTarvoTypeInGun holds the special piece just
// removed, so a second call in a row would put that piece back.
void GameInventory::restoreLastTarvoInGun()
{
    if (IsCountedKind(lastTarvoTypeInGun)) {
        game->CountInHand(lastTarvoTypeInGun, 1);
    }
    // The kind is passed by value, so it survives when the called method overwrites
    // lastTarvoTypeInGun.
    loadGunWithSpecialTarvo(lastTarvoTypeInGun);
}

// Changes flags and balances but not the launcher, so a caller that goes on with the same piece
// must restore it when the answer is true. With `restoreBalance` false the answer is false, even
// if a goodie was switched off.
bool GameInventory::deactivateAllGoodies(bool restoreBalance)
{
    bool givenBack = false;
    for (const GoodieType goodie : kLoadedGoodies) {
        if (Active(goodie)) {
            // Cleared before give raises its event, so subscribers already see the goodie as
            // switched off.
            Active(goodie) = false;
            if (restoreBalance) {
                give(goodie, 1);
                givenBack = true;
            }
        }
    }
    return givenBack;
}

void GameInventory::RefundUnfiredGoodie()
{
    deactivateAllGoodies(true);
    lastTarvoTypeInGun = TARVO_JAKE;
}

void GameInventory::ShowGoodieBarButtons(bool show)
{
    AnalyticsComponent::ShowGoodieBarButtons(show);
    GoodieBarButtonsShowing = show;
    if (ExpandButtonIcon) {
        // The angle is set, not added to, so repeated calls with the same value leave the icon
        // where it is.
        ExpandButtonIcon->rotationDegrees = show ? -90.0f : 90.0f;
    }
    boardCanvas->ShowGoodieButtons(show);
    boardCanvas->ShowPauseButton(show);
}

void GameInventory::ShowLeftGoodieBarButtons(bool show)
{
    // The same report as for the right-hand bar; it does not tell the sides apart.
    AnalyticsComponent::ShowGoodieBarButtons(show);
    LeftGoodieBarButtonsShowing = show;
    if (ExpandLeftButtonIcon) {
        ExpandLeftButtonIcon->rotationDegrees = show ? -180.0f : 0.0f;
    }
    boardCanvas->ShowLeftGoodieButtons(show);
    boardCanvas->ShowLeftPauseButton(show);
}

void GameInventory::OnExpandGameButtonsPressed()
{
    game->PlayClickSound();
    // The flag is flipped inside the called method, which stores the new value.
    ShowGoodieBarButtons(!GoodieBarButtonsShowing);
}

void GameInventory::OnExpandLeftGameButtonsPressed()
{
    game->PlayClickSound();
    ShowLeftGoodieBarButtons(!LeftGoodieBarButtonsShowing);
}

void GameInventory::updateGoodieCount(engine::Label* label, int count)
{
    // Skipping a null label lets each count go to both sides of the bar even when just one side
    // has been made.
    if (label) {
        label->SetText(count == 0 ? "+" : std::to_string(count));
    }
}

void GameInventory::updateMulliganCount(int count)
{
    updateGoodieCount(MulliganCountLabel, count);
    updateGoodieCount(LeftMulliganCountLabel, count);
}

void GameInventory::updateStoneCount(int count)
{
    updateGoodieCount(StoneCountLabel, count);
    updateGoodieCount(LeftStoneCountLabel, count);
}

void GameInventory::updateWildcardCount(int count)
{
    updateGoodieCount(WildcardCountLabel, count);
    updateGoodieCount(LeftWildcardCountLabel, count);
}

void GameInventory::updateRowBuilderCount(int count)
{
    updateGoodieCount(RowBuilderCountLabel, count);
    updateGoodieCount(LeftRowBuilderCountLabel, count);
}

// Takes the same arguments that onGoodsBalanceChangedEvent raises. A value outside the four
// changes no label.
void GameInventory::onGoodBalanceChanged(GoodieType goodie, int newBalance)
{
    switch (goodie) {
    case Mulligan:
        updateMulliganCount(newBalance);
        break;
    case Stone:
        updateStoneCount(newBalance);
        break;
    case WildCard:
        updateWildcardCount(newBalance);
        break;
    case RowBuilder:
        updateRowBuilderCount(newBalance);
        break;
    }
}

// Reads the stored balances, so it can fill labels made after the last change event.
void GameInventory::updateAllCounters()
{
    updateWildcardCount(productBalance(WildCard));
    updateStoneCount(productBalance(Stone));
    updateMulliganCount(productBalance(Mulligan));
    updateRowBuilderCount(productBalance(RowBuilder));
}

} // namespace tarvo
