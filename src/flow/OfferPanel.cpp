// Building the offer panel and its options, and what a pressed option does: a video (with the
// wait for its reward), coins or free, each completing in the game controller's revive.
#include "flow/OfferPanel.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/GameInventory.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "flow/ui/ShopIcons.h"
#include "services/AdNetworkManager.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Gathers the dismiss button along with the options' buttons, so the panel cannot be dismissed
// while it is disabled for a video or a payment.
std::vector<ButtonExt*> PanelButtons(const OfferPanelHandler& panel)
{
    std::vector<ButtonExt*> buttons{panel.OfferDismissButton};
    for (const OfferButtonHandler* option : panel.OfferButtonHandlers) {
        buttons.push_back(option->OfferButton);
    }
    return buttons;
}

// Switches two things that must agree: the buttons' interactable state, and the options' own
// enabled state, which OnPointerClick tests.
void SetPanelEnabled(GameManager& gm, bool enabled)
{
    OfferPanelHandler& panel = *gm.Dialogs().offerPanel;
    for (ButtonExt* button : PanelButtons(panel)) {
        button->SetInteractable(enabled);
    }
    for (OfferButtonHandler* option : panel.OfferButtonHandlers) {
        option->SetEnabled(enabled);
    }
}

// One option: the reward's text on the left, the button with its icon and price on the right.
void BuildOption(engine::GameObject& row, int order)
{
    row.AddComponent<engine::RectTransform>();
    auto& option = row.AddComponent<OfferButtonHandler>();
    // The option's root is the row itself, so ShowOption hides the text and the button together.
    option.OfferOption = &row;
    option.RewardText =
        &DialogKit::Text(row, "RewardText", {{0.0f, 0.1f}, {0.46f, 0.9f}}, "", DialogKit::kCream, order);
    const DialogKit::WoodButton button = DialogKit::Button(row, "OfferButton", {{0.5f, 0.0f}, {1.0f, 1.0f}}, "", order);
    // Moves the caption's left edge to 0.42, clear of the icon, which ends at 0.4 of the button's
    // width.
    button.caption->GetGameObject().GetComponent<engine::RectTransform>()->anchorMin = {0.42f, 0.15f};
    option.OfferButton = button.button;
    option.OfferButtonImage = button.image;
    option.ButtonText = button.caption;
    option.IconImage = &DialogKit::Picture(*button.object, "IconImage", {{0.06f, 0.12f}, {0.4f, 0.88f}}, {}, order + 1);
    // The listener keeps a reference to the option; button and option belong to the same row and
    // go together when it is destroyed.
    option.OfferButton->AddListener([&option] { option.OnPointerClick(); });
}

} // namespace

// Gives the text that Complete hands to ReviveGame as the way the revive was obtained. A value
// outside the enumeration would also come out as "FREE".
std::string_view OfferActionTypeName(OfferActionType action)
{
    switch (action) {
    case OfferActionType::RewardedVideo:
        return "RewardedVideo";
    case OfferActionType::Coins:
        return "Coins";
    case OfferActionType::FREE:
        break;
    }
    return "FREE";
}

// ---- One option --------------------------------------------------------------------------------

