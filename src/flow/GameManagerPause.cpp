// Pausing and resuming a game, the help over it, the frozen and the still animating board, the
// end-game question, the aimer, the background, and the pause screen's controls.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/WoodHelpPanel.h"
#include "flow/ui/WoodSettingsPanel.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/KaboomSprite.h"
#include "play/Shot.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

#include <cmath>

namespace tarvo {

namespace {

// The same shortened value as in play, so a given GunAngle yields the same Shot::AngleX and
// Shot::AngleY while the aimer is adjusted as it does in RunGame.
constexpr double kGunAnglePi = 3.14159;
// The audio panel slides between these two heights, and any y above the shown one counts as
// hidden.
constexpr float kAudioSettingsShownY = 185.0f;
constexpr float kAudioSettingsHiddenY = 700.0f;

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// The child difficulty has the aimer unless NoChildAimer is set, the others only with UseAimer.
// UseAimer on its own is enough at child too, and a GOTD game never shows the aimer.
bool AimerShown(Difficulty difficulty)
{
    return !PlayerData::RunGOTD() &&
           (PlayerData::UseAimer() || (difficulty == DIFF_CHILD && !PlayerData::NoChildAimer()));
}

} // namespace

void GameManager::ShowAllPauseObjects(bool show)
{
    DrawingRoutines::Instance().ShowAllPauseObjects(show, *this);
}

void GameManager::ShowAllHelpObjects(bool show)
{
    DrawingRoutines::Instance().ShowAllHelpObjects(show, *this);
}

void GameManager::gameSettings_SetActive(GameManagerState& /*gm*/, bool show)
{
    Dialogs().settingsPanel->gameSettings_SetActive(show, *this);
}

void GameManager::gameHelp_SetActive(GameManagerState& /*gm*/, bool show)
{
    Dialogs().helpPanel->gameHelp_SetActive(show, *this);
}

// A second call while paused must do nothing: it would store MODE_PAUSE in PauseMode, and
// ResumePausedGame would then lead back to the pause. A lost game is left alone because RunGame is
// counting its end wait.
void GameManager::pauseGame()
{
    if (WeDied || Mode == MODE_PAUSE) {
        return;
    }
    // Has to be read before SetMode overwrites Mode. PauseMode is kept apart from OldMode, which
    // the windows opened from the pause screen set for their own return.
    PauseMode = Mode;
    SetMode(MODE_PAUSE, DONT_SET_OLD_MODE, MODE_PAUSE);
    AnalyticsComponent::PauseGame();
    AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_PAUSED);
    ShowAllPauseObjects(true);
    SetPauseMenuIndex(0);
}

// Going back to MODE_PLAYGAME through SetMode also records the frame, which keeps MouseMove from
// taking the click on the resume button as a shot.
void GameManager::ResumePausedGame()
{
    SetMode(PauseMode, DONT_SET_OLD_MODE, PauseMode);
    AnalyticsComponent::ResumePausedGame();
    AnalyticsComponent::TrackScreenPlayGame(PlayerData::difficulty());
    ShowAllPauseObjects(false);
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
}

void GameManager::pauseGameAndShowHelp()
{
    pauseMenuIndex = 0;
    // Over the pause screen the help goes back to it, and the pause keeps the mode it returns to.
    HelpReturnMode = Mode;
    // Opened from play, both return modes are play. Opened from the pause screen, HelpReturnMode
    // is MODE_PAUSE while PauseMode still holds play, so closing the help and then resuming ends
    // in play.
    if (Mode != MODE_PAUSE) {
        PauseMode = Mode;
    }
    SetMode(MODE_DO_NOTHING, DONT_SET_OLD_MODE, MODE_DO_NOTHING);
    ShowAllHelpObjects(true);
}

void GameManager::ResumePausedGameFromHelp()
{
    SetMode(HelpReturnMode, DONT_SET_OLD_MODE, HelpReturnMode);
    ShowAllHelpObjects(false);
    // When the help returns to the pause screen, Paused hides this bar again.
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
}

