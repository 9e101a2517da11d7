// The social tourney's rounds: the start from a stored seed and count, each game's score, the
// ordering by totals, the final counts, and the round panel over the menus.
#include "flow/SocialTourney.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tarvo {

namespace {

// The one controller the game has: its state record is always a GameManager.
GameManager& Controller(GameManagerState& gm)
{
    return static_cast<GameManager&>(gm);
}

void ChangeMode(GameManager& gm, GameMode mode)
{
    gm.SetMode(mode, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
}

void PlayClick()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
}

// A seed advanced by one; past the largest int it goes round to the smallest.
int NextSeed(int seed)
{
    return static_cast<int>(static_cast<std::uint32_t>(seed) + 1u);
}

// A stored slot index plus one that names one of the record's players, else 0 (a guest).
int CheckedPlayer(int player)
{
    return player >= 1 && player <= PlayerData::kLocalPlayers ? player : 0;
}

} // namespace

void SocialTourney::StartTourney(Difficulty diff, GameManager& gm)
{
    PlayerData::difficulty.Set(diff);
    PlayerData::UseGameNumber.Set(true);
    const int seed = PlayerData::TourneySeeds.Get(diff);
    PlayerData::GameNumber.Set(seed);
    // The seed and count come from outside the game: a count the score table cannot hold refuses
    // the start as a missing seed does.
    const int games = PlayerData::TourneyNumberOfGames.Get(diff);
    if (seed == 0 || games < 1 || games > kMaxGames) {
        engine::Log::Warn("social tourney: no seed or a count of ", games, " games stored for difficulty ",
                          static_cast<int>(diff));
        gm.ShowInfoWindow(kStartRefused, {}, "OK");
        return;
    }
    PlayClick();
    TourneySetupScreen(gm);
    gm.seams.menus->CloseLeftMenu(gm);
}

void SocialTourney::TourneySetupScreen(GameManager& gm)
{
    TourneyDiff = PlayerData::difficulty();
    TourneyGames = PlayerData::TourneyNumberOfGames.Get(TourneyDiff);
    TourneyNumPlayers = 1;
    InitTournament(gm);
}

void SocialTourney::InitTournament(GameManager& gm)
{
    order = {0, 1, 2, 3};
    wasPlayer = PlayerData::CurrentPlayer();
    PlayerData::difficulty.Set(TourneyDiff);
    gm.SelectDifficulty(TourneyDiff);
    for (auto& game : TScore) {
        game.fill(0);
    }
    TTScore.fill(0);
    WhoseTurn = 0;
    WhichGame = 0;
    RunTourneyRound(gm);
    TourneyRunning = true;
}

void SocialTourney::RunTourneyRound(GameManager& gm)
{
    if (WhoseTurn == 0) {
        InitTourneyRound();
        ChangeMode(gm, WhichGame > 0 ? MODE_TOURNEYRESULTS : MODE_TOURNEYROUNDSTART);
    } else {
        ChangeMode(gm, MODE_TOURNEYROUNDSTART);
    }
    PlayerData::CurrentPlayer.Set(CheckedPlayer(TourneyPlayer[static_cast<std::size_t>(order[WhoseTurn])]));
}

void SocialTourney::InitTourneyRound()
{
    OrderPlayersBy(TTScore);
}

void SocialTourney::OrderPlayersBy(const std::array<int, kMaxPlayers>& value)
{
    const auto at = [&](int position) { return value[static_cast<std::size_t>(order[position])]; };
    for (int i = 0; i < kMaxPlayers - 1;) {
        if (at(i) < at(i + 1)) {
            std::swap(order[i], order[i + 1]);
            i = 0;
        } else {
            ++i;
        }
    }
}

void SocialTourney::EndRound(GameManager& gm)
{
    // A game counted past the last row of the table (the tourney's count changed under it) ends it.
    if (WhichGame < 0 || WhichGame >= TourneyGames || WhichGame >= kMaxGames) {
        EndTourney(gm);
        return;
    }
    const auto slot = static_cast<std::size_t>(order[WhoseTurn]);
    TScore[static_cast<std::size_t>(WhichGame)][slot] = gm.Score;
    TTScore[slot] += gm.Score;
    if (++WhoseTurn >= TourneyNumPlayers) {
        WhoseTurn = 0;
        ++WhichGame;
    }
    RunTourneyRound(gm);
}

void SocialTourney::EndTourney(GameManager& gm)
{
    PlayerData::CurrentPlayer.Set(wasPlayer);
    TourneyWinLoss(gm);
}