void OfferButtonHandler::SetOfferButton(OfferActionType action, OfferRewardType reward, int /*count*/, int price,
                                        std::string_view /*text*/)
{
    // These three values are read again later: the action and the price when the option is
    // pressed, the reward when it completes.
    ActionType = action;
    RewardType = reward;
    Price = price;
    // Undoes what an earlier offer or a disabled panel may have left on the button; the white icon
    // colour likewise clears the black of a video offer.
    OfferButton->SetInteractable(true);
    OfferButtonImage->SetEnabled(true);
    IconImage->SetColor(kWhite);
    const OfferPanelHandler* panel = gameManager ? gameManager->Dialogs().offerPanel : nullptr;
    // Entries follow the order set in OfferPanelHandler::Make: 0 is the coin, 1 is empty and 2 is
    // the video. Without a game manager or a panel the result is an empty texture.
    const auto icon = [panel](std::size_t entry) {
        return panel ? panel->OfferIcons[entry] : std::shared_ptr<engine::Texture>();
    };
    switch (action) {
    case OfferActionType::RewardedVideo:
        ButtonText->SetText("Watch");
        IconImage->SetTexture(icon(2));
        IconImage->SetColor(kBlack);
        break;
    case OfferActionType::Coins:
        ButtonText->SetText(std::to_string(price));
        IconImage->SetTexture(icon(0));
        break;
    case OfferActionType::FREE:
        ButtonText->SetText("\tFREE");
        IconImage->SetTexture({});
        break;
    }
    // The icon's object is hidden for a free offer and whenever no texture was found, so no blank
    // picture is left on the button.
    IconImage->GetGameObject().SetActive(action != OfferActionType::FREE && IconImage->GetTexture());
    if (reward == OfferRewardType::Revive) {
        RewardText->SetText("Play On");
    }
    // setupOfferButtons creates the options hidden; an option appears once it has been given its
    // offer here.
    ShowOption(true);
}

// Keeps the position until the offer completes, perhaps after a whole video; Complete passes both
// values on to ReviveGame.
void OfferButtonHandler::SetTarvoLockinPositionForRevive(int x, int y)
{
    lockedInTarvoX = x;
    lockedInTarvoY = y;
}

void OfferButtonHandler::ShowOption(bool show)
{
    OfferOption->SetActive(show);
}

// Disables the panel before starting an action, and enables it again if the action does not go
// through. The click sounds even for a press that is then ignored.
void OfferButtonHandler::OnPointerClick()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
    // A second press in the same frame (a click and a key) finds the panel disabled.
    if (!Enabled() || !gameManager) {
        return;
    }
    GameManager& gm = *gameManager;
    switch (ActionType) {
    case OfferActionType::RewardedVideo: {
        OfferPanelState::DisableOfferPanel(gm);
        AdNetworkManager& ads = AdNetworkManager::instance();
        // Both subscriptions are made before the video is requested, so an event raised during
        // that call is not missed.
        m_rewardedSubscription = ads.OnAdRewardedEvent.Subscribe([this] { OnRewarded(); });
        m_closedSubscription = ads.OnRewardBasedVideoAdClosedEvent.Subscribe([this] { OnVideoClosed(); });
        // No video was started, so no close event can be counted on to restore the panel; that is
        // done here at once.
        if (!ads.showRewardedVideoAd(gm)) {
            Unsubscribe();
            OfferPanelState::EnableOfferPanel(gm);
        }
        break;
    }
    case OfferActionType::Coins:
        // A negative price or too small a balance leaves the panel enabled and nothing spent: with
        // 50 coins and a price of 80, the press has no effect beyond its sound.
        if (Price >= 0 && GameInventory::currencyBalance() >= Price) {
            OfferPanelState::DisableOfferPanel(gm);
            // The spending can still fail after the balance test, so its result decides between
            // the revive and giving the panel back.
            if (GameInventory::SpendGold(Price, "revive")) {
                Complete(OfferActionType::Coins);
            } else {
                OfferPanelState::EnableOfferPanel(gm);
            }
        }
        break;
    case OfferActionType::FREE:
        OfferPanelState::DisableOfferPanel(gm);
        Complete(OfferActionType::FREE);
        break;
    }
}

void OfferButtonHandler::OnRewarded()
{
    // A revive video is never held back by the advertisement rules, so they keep no count of it.
    Complete(OfferActionType::RewardedVideo);
}

// The close may arrive before the reward. If the reward is already flagged the video is finished
// at once; otherwise the subscriptions stay in place during the wait, so a late reward still
// reaches OnRewarded.
void OfferButtonHandler::OnVideoClosed()
{
    if (AdNetworkManager::instance().RewardedEventFired) {
        HandleVideoClose();
        return;
    }
    const std::int64_t remote = RemoteConfigSettings::Instance().RewardedVideoEventFiredTimeoutInSeconds();
    // However long remote configuration asks for, the panel is never left disabled for long.
    const double timeout = std::clamp(static_cast<double>(remote), 0.0, kLongestRewardWaitSeconds);
    // Warns when the clamp changed the value: a remote -5 becomes 0, and one above
    // kLongestRewardWaitSeconds is cut to it. A timeout of 0 means no wait.
    if (static_cast<double>(remote) != timeout) {
        engine::Log::Warn("remote value RewardedVideoEventFiredTimeoutInSeconds = ", remote, " is taken as ", timeout);
    }
    StartRoutine(WaitForRewardThenHandleClose(timeout));
}