// Leaves out the aimer, the AnimTarvo cells and the step counter, so nothing on the board moves on
// through this call.
void GameManager::DrawFrozenBoard()
{
    DrawingRoutines::Instance().DrawGameScreen(*this);
    VatorTarvo.Handle(*this);
    RobotTarvo.Draw(*this);
    CurrentTarvo.Draw(*this);
}

void GameManager::Paused()
{
    BonusTimer += Timing::Instance().timefactor;
    DrawFrozenBoard();
    GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(false, *this);
    GameDialogs& d = Dialogs();
    // The caption is rebuilt on each call, which is why the sound button's handler does not touch
    // the label.
    d.pauseMenuLabels[GameDialogs::kPauseSoundLabel].caption->SetText("Sound: " + getSoundValueText());
    d.settingsPanel->ShowGameSettingsPopUp(*this);
}

void GameManager::PauseGamePlay()
{
    BonusTimer += Timing::Instance().timefactor;
    DrawFrozenBoard();
}

void GameManager::AdjustAimerFlow()
{
    MouseMove();
    // MouseMove is wanted here for its steering only. A tap it has turned into MouseClick is
    // dropped, or it would be left over as a shot.
    MouseClick = false;
    // Turns the launcher's angle into a direction: a GunAngle of 1.5708 gives an AngleY of about
    // -1 and an AngleX of about 0, and a GunAngle of 0 gives an AngleX of about -1.
    Shot::AngleY = std::sin(static_cast<double>(GunAngle) - kGunAnglePi);
    Shot::AngleX = std::cos(static_cast<double>(GunAngle) - kGunAnglePi);
    DrawingRoutines::Instance().DrawGameScreen(*this);
    CurrentTarvo.Handle(*this);
    VatorTarvo.Handle(*this);
    RobotTarvo.Handle(*this);
    KaboomSprite::Instance().Handle(*this);
    if (AimerShown(PlayerData::difficulty())) {
        Aimer.Handle(*this);
    }
}

// Unlike RunGame this reads no input and never calls MouseMove, so the pieces go on animating
// while the player can neither aim nor fire.
void GameManager::pauseGamePlayConinueAnimations()
{
    Timing& timing = Timing::Instance();
    // The post-increment hands over the old count: with tstep at 7, IncStepTime gets 7 and tstep
    // is left at 8.
    timing.IncStepTime(timing.tstep++);
    for (TarvoSprite& rowBuilder : AnimRowBuilder) {
        rowBuilder.Handle(*this);
    }
    CurrentTarvo.Handle(*this);
    VatorTarvo.Handle(*this);
    RobotTarvo.Handle(*this);
    KaboomSprite::Instance().Handle(*this);
    // Raised before the sweep over the cells, so that whatever their Handle calls do to the flag
    // still stands afterwards.
    TarvoSprite::NoSinkers = true;
    const int columns = DrawingRoutines::Instance().kBallColumns;
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < kGridSize; ++row) {
            AnimTarvo[col][row].Handle(*this);
        }
    }
}

void GameManager::showAbortGameMessage()
{
    // The current mode goes into OldMode, and that is where the "no" answer returns through
    // SetModeToOldMode. Both answers capture this object, so it has to outlive the window.
    SetMode(MODE_DO_NOTHING, SET_OLD_MODE_TO_CURRENT_MODE, MODE_DO_NOTHING);
    ShowWoodUIInfoWindowWithYesNoButtons(
        QuestionStr[QUESTION_ABORT],
        [this] {
            AnalyticsComponent::ConfirmedAbortGame();
            SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
            EndGameFromQuestion();
        },
        [this] {
            AnalyticsComponent::DismissAbortGame();
            SetModeToOldMode();
        });
}

void GameManager::toggleAimer()
{
    if (PlayerData::RunGOTD()) {
        return;
    }
    if (PlayerData::difficulty() != DIFF_CHILD) {
        const bool on = !PlayerData::UseAimer();
        PlayerData::UseAimer.Set(on);
        AnalyticsComponent::ToggleAimer(on);
        // The setting is already stored at this point. Only switching on can ask, and only while
        // the score is not yet marked as cheesy.
        if (on && !CheesyScore && PlayerData::AskAboutCheese()) {
            AskQuestion(QUESTION_CHEESEGAME, MODE_PAUSE);
        } else if (!on) {
            Aimer.removeAimer();
        }
        return;
    }
    // This setting is stored the other way round: from false, off becomes true, true is stored,
    // analytics gets false and the aimer is removed.
    const bool off = !PlayerData::NoChildAimer();
    PlayerData::NoChildAimer.Set(off);
    AnalyticsComponent::ToggleAimer(!off);
    if (off) {
        Aimer.removeAimer();
    }
}

