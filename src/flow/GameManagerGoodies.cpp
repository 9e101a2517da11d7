// What the controller answers to the goodies in play and to its tutorial: the launcher's piece and
// counts, the sounds, the goodie bars' buttons, and switching the tutorial off.
#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/TutorialManager.h"
#include "play/GameBoardUIElementCanvas.h"
#include "play/KaboomSprite.h"

namespace tarvo {

void GameManager::ShowGoodieButtons(bool show)
{
    GameBoardUIElementCanvasInstance(*this).ShowGoodieButtons(show);
}

void GameManager::ShowLeftGoodieButtons(bool show)
{
    GameBoardUIElementCanvasInstance(*this).ShowLeftGoodieButtons(show);
}

void GameManager::ShowPauseButton(bool show)
{
    GameBoardUIElementCanvasInstance(*this).ShowPauseButton(show);
}

void GameManager::ShowLeftPauseButton(bool show)
{
    GameBoardUIElementCanvasInstance(*this).ShowLeftPauseButton(show);
}

bool GameManager::LauncherPieceWaiting() const
{
    return CurrentTarvo.type != TARVO_EMPTY && CurrentTarvo.state == TARVO_WAITING;
}

void GameManager::CountInHand(TarvoType kind, int change)
{
    if (IsCountedKind(kind)) {
        TarvoCount[static_cast<std::size_t>(kind)] += change;
    }
}

void GameManager::PlayClickSound()
{
    if (AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
}

void GameManager::StoneLoopFollowsLoadedPieces()
{
    LoopStoneSoundWhileLoaded(*this);
}

void GameManager::LeavePauseScreen()
{
    // There are no pause screen objects to hide yet; a paused game goes back to where it was.
    if (Mode == MODE_PAUSE) {
        SetMode(PauseMode, DONT_SET_OLD_MODE, PauseMode);
    }
}

TutorialManager& GameManager::TutorialManagerInstance()
{
    if (!m_tutorial) {
        m_tutorial = std::make_unique<TutorialManager>(*this);
    }
    return *m_tutorial;
}

void GameManager::SwitchOffTutorial()
{
    TutorialManager& tutorial = TutorialManagerInstance();
    tutorial.Disable();
    tutorial.HideTutorial();
    tutorial.KillTweens();
}

} // namespace tarvo
