// Building and answering the classic popup.
#include "flow/menus/ClassicPopup.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "player/PlayerData.h"

namespace tarvo {

namespace {

// Builds a hidden popup and answers its four buttons, with the chosen difficulty kept in
// PlayerData rather than in the popup. Two stored values are involved: the current difficulty,
// which the label is written from, and the last classic choice, which is copied into it on each
// showing. The arrows write both, so closing without playing still keeps the choice. Showing tints
// the margins and closing takes the tint away, so the two calls belong together.
constexpr int kClassicCount = DIFF_EVIL + 1;
constexpr int kCongratulationTint = 220;
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

} // namespace

ClassicPopup& ClassicPopup::Make(engine::GameObject& parent, int order, GameManager& gm)
{
    engine::GameObject& root = DialogKit::Rect(parent, "ClassicPopup").GetGameObject();
    root.SetActive(false);
    auto& popup = root.AddComponent<ClassicPopup>();
    popup.gm = &gm;
    DialogKit::Tint(root, "ClassicPopupBackdrop", kBackdrop, order);
    const DialogKit::Board board = DialogKit::WoodBoard(root, "ClassicPanel", {{0.3f, 0.25f}, {0.7f, 0.75f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.06f, 0.33f}, {0.94f, 0.67f}});
    DialogKit::Text(*board.object, "ClassicTitle", {{0.1f, 0.76f}, {0.9f, 0.94f}}, "Classic", DialogKit::kYellow,
                    order + 2);
    popup.DifficultyTMP =
        &DialogKit::Text(*board.object, "DifficultyTMP", {{0.25f, 0.44f}, {0.75f, 0.68f}}, "", DialogKit::kCream,
                         order + 2);
    struct Control {
        const char* name;
        const char* caption;
        DialogKit::Box box;
        void (ClassicPopup::*handler)();
    };
    const Control controls[] = {
        {"LeftArrow", "<", {{0.06f, 0.44f}, {0.22f, 0.68f}}, &ClassicPopup::OnLeftArrowPressed},
        {"RightArrow", ">", {{0.78f, 0.44f}, {0.94f, 0.68f}}, &ClassicPopup::OnRightArrowPressed},
        {"ClassicPlayButton", "Play", {{0.55f, 0.08f}, {0.9f, 0.32f}}, &ClassicPopup::OnPlayButtonPressed},
        {"ClassicDismissButton", "Back", {{0.1f, 0.08f}, {0.45f, 0.32f}}, &ClassicPopup::OnDismissClicked},
    };
    for (const Control& control : controls) {
        const DialogKit::WoodButton button =
            DialogKit::Button(*board.object, control.name, control.box, control.caption, order + 2);
        // The handler is copied into the closure because `controls` is gone once Make returns. The
        // popup is held by reference, so the listener counts on the component outliving its
        // buttons.
        button.button->AddListener([&popup, handler = control.handler] { (popup.*handler)(); });
    }
    return popup;
}

void ClassicPopup::ShowDifficulty()
{
    DifficultyTMP->SetText(gm->GetStringFriendlyDifficulty(PlayerData::difficulty()));
}

void ClassicPopup::ShowClassicPopup()
{
    Click();
    // Set before the label is written, since ShowDifficulty reads the current difficulty and not
    // the remembered one.
    PlayerData::difficulty.Set(PlayerData::LastSelectedClassicDifficulty());
    ShowDifficulty();
    GetGameObject().SetActive(true);
    gm->TintIphoneXBackground(true, kCongratulationTint);
}

void ClassicPopup::Step(int by)
{
    Click();
    // C++ keeps the dividend's sign in %, so stepping left from 0 gives -1, and adding the count
    // of 5 wraps it to 4. Stepping right from 4 gives 5 % 5 = 0.
    int next = (static_cast<int>(PlayerData::difficulty()) + by) % kClassicCount;
    if (next < 0) {
        next += kClassicCount;
    }
    const auto chosen = static_cast<Difficulty>(next);
    PlayerData::difficulty.Set(chosen);
    ShowDifficulty();
    PlayerData::LastSelectedClassicDifficulty.Set(chosen);
}

void ClassicPopup::OnLeftArrowPressed()
{
    Step(-1);
}

void ClassicPopup::OnRightArrowPressed()
{
    Step(1);
}

void ClassicPopup::SetDifficulty(Difficulty difficulty)
{
    PlayerData::LastSelectedClassicDifficulty.Set(difficulty);
    PlayerData::difficulty.Set(difficulty);
    ShowDifficulty();
}

void ClassicPopup::OnPlayButtonPressed()
{
    Click();
    gm->SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

void ClassicPopup::OnDismissClicked()
{
    Click();
    CloseClassicPopup();
}

void ClassicPopup::CloseClassicPopup()
{
    // There is nothing to undo when it is already hidden, so a second close does not touch a tint
    // that something else may have set.
    if (!Shown()) {
        return;
    }
    gm->TintIphoneXBackground(false, kCongratulationTint);
    GetGameObject().SetActive(false);
}

bool ClassicPopup::Shown() const
{
    return GetGameObject().ActiveSelf();
}

} // namespace tarvo
