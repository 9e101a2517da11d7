// The controller's score texts after every step, the level bonus and summary of a cleared board,
// the lost game's summary, and the end of the tutorial game.
#include "flow/GameManager.h"
#include "flow/menus/MenuObjects.h"
#include "flow/menus/PreGamePopup.h"
#include "flow/TutorialManager.h"

#include "flow/SummaryPopup.h"
#include "play/DrawingRoutines.h"
#include "play/GameScreenObjects.h"
#include "play/LevelLoader.h"
#include "play/Timing.h"
#include "player/PlayerData.h"
#include "tourney/StartScreen.h"

#include "engine/ui/Label.h"

#include <cmath>
#include <cstdio>

namespace tarvo {

namespace {

// Turns the controller's numbers into the texts and popups the player sees. ShowScore rebuilds the
// texts from Score, IncScore and TarvosUsed; AddScore supplies IncScore and the starting phase of
// its colour. ShowScoreSummary hands the popup the score without the level bonus and then adds
// that bonus through AddScore, so those two steps must keep their order. In the tutorial flow the
// summaries use showTutorialCompleteMsg instead, whose choices lead on to ArenaStartScreen.
constexpr int kCompletionBonus = 1000;
// Both bonuses must stay equal to kLevelBonusPerShot and kLevelCompletionBonus in the score code.
// MaxPlausibleAward is built from those, and a bigger award from here could make AddScore end the
// game as altered.
constexpr int kBonusPerShot = 100;
constexpr float kIncScorePhaseEnd = 3.14159f;
constexpr std::string_view kTutorialNotComplete = "Tutorial not complete.\n\nTry again?";

bool HasSevenDigits(Difficulty difficulty)
{
    return difficulty == DIFF_PUZZLE || difficulty == DIFF_ARMAGEDDON || difficulty == DIFF_TIME_ATTACK ||
           difficulty == DIFF_JOURNEY;
}

bool ShowsShotsUsed(GameMode mode)
{
    return mode == MODE_PLAYGAME || mode == MODE_PAUSE || mode == MODE_QUESTION || mode == MODE_CHART;
}

} // namespace

std::string GameManager::ScoreDigits(int score, Difficulty difficulty)
{
    // Sixteen characters hold the longest 32-bit value with its sign. A score of 420 becomes
    // 0000420 or 00420; the width is a minimum, so longer scores are printed in full.
    char text[16];
    std::snprintf(text, sizeof text, HasSevenDigits(difficulty) ? "%07d" : "%05d", score);
    return text;
}

// The floor is the value of one shot: 30 allowed and 12 used give 1800, while 30 allowed and 30
// used give 100.
int GameManager::ShotsBonus() const
{
    return std::max(kBonusPerShot, kBonusPerShot * (TarvosAllowed - TarvosUsed));
}

void GameManager::ShowScore()
{
    if (Mode == MODE_BONUS) {
        return;
    }
    ScoreDisplayText = ScoreDigits(Score, PlayerData::difficulty());
    if (IncScore > 0) {
        IncScoreShown = true;
        // AddScore starts the phase at 0.3. With a timefactor of 1 it passes the end on the 171st
        // call; until then the sine is positive, so the colour brightens and fades once. Clearing
        // IncScore then stops the animation until the next award.
        IncScoreColor += Timing::Instance().timefactor / 60.0f;
        IncScoreText = std::to_string(IncScore);
        const float g = std::sin(IncScoreColor);
        IncScoreShownColor = {0.3f * g, g, 0.8f * g + 0.2f};
        if (IncScoreColor > kIncScorePhaseEnd) {
            IncScore = 0;
        }
    }
    if (ShowsShotsUsed(Mode)) {
        TarvosUsedDisplayText = std::to_string(TarvosUsed);
    }
    if (GameScreenObjectsHeld && GameScreenObjectsHeld->ScoreText.label) {
        GameScreenObjectsHeld->ScoreText.label->SetText(ScoreDisplayText);
    }
}

void GameManager::ShowScoreSummary(bool won)
{
    // The game is over once its summary is up: nothing of it may be resumed.
    DeleteSavedGame();
    const int bonus = ShotsBonus();
    if (TutorialManager::IsInTutorialFlow()) {
        if (won) {
            showTutorialCompleteMsg(false);
        }
    } else {
        GetSummaryPopup().ShowPopup(*this, Score, kCompletionBonus, bonus);
    }
    MouseClick = false;
    GunAngle = kStraightUp;
    AddScore(bonus + kCompletionBonus);

    const Difficulty difficulty = PlayerData::difficulty();
    const int d = static_cast<int>(difficulty);
    if (difficulty != DIFF_JOURNEY && difficulty != DIFF_PUZZLE) {
        PlayerData::GamesWon.Increment(1);
        PlayerData::GamesWonDiff.Increment(d, 1);
        // Player numbers start at 1 and the per-player counters at 0. With no current player just
        // the overall counters grow.
        if (const int player = PlayerData::CurrentPlayer(); player > 0) {
            PlayerData::PlayerGamesWon.Increment(player - 1, 1);
            PlayerData::PlayerGamesWonDiff.Increment(player - 1, d, 1);
        }
    }
    if (difficulty == DIFF_PUZZLE || difficulty == DIFF_TIME_ATTACK || difficulty == DIFF_JOURNEY) {
        ++LoadLevs::Instance().CurrLevel;
        // Journey takes the next number as it is; the other two modes also pass over empty levels
        // while the number is below the limit.
        if (difficulty != DIFF_JOURNEY && LoadLevs::Instance().CurrLevel < MAX_PUZZLE_LEVELS) {
            SkipEmptyLevels();
        }
    }
}

void GameManager::ShowLostGameSummary()
{
    if (TutorialManager::IsInTutorialFlow()) {
        showTutorialCompleteMsg(true);
    } else {
        GetSummaryPopup().ShowPopup(*this, Score, 0, 0);
    }
}

void GameManager::showTutorialCompleteMsg(bool askToTryTutorialAgain)
{
    SetMode(MODE_DO_NOTHING, DONT_SET_OLD_MODE, MODE_DO_NOTHING);
    SwitchOffTutorial();
    // The question's no and the popup's play button lead to the tournament lobby.
    if (askToTryTutorialAgain) {
        AskToTryTutorialAgain(kTutorialNotComplete);
        return;
    }
    PreGameMessage = std::string(IsGameWon() ? TUTORIAL_DONE_POPUP_MSG : TUTORIAL_NOT_WON_DONE_POPUP_MSG);
    PreGamePopupShowing = true;
    PreGamePopup& popup = *MainMenu::Objects(*this).preGamePopup;
    popup.SetMessage(PreGameMessage);
    popup.SetPlayButtonAction([this] { DismissPreGamePopupTutorial(); });
    popup.ShowPopup(true, *this, true);
}

void GameManager::DismissPreGamePopupTutorial()
{
    PreGamePopupShowing = false;
    HidePreGamePopup();
    ArenaStartScreen::Play(GetScene(), false);
}

void GameManager::AskToTryTutorialAgain(std::string_view question)
{
    engine::Scene& scene = GetScene();
    // The answers capture the scene and not the controller, so the scene has to outlive the
    // window.
    ShowWoodUIInfoWindowWithYesNoButtons(
        question, [&scene] { ArenaStartScreen::PlayTutorial(scene); },
        [&scene] { ArenaStartScreen::Play(scene, false); });
}

} // namespace tarvo
