// The summary popup's course: showing, the count-up with its sounds, the bests, the skip, the
// submit bar and the hand-over to the game-over check.
#include "flow/SummaryPopup.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"
#include "player/PlayerData.h"
#include "tourney/ArenaGameController.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tarvo {

namespace {

constexpr std::string_view kNoBest = "-";

// Does nothing when there is no audio manager. The loop runs until it is stopped, so each way out
// of the count-up has to switch it off: its end, the skip, a new showing and the popup's
// destruction.
void CounterSound(bool on)
{
    if (AudioManager* audio = AudioManager::Existing()) {
        if (on) {
            AudioClipExtension::PlayLoop(audio->SOUND_CLICKING_LOOP);
        } else {
            AudioClipExtension::StopLoop(audio->SOUND_CLICKING_LOOP);
        }
    }
}

// A part of zero takes no time, so the count-up passes straight over a bonus that was not earned.
double PartSeconds(int part)
{
    return part != 0 ? SummaryPopup::kCountSeconds : 0.0;
}

// A counter's number at `elapsed` seconds into its second of counting.
int Counted(int value, double elapsed)
{
    // The clamp holds a finished counter at its full value while the later parts still count. A
    // value of 250 halfway through its time shows 125.
    const double t = std::clamp(elapsed / SummaryPopup::kCountSeconds, 0.0, 1.0);
    return static_cast<int>(std::lround(static_cast<double>(value) * t));
}

} // namespace

// Makes the popup and its balloons on the first call, as children of the manager's object, and
// returns the same popup afterwards.
SummaryPopup& GameManager::GetSummaryPopup()
{
    if (!m_summaryPopup) {
        engine::GameObject& object = GetScene().CreateObject("SummaryPopup", &GetGameObject());
        m_summaryPopup = &object.AddComponent<SummaryPopup>();
        m_summaryPopup->congrats = &GetScene().CreateObject("ScoreCongrats", &object).AddComponent<ScoreCongrats>();
    }
    return *m_summaryPopup;
}

double SummaryPopup::Now() const
{
    // The phases, the pulses and the banner are all timed by this one clock; a start time taken
    // from another clock would not fit them.
    return GetScene().GetTime().RealtimeSinceStartup();
}

double SummaryPopup::CountUpSeconds(int baseScore, int completionBonus, int tarvoUsedBonus)
{
    return PartSeconds(baseScore) + PartSeconds(completionBonus) + PartSeconds(tarvoUsedBonus);
}

void SummaryPopup::ResetIndicators()
{
    pulsing.fill(false);
    bannerShown = false;
    submitFill = 0.0f;
}

