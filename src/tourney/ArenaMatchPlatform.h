// What a game asks of the tournament platform, answered through the tournament bridge and the
// progression store of the match controller.
#pragma once

#include "play/GameSeams.h"

namespace tarvo {

class ArenaMatchPlatform final : public MatchPlatform {
public:
    bool InMatch() const override;
    void ReportMatchScore(int score) override;
    void AbortMatch() override;
    // Without a platform the submission fails ("no tournament platform").
    void SubmitScore(int score, Success onSuccess, Failure onFailure) override;
    void DisplayResults(int score) override;
    bool ReturnToArena() override;
    void UpdateProgression(const UpdateDict& values, Success onSuccess, Failure onFailure) override;
};

} // namespace tarvo
