// The final score's submission to the tournament platform: its tries, the answers on the main
// thread, and the hand-back to the platform.
#include "flow/GameManager.h"

#include "engine/Engine.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tourney/ArenaCrossPlatformTarvoBridge.h"

namespace tarvo {

namespace {

// The platform may answer on any thread: the work goes through the main-thread dispatcher.
void OnMainThread(GameManager& gm, std::function<void()> work)
{
    const engine::Engine* services = gm.GetScene().GetEngine();
    if (services && services->dispatcher) {
        services->dispatcher->Enqueue(std::move(work));
    } else {
        work();
    }
}

// The platform's results show over the waiting scene; a game played without the platform has
// none, so it stays with its summary.
void LoadLoadingScene(GameManager& gm)
{
    if (!ArenaCrossPlatformTarvoBridge::WasArenaLaunched()) {
        return;
    }
    gm.GetScene().LoadScene(std::string(ScoreSubmission::kLoadingScene));
}

} // namespace

bool GameManager::ConfirmScoreValidity() const
{
    return OldScore == CryptScore;
}

void GameManager::TryToSubmitScoreToArena()
{
    if (!ConfirmScoreValidity()) {
        engine::Log::Error("the final score was altered; the match is aborted");
        seams.platform->AbortMatch();
        return;
    }
    Score = ScoreFromCheckCopy(CryptScore);
    ++ArenaSubmitAttempts;
    seams.platform->SubmitScore(
        Score, [this] { OnArenaSubmitScoreSuccess(); },
        [this](const std::string& reason) { OnArenaSubmitScoreFailure(reason); });
}

void GameManager::OnArenaSubmitScoreSuccess()
{
    engine::Log::Info("Success");
    OnMainThread(*this, [this] { OnArenaSubmitScoreSuccessMainThread(); });
}

void GameManager::OnArenaSubmitScoreFailure(const std::string& reason)
{
    engine::Log::Warn("Fail: ", reason);
    OnMainThread(*this, [this] { OnArenaSubmitScoreFailureMainThread(); });
}

void GameManager::OnArenaSubmitScoreSuccessMainThread()
{
    engine::Log::Info("OnArenaSubmitScoreSuccessMainThread");
    ArenaScoreCounted = true;
    popupBeforeMenuShowing = true; // the splash-screen canvas
    returnToArena();
}

void GameManager::OnArenaSubmitScoreFailureMainThread()
{
    engine::Log::Warn("OnArenaSubmitScoreFailureMainThread");
    if (ArenaSubmitAttempts < ScoreSubmission::kAttempts) {
        StartRoutine(RetryArenaSubmitScore());
        return;
    }
    // Out of tries: the score is not counted, a message says so, and the platform's results
    // show it as not submitted.
    ArenaScoreCounted = false;
    engine::Log::Warn("the final score ", Score, " was not submitted after ", ArenaSubmitAttempts,
                      " tries; the match does not count it");
    // The platform's results follow once the player has read the message.
    ShowInfoWindow(ScoreSubmission::kNotSubmittedMessage, [this] {
        seams.platform->DisplayResults(Score);
        LoadLoadingScene(*this);
    });
}

engine::Routine GameManager::RetryArenaSubmitScore()
{
    co_await engine::WaitSeconds{retrySeconds};
    TryToSubmitScoreToArena();
}

void GameManager::returnToArena()
{
    if (!seams.platform->ReturnToArena()) {
        seams.platform->DisplayResults(Score);
    }
    LoadLoadingScene(*this);
}

} // namespace tarvo
