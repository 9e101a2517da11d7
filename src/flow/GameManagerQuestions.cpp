// The question and message screens, their answers, and the way out of the game.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/SummaryPopup.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"
#include "play/GameBoardUIElementCanvas.h"
#include "player/HighScores.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

// Asks the game's yes/no questions, shows its two-line messages and carries out the answers.
// AskQuestion enters MODE_QUESTION and records QuestionType; DoQuestion then fills the screen from
// that type and lets a typed key answer at once. The Yes and No handlers switch on the same
// QuestionType, choose the next mode and hide the question. Messages work alike: DoMessage shows
// MessageText and the OK handler returns to the old mode. Quitting from the prompt uses an info
// window instead and ends in a request to the platform.
constexpr std::string_view kAimerWarning = "Using the Aimer will put a cheese icon by your score";
constexpr std::string_view kMulliganWarning = "Taking a Mulligan will put a cheese icon by your score";
constexpr std::string_view kWarningEnd = "and prevent you from submitting your score to our site.";
// Over the game the question darkens it; over the menus it stands on the blue background.
constexpr engine::Color kOverTheGame{0.0f, 0.0f, 0.0f, 145.0f / 256.0f};
constexpr engine::Color kBlueBackground{0.08f, 0.16f, 0.45f, 1.0f};
constexpr engine::Color kLightYellow{1.0f, 1.0f, 0.5f, 1.0f};
constexpr engine::Color kLightCyan{0.5f, 1.0f, 1.0f, 1.0f};
constexpr char16_t kLetterN = u'N';

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

// These questions show the two warning lines. QUESTION_CLEARCHEESY is left out, as it removes
// cheese marks and does not add one.
bool IsCheeseQuestion(QUESTION question)
{
    return question == QUESTION_CHEESEGAME || question == QUESTION_CHEESEBETWEEN || question == QUESTION_MULLIGAN;
}

} // namespace

// Decides whether DoQuestion draws the frozen board and score under a dark tint or uses the blue
// background. QUESTION_CHEESEBETWEEN is not in the list: its answers lead to the menu's popups,
// not back to a game.
bool GameManager::IsInGameQuestion(QUESTION question)
{
    return question == QUESTION_ABORT || question == QUESTION_ABORTQUIT || question == QUESTION_CHEESEGAME ||
           question == QUESTION_MULLIGAN;
}

void GameManager::AskQuestion(QUESTION question, GameMode oldMode)
{
    SetMode(MODE_QUESTION, SET_OLD_MODE_TO_NEW_MODE, oldMode);
    selectQuestionYeButtonAndHideLevelSign();
    // Drops a key typed before the question was asked, which DoQuestion would otherwise take as
    // its answer.
    LastChar = 0;
    QuestionType = question;
}

void GameManager::selectQuestionYeButtonAndHideLevelSign()
{
    ButtonExt* yes = Dialogs().QuestionYesButton.button;
    setSelectedUiObject(yes);
    yes->SetSelectedState(true);
}

void GameManager::ShowQuestionObjects(bool show)
{
    GameDialogs& d = Dialogs();
    d.QuestionTintImage->SetActive(show);
    d.QuestionContainer->SetActive(show);
}