// Stores the results and starts the popup's course. New bests go into the player's record here,
// before anything moves, so the animation is display only and skipping it loses nothing. What was
// beaten is also gathered in updateDict, which Submit sends on.
void SummaryPopup::ShowPopup(GameManager& gm, int baseScore, int completionBonus, int tarvoUsedBonus)
{
    m_gm = &gm;
    lastBaseScore = baseScore;
    lastCompletionBonus = completionBonus;
    lastTarvoUsedBonus = tarvoUsedBonus;
    timedOut = animationDone = personalBest = isTodayBest = isWeekBest = isAllTimeBest = false;
    updateDict = {};
    const bool tutorial = TutorialManager::IsInTutorialFlow();
    ResetIndicators();
    if (congrats) {
        congrats->HideBalloons();
    }
    const int finalScore = baseScore + completionBonus + tarvoUsedBonus;

    // An earlier showing may have been in the middle of its count-up, with the loop still
    // sounding.
    CounterSound(false);
    PlayEffect(&AudioManager::SOUND_WHOOSH);

    TotalTransported = std::to_string(gm.TotalMatches);
    TotalDropped = std::to_string(gm.TotalDrops);
    MaxTransported = std::to_string(gm.MaxMatch);
    MaxDropped = std::to_string(gm.MaxDrops);

    // No score is greater than INT_MAX. In the tutorial these values stay as they are, so the
    // three comparisons further down fail and a tutorial game stores no best.
    int todaysBest = INT_MAX;
    int weeklyBest = INT_MAX;
    int allTimeBest = INT_MAX;
    const int g = PlayerData::GameTypeId();
    if (tutorial) {
        TotalTransportedBest = TotalDroppedBest = MaxTransportedBest = MaxDroppedBest = kNoBest;
        TodaysBest = WeeklyBest = AllTimeBest = kNoBest;
    } else {
        using Add = void (*)(ArenaGameController::UpdateDict*, int, int);
        // One row for each counted quantity: the game's count, its stored best, the text that
        // shows it, the label to pulse and the function that adds it to the update.
        struct CountBest {
            int count;
            const CompositeValue<int>& best;
            std::string& text;
            BestText pulse;
            Add add;
        };
        const std::array<CountBest, 4> counts{{
            {gm.TotalMatches, PlayerData::BestTotalTransported, TotalTransportedBest, TotalTransportedBestText,
             &ArenaGameController::AddBestTotalTransportedToUpdateDict},
            {gm.TotalDrops, PlayerData::BestTotalDropped, TotalDroppedBest, TotalDroppedBestText,
             &ArenaGameController::AddBestTotalDroppedToUpdateDict},
            {gm.MaxMatch, PlayerData::BestMaxTransported, MaxTransportedBest, MaxTransportedBestText,
             &ArenaGameController::AddBestMaxTransportedToUpdateDict},
            {gm.MaxDrops, PlayerData::BestMaxDropped, MaxDroppedBest, MaxDroppedBestText,
             &ArenaGameController::AddBestMaxDroppedToUpdateDict},
        }};
        for (const CountBest& entry : counts) {
            // Equalling a best is not beating it. The text is read back after the store, so these
            // four show their new values from the start, unlike the period bests.
            if (entry.count > entry.best.Get(g)) {
                entry.best.Set(g, entry.count);
                pulsing[entry.pulse] = true;
                personalBest = true;
                entry.add(&updateDict, entry.count, g);
            }
            entry.text = std::to_string(entry.best.Get(g));
        }
        // The old bests are read before any is replaced, and their texts keep the old values until
        // MarkPeriodBests puts in the new score.
        todaysBest = PlayerData::GetTodayScore(g);
        weeklyBest = PlayerData::GetWeeklyScore(g);
        allTimeBest = PlayerData::GetAllTimeScore(g);
        TodaysBest = std::to_string(todaysBest);
        WeeklyBest = std::to_string(weeklyBest);
        AllTimeBest = std::to_string(allTimeBest);
    }

    BaseScore = CompletionBonus = TarvoUsedBonus = FinalScore = "0";

    // The three periods are judged separately. A final score of 900 against 700 today, 800 this
    // week and 1000 of all time sets the first two and leaves the third.
    if (finalScore > todaysBest) {
        personalBest = isTodayBest = true;
        PlayerData::SetTodayScoreIfHigher(g, finalScore);
        ArenaGameController::AddTodayScoreToUpdateDict(&updateDict, finalScore, PlayerData::GetTodayScoreDate(), g);
    }
    if (finalScore > weeklyBest) {
        personalBest = isWeekBest = true;
        PlayerData::SetWeeklyScoreIfHigher(g, finalScore);
        ArenaGameController::AddWeeklyScoreToUpdateDict(&updateDict, finalScore, PlayerData::GetStartOfWeekScoreDate(),
                                                        g);
    }
    if (finalScore > allTimeBest) {
        personalBest = isAllTimeBest = true;
        PlayerData::SetAllTimeScoreIfHigher(g, finalScore);
        ArenaGameController::AddAllTimeScoreToUpdateDict(&updateDict, finalScore, g);
    }

    m_pulseStart = Now();
    // Remembered so that SubmitButtonTapped can ignore a release in the frame of the showing.
    m_shownFrame = GetScene().GetTime().FrameCount();
    m_phase = Phase::Moving;
    m_phaseStart = Now();
    tintShown = true;
    popupShown = true;
    BuildView();
    DrawView();
}

