// The tutorial of the first game: three tips over the tutorial game, each advanced by what the
// player does (aiming, firing, making a match), and the one answer to whether it is running.
#pragma once

#include "engine/core/GameObject.h"
#include "play/GameSeams.h"
#include "player/Difficulty.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace tarvo {

class GameManager;

class TutorialManager final : public TutorialSteps {
public:
    static constexpr Difficulty TUTORIAL_DIFFICULTY = DIFF_HARD;
    // The step of a tutorial switched off.
    static constexpr int kDisabledStep = 9999;
    static constexpr std::string_view kSwipeTip = "Swipe to Aim.";
    static constexpr std::string_view kTapTip = "Tap to shoot.";
    static constexpr std::string_view kMatchTip = "Match 3 tarvos";
    static constexpr std::string_view kAimTip = "1. Swipe to Aim.\n2. Tap to shoot";
    // The tip's animation states.
    static constexpr const char* kTipInState = "TutorialToolTipAnimation";
    static constexpr const char* kTipOutState = "TutorialToolTipOutAnimation";

    // Builds the tips under the game screen and keeps their resting state.
    explicit TutorialManager(GameManager& gm);

    // The first game after install: the tutorial is not completed and the player chose hard.
    static bool IsInTutorialFlow();

    // Advances and shows the tips: each step of play calls it with false, a piece that has locked
    // into the board with true.
    void ShowTutorial(bool calledAfterTarvoLockedIn);
    // In the tutorial flow, no tip showing, and a step this call handles (below 2 before a
    // lock-in, 2 and above after one).
    bool CanShowNextToolTip(bool afterLockIn) const;
    void HideTutorial();
    // What the board's pieces ask of the tutorial of their controller, which is this one's.
    void ShowTutorial(GameManagerState& /*gm*/, bool calledAfterTarvoLockedIn) override
    {
        ShowTutorial(calledAfterTarvoLockedIn);
    }
    void HideTutorial(GameManagerState& /*gm*/) override { HideTutorial(); }
    // Switched off for the rest of the game.
    void Disable();
    // Back to the first step, every tip object at rest.
    void Reset();
    void KillTweens();
    // Fits the tips' canvas over the board of the current layout.
    void ResizeCanvas();
    void OnTutorialDismissed(bool paused);
    // The combined tip, which the tutorial's steps do not use.
    void showAimTutorial();

    bool NoShotsFiredYet() const;
    bool JustFired() const;

    int TutorialStep() const { return tutorialStep; }
    // Takes the controller's counts as the step's starting point and dismisses the tip.
    void SetTutorialStep(int step);

    bool TutorialShowing = false;
    int lastTotalTarvos = 0;
    int lastTarvosUsedNew = 0;
    int lastTotalMatches = 0;
    int lastTarvosUsed = 0;
    float lastGunAngle = 0.0f;
    bool aimerMoved = false;
    int tarvosUsedToSkipTapTutorial = 0;

    // The tips' scene objects.
    engine::RectTransform* TutorialCanvasRect = nullptr;
    engine::RectTransform* TutorialToolTipRect = nullptr;
    engine::Label* TutorialToolTipText = nullptr;
    engine::Animator* TutorialTooltipAnim = nullptr;
    engine::GameObject* TutorialClickCatcher = nullptr;
    engine::GameObject* AimingTutorialContainer = nullptr;
    engine::RectTransform* TutorialFinger = nullptr;
    engine::GameObject* TutorialFingerArrow = nullptr;
    engine::Animator* TutorialFingerAnim = nullptr;
    // Whether the finger taps (after the tap tip was shown).
    bool tapAnimationRunning = false;

private:
    // What Reset puts back.
    struct RestingState {
        bool aimingContainerActive = false;
        bool clickCatcherActive = false;
        bool tipAnimationActive = false;
        bool tipFrameActive = false;
        bool fingerArrowActive = false;
        bool tapAnimationRunning = false;
        engine::Vec2 fingerPosition;
        float fingerRotation = 0.0f;
        float fingerTilt = 0.0f;
        bool fingerAnimationEnabled = false;
    };
    void BuildObjects();
    void KeepRestingState();
    void showToolTip(std::string_view text);
    void showTapTip();

    GameManager& m_gm;
    int tutorialStep = 0;
    RestingState m_rest;
    engine::Image* m_tipFrame = nullptr;
    engine::Image* m_fingerImage = nullptr;
    engine::Image* m_arrowImage = nullptr;
};

} // namespace tarvo
