// Building the settings panel, and its volumes.
#include "flow/ui/WoodSettingsPanel.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "flow/GameManager.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/DialogKit.h"
#include "flow/ui/UIButtonDownHandler.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Builds the settings window and keeps its two volume knobs in step with the player's stored
// volumes. Volume buttons act through hold handlers, which call the plus and minus methods; these
// go through one setter per volume that moves the knob and then applies the value. Opening binds
// the other buttons once, replays the knobs from zero and slides the board in. Closing goes
// through the game manager, and gameSettings_SetActive does the sliding out.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kTrack{0.12f, 0.07f, 0.03f, 0.85f};
// A tenth of the full range of 0 to 1, so about ten steps go from silent to full.
constexpr float kVolumeStep = 0.1f;

} // namespace

// Lays out one volume line: caption, minus, track and plus from left to right in fractions of the
// row. The knob is a child of the track's unit strip, so it moves with the track. The returned
// pointers refer to objects owned by the scene, not by the record.
woodUI_SettingsPanel::KnobRow woodUI_SettingsPanel::MakeKnobRow(engine::GameObject& parent, const std::string& name,
                                                                DialogKit::Box box, const std::string& caption,
                                                                int order)
{
    engine::GameObject& row = DialogKit::Rect(parent, name + "Row", box).GetGameObject();
    KnobRow made;
    made.caption = &DialogKit::Text(row, name + "Caption", {{0.0f, 0.1f}, {0.26f, 0.9f}}, caption, DialogKit::kCream,
                                    order, engine::TextAlign::Left);
    made.minus = DialogKit::Button(row, name + "MinusButton", {{0.27f, 0.05f}, {0.39f, 0.95f}}, "-", order).button;
    made.plus = DialogKit::Button(row, name + "PlusButton", {{0.86f, 0.05f}, {0.98f, 0.95f}}, "+", order).button;
    engine::Image& track = DialogKit::Tint(row, name + "Track", kTrack, order);
    auto& trackRect = *track.GetGameObject().GetComponent<engine::RectTransform>();
    // Narrows the tint to the gap between the two buttons, which end at 0.39 and begin again at
    // 0.86.
    trackRect.anchorMin = {0.41f, 0.38f};
    trackRect.anchorMax = {0.84f, 0.62f};
    // The track and the knob only show the volume; taps on them are not taken.
    track.SetRaycastTarget(false);
    made.track = &track.GetGameObject();
    engine::RectTransform& units =
        DialogKit::Rect(track.GetGameObject(), name + "TrackUnits", {{0.0f, 0.5f}, {0.0f, 0.5f}});
    units.pivot = {0.0f, 0.5f};
    // The strip is kTrackUnits wide at any screen size and the added component fits it to the
    // track, so knob positions can be worked out in fixed units.
    units.sizeDelta = {woodUI_SettingsPanel::kTrackUnits, 0.0f};
    units.GetGameObject().AddComponent<ScaledToParentWidth>();
    engine::RectTransform& knob =
        DialogKit::Rect(units.GetGameObject(), name + "SliderValue", {{0.0f, 0.5f}, {0.0f, 0.5f}});
    // In the strip's units, so the knob is scaled together with the track.
    knob.sizeDelta = {110.0f, 110.0f};
    knob.anchoredPosition.x = woodUI_SettingsPanel::getSliderPosition(0.0f);
    auto& picture = knob.GetGameObject().AddComponent<engine::Image>();
    picture.SetTexture(DialogKit::Dot(DialogKit::kYellow));
    picture.SetSortingLayer(engine::SortingLayer::Bonus);
    // One above the track, or the two would share an order and the knob could be covered.
    picture.SetSortingOrder(order + 1);
    picture.SetRaycastTarget(false);
    made.knob = &knob;
    return made;
}

// One action serves both cases: a short press makes one step on release, and a long one repeats it
// while held, with no extra step at the end.
UIButtonDownHandler& woodUI_SettingsPanel::HoldHandler(ButtonExt& button, std::function<void()> action)
{
    auto& handler = button.GetGameObject().AddComponent<UIButtonDownHandler>();
    handler.SetSameMethodToRunWhenLongPressedOrClick(action);
    return handler;
}