void SocialTourney::TourneyWinLoss(GameManager& gm)
{
    win.fill(0);
    loss.fill(0);
    tie.fill(0);
    const int players = std::min(TourneyNumPlayers, kMaxPlayers);
    const int games = std::min(TourneyGames, kMaxGames);
    for (int game = 0; game < games; ++game) {
        const auto& scores = TScore[static_cast<std::size_t>(game)];
        for (int k = 0; k < players; ++k) {
            for (int l = 0; l < players; ++l) {
                if (k == l) {
                    continue;
                }
                const auto kk = static_cast<std::size_t>(k);
                const auto ll = static_cast<std::size_t>(l);
                if (scores[kk] > scores[ll]) {
                    ++win[kk];
                } else if (scores[kk] < scores[ll]) {
                    ++loss[kk];
                } else {
                    ++tie[kk];
                }
            }
        }
    }
    std::array<int, kMaxPlayers> points{};
    for (std::size_t k = 0; k < points.size(); ++k) {
        points[k] = 2 * win[k] + tie[k];
    }
    OrderPlayersBy(points);
    for (std::size_t k = 0; k < TourneyPlayer.size(); ++k) {
        const int player = CheckedPlayer(TourneyPlayer[k]);
        if (player > 0) {
            PlayerData::TournWins.Increment(player - 1, win[k]);
            PlayerData::TournLosses.Increment(player - 1, loss[k]);
            PlayerData::TournTies.Increment(player - 1, tie[k]);
        }
    }
    ChangeMode(gm, MODE_TOURNEYFINAL);
}

void SocialTourney::TourneyGameStart(GameManager& gm)
{
    if (socialTourneyRoundMessageShowing) {
        return;
    }
    socialTourneyRoundMessageShowing = true;
    gm.seams.menus->ShowPanelButtons(gm, false);
    ShowRoundPanel(gm);
}

void SocialTourney::OnContinue(GameManager& gm)
{
    if (WhoseTurn == 0) {
        if (WhichGame > 0) {
            PlayerData::GameNumber.Set(NextSeed(PlayerData::GameNumber()));
        }
        ChangeMode(gm, MODE_NEWGAME);
    } else {
        ChangeMode(gm, MODE_STARTREPLAY);
    }
    RemoveRoundPanel();
    gm.seams.menus->ShowPanelButtons(gm, true);
    socialTourneyRoundMessageShowing = false;
}

void SocialTourney::OnExit(GameManager& gm)
{
    gm.ShowInfoWindowWithYesNoButtons(
        kExitQuestion, [this, &gm] { LeaveTourney(gm); }, {}, "No", "Yes");
}

void SocialTourney::LeaveTourney(GameManager& gm)
{
    TourneyRunning = false;
    // Leaving early gives the record back its player as the end does.
    PlayerData::CurrentPlayer.Set(wasPlayer);
    ChangeMode(gm, MODE_BETWEENGAMES);
    RemoveRoundPanel();
    gm.seams.menus->ShowPanelButtons(gm, true);
    socialTourneyRoundMessageShowing = false;
}

void SocialTourney::ShowTourneyResults(GameManager& gm)
{
    if (WhichGame < TourneyGames) {
        ChangeMode(gm, MODE_TOURNEYROUNDSTART);
    } else {
        EndTourney(gm);
    }
}

void SocialTourney::ShowTourneyFinal(GameManager& gm)
{
    if (m_finalShowing) {
        return;
    }
    m_finalShowing = true;
    gm.ShowInfoWindow(
        kFinalText,
        [this, &gm] {
            m_finalShowing = false;
            TourneyRunning = false;
            ChangeMode(gm, MODE_BETWEENGAMES);
        },
        "Finished");
}

void SocialTourney::StartTourney(GameManagerState& gm, Difficulty difficulty)
{
    StartTourney(difficulty, Controller(gm));
}

void SocialTourney::ShowTourneyFinal(GameManagerState& gm)
{
    ShowTourneyFinal(Controller(gm));
}

void SocialTourney::ShowTourneyResults(GameManagerState& gm)
{
    ShowTourneyResults(Controller(gm));
}

void SocialTourney::TourneyGameStart(GameManagerState& gm)
{
    TourneyGameStart(Controller(gm));
}

void SocialTourney::EndRound(GameManagerState& gm)
{
    EndRound(Controller(gm));
}

void SocialTourney::GameSceneLeft(GameManagerState& /*gm*/)
{
    // Every game ends through the platform, away from the between-games step that counts a round:
    // a tourney left with its scene is over, and later games count again.
    if (TourneyRunning) {
        PlayerData::CurrentPlayer.Set(wasPlayer);
    }
    TourneyRunning = false;
    socialTourneyRoundMessageShowing = false;
    m_finalShowing = false;
    m_panel = nullptr;
}

} // namespace tarvo