engine::Routine OfferButtonHandler::WaitForRewardThenHandleClose(double timeoutSeconds)
{
    // The deadline is fixed once, as a point on the clock the condition reads, so the number of
    // frames in between does not matter.
    const double deadline = GetScene().GetTime().RealtimeSinceStartup() + timeoutSeconds;
    auto rewardedOrLate = [this, deadline] {
        return AdNetworkManager::instance().RewardedEventFired ||
               GetScene().GetTime().RealtimeSinceStartup() >= deadline;
    };
    // Tested before suspending, so a reward already flagged or a timeout of 0 goes straight on to
    // the close.
    if (!rewardedOrLate()) {
        co_await engine::WaitUntil{rewardedOrLate};
    }
    HandleVideoClose();
}

// Ends a video without granting anything: the revive comes from OnRewarded alone. The panel is
// enabled again so that the player can choose another option or dismiss it.
void OfferButtonHandler::HandleVideoClose()
{
    // Left set, the flag would make the next video's close look as if its reward had already come.
    AdNetworkManager::instance().RewardedEventFired = false;
    Unsubscribe();
    if (gameManager) {
        OfferPanelState::EnableOfferPanel(*gameManager);
    }
}

// Each stored subscription is replaced by 0 as it is handed over, so a repeated call, such as
// OnDestroy after Complete, does not pass a spent one again.
void OfferButtonHandler::Unsubscribe()
{
    AdNetworkManager& ads = AdNetworkManager::instance();
    ads.OnAdRewardedEvent.Unsubscribe(std::exchange(m_rewardedSubscription, 0));
    ads.OnRewardBasedVideoAdClosedEvent.Unsubscribe(std::exchange(m_closedSubscription, 0));
}

// The callbacks hold a pointer to this option while the events belong to the ad manager, so they
// must be removed before the option is gone.
void OfferButtonHandler::OnDestroy()
{
    Unsubscribe();
}

// The common end of the three actions, reached once the video is rewarded, the coins are spent or
// the free option is pressed.
void OfferButtonHandler::Complete(OfferActionType action)
{
    if (RewardType != OfferRewardType::Revive || !gameManager) {
        return;
    }
    GameManager& gm = *gameManager;
    // A video's events have done their part: a close still to come, or a wait for its reward
    // under way, is not waited for.
    Unsubscribe();
    // A wait left running would end in HandleVideoClose and enable a panel whose offer is already
    // over.
    StopAllRoutines();
    AdNetworkManager::instance().RewardedEventFired = false;
    OfferPanelHandler& panel = *gm.Dialogs().offerPanel;
    // The panel goes first: the revive's play mode takes the screen back.
    panel.OfferPanelContainer->SetActive(false);
    gm.TintIphoneXBackground(false, GameManager::kPanelMarginTintAlpha);
    gm.ReviveGame(lockedInTarvoX, lockedInTarvoY, std::string(OfferActionTypeName(action)));
}

// ---- The panel -----------------------------------------------------------------------------------