woodUI_SettingsPanel& woodUI_SettingsPanel::Make(engine::GameObject& parent, int order)
{
    engine::RectTransform& container = DialogKit::Rect(parent, "SettingsPopUpContainer");
    engine::GameObject& root = container.GetGameObject();
    // Kept hidden while the children are added; the panel appears only through AnimatePopupIn.
    root.SetActive(false);
    auto& panel = root.AddComponent<woodUI_SettingsPanel>();
    panel.SettingsPopUpContainer = &root;
    engine::Image& tint = DialogKit::Tint(root, "SettingsPopupTintButton", kBackdrop, order);
    panel.SettingsPopupTintButton = &tint.GetGameObject().AddComponent<ButtonExt>();
    panel.SettingsPopupTintButton->SetNavigable(false);

    const DialogKit::Board board =
        DialogKit::WoodBoard(root, "SettingsWoodPopUpRect", {{0.1f, 0.05f}, {0.9f, 0.95f}}, order + 1);
    DialogKit::SetTallBox(*board.rect, {{0.03f, 0.1f}, {0.97f, 0.9f}});
    panel.SettingsWoodPopUpRect = board.rect;
    engine::GameObject& b = *board.object;
    // Controls are drawn over the board at order + 1, which lies over the backdrop at `order`. The
    // knobs go one higher still, so the panel takes up four orders in all, up to order + 3.
    const int inside = order + 2;

    engine::RectTransform& volumes = DialogKit::Rect(b, "Volumes", {{0.07f, 0.6f}, {0.5f, 0.84f}});
    // Inside the board's dark frame, which takes some 8 % on each side of a tall screen.
    DialogKit::SetTallBox(volumes, {{0.085f, 0.7f}, {0.915f, 0.86f}});
    const KnobRow music =
        MakeKnobRow(volumes.GetGameObject(), "Music", {{0.0f, 0.52f}, {1.0f, 1.0f}}, "Music", inside);
    const KnobRow sfx =
        MakeKnobRow(volumes.GetGameObject(), "SFX", {{0.0f, 0.0f}, {1.0f, 0.48f}}, "Effects", inside);
    panel.MusicMinusButton = music.minus;
    panel.MusicPlusButton = music.plus;
    panel.musicVolumeSliderValue = music.knob;
    panel.SFXMinusButton = sfx.minus;
    panel.SFXPlusButton = sfx.plus;
    panel.SFXVolumeSliderValue = sfx.knob;
    // The handlers refer to the panel itself, so the buttons must not outlive it; here they are
    // its own descendants.
    panel.musicPlusButtonDownHandler = &HoldHandler(*music.plus, [&panel] { panel.musicPlus(); });
    panel.musicMinusButtonDownHandler = &HoldHandler(*music.minus, [&panel] { panel.musicMinus(); });
    panel.SFXPlusButtonDownHandler = &HoldHandler(*sfx.plus, [&panel] { panel.SFXPlus(); });
    panel.SFXMinusButtonDownHandler = &HoldHandler(*sfx.minus, [&panel] { panel.SFXMinus(); });

    engine::RectTransform& game = DialogKit::Rect(b, "GameSettingsButtonsContainer", {{0.04f, 0.16f}, {0.5f, 0.44f}});
    DialogKit::SetTallBox(game, {{0.05f, 0.16f}, {0.95f, 0.3f}});
    panel.GameSettingsButtonsContainer = &game.GetGameObject();
    panel.AdjustAimButton =
        DialogKit::Button(game.GetGameObject(), "AdjustAimButton", {{0.1f, 0.55f}, {0.9f, 1.0f}}, "Adjust aim", inside)
            .button;
    panel.EndGameButton =
        DialogKit::Button(game.GetGameObject(), "EndGameButton", {{0.1f, 0.0f}, {0.9f, 0.45f}}, "End game", inside)
            .button;
    // Given the same box as the game group above, so only one of the two groups may be active at a
    // time.
    engine::RectTransform& home = DialogKit::Rect(b, "HomeSettingsButtonsContainer", {{0.04f, 0.16f}, {0.5f, 0.44f}});
    panel.HomeSettingsButtonsContainer = &home.GetGameObject();
    panel.ContactUsButton =
        DialogKit::Button(home.GetGameObject(), "ContactUsButton", {{0.1f, 0.55f}, {0.9f, 1.0f}}, "Contact us", inside)
            .button;
    panel.ExitGameButton =
        DialogKit::Button(home.GetGameObject(), "ExitGameButton", {{0.1f, 0.0f}, {0.9f, 0.45f}}, "Exit game", inside)
            .button;
    panel.HomeSettingsButtonsContainer->SetActive(false);
    panel.BackButton = DialogKit::Button(b, "BackButton", {{0.35f, 0.03f}, {0.65f, 0.13f}}, "Resume", inside).button;
    DialogKit::SetTallBox(*panel.BackButton->GetGameObject().GetComponent<engine::RectTransform>(),
                          {{0.3f, 0.03f}, {0.7f, 0.12f}});
    // Needs the board's final box, so it comes after the layout; AnimatePopupIn later uses this as
    // its goal.
    panel.SaveInitialLocationOfPanelsThatAnimate();
    return panel;
}

