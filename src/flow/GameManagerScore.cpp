// The controller's score: additions through the check copy, and the end of a game whose score was altered.
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>

namespace tarvo {

namespace {

// Any reversible transform will do. Multiplying by an odd number modulo 2^31 is one: a score of 0
// (a fresh controller) has the copy 0, and a non-negative score's copy is non-negative, as the
// saved game's checks expect.
constexpr std::uint32_t kCheckFactor = 0x2545F491u;
constexpr std::uint32_t kCheckFactorInverse = 0x41444C71u;
constexpr std::uint32_t kLow31Bits = 0x7FFFFFFFu;
static_assert(((kCheckFactor * kCheckFactorInverse) & kLow31Bits) == 1u);

constexpr int kLevelBonusPerShot = 100;
constexpr int kLevelCompletionBonus = 1000;

} // namespace

int GameManager::ScoreCheckCopy(int score)
{
    return static_cast<int>((static_cast<std::uint32_t>(score) * kCheckFactor) & kLow31Bits);
}

int GameManager::ScoreFromCheckCopy(int checkCopy)
{
    return static_cast<int>((static_cast<std::uint32_t>(checkCopy) * kCheckFactorInverse) & kLow31Bits);
}

void GameManager::SetCheckedScore(int score)
{
    Score = score;
    CryptScore = ScoreCheckCopy(score);
    OldScore = CryptScore;
}

int GameManager::MaxPlausibleAward() const
{
    // A cleared level (the tutorial's included) awards its unused shots on top of the completion
    // bonus; that can pass the biggest award of ordinary play.
    const std::int64_t levelBonus =
        static_cast<std::int64_t>(kLevelBonusPerShot) * std::max(TarvosAllowed, 1) + kLevelCompletionBonus;
    return static_cast<int>(std::clamp<std::int64_t>(levelBonus, kBiggestPlayAward, INT32_MAX));
}

void GameManager::AddScore(int inc)
{
    const bool checkCopyHolds = CryptScore == OldScore && ScoreFromCheckCopy(CryptScore) == Score;
    const bool awardsAnything = Mode == MODE_BONUS || Mode == MODE_PAUSE_GAMEPLAY_CONT_ANIM;
    if (!checkCopyHolds || (inc > MaxPlausibleAward() && !awardsAnything)) {
        engine::Log::Error("the score was altered (score ", Score, ", award ", inc, "); the game ends");
        SetMode(MODE_BADSCORE, DONT_SET_OLD_MODE, MODE_BADSCORE);
        if (seams.platform->InMatch() && !TutorialManager::IsInTutorialFlow()) {
            // The match is the tournament platform's to end.
            seams.platform->AbortMatch();
            return;
        }
        ShowInfoWindow("Something went wrong with the score.\n\nThis game has ended.", {});
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
        return;
    }
    IncScoreColor = 0.3f;
    IncScore = inc;
    SetCheckedScore(ScoreFromCheckCopy(CryptScore) + inc);
    // The tutorial game is no match: its score stays with the game.
    if (!TutorialManager::IsInTutorialFlow()) {
        seams.platform->ReportMatchScore(Score);
    }
}

} // namespace tarvo
