// The placeholder's parts: one log line each, the first time the game reaches it.
#include "app/NotBuiltYet.h"

#include "engine/core/Log.h"

namespace tarvo {

std::vector<std::string_view> NotBuiltYet::PartsServed(const GameSeams& seams) const
{
    std::vector<std::string_view> parts;
    const auto add = [&parts](const void* seam, const void* here, std::string_view part) {
        if (seam == here) {
            parts.push_back(part);
        }
    };
    add(seams.tutorial, static_cast<const TutorialSteps*>(this), kTutorialSteps);
    add(seams.savedGame, static_cast<const SavedGame*>(this), kSavedGame);
    add(seams.goodies, static_cast<const Goodies*>(this), kGoodies);
    add(seams.background, static_cast<const Background*>(this), kBackground);
    add(seams.messages, static_cast<const MessageWindows*>(this), kMessageWindows);
    add(seams.menus, static_cast<const Menus*>(this), kMenus);
    add(seams.pause, static_cast<const PauseScreens*>(this), kPause);
    add(seams.pieceChart, static_cast<const PieceChart*>(this), kPieceChart);
    add(seams.socialTourney, static_cast<const SocialTourney*>(this), kSocialTourney);
    add(seams.onlineRecord, static_cast<const OnlineRecord*>(this), kOnlineRecord);
    return parts;
}

void NotBuiltYet::Missing(std::string_view part)
{
    if (m_logged.insert(part).second) {
        engine::Log::Info("not built yet: the game does not ", part);
    }
}

void NotBuiltYet::ShowTutorialStep(int /*step*/)
{
    Missing(kTutorialSteps);
}

void NotBuiltYet::HideTutorial()
{
    Missing(kTutorialSteps);
}

void NotBuiltYet::SetupMulligan()
{
    Missing(kSavedGame);
}

void NotBuiltYet::DeleteSavedGame()
{
    Missing(kSavedGame);
}

void NotBuiltYet::SwitchOffGoodies()
{
    Missing(kGoodies);
}

void NotBuiltYet::SpinBackground()
{
    Missing(kBackground);
}

void NotBuiltYet::ShowMessage(std::string_view /*text*/)
{
    Missing(kMessageWindows);
}

void NotBuiltYet::AskPlayer(std::string_view /*text*/, std::function<void()> /*yes*/, std::function<void()> no)
{
    Missing(kMessageWindows);
    if (no) {
        no();
    }
}

void NotBuiltYet::ShowPreGamePopup(std::string_view /*text*/, std::function<void()> onPlay)
{
    Missing(kMessageWindows);
    if (onPlay) {
        onPlay();
    }
}

void NotBuiltYet::DoQuestion()
{
    Missing(kMessageWindows);
}

void NotBuiltYet::DoMessage()
{
    Missing(kMessageWindows);
}

void NotBuiltYet::TextEntry()
{
    Missing(kMessageWindows);
}

void NotBuiltYet::HidePlayfield()
{
    Missing(kMenus);
}

void NotBuiltYet::BetweenGames()
{
    Missing(kMenus);
}

void NotBuiltYet::ShowSplashScreen()
{
    Missing(kMenus);
}

void NotBuiltYet::HighScoreScreenBetweenGames()
{
    Missing(kMenus);
}

void NotBuiltYet::HandlePrefsPage()
{
    Missing(kMenus);
}

void NotBuiltYet::Paused()
{
    Missing(kPause);
}

void NotBuiltYet::PauseGamePlay()
{
    Missing(kPause);
}

void NotBuiltYet::AdjustAimerFlow()
{
    Missing(kPause);
}

void NotBuiltYet::pauseGamePlayConinueAnimations()
{
    Missing(kPause);
}

void NotBuiltYet::TarvoChart()
{
    Missing(kPieceChart);
}

void NotBuiltYet::ShowTourneyFinal()
{
    Missing(kSocialTourney);
}

void NotBuiltYet::ShowTourneyResults()
{
    Missing(kSocialTourney);
}

void NotBuiltYet::TourneyGameStart()
{
    Missing(kSocialTourney);
}

void NotBuiltYet::WriteNewUser()
{
    Missing(kOnlineRecord);
}

} // namespace tarvo