engine::GameObject& woodUI_SettingsPanel::Board() const
{
    return SettingsWoodPopUpRect->GetGameObject();
}

void woodUI_SettingsPanel::ShowGameSettingsPopUp(GameManager& gm)
{
    // A second request while the settings are up would restart the slide and send the knobs back
    // to zero. The flag is lowered only by gameSettings_SetActive(false).
    if (SettingsShowing) {
        return;
    }
    SettingsShowing = true;
    // Bound once, with a reference to the first `gm`, which must live as long as the buttons can
    // be pressed.
    if (!initialized) {
        initialized = true;
        GameSettingsButtonsContainer->SetActive(true);
        HomeSettingsButtonsContainer->SetActive(false);
        for (ButtonExt* back : {BackButton, SettingsPopupTintButton}) {
            back->RemoveAllListeners();
            back->AddListener([this, &gm] { HideGameSettingsPopUp(gm); });
        }
        // The hold handlers serve the volume buttons.
        for (ButtonExt* volume : {MusicPlusButton, MusicMinusButton, SFXPlusButton, SFXMinusButton}) {
            // A click listener left here would act in addition to the hold handler and make two
            // steps of one press.
            volume->RemoveAllListeners();
        }
        AdjustAimButton->RemoveAllListeners();
        AdjustAimButton->AddListener([&gm] { gm.OnPauseControlButtonClick(); });
        EndGameButton->RemoveAllListeners();
        EndGameButton->AddListener([&gm] { gm.OnPauseEndGameButtonClick(); });
    }
    // Only the knobs move: the stored volumes are read, not written, and no sample effect sounds.
    setMusicVolumeWithAnimation(PlayerData::MusicVolume(), true, true);
    setSFXWithAnimation(PlayerData::SfxVolume(), true, true);
    DrawingRoutines::Instance().AnimatePopupIn(*SettingsWoodPopUpRect, gm, SettingsWoodPopUpRectLocalPosition[0],
                                               SettingsWoodPopUpRectLocalPosition[1], 0.0f, {SettingsPopUpContainer});
}

void woodUI_SettingsPanel::gameSettings_SetActive(bool show, GameManager& gm)
{
    if (show) {
        ShowGameSettingsPopUp(gm);
        return;
    }
    // The slide out is skipped when the panel is not visible, but the flag below is lowered either
    // way, so the next opening is not refused.
    if (Shown()) {
        DrawingRoutines::Instance().AnimatePopupOut(*SettingsWoodPopUpRect, gm, {SettingsPopUpContainer});
    }
    SettingsShowing = false;
}

void woodUI_SettingsPanel::HideGameSettingsPopUp(GameManager& gm)
{
    // The manager leads the closing, so the game resumes along with it; the flag and the board are
    // not touched here.
    gm.OnPauseResumeGameButtonClick();
}

