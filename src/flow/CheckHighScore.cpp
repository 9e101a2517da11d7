// The game-over check: play field and music off, the user record, the final submission (or the
// tutorial's end), the local top ten, the saved game and the level's end in analytics.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "audio/AudioManager.h"
#include "economy/RemoteConfigSettings.h"
#include "play/DrawingRoutines.h"
#include "player/HighScores.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"
#include "tourney/StartScreen.h"

#include <chrono>

namespace tarvo {

namespace {

// Closes a finished game: it hides the play field, stops the music, then splits into normal play
// and tutorial before it touches the score tables. A normal game is submitted, a won tutorial
// leads to the start screen and a lost one offers another try. All paths then meet again to delete
// the saved game and report the level's end.
constexpr std::string_view kTutorialNotCompleted = "You did not complete the tutorial.\nWould you like to try again?";

} // namespace

void GameManager::CheckHighScore()
{
    DrawingRoutines::Instance().ShowPlayFieldObjects(false, *this);
    if (AudioManager* audio = AudioManager::Existing()) {
        audio->StopAllMusic();
    }
    if (RemoteConfigSettings::Instance().UpdateDatabaseAfterGameEnabled()) {
        seams.onlineRecord->WriteNewUser(*this);
    }

    const bool tutorial = TutorialManager::IsInTutorialFlow();
    if (!tutorial) {
        // Both values belong to one game, so they are cleared before its first submission attempt.
        ArenaSubmitAttempts = 0;
        ArenaScoreCounted = false;
        TryToSubmitScoreToArena();
    } else if (IsGameWon()) {
        ArenaStartScreen::Play(GetScene(), false);
    } else {
        SetMode(MODE_DO_NOTHING, DONT_SET_OLD_MODE, MODE_DO_NOTHING);
        SwitchOffTutorial();
        AskToTryTutorialAgain(kTutorialNotCompleted);
    }

    ShowCursor(true);
    const Difficulty difficulty = PlayerData::difficulty();
    const int table = static_cast<int>(difficulty);
    // Ranks are cleared first, so a tutorial or a score that misses the table does not keep the
    // rank of an earlier game.
    PlayerData::LastRank.Set(HighScores::kNoRank);
    Prefs::LastRanks[static_cast<std::size_t>(table)] = HighScores::kNoRank;
    PlayerData::CurrScoreEntry.Set(HighScores::kNoRank);

    // The score must beat the table's last entry: if that is 5000, then 5000 stays out and 5001
    // goes in.
    if (!tutorial && Score > PlayerData::HighScore.Get(table, PlayerData::kHighScoreEntries - 1)) {
        PlayerData::SaveTmpSavedLocalHighScoreData();
        const int rank = HighScores::Enter(table, Score, PlayerData::LastScoreName(), CheesyScore);
        TextEntryTitle = "EXCELLENT SCORE!";
        TextEntryMessage = "Enter your name, exalted one:";
        OldMode = Mode;
        // Must follow Enter, which supplies the rank whose name the text entry starts from.
        TextTarget = PlayerData::scoreName.Get(table, rank);
        HasTyped = false;
        LastChar = 0;
        PlayerData::LastRank.Set(rank);
        Prefs::LastRanks[static_cast<std::size_t>(table)] = rank;
        PlayerData::LastHighScoreDifficultyIndex.Set(table);
    }

    PlayerData::RunGOTD.Set(false);
    DeleteSavedGame();
    // Only the time since the start or last resume; the seconds kept with the save are added
    // below, so 300 saved and 120 since make 420.
    const std::chrono::duration<double> played = GetScene().GetTime().UtcNow() - GameStartOrResumeTime;
    AnalyticsComponent::LevelEnd(IsGameWon(), GameNumber, GameSessionId,
                                 played.count() + CalculatedElapsedGameSecondsInLastSave);
}

} // namespace tarvo
