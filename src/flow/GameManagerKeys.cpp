// The keyboard: each watched key released in a frame does what the current mode gives it.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"

#include "flow/DailyReward.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/RichText.h"
#include "flow/SummaryPopup.h"
#include "flow/ui/ButtonExt.h"
#include "flow/ui/WoodHelpPanel.h"
#include "flow/ui/WoodYesNoPopUp.h"
#include "player/PlayerData.h"

#include <optional>

namespace tarvo {

namespace {

namespace key = engine::key;

// The character a key types: its own code for the keys below 256, the digit for a keypad key;
// none for the arrows and anything else.
std::optional<char16_t> CharacterOf(int code)
{
    // Keypad digits are mapped by their distance from Keypad1: Keypad3 is 2 further on and gives
    // '3'.
    if (code >= key::Keypad1 && code <= key::Keypad9) {
        return static_cast<char16_t>(u'1' + (code - key::Keypad1));
    }
    if (code > 0 && code < 256) {
        return static_cast<char16_t>(code);
    }
    return std::nullopt;
}

// Printable characters, and of the control keys only those the text screens act on.
std::optional<char16_t> TypedCharacter(int code)
{
    const auto c = CharacterOf(code);
    if (!c) {
        return std::nullopt;
    }
    // Control characters are the codes below the space and 0x7F. Escape, Backspace and Return get
    // through because the entry screens need them to cancel, delete and finish.
    const bool control = *c < u' ' || *c == 0x7F;
    if (control && *c != key::Escape && *c != key::Backspace && *c != key::Return) {
        return std::nullopt;
    }
    return c;
}

// Changes a to z only; digits, control characters and accented letters come back as they are.
char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// The digit 1 to 9 of the top row or the keypad; 0 for any other key.
int DigitOf(int code)
{
    if (code >= key::Digit1 && code <= key::Digit9) {
        return code - key::Digit1 + 1;
    }
    if (code >= key::Keypad1 && code <= key::Keypad9) {
        return code - key::Keypad1 + 1;
    }
    return 0;
}

bool Shown(const engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

// Stricter than Press(), which asks just for Interactable(): the Escape chains use this to decide
// whether a button is a candidate at all.
bool Usable(const ButtonExt* button)
{
    return button && button->IsUsable();
}

// As a tap would: a button the player could not tap now (answered already) is not pressed.
void Press(ButtonExt* button)
{
    if (button && button->Interactable()) {
        button->InvokeClick();
    }
}

void Navigate()
{
    PlayEffect(&AudioManager::SOUND_VXR_NAVIGATE);
}

void ClickSound()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

} // namespace

// Goes through the popup's own play click while it is on screen. If the menu objects do not exist
// or the popup is not shown, the pre-game state is dismissed directly.
void GameManager::PlayPreGamePopup()
{
    if (MenuObjectsHeld && MenuObjectsHeld->preGamePopup->Shown()) {
        MenuObjectsHeld->preGamePopup->OnPlayClick();
    } else {
        DismissPreGamePopup();
    }
}

// Entry point for one released key, called from Update() before the frame's step. An open text
// entry window takes every key, so letters typed there cannot also work as shortcuts of the mode
// behind it.
void GameManager::keyup(int code)
{
    if (TextEntryWindowShown()) {
        if (code == key::Escape) {
            OnNewTextEntryCancel();
        } else if (code == key::Return) {
            OnNewTextEntryOk();
        }
        return;
    }
    switch (Mode) {
    case MODE_PLAYGAME:
        KeyInPlay(code);
        break;
    case MODE_PAUSE:
        KeyInPause(code);
        break;
    case MODE_BETWEENGAMES:
        KeyBetweenGames(code);
        break;
    default:
        KeyInOtherModes(code);
        break;
    }
}

// Opens the quit question by hand instead of through SetMode(). OldMode records where the player
// came from, and LastChar is emptied because KeyInOtherModes() delivers the answer through it; a
// key left there could pass for one.
void GameManager::AskToQuitFrom(GameMode from)
{
    OldMode = from;
    Mode = MODE_QUESTION;
    selectQuestionYeButtonAndHideLevelSign();
    LastChar = 0;
    QuestionType = QUESTION_ABORTQUIT;
}

// Shortcuts during a game. Letters are compared as key codes, so the state of Shift plays no part.
void GameManager::KeyInPlay(int code)
{
    switch (code) {
    case key::Escape:
        // While the bonus is showing, Escape and 'p' are both swallowed, so the game cannot be
        // paused from here in the middle of it.
        if (ShowingBonus) {
            break;
        }
        // Whatever stands in front of the board gets Escape first: the pre-game popup, then the
        // summary. With neither up it pauses.
        if (PreGamePopupShowing) {
            PlayPreGamePopup();
        } else if (m_summaryPopup && m_summaryPopup->popupShown) {
            m_summaryPopup->OnSubmit_Clicked();
        } else {
            pauseGame();
        }
        break;
    case 'p':
        if (!ShowingBonus) {
            pauseGame();
        }
        break;
    case 'a':
    case 'e':
        showAbortGameMessage();
        break;
    case 'b':
        changeBackgroundAction();
        break;
    case 'c':
        seams.pieceChart->OpenPieceChart(*this, MODE_PLAYGAME);
        break;
    case 'q':
        AskToQuitFrom(MODE_PLAYGAME);
        break;
    case 'x':
        toggleAimer();
        break;
    default:
        break;
    }
}

// Keys on the pause screen, where several windows can lie on top of each other. Escape goes to the
// first one found, in the order tested.
void GameManager::KeyInPause(int code)
{
    GameDialogs& d = Dialogs();
    WoodUI_YesNoPopUp& popup = *d.woodPopup;
    switch (code) {
    case key::Escape:
        if (PreGamePopupShowing) {
            PlayPreGamePopup();
        } else if (m_summaryPopup && m_summaryPopup->popupShown) {
            m_summaryPopup->OnSubmit_Clicked();
        } else if (Usable(popup.NoButton)) {
            // Escape normally means no, but on the question about ending this game it presses yes.
            // The two are told apart by the message text, so the popup must be shown with exactly
            // END_THIS_GAME_QUESTION for this to work.
            const bool endQuestion = popup.MessageText->Text() == END_THIS_GAME_QUESTION;
            Press(endQuestion ? popup.YesButton : popup.NoButton);
        } else if (Usable(popup.YesButton)) {
            Press(popup.YesButton);
        } else if (ButtonExt* info = FirstActiveInfoButton()) {
            Press(info);
        } else if (seams.aimControls->AimControlsShown(*this)) {
            seams.aimControls->DismissAimControls(*this);
        } else {
            // With nothing in front, Escape acts as the end-game button.
            OnPauseEndGameButtonClick();
        }
        break;
    case 'p':
        ResumePausedGame();
        break;
    case 'b':
        changeBackgroundAction();
        // The action before this may have changed the mode; the game is resumed only if it is
        // still paused. The same holds for 'x' below.
        if (Mode == MODE_PAUSE) {
            ResumePausedGame();
        }
        break;
    case 'a':
    case 'e':
        showAbortGameMessage();
        break;
    case 'c':
        // The chart opens only over a pause that came from play. MODE_PAUSE is handed over here,
        // where KeyInPlay() hands over MODE_PLAYGAME.
        if (PauseMode == MODE_PLAYGAME) {
            // The pause board would cover the chart: it goes while the chart is up.
            ShowAllPauseObjects(false);
            seams.pieceChart->OpenPieceChart(*this, MODE_PAUSE);
        }
        break;
    case 'q':
        AskToQuitFrom(MODE_PAUSE);
        break;
    case 'x':
        toggleAimer();
        if (Mode == MODE_PAUSE) {
            ResumePausedGame();
        }
        break;
    case key::Up:
    case key::Down:
        Navigate();
        // Up is one less and down one more; the new index is handed to SetPauseMenuIndex() without
        // a range check here.
        SetPauseMenuIndex(PauseMenuIndex() + (code == key::Up ? -1 : 1));
        break;
    case key::Right:
    case key::Left:
        // Left and right matter on the sound line alone; on the other lines they do nothing, not
        // even a click.
        if (static_cast<std::size_t>(PauseMenuIndex()) == GameDialogs::kPauseSoundLabel) {
            ClickSound();
            if (AudioManager* audio = AudioManager::Existing()) {
                audio->ToggleSound(code == key::Right);
            }
        }
        break;
    default:
        break;
    }
}

// Keys of the main menu and its side screens. Info windows are checked before most shortcuts so
// that a key meant for the window does not also work the menu behind it.
void GameManager::KeyBetweenGames(int code)
{
    GameDialogs& d = Dialogs();
    Menus& menus = *seams.menus;
    // Covers the OK buttons of both info windows, since either may be in front.
    const bool okShown = Shown(d.InfoOkButton.object) || Shown(d.InfoOkButtonTextMesh.object);
    const bool anyInfoButton = FirstActiveInfoButton() != nullptr;
    if (const int digit = DigitOf(code); digit != 0) {
        // 1 to 5 are the classic difficulties, 7 to 9 puzzle, journey and Armageddon; 6 is none.
        if (digit != 6) {
            // Digits count from 1 and difficulties from 0, so key 1 stores 0 and key 9 stores 8.
            PlayerData::difficulty.Set(static_cast<Difficulty>(digit - 1));
        }
        return;
    }
    switch (code) {
    case key::Escape:
        // Escape undoes one layer for each press: info window, settings, left menu, then from
        // character selection to options and from options to main. On the main menu it asks about
        // quitting.
        if (ButtonExt* info = FirstActiveInfoButton()) {
            Press(info);
        } else if (menus.MainSettingsShown(*this)) {
            ClickSound();
            menus.HideMainSettings(*this);
        } else if (menus.LeftMenuOpen(*this)) {
            ClickSound();
            menus.CloseLeftMenu(*this);
        } else if (currentMenu == MenuScreen_SelectCharacters) {
            menus.SetCurrentMenu(*this, MenuScreen_Options);
        } else if (currentMenu == MenuScreen_Options) {
            menus.SetCurrentMenu(*this, MenuScreen_Main);
        } else {
            showQuitGamePromt();
        }
        break;
    case key::Return:
        // Return is handled here for entry 3 of the main or options menu, which leads to character
        // selection, and only while no OK button is up.
        if (!okShown && (currentMenu == MenuScreen_Main || currentMenu == MenuScreen_Options) &&
            menus.OptionMenuIndex(*this) == 3) {
            menus.SetCurrentMenu(*this, MenuScreen_SelectCharacters);
        }
        break;
    case 'd': {
        // Steps to the next difficulty and wraps from the last to the first. Armageddon is passed
        // over, and the second modulo keeps that extra step in range too.
        int next = (static_cast<int>(PlayerData::difficulty()) + 1) % kDifficultyCount;
        if (next == DIFF_ARMAGEDDON) {
            next = (next + 1) % kDifficultyCount;
        }
        PlayerData::difficulty.Set(static_cast<Difficulty>(next));
        break;
    }
    case 'n':
        // A visible no button takes 'n' as its answer. With just an OK button or the settings up
        // the key is dropped, so it cannot start a game behind them; otherwise it plays from the
        // left menu or starts a new game.
        if (Shown(d.InfoNoButton.object)) {
            Press(d.InfoNoButton.button);
        } else if (Shown(d.InfoNoButtonTextMesh.object)) {
            Press(d.InfoNoButtonTextMesh.button);
        } else if (okShown || menus.MainSettingsShown(*this)) {
            break;
        } else if (menus.LeftMenuOpen(*this)) {
            menus.PressLeftMenuLeaderboardPlay(*this);
        } else if (menus.StartNewGameButtonShown(*this)) {
            menus.PressStartNewGame(*this);
        }
        break;
    case 'q':
        if (menus.LeftMenuOpen(*this)) {
            ClickSound();
            menus.CloseLeftMenu(*this);
        }
        showQuitGamePromt();
        break;
    case 'r':
        SetMode(MODE_STARTREPLAY, DONT_SET_OLD_MODE, MODE_STARTREPLAY);
        // Puts back the difficulty of the last game; the replay is set up by display(), which runs
        // after the keys.
        PlayerData::difficulty.Set(LastDifficulty);
        break;
    case 'x':
        PlayerData::UseAimer.Set(!PlayerData::UseAimer());
        // Only switching the aimer on can raise the question, and only while the player's setting
        // still wants to be asked. The aimer is already on by then.
        if (PlayerData::UseAimer() && PlayerData::AskAboutCheese()) {
            SetMode(MODE_QUESTION, DONT_SET_OLD_MODE, MODE_QUESTION);
            selectQuestionYeButtonAndHideLevelSign();
            LastChar = 0;
            QuestionType = QUESTION_CHEESEBETWEEN;
        }
        break;
    case 'y':
        // 'y' answers yes in whichever info window shows its OK button, the plain one first;
        // without a window it does nothing.
        if (Shown(d.InfoOkButton.object)) {
            Press(d.InfoOkButton.button);
        } else if (Shown(d.InfoOkButtonTextMesh.object)) {
            Press(d.InfoOkButtonTextMesh.button);
        }
        break;
    case key::Up:
    case key::Down:
        // An info window in front keeps the arrows from moving the selection behind it, and no
        // sound is played.
        if (anyInfoButton) {
            break;
        }
        if (currentMenu == MenuScreen_Options) {
            menus.StepOptionMenuIndex(*this, code == key::Up ? -1 : 1);
        } else if (currentMenu == MenuScreen_Main) {
            menus.StepMainMenuIndex(*this, code == key::Up ? -1 : 1);
        }
        Navigate();
        break;
    case key::Right:
    case key::Left:
        if (!anyInfoButton) {
            menus.optionMenuToggleButton(*this, code == key::Right);
            // The option texts are set again after the toggle so that they show the new value.
            menus.setOptionScreenValues(*this);
        }
        break;
    default:
        break;
    }
}

// Modes with a screen of their own. Text and question screens get their input through LastChar,
// which their step in display() can pick up in the same frame; the others act on the key at once.
void GameManager::KeyInOtherModes(int code)
{
    GameDialogs& d = Dialogs();
    const auto typed = TypedCharacter(code);
    switch (Mode) {
    case MODE_SCOREENTRY:
    case MODE_PLAYERNAMEENTRY:
    case MODE_ACCTMGR:
    case MODE_COMMENTENTRY:
        if (typed) {
            LastChar = *typed;
        }
        break;
    case MODE_GAMENUMBERENTRY:
        // A game number takes digits and the three editing keys; other characters leave LastChar
        // untouched.
        if (typed && ((*typed >= u'0' && *typed <= u'9') || *typed == key::Backspace || *typed == key::Escape ||
                      *typed == key::Return)) {
            LastChar = *typed;
        }
        break;
    case MODE_QUESTION:
    case MODE_CHART:
        if (typed) {
            // Stored in upper case, so code reading the answer has a single form of each letter to
            // compare: 'y' arrives as 'Y'.
            LastChar = Upper(*typed);
        }
        break;
    case MODE_HELP:
        if (code == key::Escape) {
            LastChar = key::Escape;
        }
        break;
    case MODE_MESSAGE:
        if (typed) {
            LastChar = Upper(*typed);
        }
        // Escape and Return do both: they are left in LastChar and also press OK while it can be
        // used.
        if ((code == key::Escape || code == key::Return) && Usable(d.MessageOkButton.button)) {
            Press(d.MessageOkButton.button);
        }
        break;
    case MODE_NEW_TEXT_ENTRY:
        if (code == key::Escape) {
            OnNewTextEntryCancel();
        } else if (code == key::Return) {
            OnNewTextEntryOk();
        }
        break;
    case MODE_DISPLAY_HIGHSCORES_AFTER_GAME:
        if (code == key::Escape) {
            seams.menus->OnLeaderboardPlayButtonClick(*this);
        }
        break;
    case MODE_POPUP_BEFORE_MENU:
        // Without a daily reward in the scene both keys do nothing. Escape can only claim, while
        // Return also accepts the double bonus button.
        if (DailyReward* reward = GetScene().FindComponent<DailyReward>()) {
            if (code == key::Escape) {
                reward->InvokeClickIfClaimButtonShowing();
            } else if (code == key::Return) {
                reward->InvokeClickIfClaimOrDoubleBonusButtonShowing();
            }
        }
        break;
    case MODE_PAUSE_GAME_PLAY:
        if (code == key::Escape) {
            // An info window lies before the goodie shop, so the first Escape answers the window
            // and the next one closes the shop.
            if (ButtonExt* info = FirstActiveInfoButton()) {
                Press(info);
            } else if (seams.goodieShop->IsGoodieShopShowing()) {
                ClickSound();
                seams.goodieShop->HideGoodiesShop();
            }
        }
        break;
    case MODE_ADJUST_AIM_SENSITIVITY:
        if (code == key::Escape) {
            seams.aimControls->AimSensitivityDone(*this);
        }
        break;
    case MODE_DO_NOTHING:
        if (code == key::Escape) {
            WoodUI_YesNoPopUp& popup = *d.woodPopup;
            const woodUI_HelpPanel& help = *d.helpPanel;
            // Tested for being visible rather than usable: a popup that has been answered but is
            // still on screen keeps Escape, because Press() ignores its disabled buttons and
            // nothing further down is tried.
            if (Shown(&popup.NoButton->GetGameObject())) {
                const bool endQuestion =
                    Shown(&popup.YesButton->GetGameObject()) && popup.MessageText->Text() == END_THIS_GAME_QUESTION;
                Press(endQuestion ? popup.YesButton : popup.NoButton);
            } else if (Shown(d.InfoNoButtonTextMesh.object)) {
                Press(d.InfoNoButtonTextMesh.button);
            } else if (PreGamePopupShowing) {
                PlayPreGamePopup();
            } else if (help.Shown() && Usable(help.BackButton)) {
                Press(help.BackButton);
            }
        }
        break;
    case MODE_PAUSE_GAMEPLAY_CONT_ANIM:
        // The summary is the one thing Escape can act on while the board goes on animating.
        if (code == key::Escape && m_summaryPopup && m_summaryPopup->popupShown) {
            m_summaryPopup->OnSubmit_Clicked();
        }
        break;
    default:
        break;
    }
}

} // namespace tarvo
