// The tutorial's steps: which tip shows when, and what switches the tutorial off or back to its
// start.
#include "flow/TutorialManager.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "flow/GameManager.h"
#include "play/GameBoardUIElementCanvas.h"
#include "player/PlayerData.h"

#include <cmath>

namespace tarvo {

namespace {

// A turn of the launcher smaller than this is a touch, not aiming.
constexpr float kAimingTurn = 0.01f;
// The tapping finger: tipped this far back over this long, and back, for ever.
constexpr float kTapTiltDegrees = 50.0f;
constexpr float kTapSeconds = 1.0f;

} // namespace

// The order matters: KeepRestingState reads through the object pointers that BuildObjects sets.
// The controller's scene and its screen canvas must exist by then, since the tips are built under
// them.
TutorialManager::TutorialManager(GameManager& gm) : m_gm(gm)
{
    BuildObjects();
    KeepRestingState();
}

bool TutorialManager::IsInTutorialFlow()
{
    return !PlayerData::TutorialCompleted() && PlayerData::difficulty() == TUTORIAL_DIFFICULTY;
}

// ShowTutorial looks for counts above the ones taken here, so only what happens after a step
// begins can end it. The old tip is dismissed as well, so the new one has to be shown after this
// call. The launcher's angle is not taken here; step 0 does that itself.
void TutorialManager::SetTutorialStep(int step)
{
    lastTotalTarvos = m_gm.TotalTarvos;
    lastTarvosUsedNew = m_gm.TarvosUsed;
    lastTotalMatches = m_gm.TotalMatches;
    OnTutorialDismissed(false);
    tutorialStep = step;
}

bool TutorialManager::CanShowNextToolTip(bool afterLockIn) const
{
    // Nothing sets TutorialShowing: the flag, not whether a tip is on screen, is what counts, or
    // the swipe tip would hold the tutorial at its first step.
    if (!IsInTutorialFlow() || TutorialShowing) {
        return false;
    }
    // Steps 0 and 1 wait for calls made during play, steps 2 and up for a lock-in. kDisabledStep
    // also passes after a lock-in, but ShowTutorial has no case for it and does nothing.
    return afterLockIn ? tutorialStep >= 2 : tutorialStep < 2;
}

void TutorialManager::ShowTutorial(bool calledAfterTarvoLockedIn)
{
    if (!CanShowNextToolTip(calledAfterTarvoLockedIn)) {
        return;
    }
    // One call advances one step at most, even when the condition of the following step is already
    // met.
    switch (tutorialStep) {
    case 0:
        // The canvas gets its size and its pictures here, before the first tip is shown.
        ResizeCanvas();
        GameBoardUIElementCanvasInstance(m_gm).ShowGoodieBar(true, m_gm);
        lastGunAngle = m_gm.GunAngle;
        SetTutorialStep(1);
        showToolTip(kSwipeTip);
        // Comes after SetTutorialStep, whose dismissal switches this container off; showToolTip
        // does not switch it on.
        AimingTutorialContainer->SetActive(true);
        break;
    case 1:
        // Measured from the angle kept at step 0, not from the last call, so a slow swipe adds up.
        // From 1.0, an angle of 1.005 is still a touch, while 1.02 moves on.
        if (std::abs(m_gm.GunAngle - lastGunAngle) > kAimingTurn) {
            SetTutorialStep(2);
            showTapTip();
        }
        break;
    case 2:
        if (m_gm.TarvosUsed > lastTarvosUsedNew) {
            SetTutorialStep(3);
            showToolTip(kMatchTip);
        }
        break;
    case 3:
        // The count was taken when the match tip came up: if it stood at 2 then, it has to reach
        // 3.
        if (m_gm.TotalMatches > lastTotalMatches) {
            SetTutorialStep(4);
            PlayerData::TutorialStepsCompleted.Set(true);
        }
        break;
    default:
        break;
    }
}

// The swipe animation is switched off because it moves the same finger that the tween now tilts.
void TutorialManager::showTapTip()
{
    showToolTip(kTapTip);
    AimingTutorialContainer->SetActive(true);
    TutorialFingerAnim->SetEnabled(false);
    // The swing has no end, so a second call must not start another on top of it.
    if (tapAnimationRunning) {
        return;
    }
    TutorialFingerArrow->SetActive(false);
    tapAnimationRunning = true;
    // One second back and one second forth make a two second tap. Loops of -1 run until KillTweens
    // ends them.
    engine::Tweener::Of(m_gm.GetScene())
        .RotateBy(*TutorialFinger, {.tiltDegrees = kTapTiltDegrees, .rotationDegrees = 0.0f}, kTapSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialManager::showAimTutorial()
{
    showToolTip(kAimTip);
}

void TutorialManager::showToolTip(std::string_view text)
{
    TutorialClickCatcher->SetActive(true);
    // The pop-out may have left the tip scaled down. Playing the pop-in from its end, where its
    // pose gives a scale of 1, brings the tip back to full size at once.
    if (TutorialTooltipAnim->GetGameObject().ActiveSelf()) {
        TutorialTooltipAnim->Play(kTipInState, 0, 1.0f);
    }
    TutorialToolTipRect->GetGameObject().SetActive(true);
    TutorialToolTipText->SetText(std::string(text));
}

// The step stays as it is, so the tutorial can still advance afterwards. ShowTutorial shows a tip
// only on entering a step, so a dismissed tip does not come back by itself.
void TutorialManager::OnTutorialDismissed(bool /*paused*/)
{
    if (TutorialTooltipAnim->GetGameObject().ActiveSelf()) {
        TutorialTooltipAnim->Play(kTipOutState, 0, 0.0f);
    }
    TutorialClickCatcher->SetActive(false);
    TutorialToolTipRect->GetGameObject().SetActive(false);
    AimingTutorialContainer->SetActive(false);
}

void TutorialManager::HideTutorial()
{
    TutorialClickCatcher->SetActive(false);
    OnTutorialDismissed(false);
}

void TutorialManager::Disable()
{
    SetTutorialStep(kDisabledStep);
    TutorialShowing = false;
    AimingTutorialContainer->SetActive(false);
}

// Leaves tapAnimationRunning alone. While that flag is set, showTapTip starts no new swing; Reset
// puts the flag back.
void TutorialManager::KillTweens()
{
    if (TutorialFinger) {
        engine::Tweener::Of(m_gm.GetScene()).Kill(TutorialFinger->GetGameObject());
    }
}

void TutorialManager::Reset()
{
    // The tapping finger's endless swing would write over the rotation put back below.
    KillTweens();
    aimerMoved = false;
    lastTotalMatches = 0;
    tarvosUsedToSkipTapTutorial = 0;
    lastTotalTarvos = 0;
    lastTarvosUsedNew = 0;
    TutorialShowing = false;
    // Set directly, since SetTutorialStep would copy the controller's current counts over the
    // zeros above. lastGunAngle needs no reset: step 0 writes it before step 1 reads it.
    tutorialStep = 0;
    lastTarvosUsed = 0;
    AimingTutorialContainer->SetActive(m_rest.aimingContainerActive);
    TutorialClickCatcher->SetActive(m_rest.clickCatcherActive);
    TutorialTooltipAnim->GetGameObject().SetActive(m_rest.tipAnimationActive);
    TutorialToolTipRect->GetGameObject().SetActive(m_rest.tipFrameActive);
    TutorialFingerArrow->SetActive(m_rest.fingerArrowActive);
    tapAnimationRunning = m_rest.tapAnimationRunning;
    TutorialFinger->anchoredPosition = m_rest.fingerPosition;
    TutorialFinger->rotationDegrees = m_rest.fingerRotation;
    TutorialFinger->tiltDegrees = m_rest.fingerTilt;
    TutorialFingerAnim->SetEnabled(m_rest.fingerAnimationEnabled);
}

// Must run while the objects are still as built. Taken later, it could keep a tilted or
// half-swiped finger as the state Reset returns to.
void TutorialManager::KeepRestingState()
{
    m_rest = {.aimingContainerActive = AimingTutorialContainer->ActiveSelf(),
              .clickCatcherActive = TutorialClickCatcher->ActiveSelf(),
              .tipAnimationActive = TutorialTooltipAnim->GetGameObject().ActiveSelf(),
              .tipFrameActive = TutorialToolTipRect->GetGameObject().ActiveSelf(),
              .fingerArrowActive = TutorialFingerArrow->ActiveSelf(),
              .tapAnimationRunning = tapAnimationRunning,
              .fingerPosition = TutorialFinger->anchoredPosition,
              .fingerRotation = TutorialFinger->rotationDegrees,
              .fingerTilt = TutorialFinger->tiltDegrees,
              .fingerAnimationEnabled = TutorialFingerAnim->Enabled()};
}

bool TutorialManager::NoShotsFiredYet() const
{
    return m_gm.TarvosUsed == 0;
}

// Compares with lastTarvosUsed, which is separate from the lastTarvosUsedNew that SetTutorialStep
// renews.
bool TutorialManager::JustFired() const
{
    return lastTarvosUsed < m_gm.TarvosUsed;
}

} // namespace tarvo
