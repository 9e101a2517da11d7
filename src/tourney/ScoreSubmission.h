// What the end of a game asks of the tournament platform and the screens around it, and the number
// of tries a final score gets before the player is told it could not be submitted.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tarvo {

struct ScoreSubmissionServices {
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& reason)>;
    // Progression key to value.
    using UpdateDict = std::map<std::string, std::string>;

    // The platform (the tournament bridge unless a test scripts it). Its answers may come on any
    // thread. A submission without a platform fails.
    std::function<void(int score, Success onSuccess, Failure onFailure)> SubmitScore;
    std::function<void()> AbortMatch;
    std::function<void(int score)> DisplayResults;
    // False when the platform cannot take the player back.
    std::function<bool()> ReturnToArena;
    // The progression store (the summary's new bests); without a platform it answers with a failure.
    std::function<void(const UpdateDict& values, Success onSuccess, Failure onFailure)> UpdateProgression;
    // The tournament start screen: play (without the loading scene) and the tutorial game again;
    // wired when the game scene is made.
    std::function<void()> Play;
    std::function<void()> PlayTutorial;

    // Not yet wired by the game: empty entries do nothing.
    // The screens: tell the player something; a question with yes and no; the pre-game popup with a
    // text, whose play button runs `onPlay`.
    std::function<void(std::string_view text)> TellPlayer;
    std::function<void(std::string_view text, std::function<void()> yes, std::function<void()> no)> AskPlayer;
    std::function<void(std::string_view text, std::function<void()> onPlay)> ShowPreGamePopup;
    // The rest of the game-over check: the play field goes, the user record is written, the saved
    // game is deleted.
    std::function<void()> HidePlayfield;
    std::function<void()> WriteNewUser;
    std::function<void()> DeleteSavedGame;
};

namespace ScoreSubmission {

// A final score gets this many tries, retrySeconds apart, before the player is told.
inline constexpr int kAttempts = 3;
inline constexpr std::string_view kNotSubmittedMessage =
    "Your score could not be submitted.\n\nThis game was not counted.";
inline constexpr std::string_view kNoPlatform = "no tournament platform";
inline constexpr std::string_view kLoadingScene = "LoadingScene";

// The platform's entries bound to the tournament bridge; the rest left empty.
ScoreSubmissionServices BridgeServices();

} // namespace ScoreSubmission

} // namespace tarvo
