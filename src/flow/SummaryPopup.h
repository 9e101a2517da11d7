// The end-of-game summary popup: the score counted up line by line, the game's counts beside the
// bests of its game type, balloons and a banner on a personal best, and the submit bar that fills
// by itself; ScoreCongrats floats the balloons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "play/GameSeams.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvo {

class GameManager;

class ScoreCongrats final : public engine::Component {
public:
    struct Balloon {
        engine::Vec2 position;             // centred on the balloon area, y up
        std::array<engine::Vec2, 11> path; // the points it rises through
        float seconds = 1.0f;              // the time to the end of the path
        float elapsed = 0.0f;
        bool shown = false;
    };
    static constexpr int kBalloonCount = 8;

    std::vector<Balloon> Balloons = std::vector<Balloon>(kBalloonCount);
    engine::Vec2 rt{1.0f, 1.0f}; // the balloon area's size

    // Spreads the balloons along the bottom of the area and sends each up at its own uneven pace.
    void ShowBalloons();
    void HideBalloons();
    void Update() override;
    // The smooth curve through the points (Catmull-Rom), at t from 0 (first point) to 1 (last).
    static engine::Vec2 PathPoint(const std::array<engine::Vec2, 11>& path, float t);
};

class SummaryPopup final : public engine::Component {
public:
    static constexpr float SUBMIT_TIMEOUT = 15.0f;
    static constexpr float SCALE_END_VALUE = 2.0f;
    static constexpr double kMoveSeconds = 0.25;
    static constexpr double kDelaySeconds = 0.25;
    static constexpr double kCountSeconds = 1.0; // each part that is not 0
    static constexpr double kBannerSeconds = 0.5;
    static constexpr double kPulseSeconds = 1.0; // each way

    enum class Phase { Hidden, Moving, Waiting, Counting, Counted, Submitted };
    // The texts that pulse when they show a new best.
    enum BestText {
        TotalTransportedBestText,
        TotalDroppedBestText,
        MaxTransportedBestText,
        MaxDroppedBestText,
        TodaysBestText,
        WeeklyBestText,
        AllTimeBestText,
        kBestTextCount
    };

    // Score texts.
    std::string BaseScore, CompletionBonus, TarvoUsedBonus, FinalScore;
    // The game's counts and the bests beside them; the best scores.
    std::string TotalTransported, TotalDropped, MaxTransported, MaxDropped;
    std::string TotalTransportedBest, TotalDroppedBest, MaxTransportedBest, MaxDroppedBest;
    std::string TodaysBest, WeeklyBest, AllTimeBest;

    // Indicators.
    std::array<bool, kBestTextCount> pulsing{};
    bool tintShown = false;
    bool popupShown = false;
    bool bannerShown = false;
    float submitFill = 0.0f; // the submit button's fill bar, 0 to 1

    // State.
    bool timedOut = false;
    bool animationDone = false;
    bool personalBest = false;
    bool isTodayBest = false;
    bool isWeekBest = false;
    bool isAllTimeBest = false;
    int lastBaseScore = 0;
    int lastCompletionBonus = 0;
    int lastTarvoUsedBonus = 0;
    MatchPlatform::UpdateDict updateDict; // the new bests for the progression store

    // Shows the summary of the game just ended.
    void ShowPopup(GameManager& gm, int baseScore, int completionBonus, int tarvoUsedBonus);
    // The submit button (and the confirm key): skips the count-up, or submits.
    void OnSubmit_Clicked();
    Phase GetPhase() const { return m_phase; }
    // The seconds from the end of the popup's move to the final number.
    static double CountUpSeconds(int baseScore, int completionBonus, int tarvoUsedBonus);
    // The pulse's scale of a best text now (1 when it does not pulse).
    float PulseScale(BestText text) const;
    float BannerScale() const;
    // The popup's horizontal offset from its resting place, as a fraction of the canvas width.
    float SlideOffset() const;
    // The window rectangle of the submit button, where a tap submits (empty without a screen).
    engine::Rect SubmitButtonRect() const;

    ScoreCongrats* congrats = nullptr;

    void Update() override;
    void OnDestroy() override;

private:
    struct View;

    double Now() const;
    void ResetIndicators();
    void ShowCountedParts(double countElapsed);
    void EndCountUp();
    void MarkPeriodBests();
    void Celebrate(bool withBannerAndSound);
    void StartSubmitBar();
    void Submit();
    void BuildView();
    void DrawView();
    bool SubmitButtonTapped() const;

    GameManager* m_gm = nullptr;
    Phase m_phase = Phase::Hidden;
    double m_phaseStart = 0.0;
    double m_pulseStart = 0.0;
    double m_bannerStart = 0.0;
    std::int64_t m_shownFrame = -1;
    std::unique_ptr<View> m_view;

public:
    ~SummaryPopup() override;
    SummaryPopup();
};

} // namespace tarvo
