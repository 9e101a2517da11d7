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
    add(seams.goodieShop, static_cast<const GoodieShop*>(this), kGoodieShop);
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

void NotBuiltYet::SetupGoodieShop(GoodieType /*goodie*/)
{
    Missing(kGoodieShop);
}

void NotBuiltYet::ShowMessage(GameManagerState& /*gm*/, std::string_view /*text*/)
{
    Missing(kMessageWindows);
}

void NotBuiltYet::AskPlayer(GameManagerState& /*gm*/, std::string_view /*text*/, std::function<void()> /*yes*/,
                            std::function<void()> no)
{
    Missing(kMessageWindows);
    if (no) {
        no();
    }
}

void NotBuiltYet::ShowPreGamePopup(GameManagerState& /*gm*/, std::string_view /*text*/, std::function<void()> onPlay)
{
    Missing(kMessageWindows);
    if (onPlay) {
        onPlay();
    }
}

void NotBuiltYet::DoQuestion(GameManagerState& /*gm*/)
{
    Missing(kMessageWindows);
}

void NotBuiltYet::DoMessage(GameManagerState& /*gm*/)
{
    Missing(kMessageWindows);
}

void NotBuiltYet::TextEntry(GameManagerState& /*gm*/)
{
    Missing(kMessageWindows);
}

void NotBuiltYet::CloseClassicPopup(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::ShowPanelButtons(GameManagerState& /*gm*/, bool /*show*/)
{
    Missing(kMenus);
}

void NotBuiltYet::BetweenGames(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::ShowSplashScreen(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::HighScoreScreenBetweenGames(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::HandlePrefsPage(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::gameSettings_SetActive(GameManagerState& /*gm*/, bool /*show*/)
{
    Missing(kPause);
}

void NotBuiltYet::gameHelp_SetActive(GameManagerState& /*gm*/, bool /*show*/)
{
    Missing(kPause);
}

void NotBuiltYet::Paused(GameManagerState& /*gm*/)
{
    Missing(kPause);
}

void NotBuiltYet::PauseGamePlay(GameManagerState& /*gm*/)
{
    Missing(kPause);
}

void NotBuiltYet::AdjustAimerFlow(GameManagerState& /*gm*/)
{
    Missing(kPause);
}

void NotBuiltYet::pauseGamePlayConinueAnimations(GameManagerState& /*gm*/)
{
    Missing(kPause);
}

void NotBuiltYet::TarvoChart(GameManagerState& /*gm*/)
{
    Missing(kPieceChart);
}

void NotBuiltYet::ShowTourneyFinal(GameManagerState& /*gm*/)
{
    Missing(kSocialTourney);
}

void NotBuiltYet::ShowTourneyResults(GameManagerState& /*gm*/)
{
    Missing(kSocialTourney);
}

void NotBuiltYet::TourneyGameStart(GameManagerState& /*gm*/)
{
    Missing(kSocialTourney);
}

void NotBuiltYet::WriteNewUser(GameManagerState& /*gm*/)
{
    Missing(kOnlineRecord);
}

} // namespace tarvo
