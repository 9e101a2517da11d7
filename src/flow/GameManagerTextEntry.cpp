// The text-entry screen of the text-entry modes and the new text-entry window.
#include "flow/GameDialogs.h"
#include "flow/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Utf8.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "player/HighScores.h"
#include "player/PlayerData.h"
#include "player/PlayerPrefsEx.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

// Stands in for an empty text when a score is entered, so an unnamed score is still stored under a
// name.
constexpr std::string_view kAnonymous = "Anonymous";

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

} // namespace

void GameManager::ShowTextEntryObjects(bool show)
{
    Dialogs().TextEntryContainer->SetActive(show);
}

// Runs one pass of the entry: it brings the field and TextTarget into step, then acts on the key
// left in LastChar. Without a Return in MODE_SCOREENTRY or an Escape, the screen stays up with the
// field focused.
void GameManager::TextEntry()
{
    GameDialogs& d = Dialogs();
    engine::InputField& field = *d.TextEntryInput;
    // The field starts from the text kept (the name last entered, say).
    const bool entering = !d.TextEntryContainer->ActiveSelf();
    // The container's state has to be read before this call; afterwards it is active and an
    // opening pass would look like a later one.
    ShowTextEntryObjects(true);
    d.TextEntryTitleLabel->SetText(TextEntryTitle);
    d.TextEntryMessageLabel->SetText(TextEntryMessage);
    if (entering) {
        // Done on the opening pass alone, because repeating it would overwrite what has been typed
        // since.
        field.SetTextWithoutNotify(TextTarget);
    }
    // What the field holds is the text, whichever keys typed it; a text past the limit is not
    // taken, and the field shows the text kept.
    const std::size_t length = engine::utf8::Length(field.Text());
    // The two bounds differ: a comment has to stay below kCommentLimit, so its longest text is one
    // short of it, while other entries may reach kLongestName exactly.
    if (Mode == MODE_COMMENTENTRY ? length < kCommentLimit : length <= kLongestName) {
        TextTarget = field.Text();
    } else {
        field.SetTextWithoutNotify(TextTarget);
    }
    // Reading the key also clears it, so one Return or Escape is acted on in a single pass.
    const char16_t typed = std::exchange(LastChar, 0);
    if (typed == engine::key::Return) {
        // In the other modes a Return is merely used up here, and the pass goes on to refocus the
        // field.
        if (Mode == MODE_SCOREENTRY) {
            // Leaves the entry mode first, so the SetMode call below, which is passed
            // SET_OLD_MODE_TO_CURRENT_MODE, does not start from MODE_SCOREENTRY.
            SetModeToOldMode();
            const std::string name = TextTarget.empty() ? std::string(kAnonymous) : TextTarget;
            // Stored whatever the rank, and in its plain form; the table gets the MakePackSafe
            // form instead.
            PlayerData::LastScoreName.Set(name);
            // Only a place in the table takes the name; 99 is "no entry made".
            const int rank = PlayerData::LastRank();
            if (rank >= 0 && rank < PlayerData::kHighScoreEntries) {
                PlayerData::scoreName.Set(PlayerData::LastHighScoreDifficultyIndex(), rank,
                                          PlayerPrefsEx::MakePackSafe(name));
            }
            SetMode(MODE_DISPLAY_HIGHSCORES_AFTER_GAME, SET_OLD_MODE_TO_CURRENT_MODE,
                    MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
            AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_HIGHSCORES_AFTER_GAME);
            seams.menus->DrawAfterGameLeaderboard(*this);
            MouseClick = false;
            ShowTextEntryObjects(false);
            return;
        }
    } else if (typed == engine::key::Escape) {
        switch (Mode) {
        case MODE_SCOREENTRY: {
            // Cancelling gives up the entry: the saved local table data is loaded back, and the
            // last rank is reset both for that table and overall.
            SetModeToOldMode();
            PlayerData::LoadTmpSavedLocalHighScoreData();
            const int table = PlayerData::LastHighScoreDifficultyIndex();
            // The index comes from stored player data, so it is checked before it is used on the
            // array.
            if (table >= 0 && table < kDifficultyCount) {
                Prefs::LastRanks[static_cast<std::size_t>(table)] = HighScores::kNoRank;
            }
            PlayerData::LastRank.Set(HighScores::kNoRank);
            break;
        }
        case MODE_PLAYERNAMEENTRY:
            SetModeToOldMode();
            break;
        case MODE_GAMENUMBERENTRY:
            SetModeToOldMode();
            PlayerData::UseGameNumber.Set(false);
            break;
        case MODE_COMMENTENTRY:
            // Unlike the other modes, a cancelled comment goes to a fixed mode and leaves the old
            // mode as it was.
            SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
            AnalyticsComponent::TrackScreen(AnalyticsComponent::SCREEN_POPUP_BEFORE_MENU);
            break;
        default:
            break;
        }
        // With the container hidden, the next call to TextEntry counts as an opening and loads the
        // field from TextTarget again.
        ShowTextEntryObjects(false);
        return;
    }
    field.GetGameObject().SetActive(true);
    setSelectedUiObject(&field);
}

// Leaves a Return in LastChar for the next pass of TextEntry, so button and keyboard share one
// path.
void GameManager::OnOKButtonClick()
{
    Click();
    LastChar = engine::key::Return;
}

void GameManager::OnCancelButtonClick()
{
    Click();
    LastChar = engine::key::Escape;
}

// Works apart from Mode and TextTarget. Calling it while the window is open replaces the texts and
// both actions, and the replaced actions are not run.
void GameManager::ShowTextEntryWindow(std::string_view title, std::string_view msg, std::string_view defaultInput,
                                      Action okAction, Action cancelAction)
{
    GameDialogs& d = Dialogs();
    seams.menus->HideLeftMenuPanelButtons(*this);
    d.NewTextEntryContainer->SetActive(true);
    d.NewTextEntryContainer->SetAsLastSibling();
    d.NewTextEntryTitle->SetText(std::string(title));
    d.NewTextEntryMessage->SetText(std::string(msg));
    d.NewTextEntryInput->SetTextWithoutNotify(std::string(defaultInput));
    newTextEntryOkAction = std::move(okAction);
    newTextEntryCancelAction = std::move(cancelAction);
    setSelectedUiObject(d.NewTextEntryInput);
}

void GameManager::OnNewTextEntryOk()
{
    runTextEntryButtonActionAndReset(newTextEntryOkAction);
}

void GameManager::OnNewTextEntryCancel()
{
    runTextEntryButtonActionAndReset(newTextEntryCancelAction);
}

void GameManager::runTextEntryButtonActionAndReset(const Action& action)
{
    // The action may be one of the stored ones, which are cleared below.
    const Action run = action;
    // The window is hidden and the stored actions cleared before the action runs, so an action
    // that opens the window again keeps its new texts and actions.
    Dialogs().NewTextEntryContainer->SetActive(false);
    newTextEntryOkAction = {};
    newTextEntryCancelAction = {};
    if (run) {
        run();
    }
}

// Asks GameDialogsHeld directly instead of calling Dialogs(), and answers false while no dialogs
// are held.
bool GameManager::TextEntryWindowShown() const
{
    return GameDialogsHeld && GameDialogsHeld->NewTextEntryContainer->ActiveInHierarchy();
}

} // namespace tarvo
