// The offer panel over a lost game: a title, a line, a column of options (watch a video, pay coins,
// or in the tutorial play on for free) and a dismiss button. An option that completes revives the
// game where the losing piece locked in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

enum class OfferActionType : std::int32_t { RewardedVideo = 2, Coins = 5, FREE = 7 };
enum class OfferRewardType : std::int32_t { Revive = 2 };
std::string_view OfferActionTypeName(OfferActionType action);

class OfferButtonHandler final : public engine::Component {
public:
    ButtonExt* OfferButton = nullptr;
    engine::Image* OfferButtonImage = nullptr;
    engine::Label* ButtonText = nullptr;
    engine::Label* RewardText = nullptr;
    engine::Image* IconImage = nullptr;
    engine::GameObject* OfferOption = nullptr;
    OfferActionType ActionType = OfferActionType::Coins;
    OfferRewardType RewardType = OfferRewardType::Revive;
    // The coin price; for a video, the kind of rewarded video.
    int Price = 0;
    // The cell where the losing piece locked in; -1 in x after a ceiling drop.
    int lockedInTarvoX = -1;
    int lockedInTarvoY = -1;
    GameManager* gameManager = nullptr;

    // `count` and `text` are not used by this panel.
    void SetOfferButton(OfferActionType action, OfferRewardType reward, int count, int price, std::string_view text);
    void SetTarvoLockinPositionForRevive(int x, int y);
    void ShowOption(bool show);
    void SetGameManager(GameManager& gm) { gameManager = &gm; }
    void OnPointerClick();

    void OnDestroy() override;

    // The longest wait for a video's reward after it closed, whatever remote configuration says.
    static constexpr double kLongestRewardWaitSeconds = 30.0;

private:
    void OnRewarded();
    void OnVideoClosed();
    engine::Routine WaitForRewardThenHandleClose(double timeoutSeconds);
    void HandleVideoClose();
    void Unsubscribe();
    void Complete(OfferActionType action);

    engine::Event<>::Id m_rewardedSubscription = 0;
    engine::Event<>::Id m_closedSubscription = 0;
};

class OfferPanelHandler final : public engine::Component {
public:
    static constexpr int kOptions = 5;

    engine::GameObject* OfferPanelContainer = nullptr;
    ButtonExt* OfferDismissButton = nullptr;
    engine::Label* OfferTitleText = nullptr;
    engine::Label* OfferLineText = nullptr;
    // Entry 0 the coins, entry 2 a video.
    std::array<std::shared_ptr<engine::Texture>, 3> OfferIcons;
    engine::Prefab OfferOptionTemplate;
    engine::GameObject* OfferVerticalContainer = nullptr;
    std::vector<engine::GameObject*> OfferOptions;
    std::vector<OfferButtonHandler*> OfferButtonHandlers;
    GameManager* gameManager = nullptr;
    // What the dismiss button does, given by whoever shows the panel.
    std::function<void()> dismissAction;

    // Builds the panel (hidden) under the windows' canvas, drawn from `order` up.
    static OfferPanelHandler& Make(GameManager& gm, engine::GameObject& parent, int order);

    // Five fresh options, hidden, each knowing the game controller.
    void setupOfferButtons(GameManager& gm);
    void RemoveOfferButtons();
};

// The panel's state as the rest of the game asks for it.
namespace OfferPanelState {

bool IsOfferPanelShowing(GameManager& gm);
// The back key: presses the dismiss button when it can be pressed.
void InvokeClickOfferDismissButtonIfIsEnabled(GameManager& gm);
// While a video plays: no option and not the dismiss button answers.
void DisableOfferPanel(GameManager& gm);
void EnableOfferPanel(GameManager& gm);

} // namespace OfferPanelState

} // namespace tarvo
