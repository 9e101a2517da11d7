// The game's calls into the tournament platform, each through the bridge that checks the launch.
#include "tourney/ArenaMatchPlatform.h"

#include "tourney/ArenaCrossPlatformTarvoBridge.h"
#include "tourney/ArenaGameController.h"

namespace tarvo {

using Bridge = ArenaCrossPlatformTarvoBridge;

// Hands a game's tournament calls straight on and keeps no state of its own. The match calls go to
// static functions of the bridge, while UpdateProgression goes through ArenaGameController, which
// passes the dictionary on to that same bridge. Callbacks are moved along the way, so after the
// call they belong to the callee.
bool ArenaMatchPlatform::InMatch() const
{
    return Bridge::IsMatchInProgress();
}

void ArenaMatchPlatform::ReportMatchScore(int score)
{
    Bridge::UpdatePlayersCurrentScore(score);
}

void ArenaMatchPlatform::AbortMatch()
{
    Bridge::AbortMatch();
}

void ArenaMatchPlatform::SubmitScore(int score, Success onSuccess, Failure onFailure)
{
    Bridge::SubmitScore(score, std::move(onSuccess), std::move(onFailure));
}

void ArenaMatchPlatform::DisplayResults(int score)
{
    Bridge::DisplayTournamentResultsWithScore(score);
}

bool ArenaMatchPlatform::ReturnToArena()
{
    return Bridge::ReturnToArena();
}

void ArenaMatchPlatform::UpdateProgression(const UpdateDict& values, Success onSuccess, Failure onFailure)
{
    ArenaGameController::UpdateProgressionUserData(values, std::move(onSuccess), std::move(onFailure));
}

} // namespace tarvo