// Runs from -1 at the start of the move to 0 at its end, with -0.5 halfway, and is 0 in all other
// phases.
float SummaryPopup::SlideOffset() const
{
    if (m_phase != Phase::Moving) {
        return 0.0f;
    }
    const double t = std::clamp((Now() - m_phaseStart) / kMoveSeconds, 0.0, 1.0);
    return -static_cast<float>(1.0 - t);
}

// All labels share one start time and so swing together; one that joins later, at the end of the
// count-up, enters in mid-swing. A phase of 1.5 is halfway back, giving a scale midway between 1
// and SCALE_END_VALUE.
float SummaryPopup::PulseScale(BestText text) const
{
    if (!pulsing[text]) {
        return 1.0f;
    }
    // Back and forth between 1 and SCALE_END_VALUE, one second each way.
    const double phase = std::fmod((Now() - m_pulseStart) / kPulseSeconds, 2.0);
    const double t = phase <= 1.0 ? phase : 2.0 - phase;
    return 1.0f + (SCALE_END_VALUE - 1.0f) * static_cast<float>(t);
}

float SummaryPopup::BannerScale() const
{
    if (!bannerShown) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp((Now() - m_bannerStart) / kBannerSeconds, 0.0, 1.0));
}

// Each part starts when the one before it is through, and the final score is the sum of what is
// shown. With 500, 0 and 100 at one and a half times kCountSeconds, the base shows 500, the empty
// bonus takes no time, the last part shows 50 and the final score 550.
void SummaryPopup::ShowCountedParts(double countElapsed)
{
    const int base = Counted(lastBaseScore, countElapsed);
    const double afterBase = countElapsed - PartSeconds(lastBaseScore);
    const int completion = afterBase >= 0.0 ? Counted(lastCompletionBonus, afterBase) : 0;
    const double afterCompletion = afterBase - PartSeconds(lastCompletionBonus);
    const int shots = afterCompletion >= 0.0 ? Counted(lastTarvoUsedBonus, afterCompletion) : 0;
    BaseScore = std::to_string(base);
    CompletionBonus = std::to_string(completion);
    TarvoUsedBonus = std::to_string(shots);
    FinalScore = std::to_string(base + completion + shots);
}

// Clears the three marks first, then puts the final score in place of each period best that
// ShowPopup found beaten.
void SummaryPopup::MarkPeriodBests()
{
    pulsing[TodaysBestText] = pulsing[WeeklyBestText] = pulsing[AllTimeBestText] = false;
    const std::string finalText = std::to_string(lastBaseScore + lastCompletionBonus + lastTarvoUsedBonus);
    const std::array<std::pair<bool, BestText>, 3> periods{
        {{isTodayBest, TodaysBestText}, {isWeekBest, WeeklyBestText}, {isAllTimeBest, AllTimeBestText}}};
    std::array<std::string*, 3> texts{&TodaysBest, &WeeklyBest, &AllTimeBest};
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (periods[i].first) {
            *texts[i] = finalText;
            pulsing[periods[i].second] = true;
        }
    }
}

// The balloons need the screen's size and are left out when there is no screen. The banner and
// applause do not depend on it.
void SummaryPopup::Celebrate(bool withBannerAndSound)
{
    const engine::Engine* services = GetScene().GetEngine();
    if (congrats && services && services->screen) {
        congrats->rt = {static_cast<float>(services->screen->Width()), static_cast<float>(services->screen->Height())};
        congrats->ShowBalloons();
    }
    if (withBannerAndSound) {
        bannerShown = true;
        m_bannerStart = Now();
        PlayEffect(&AudioManager::SOUND_APPLAUDING);
    }
}

// From here on a press submits instead of skipping, and Update fills the bar from the phase's new
// start time.
void SummaryPopup::StartSubmitBar()
{
    animationDone = true;
    submitFill = 0.0f;
    m_phase = Phase::Counted;
    m_phaseStart = Now();
}

// The natural end of the count-up. The parts are drawn once more at the full duration, which gives
// their exact final values.
void SummaryPopup::EndCountUp()
{
    CounterSound(false);
    PlayEffect(&AudioManager::SOUND_NEW_DONG);
    ShowCountedParts(CountUpSeconds(lastBaseScore, lastCompletionBonus, lastTarvoUsedBonus));
    MarkPeriodBests();
    if (personalBest) {
        Celebrate(true);
    }
    StartSubmitBar();
}