void woodUI_SettingsPanel::MoveKnob(engine::RectTransform& knob, float volume, float seconds, bool fromZero)
{
    // The jump to the zero mark must come before the tween is made, so that the slide starts from
    // there.
    if (fromZero) {
        knob.anchoredPosition.x = getSliderPosition(0.0f);
    }
    engine::Tweener::Of(GetScene()).MoveX(knob, getSliderPosition(volume), seconds).SetTarget(knob.GetGameObject());
}

void woodUI_SettingsPanel::setMusicVolumeWithAnimation(float newVolume, bool animationOnly, bool startAnimationFromZero)
{
    // A step past an end stops at it: 0.95 + 0.1 gives 1 and 0.05 - 0.1 gives 0.
    const float v = std::clamp(newVolume, 0.0f, 1.0f);
    // Worked out before the new volume is stored, since the difference needs the old one. From
    // zero, a volume of 0.7 takes 1.4 seconds; one step of 0.1 takes 0.1 seconds.
    const float seconds = startAnimationFromZero ? 2.0f * v : std::abs(v - PlayerData::MusicVolume());
    MoveKnob(*musicVolumeSliderValue, v, seconds, startAnimationFromZero);
    if (!animationOnly) {
        if (AudioManager* audio = AudioManager::Existing()) {
            audio->SetMusicVolume(v);
        } else {
            // With no audio manager the value is written straight to the player's data, so the
            // choice is still kept.
            PlayerData::MusicVolume.Set(v);
        }
    }
}

void woodUI_SettingsPanel::setSFXWithAnimation(float newVolume, bool animationOnly, bool startAnimationFromZero)
{
    const float v = std::clamp(newVolume, 0.0f, 1.0f);
    // The pace is the reverse of the music knob's: 0.7 from zero takes 0.7 seconds, and one step
    // of 0.1 takes 0.2.
    const float seconds = startAnimationFromZero ? v : 2.0f * std::abs(v - PlayerData::SfxVolume());
    MoveKnob(*SFXVolumeSliderValue, v, seconds, startAnimationFromZero);
    if (!animationOnly) {
        if (AudioManager* audio = AudioManager::Existing()) {
            audio->SetSfxVolume(v);
        } else {
            PlayerData::SfxVolume.Set(v);
        }
        // Comes after the volume is applied, so the player hears a sample at the new level. At
        // either end of the range a further press still plays it.
        PlayEffect(&AudioManager::SOUND_FANFARE_VXR_WHISTLE);
    }
}

void woodUI_SettingsPanel::musicPlus()
{
    // Starts from the stored volume and not from the knob, which may still be sliding when a held
    // button repeats.
    setMusicVolumeWithAnimation(PlayerData::MusicVolume() + kVolumeStep, false, false);
}

void woodUI_SettingsPanel::musicMinus()
{
    setMusicVolumeWithAnimation(PlayerData::MusicVolume() - kVolumeStep, false, false);
}

void woodUI_SettingsPanel::SFXPlus()
{
    setSFXWithAnimation(PlayerData::SfxVolume() + kVolumeStep, false, false);
}

void woodUI_SettingsPanel::SFXMinus()
{
    // Goes through the same setter as plus, which clamps the result, so no lower limit is checked
    // here.
    setSFXWithAnimation(PlayerData::SfxVolume() - kVolumeStep, false, false);
}

void woodUI_SettingsPanel::SaveInitialLocationOfPanelsThatAnimate()
{
    // Must run while the board is at rest; the third value is fixed at zero.
    SettingsWoodPopUpRectLocalPosition = {SettingsWoodPopUpRect->anchoredPosition.x,
                                          SettingsWoodPopUpRect->anchoredPosition.y, 0.0f};
}

bool woodUI_SettingsPanel::Shown() const
{
    // Tells what is visible in the scene, while SettingsShowing tells what was asked for; the two
    // can differ, for instance when a parent is hidden.
    return SettingsPopUpContainer->ActiveInHierarchy();
}

} // namespace tarvo