void GameManager::DoQuestion()
{
    GameDialogs& d = Dialogs();
    ShowQuestionObjects(true);
    // A type out of the table is no question: asked as the plain end-of-game one.
    if (QuestionType < QUESTION_ABORT || QuestionType > QUESTION_RESETPLAYER) {
        engine::Log::Warn("question ", static_cast<int>(QuestionType),
                          " is none the game asks; asking to end the game");
        // The type itself is replaced, not just the text shown, so the Yes and No handlers act on
        // the question the player sees.
        QuestionType = QUESTION_ABORT;
    }
    const bool inGame = IsInGameQuestion(QuestionType);
    d.QuestionTintImage->GetComponent<engine::Image>()->SetColor(inGame ? kOverTheGame : kBlueBackground);
    if (inGame) {
        DrawFrozenBoard();
        ShowScore();
    }
    // The range check above keeps this index within the question types.
    d.QuestionLabel->SetText(std::string(QuestionStr[static_cast<std::size_t>(QuestionType)]));
    const bool warning = IsCheeseQuestion(QuestionType);
    // The text is set for every question, but the lines are made visible only for the cheese ones;
    // for the others the aimer wording stays hidden.
    d.QuestionWarningLabels[0]->SetText(
        std::string(QuestionType == QUESTION_MULLIGAN ? kMulliganWarning : kAimerWarning));
    d.QuestionWarningLabels[1]->SetText(std::string(kWarningEnd));
    for (engine::Label* line : d.QuestionWarningLabels) {
        line->GetGameObject().SetActive(warning);
    }
    d.QuestionYesButton.object->SetActive(true);
    // Copied and cleared before it is acted on, so one key press answers one question and is not
    // read again on a later call.
    const char16_t typed = LastChar;
    LastChar = 0;
    MouseClick = false;
    // Escape confirms: on QUESTION_ABORT it ends the game. The Yes handler hides the question
    // again, so the return skips the No button.
    if (typed == engine::key::Escape) {
        OnQuestionYesButtonClick();
        return;
    }
    d.QuestionNoButton.object->SetActive(true);
    if (typed == kLetterN) {
        OnQuestionNoButtonClick();
    }
}

void GameManager::EndGameFromQuestion()
{
    StopEndOfGameLoops();
    FlashDangerBar(false);
    SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    // The tutorial closes with its own message; only a normal game gets the summary popup with its
    // score.
    if (TutorialManager::IsInTutorialFlow()) {
        showTutorialCompleteMsg(false);
    } else {
        GetSummaryPopup().ShowPopup(*this, Score, 0, 0);
    }
}

void GameManager::OnQuestionYesButtonClick()
{
    Click();
    // Each case sets its own next mode and leaves by break, so the question is hidden once, after
    // the switch.
    switch (QuestionType) {
    case QUESTION_ABORT:
        AnalyticsComponent::ConfirmedAbortGame();
        EndGameFromQuestion();
        break;
    case QUESTION_ABORTQUIT:
        // Unlike QUESTION_ABORT, this way out shows no summary: it goes to the quitting mode and
        // the splash screen.
        SetMode(MODE_QUITTING, DONT_SET_OLD_MODE, MODE_QUITTING);
        seams.menus->ShowSplashScreen(*this);
        CheckHighScore();
        StopEndOfGameLoops();
        FlashDangerBar(false);
        break;
    case QUESTION_CLEARSCORES: {
        // The difficulty's number is the table's index, so only the current difficulty loses its
        // scores and its played and won counts.
        const int table = static_cast<int>(PlayerData::difficulty());
        for (int place = 0; place < PlayerData::kHighScoreEntries; ++place) {
            PlayerData::HighScore.Set(table, place, 0);
            PlayerData::scoreName.Set(table, place, PlayerData::NOBODY);
            // A cleared place carries no cheese mark either.
            PlayerData::ScoreCheeseSet(table, place, false);
        }
        PlayerData::GamesPlayedDiff.Set(table, 0);
        PlayerData::GamesWonDiff.Set(table, 0);
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        break;
    }
    case QUESTION_CHEESEBETWEEN:
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        break;
    case QUESTION_CHEESEGAME:
        SetModeToOldMode();
        // The score is marked only once the player agrees; the No answer switches the aimer off
        // and leaves the score unmarked.
        CheesyScore = true;
        break;
    case QUESTION_CLEARCHEESY:
        Prefs::ClearCheesyScores(static_cast<int>(PlayerData::difficulty()));
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        break;
    case QUESTION_MULLIGAN:
        SetModeToOldMode();
        CheesyScore = true;
        // Runs last, when the old mode is back and the game is already marked as cheesy.
        seams.savedGame->SetupMulligan(*this);
        break;
    case QUESTION_RESETPLAYER: {
        // Done before the slot is checked, so the question is also left when there is nothing to
        // reset.
        SetModeToOldMode();
        // Players count from 1 and slots from 0: player 3 has slot 2, and player 0 gives -1, which
        // the check below turns away.
        const int slot = PlayerData::CurrentPlayer() - 1;
        // The default player (0) has no slot of its own.
        if (slot < 0 || slot >= PlayerData::kLocalPlayers) {
            break;
        }
        PlayerData::PlayerGamesPlayed.Set(slot, 0);
        PlayerData::PlayerGamesWon.Set(slot, 0);
        for (int d = 0; d < 10; ++d) {
            PlayerData::PlayerGamesPlayedDiff.Set(slot, d, 0);
            PlayerData::PlayerGamesWonDiff.Set(slot, d, 0);
        }
        PlayerData::TournWins.Set(slot, 0);
        PlayerData::TournLosses.Set(slot, 0);
        PlayerData::TournTies.Set(slot, 0);
        PlayerData::PlayerNames.Set(slot, std::string(kDefaultPlayerNames[static_cast<std::size_t>(slot)]));
        break;
    }
    }
    ShowQuestionObjects(false);
}

