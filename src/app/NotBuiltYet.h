// The one placeholder for the parts of the game that are not built yet: each part says once in the
// log that it is missing, and the game goes on as it does without it.
#pragma once

#include "economy/GameInventory.h"
#include "play/GameSeams.h"

#include <set>
#include <string_view>
#include <vector>

namespace tarvo {

class NotBuiltYet final : public GoodieShop,
                          public MessageWindows,
                          public Menus,
                          public PauseScreens,
                          public PieceChart,
                          public SocialTourney,
                          public OnlineRecord {
public:
    // Each part as the README's "What it does not do" names it.
    static constexpr std::string_view kGoodieShop = "sell goodie packs for coins in its shop";
    static constexpr std::string_view kMessageWindows =
        "show its message windows: a message, a yes-or-no question, the tutorial's closing popup";
    static constexpr std::string_view kMenus =
        "run its menus between games: the splash, the between-games screen, the high scores, the options page";
    static constexpr std::string_view kPause =
        "pause a game, adjust the aim's sensitivity, nor keep the board moving under the end-of-game summary";
    static constexpr std::string_view kPieceChart = "show the piece chart";
    static constexpr std::string_view kSocialTourney = "play the social tourney";
    static constexpr std::string_view kOnlineRecord = "keep the player's record online";

    // The parts that the seams served here stand for, in the seams' order.
    std::vector<std::string_view> PartsServed(const GameSeams& seams) const;

    void SetupGoodieShop(GoodieType goodie) override;
    void ShowMessage(GameManagerState& gm, std::string_view text) override;
    // Without the window the question takes its no.
    void AskPlayer(GameManagerState& gm, std::string_view text, std::function<void()> yes,
                   std::function<void()> no) override;
    // Without the popup its play button is pressed at once.
    void ShowPreGamePopup(GameManagerState& gm, std::string_view text, std::function<void()> onPlay) override;
    void DoQuestion(GameManagerState& gm) override;
    void DoMessage(GameManagerState& gm) override;
    void TextEntry(GameManagerState& gm) override;
    void CloseClassicPopup(GameManagerState& gm) override;
    void ShowPanelButtons(GameManagerState& gm, bool show) override;
    void BetweenGames(GameManagerState& gm) override;
    void ShowSplashScreen(GameManagerState& gm) override;
    void HighScoreScreenBetweenGames(GameManagerState& gm) override;
    void HandlePrefsPage(GameManagerState& gm) override;
    void gameSettings_SetActive(GameManagerState& gm, bool show) override;
    void gameHelp_SetActive(GameManagerState& gm, bool show) override;
    void Paused(GameManagerState& gm) override;
    void PauseGamePlay(GameManagerState& gm) override;
    void AdjustAimerFlow(GameManagerState& gm) override;
    void pauseGamePlayConinueAnimations(GameManagerState& gm) override;
    void TarvoChart(GameManagerState& gm) override;
    void ShowTourneyFinal(GameManagerState& gm) override;
    void ShowTourneyResults(GameManagerState& gm) override;
    void TourneyGameStart(GameManagerState& gm) override;
    void WriteNewUser(GameManagerState& gm) override;

private:
    void Missing(std::string_view part);

    std::set<std::string_view> m_logged;
};

} // namespace tarvo
