// Building and paging the help panel.
#include "flow/ui/WoodHelpPanel.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "play/DrawingRoutines.h"

#include <string_view>

namespace tarvo {

namespace {

// Builds a help window of fixed pages once, hidden, and then shows one page at a time with its dot
// lit. Opening rewinds to the first page and asks the game manager to pause; closing asks it to
// resume. The slide itself is a separate switch, gameHelp_SetActive, which moves the board to or
// from the place saved when it was built.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};

// The views point at string literals, so they stay valid for the whole run; text built at run time
// would need an owner.
struct Page {
    std::string_view title;
    std::string_view text;
};

// The page count is repeated in the sizes of HelpScreens and PageNavigationImages and in
// maxPageNumber. A sixth page needs all three raised, and the dots' centring changed.
constexpr std::array<Page, 5> kPages{{
    {"Aim and fire", "Drag left or right to turn the launcher.\n\nTap to fire the Tarvo it holds."},
    {"Make groups", "Three or more Tarvos of one kind that touch drop off the board."},
    {"Let them fall", "Tarvos that no longer hang from the top fall with them, for more points."},
    {"Mind the danger meter",
     "Every shot fills the danger meter. When it is full the ceiling comes down a row.\n\nA Tarvo stuck past the "
     "bottom line ends the game."},
    {"Special pieces",
     "A wild card matches any kind. A stone blasts the Tarvos round it.\n\nSkulls never match: drop what holds "
     "them."},
}};

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

} // namespace

woodUI_HelpPanel& woodUI_HelpPanel::Make(engine::GameObject& parent, int order)
{
    engine::RectTransform& container = DialogKit::Rect(parent, "HelpPopUpContainer");
    engine::GameObject& root = container.GetGameObject();
    // Hidden before the children are made, so a half-built panel is not on show.
    root.SetActive(false);
    auto& panel = root.AddComponent<woodUI_HelpPanel>();
    panel.HelpPopUpContainer = &root;
    // The backdrop takes `order`, the board order + 1 and the texts, buttons and dots order + 2,
    // so each lies over the one before.
    engine::Image& tint = DialogKit::Tint(root, "HelpPopupTintButton", kBackdrop, order);
    panel.HelpPopupTintButton = &tint.GetGameObject().AddComponent<ButtonExt>();
    panel.HelpPopupTintButton->SetNavigable(false);

    const DialogKit::Board board =
        DialogKit::WoodBoard(root, "HelpWoodPopUpRect", {{0.2f, 0.08f}, {0.8f, 0.92f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.04f, 0.2f}, {0.96f, 0.8f}});
    panel.HelpWoodPopUpRect = board.rect;
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const std::string name = "HelpScreen" + std::to_string(i + 1);
        engine::GameObject& page =
            DialogKit::Rect(*board.object, name, {{0.08f, 0.3f}, {0.92f, 0.92f}}).GetGameObject();
        DialogKit::Text(page, name + "Title", {{0.0f, 0.78f}, {1.0f, 1.0f}}, std::string(kPages[i].title),
                        DialogKit::kYellow, order + 2);
        DialogKit::RichText(page, name + "Text", {{0.02f, 0.0f}, {0.98f, 0.74f}}, DialogKit::kCream, order + 2)
            .SetText(std::string(kPages[i].text));
        panel.HelpScreens[i] = &page;

        // Centres the row of five dots on the board: i = 0 gives 0.36, i = 2 gives 0.5 and i = 4
        // gives 0.64. Each dot is 0.05 wide, which leaves gaps of 0.02.
        const float x = 0.5f + (static_cast<float>(i) - 2.0f) * 0.07f;
        engine::RectTransform& dot = DialogKit::Rect(*board.object, "PageNavigationImage" + std::to_string(i + 1),
                                                     {{x - 0.025f, 0.22f}, {x + 0.025f, 0.27f}});
        auto& image = dot.GetGameObject().AddComponent<engine::Image>();
        image.SetSortingLayer(engine::SortingLayer::Bonus);
        image.SetSortingOrder(order + 2);
        panel.PageNavigationImages[i] = &image;
    }
    // Both sprites must exist before ShowPage below, which hands them to the dots.
    panel.pageActivatedSprite = DialogKit::Dot(DialogKit::kYellow);
    panel.pageDeactivatedSprite = DialogKit::Dot({0.55f, 0.4f, 0.25f, 1.0f});
    panel.PreviousButton =
        DialogKit::Button(*board.object, "PreviousButton", {{0.06f, 0.05f}, {0.3f, 0.17f}}, "<", order + 2).button;
    panel.BackButton =
        DialogKit::Button(*board.object, "BackButton", {{0.36f, 0.05f}, {0.64f, 0.17f}}, "Back", order + 2).button;
    panel.NextButton =
        DialogKit::Button(*board.object, "NextButton", {{0.7f, 0.05f}, {0.94f, 0.17f}}, ">", order + 2).button;
    // Taken while the board still stands at its resting place; saved after a slide had begun, it
    // would record a point on the way.
    panel.SaveInitialLocationOfPanelsThatAnimate();
    panel.ShowPage(panel.minPageNumber);
    return panel;
}

