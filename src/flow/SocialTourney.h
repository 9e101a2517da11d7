// The social tourney: a fixed number of games at one difficulty from its stored seed, each
// player's score per game and in total, the round panel before each game and the final counts of
// wins, losses and ties.
#pragma once

#include "play/GameSeams.h"
#include "player/Difficulty.h"

#include <array>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace tarvo {

class GameManager;

class SocialTourney final : public SocialTourneySteps {
public:
    static constexpr int kMaxGames = 6;
    static constexpr int kMaxPlayers = 4;
    static constexpr std::string_view kStartRefused = "Something went wrong.\nPlease try again.";
    static constexpr std::string_view kExitQuestion = "Are you sure you would like to exit the tournament?";
    static constexpr std::string_view kFinalText = "ShowTourneyFinal() - Final Tournament Results";

    Difficulty TourneyDiff = DIFF_CHILD;
    int TourneyGames = 1;
    int TourneyNumPlayers = 2;
    // Each slot's player-record index plus one; 0 is a guest.
    std::array<int, kMaxPlayers> TourneyPlayer{};
    // Score of each game (first index) and player slot.
    std::array<std::array<int, kMaxPlayers>, kMaxGames> TScore{};
    std::array<int, kMaxPlayers> TTScore{};
    // The player slots in playing order.
    std::array<int, kMaxPlayers> order{0, 1, 2, 3};
    int WhoseTurn = 0;
    int WhichGame = 0;
    std::array<int, kMaxPlayers> win{};
    std::array<int, kMaxPlayers> loss{};
    std::array<int, kMaxPlayers> tie{};
    int wasPlayer = 0;
    bool TourneyRunning = false;
    bool socialTourneyRoundMessageShowing = false;

    // From the menu's tourney button of a difficulty.
    void StartTourney(Difficulty diff, GameManager& gm);
    void TourneySetupScreen(GameManager& gm);
    void InitTournament(GameManager& gm);
    void RunTourneyRound(GameManager& gm);
    // Orders the players by their totals, highest first.
    void InitTourneyRound();
    // After each game of the tourney, with the game's final score.
    void EndRound(GameManager& gm);
    void EndTourney(GameManager& gm);
    void TourneyWinLoss(GameManager& gm);
    void TourneyGameStart(GameManager& gm);
    void ShowTourneyResults(GameManager& gm);
    void ShowTourneyFinal(GameManager& gm);

    // The round panel's buttons.
    void OnContinue(GameManager& gm);
    void OnExit(GameManager& gm);
    engine::GameObject* RoundPanel() const { return m_panel; }

    void StartTourney(GameManagerState& gm, Difficulty difficulty) override;
    void ShowTourneyFinal(GameManagerState& gm) override;
    void ShowTourneyResults(GameManagerState& gm) override;
    void TourneyGameStart(GameManagerState& gm) override;
    void EndRound(GameManagerState& gm) override;
    bool TourneyIsRunning() const override { return TourneyRunning; }
    void GameSceneLeft(GameManagerState& gm) override;

private:
    // Stable bubble ordering of `order` by the value of each slot.
    void OrderPlayersBy(const std::array<int, kMaxPlayers>& value);
    void ShowRoundPanel(GameManager& gm);
    void RemoveRoundPanel();
    void LeaveTourney(GameManager& gm);

    engine::GameObject* m_panel = nullptr;
    bool m_finalShowing = false;
};

} // namespace tarvo
