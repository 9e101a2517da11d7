// The placeholder's parts: one log line each, the first time the game reaches it.
#include "app/NotBuiltYet.h"

#include "engine/core/Log.h"

namespace tarvo {

// Stands in for the game's menus with no more than a log line. Calls that ask for an action all
// end in Missing, which reports a part on its first use and stays silent after that. The queries
// return fixed answers, index 0 and false, so callers act as if no menu were open. PartsServed
// works from the wiring instead: it compares the seams with this object and names the parts it
// still serves.
std::vector<std::string_view> NotBuiltYet::PartsServed(const GameSeams& seams) const
{
    std::vector<std::string_view> parts;
    const auto add = [&parts](const void* seam, const void* here, std::string_view part) {
        if (seam == here) {
            parts.push_back(part);
        }
    };
    // The cast to Menus comes before the conversion to void: a base can sit at another address
    // than its object, and the seam holds the base's address.
    add(seams.menus, static_cast<const Menus*>(this), kMenus);
    return parts;
}

void NotBuiltYet::Missing(std::string_view part)
{
    // The insert succeeds once per text, so CloseClassicPopup followed by BetweenGames, both
    // passing kMenus, logs one line. The set keeps views, not copies, so a part's text must
    // outlive this object, as a literal does.
    if (m_logged.insert(part).second) {
        engine::Log::Info("not built yet: the game does not ", part);
    }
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

void NotBuiltYet::SetCurrentMenu(GameManagerState& /*gm*/, MenuScreen /*menu*/)
{
    Missing(kMenus);
}

void NotBuiltYet::StepMainMenuIndex(GameManagerState& /*gm*/, int /*by*/)
{
    Missing(kMenus);
}

void NotBuiltYet::StepOptionMenuIndex(GameManagerState& /*gm*/, int /*by*/)
{
    Missing(kMenus);
}

void NotBuiltYet::optionMenuToggleButton(GameManagerState& /*gm*/, bool /*toggleForward*/)
{
    Missing(kMenus);
}

void NotBuiltYet::setOptionScreenValues(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::HideMainSettings(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::CloseLeftMenu(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::PressLeftMenuLeaderboardPlay(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::HideLeftMenuPanelButtons(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::PressStartNewGame(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::DrawAfterGameLeaderboard(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

void NotBuiltYet::OnLeaderboardPlayButtonClick(GameManagerState& /*gm*/)
{
    Missing(kMenus);
}

// This and the three queries below are const, while Missing changes m_logged, so they answer
// without logging.
int NotBuiltYet::OptionMenuIndex(const GameManagerState& /*gm*/) const
{
    return 0;
}

bool NotBuiltYet::MainSettingsShown(const GameManagerState& /*gm*/) const
{
    return false;
}

bool NotBuiltYet::LeftMenuOpen(const GameManagerState& /*gm*/) const
{
    return false;
}

bool NotBuiltYet::StartNewGameButtonShown(const GameManagerState& /*gm*/) const
{
    return false;
}

} // namespace tarvo