void woodUI_HelpPanel::ShowGameHelpPopUp(GameManager& gm)
{
    // Asked again while it is up (a key on the button that opened it): it is open already.
    if (gm.Mode == MODE_DO_NOTHING && Shown()) {
        return;
    }
    // The page is reset before the pause, so the help never opens on the page where it was last
    // left.
    initGameHelp(gm);
    gm.pauseGameAndShowHelp();
    // The keys turn its pages.
    gm.setSelectedUiObject(NextButton);
}

void woodUI_HelpPanel::initGameHelp(GameManager& gm)
{
    currentHelpScreen = minPageNumber;
    ShowPage(currentHelpScreen);
    // Listeners are bound on the first opening only, and they keep a reference to that call's
    // `gm`. It must outlive the panel's buttons, and a different manager passed later would not
    // replace it in them.
    if (initialized) {
        return;
    }
    initialized = true;
    for (ButtonExt* close : {BackButton, HelpPopupTintButton}) {
        close->RemoveAllListeners();
        close->AddListener([this, &gm] { HideGameHelpPopUp(gm, true); });
    }
    PreviousButton->RemoveAllListeners();
    PreviousButton->AddListener([this] { PreviousButtonClicked(); });
    NextButton->RemoveAllListeners();
    NextButton->AddListener([this, &gm] { NextButtonClicked(gm); });
}

void woodUI_HelpPanel::HideGameHelpPopUp(GameManager& gm, bool playClickSound)
{
    if (playClickSound) {
        Click();
    }
    // Nothing is hidden directly here; the manager ends the pause, and gameHelp_SetActive(false)
    // is what slides the board out.
    gm.ResumePausedGameFromHelp();
}

void woodUI_HelpPanel::gameHelp_SetActive(bool show, GameManager& gm)
{
    DrawingRoutines& d = DrawingRoutines::Instance();
    if (show) {
        d.AnimatePopupIn(*HelpWoodPopUpRect, gm, HelpWoodPopUpRectLocalPosition[0], HelpWoodPopUpRectLocalPosition[1],
                         0.0f, {HelpPopUpContainer});
    } else if (Shown()) {
        d.AnimatePopupOut(*HelpWoodPopUpRect, gm, {HelpPopUpContainer});
    }
}

void woodUI_HelpPanel::NextButtonClicked(GameManager& gm)
{
    Click();
    ++currentHelpScreen;
    // Next on page 5 makes 6 and closes the help. The click has already sounded, hence `false`.
    // The number stays at 6 until initGameHelp sets it back.
    if (currentHelpScreen > maxPageNumber) {
        HideGameHelpPopUp(gm, false);
        return;
    }
    ShowPage(currentHelpScreen);
}

void woodUI_HelpPanel::PreviousButtonClicked()
{
    Click();
    // On the first page max(1, 0) keeps 1, so the button clicks but the page stays.
    currentHelpScreen = std::max(minPageNumber, currentHelpScreen - 1);
    ShowPage(currentHelpScreen);
}

void woodUI_HelpPanel::SaveInitialLocationOfPanelsThatAnimate()
{
    HelpWoodPopUpRectLocalPosition = {HelpWoodPopUpRect->anchoredPosition.x, HelpWoodPopUpRect->anchoredPosition.y,
                                      0.0f};
}

bool woodUI_HelpPanel::Shown() const
{
    // Also false when a parent object is inactive, even if the container itself is switched on.
    return HelpPopUpContainer->ActiveInHierarchy();
}

void woodUI_HelpPanel::ShowPage(int page)
{
    // Everything is switched off first, so at most one page and one dot are on afterwards,
    // whichever was shown before.
    for (std::size_t i = 0; i < HelpScreens.size(); ++i) {
        HelpScreens[i]->SetActive(false);
        PageNavigationImages[i]->SetTexture(pageDeactivatedSprite);
    }
    // Pages count from 1 and the arrays from 0: page 3 is index 2. A number outside the range
    // leaves no page showing.
    if (page >= 1 && page <= static_cast<int>(HelpScreens.size())) {
        HelpScreens[static_cast<std::size_t>(page - 1)]->SetActive(true);
        PageNavigationImages[static_cast<std::size_t>(page - 1)]->SetTexture(pageActivatedSprite);
    }
}

} // namespace tarvo
