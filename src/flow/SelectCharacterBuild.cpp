// Building the character page: the character's picture between the arrows, its name, the way back,
// and the two pictures of static it flickers through.
#include "flow/SelectCharacter.h"

#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "play/GameScreenArt.h"

#include <random>
#include <vector>

namespace tarvo {

namespace {

constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
// The page's layers count up from here: the backdrop at kOrder, the board at +1, texts and buttons
// at +2, and the character's picture at +3.
constexpr int kOrder = GameDialogs::kScreenOrder + 4;
constexpr int kPictureSide = 192;

// Grey snow in a round screen, as a television without a signal shows it.
std::shared_ptr<engine::Texture> Static(unsigned seed)
{
    // The generator's sequence is fixed by its seed, so a seed gives the same snow on each run,
    // and two different seeds give the two frames of the flicker.
    std::minstd_rand noise(seed);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kPictureSide) * kPictureSide);
    const float centre = kPictureSide * 0.5f;
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            // The 0.9 scales the squared radius, so the circle's radius is about 0.95 of the half
            // side: 96 * 96 * 0.9 = 8294.4, or roughly 91 pixels. At x = 96, row 5 is inside (91 *
            // 91 = 8281) and row 4 is outside (92 * 92 = 8464).
            const bool inside = dx * dx + dy * dy <= centre * centre * 0.9f;
            const auto grey = static_cast<std::uint8_t>(noise() % 256);
            pixels[static_cast<std::size_t>(y) * kPictureSide + x] = {grey, grey, grey,
                                                                      static_cast<std::uint8_t>(inside ? 255 : 0)};
        }
    }
    return engine::Texture::FromPixels(kPictureSide, kPictureSide, pixels);
}

} // namespace

// The component sits on an object of its own, and the visible parts hang under a separate root.
// Hiding the page switches off that root only, which is why Update has to test the page itself.
SelectCharacter& SelectCharacter::Of(GameManager& gm)
{
    if (auto* made = gm.GetScene().FindComponent<SelectCharacter>()) {
        return *made;
    }
    engine::GameObject& canvas = *gm.Dialogs().canvas;
    auto& page = gm.GetScene().CreateObject("SelectCharacter", &canvas).AddComponent<SelectCharacter>();
    page.gameManager = &gm;
    for (std::size_t i = 0; i < TarvoTypes.size(); ++i) {
        // The first frame serves as the still portrait, so PieceFrames must return at least one.
        // It is asked for at the same side as the static that takes its place during the flicker.
        page.TarvoSprites[i] = GameScreenArt::PieceFrames(TarvoTypes[i], kPictureSide).front();
    }
    page.FuzzyTvSprites = {Static(1), Static(2)};

    engine::GameObject& root = DialogKit::Rect(canvas, "SelectCharacterPage").GetGameObject();
    // Hidden before its children are added, so the page does not show until Show activates it.
    root.SetActive(false);
    page.SelectCharacterPage = &root;
    DialogKit::Tint(root, "SelectCharacterBackdrop", kBackdrop, kOrder);
    const DialogKit::Board board =
        DialogKit::WoodBoard(root, "SelectCharacterBoard", {{0.25f, 0.08f}, {0.75f, 0.92f}}, kOrder + 1);
    DialogKit::SetTallBox(*board.rect, {{0.04f, 0.22f}, {0.96f, 0.78f}});
    engine::GameObject& b = *board.object;
    const int inside = kOrder + 2;
    DialogKit::Text(b, "SelectCharacterTitle", {{0.1f, 0.84f}, {0.9f, 0.96f}}, "CHOOSE YOUR TARVO",
                    DialogKit::kYellow, inside);

    const DialogKit::WoodButton picture =
        DialogKit::Button(b, "SelectedCharacterButton", {{0.3f, 0.34f}, {0.7f, 0.8f}}, "", inside);
    // Alpha 0 makes the button's own picture invisible, while the button stays there to hold the
    // selection. The character is drawn by a separate child one layer above.
    picture.image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    page.SelectedCharacterButton = picture.button;
    engine::Image& character = DialogKit::Tint(*picture.object, "SelectedCharacterImage", {1, 1, 1, 1}, inside + 1);
    // The picture covers the button, so it must let the pointer through to it.
    character.SetRaycastTarget(false);
    page.SelectedCharacterImage = &character;
    // The name is filled in by Init when the page is shown; the colour here is only the start of
    // the pulse that Update drives.
    page.NameLabel = &DialogKit::Text(b, "SelectedCharacterName", {{0.2f, 0.22f}, {0.8f, 0.33f}}, "",
                                      page.selectedMenuItemColor, inside);
    page.LeftButton = DialogKit::Button(b, "LeftButton", {{0.06f, 0.48f}, {0.24f, 0.66f}}, "<", inside).button;
    page.RightButton = DialogKit::Button(b, "RightButton", {{0.76f, 0.48f}, {0.94f, 0.66f}}, ">", inside).button;
    page.BackButton = DialogKit::Button(b, "SelectCharacterBackButton", {{0.3f, 0.05f}, {0.7f, 0.18f}}, "Back",
                                        inside)
                          .button;
    for (ButtonExt* button : {page.SelectedCharacterButton, page.LeftButton, page.RightButton, page.BackButton}) {
        button->SetNavigable(true);
    }
    // Capturing page by reference binds the component itself, not a local variable of this
    // function, so the listeners stay valid after the return for as long as the component lives.
    // The portrait button gets no listener: it is there for the selection.
    page.LeftButton->AddListener([&page] { page.OnClick_LeftArrow(); });
    page.RightButton->AddListener([&page] { page.OnClick_RightArrow(); });
    page.BackButton->AddListener([&page] { page.Back(); });
    return page;
}

} // namespace tarvo
