// The number of tries a final score gets before it counts as not submitted, and the texts and
// scene of the hand-back to the tournament platform.
#pragma once

#include <string_view>

namespace tarvo::ScoreSubmission {

// A final score gets this many tries, retrySeconds apart, before it counts as not submitted.
inline constexpr int kAttempts = 3;
inline constexpr std::string_view kNotSubmittedMessage =
    "Your score could not be submitted.\n\nThis game was not counted.";
inline constexpr std::string_view kLoadingScene = "LoadingScene";

} // namespace tarvo::ScoreSubmission