// The first press skips ahead and the second submits. A press while the popup is still moving or
// waiting also goes straight to the submit bar, so the counting loop does not start at all.
void SummaryPopup::OnSubmit_Clicked()
{
    if (timedOut || m_phase == Phase::Hidden) {
        return;
    }
    if (animationDone) {
        Submit();
        return;
    }
    // Skip the count-up: the final numbers at once, the bests marked, balloons without the banner.
    CounterSound(false);
    ShowCountedParts(CountUpSeconds(lastBaseScore, lastCompletionBonus, lastTarvoUsedBonus));
    MarkPeriodBests();
    if (personalBest) {
        Celebrate(false);
    }
    StartSubmitBar();
}

// Reached by a press or by the full bar. Setting timedOut first makes later presses return early,
// so one showing is submitted once.
void SummaryPopup::Submit()
{
    timedOut = true;
    tintShown = false;
    ResetIndicators();
    if (congrats) {
        congrats->HideBalloons();
    }
    popupShown = false;
    m_phase = Phase::Submitted;
    DrawView();
    // The callbacks hold this copy and not the popup, so they do not touch the popup when the
    // answer comes.
    GameManager* gm = m_gm;
    if (!gm) {
        return;
    }
    // Without new bests there is nothing to store, and the game-over check follows at once.
    if (updateDict.empty()) {
        gm->CheckHighScore();
        return;
    }
    // The game-over check follows the store's answer, whatever it is.
    gm->seams.platform->UpdateProgression(
        updateDict, [gm] { gm->CheckHighScore(); },
        [gm](const std::string& reason) {
            engine::Log::Warn("the new bests were not stored by the platform: ", reason);
            gm->CheckHighScore();
        });
}

// Moves on by at most one timed phase a frame: moving, waiting, counting, counted, submitted. The
// elapsed time is taken before the switch, so a phase entered here is first measured in the next
// frame.
void SummaryPopup::Update()
{
    const double elapsed = Now() - m_phaseStart;
    switch (m_phase) {
    case Phase::Moving:
        if (elapsed >= kMoveSeconds) {
            m_phase = Phase::Waiting;
            m_phaseStart = Now();
        }
        break;
    case Phase::Waiting:
        if (elapsed >= kDelaySeconds) {
            m_phase = Phase::Counting;
            m_phaseStart = Now();
            CounterSound(true);
        }
        break;
    case Phase::Counting:
        ShowCountedParts(elapsed);
        // With all three parts at zero the duration is 0, and the count-up ends in its first
        // frame.
        if (elapsed >= CountUpSeconds(lastBaseScore, lastCompletionBonus, lastTarvoUsedBonus)) {
            EndCountUp();
        }
        break;
    case Phase::Counted:
        submitFill = static_cast<float>(std::clamp(elapsed / SUBMIT_TIMEOUT, 0.0, 1.0));
        if (submitFill >= 1.0f) {
            Submit();
        }
        break;
    case Phase::Hidden:
    case Phase::Submitted:
        break;
    }
    DrawView();
    // Comes after the phases: if the bar has just submitted, popupShown is already false and a tap
    // in the same frame counts for nothing.
    if (SubmitButtonTapped()) {
        OnSubmit_Clicked();
    }
}

bool SummaryPopup::SubmitButtonTapped() const
{
    // Not the tap that brought the popup up.
    const engine::Engine* services = GetScene().GetEngine();
    if (!popupShown || !services || !services->input || !services->input->MouseUp() ||
        GetScene().GetTime().FrameCount() == m_shownFrame) {
        return false;
    }
    const engine::Vec2 at = services->input->MousePosition();
    const engine::Rect r = SubmitButtonRect();
    return at.x >= r.x && at.x <= r.x + r.width && at.y >= r.y && at.y <= r.y + r.height;
}

void SummaryPopup::OnDestroy()
{
    // The loop would otherwise go on sounding when the popup is destroyed during its count-up.
    CounterSound(false);
}

} // namespace tarvo