// Plays the click itself, so the button handler that calls it does not.
void GameManager::changeBackgroundAction()
{
    Click();
    DrawingRoutines::Instance().NeedBkgReset = true;
    SelectBackground(false);
    ShowAllPauseObjects(false);
}

void GameManager::SelectBackground(bool random)
{
    seams.background->SelectBackground(*this, random);
}

void GameManager::PlayNavigationSoundOnSelection()
{
    PlayEffect(&AudioManager::SOUND_VXR_NAVIGATE);
}

// Passes the press on as the Escape key, so the button and the key share one path. The aimer,
// chart, mulligan and save buttons below do the same with their letters.
void GameManager::OnPauseButtonClick()
{
    Click();
    keyup(engine::key::Escape);
}

void GameManager::OnPauseResumeGameButtonClick()
{
    Click();
    ResumePausedGame();
}

void GameManager::OnPauseEndGameButtonClick()
{
    Click();
    AnalyticsComponent::EndGameClicked();
    showAbortGameMessage();
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseQuitAndExitButtonClick()
{
    Click();
    AskQuestion(QUESTION_ABORTQUIT, Mode);
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseChangeBackgroundButtonClick()
{
    // One press moves one background on.
    changeBackgroundAction();
}

void GameManager::OnPauseToggleAimerButtonClick()
{
    Click();
    keyup('x');
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseShowTarvoChartButtonClick()
{
    Click();
    keyup('c');
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseUseMulliganButtonClick()
{
    Click();
    keyup('m');
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseSaveGameButtonClick()
{
    Click();
    keyup('g');
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseGamePreferencesButtonClick()
{
    Click();
    // OldMode is set to the pause explicitly, whatever the current mode is, so leaving the options
    // by way of OldMode leads back to the pause screen.
    SetMode(MODE_OPTIONS, SET_OLD_MODE_TO_NEW_MODE, MODE_PAUSE);
    ShowAllPauseObjects(false);
}

void GameManager::OnPauseControlButtonClick()
{
    Click();
    seams.aimControls->ShowAimControls(*this);
}

void GameManager::OnHelpButtonClick()
{
    Click();
    Dialogs().helpPanel->ShowGameHelpPopUp(*this);
}

void GameManager::OnPauseSoundToggleButtonClick()
{
    Click();
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->ToggleSound(true);
    }
    // Read after the toggle, so the new state is reported. Without an AudioManager nothing is
    // toggled and the unchanged setting is sent.
    AnalyticsComponent::ToggleSound(PlayerData::SoundOn());
}

void GameManager::OnPauseAudioSettingsClick()
{
    Click();
    engine::RectTransform& audio = *Dialogs().AudioSettingsContainer;
    audio.GetGameObject().SetActive(true);
    // At 700 the panel heads for 185, and at 185 for 700. Pressed halfway through a slide, say at
    // 400, it heads for 185. The object stays active even when it is out of view.
    const float to = audio.anchoredPosition.y > kAudioSettingsShownY ? kAudioSettingsShownY : kAudioSettingsHiddenY;
    engine::Tweener::Of(GetScene()).MoveY(audio, to, 1.0f).SetTarget(audio.GetGameObject());
}

void GameManager::OnPauseMusicVolumeSliderValueChanged(float volume)
{
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->SetMusicVolume(volume);
    }
}

void GameManager::OnPauseSfxVolumeSliderValueChanged(float volume)
{
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->SetSfxVolume(volume);
    }
    // Comes after the volume is set, so the player hears a sample at the new level.
    PlayEffect(&AudioManager::SOUND_FANFARE_VXR_WHISTLE);
}

} // namespace tarvo