void GameManager::OnQuestionNoButtonClick()
{
    Click();
    switch (QuestionType) {
    case QUESTION_ABORT:
    case QUESTION_ABORTQUIT:
        AnalyticsComponent::DismissAbortGame();
        SetModeToOldMode();
        // Mode is the restored one here. A question asked from the pause screen goes back to it,
        // so the pause objects are shown again.
        if (Mode == MODE_PAUSE) {
            ShowAllPauseObjects(true);
        }
        break;
    case QUESTION_CHEESEGAME:
        PlayerData::UseAimer.Set(false);
        CheesyScore = false;
        SetModeToOldMode();
        break;
    case QUESTION_MULLIGAN:
    case QUESTION_RESETPLAYER:
        SetModeToOldMode();
        break;
    case QUESTION_CHEESEBETWEEN:
        // Declining turns the aimer off, so the player goes on to the menu's popups without the
        // cheese mark.
        PlayerData::UseAimer.Set(false);
        CheesyScore = false;
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        break;
    case QUESTION_CLEARSCORES:
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        break;
    case QUESTION_CLEARCHEESY:
        break;
    }
    ShowQuestionObjects(false);
}

void GameManager::ShowMessageObjects(bool show)
{
    GameDialogs& d = Dialogs();
    d.MessageContainer->SetActive(show);
    // The background is switched apart from the container, by enabling the image and not by
    // activating its object.
    d.MessageBackgroundImage->SetEnabled(show);
}

void GameManager::DoMessage()
{
    GameDialogs& d = Dialogs();
    d.MessageLines[0]->SetColor(kLightYellow);
    d.MessageLines[0]->SetText(MessageText[0]);
    d.MessageLines[1]->SetColor(kLightCyan);
    d.MessageLines[1]->SetText(MessageText[1]);
    ShowMessageObjects(true);
    d.MessageOkButton.object->SetActive(true);
}

void GameManager::OnMessageOkButtonClick()
{
    Click();
    ShowMessageObjects(false);
    SetModeToOldMode();
    // Tests the mode just restored, not the message's own: a Journey game gets its goodie bar
    // back.
    if (Mode == MODE_PLAYGAME && PlayerData::difficulty() == DIFF_JOURNEY) {
        GameBoardUIElementCanvasInstance(*this).ShowGoodieBar(true, *this);
    } else if (Mode == MODE_MESSAGE || Mode == MODE_SUBSCOREERROR || Mode == MODE_SUBGOTDERROR) {
        // The restored mode is itself a message or a submission error, so staying there would
        // leave the player on such a screen after OK.
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    }
}

// Sets neither QuestionType nor a mode here: the window carries its own action, and only the quit
// answer is given one.
void GameManager::showQuitGamePromt()
{
    ShowInfoWindowWithYesNoButtons(
        QUIT_TARVO_QUESTION, [this] { Quitting(); }, {}, "No", "Yes");
}

void GameManager::Quitting()
{
    // Without an engine or a platform the request is dropped and the game keeps running.
    if (engine::Engine* services = GetScene().GetEngine(); services && services->platform) {
        services->platform->RequestQuit();
    }
}

} // namespace tarvo