OfferPanelHandler& OfferPanelHandler::Make(GameManager& gm, engine::GameObject& parent, int order)
{
    engine::GameObject& root = DialogKit::Rect(parent, "OfferPanelContainer").GetGameObject();
    // Switched off before its parts are added, so the panel is built hidden.
    root.SetActive(false);
    auto& panel = root.AddComponent<OfferPanelHandler>();
    panel.gameManager = &gm;
    panel.OfferPanelContainer = &root;
    // The positions matter: SetOfferButton picks its icons by these indexes, so a change of order
    // has to be made there too.
    panel.OfferIcons = {ShopIcons::Coin(), {}, ShopIcons::Video()};
    DialogKit::Tint(root, "OfferBackdrop", DialogKit::kPanelBackdrop, order);
    const DialogKit::Board board = DialogKit::WoodBoard(root, "OfferPanel", {{0.3f, 0.14f}, {0.7f, 0.86f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.05f, 0.24f}, {0.95f, 0.76f}});
    panel.OfferTitleText = &DialogKit::Text(*board.object, "OfferTitleText", {{0.08f, 0.8f}, {0.92f, 0.94f}}, "",
                                            DialogKit::kYellow, order + 2);
    panel.OfferLineText = &DialogKit::Text(*board.object, "OfferLineText", {{0.08f, 0.68f}, {0.92f, 0.79f}}, "",
                                           DialogKit::kCream, order + 2);
    engine::RectTransform& options =
        DialogKit::Rect(*board.object, "OfferVerticalContainer", {{0.1f, 0.27f}, {0.9f, 0.65f}});
    options.GetGameObject().AddComponent<VerticalStack>().rows = 2;
    panel.OfferVerticalContainer = &options.GetGameObject();
    const DialogKit::WoodButton dismiss =
        DialogKit::Button(*board.object, "OfferDismissButton", {{0.3f, 0.06f}, {0.7f, 0.2f}}, "No Thanks", order + 2);
    panel.OfferDismissButton = dismiss.button;
    // The listener refers to the game manager directly, which therefore has to outlive the button.
    panel.OfferDismissButton->AddListener([&gm] { gm.OnOfferDismissButtonPressed(); });
    // Runs later, whenever a row is instantiated, so it takes its own copy of the drawing order.
    panel.OfferOptionTemplate = [order](engine::GameObject& row) { BuildOption(row, order + 2); };
    return panel;
}

// Starts each offer with a fresh set of kOptions hidden rows. Pointers to options from an earlier
// offer must not be kept across this call.
void OfferPanelHandler::setupOfferButtons(GameManager& gm)
{
    RemoveOfferButtons();
    for (int i = 0; i < kOptions; ++i) {
        engine::GameObject& row = GetScene().Instantiate(OfferOptionTemplate, "OfferOption", OfferVerticalContainer);
        auto* option = row.GetComponent<OfferButtonHandler>();
        option->SetGameManager(gm);
        option->ShowOption(false);
        OfferOptions.push_back(&row);
        OfferButtonHandlers.push_back(option);
    }
}

void OfferPanelHandler::RemoveOfferButtons()
{
    for (engine::GameObject* row : OfferOptions) {
        // Out of the column at once; gone at the end of the frame.
        row->SetActive(false);
        GetScene().Destroy(*row);
    }
    // Both lists point into the rows just given up, and their indexes belong together, so they are
    // emptied as a pair.
    OfferOptions.clear();
    OfferButtonHandlers.clear();
}

// ---- Its state -------------------------------------------------------------------------------------

namespace OfferPanelState {

// Tests the whole hierarchy: the answer is also false when the container is active under a hidden
// parent.
bool IsOfferPanelShowing(GameManager& gm)
{
    const engine::GameObject* container = gm.Dialogs().offerPanel->OfferPanelContainer;
    return container->ActiveInHierarchy();
}

// Dismisses through the button's own click, so its listener does the work. While the panel is
// disabled, during a video for instance, the request is dropped.
void InvokeClickOfferDismissButtonIfIsEnabled(GameManager& gm)
{
    ButtonExt* dismiss = gm.Dialogs().offerPanel->OfferDismissButton;
    if (dismiss->IsUsable()) {
        dismiss->InvokeClick();
    }
}

// Takes presses away but leaves the panel on screen; hiding it is done in Complete. Needs a
// matching EnableOfferPanel if the offer goes on.
void DisableOfferPanel(GameManager& gm)
{
    SetPanelEnabled(gm, false);
}

void EnableOfferPanel(GameManager& gm)
{
    SetPanelEnabled(gm, true);
}

} // namespace OfferPanelState

} // namespace tarvo
