// The local tournament platform's own screens over the game: the lobby listing the match types
// and the results screen of the last match, in the wooden style of the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/services/TournamentPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class ArenaScreens final : public engine::Component {
public:
    static constexpr const char* kObjectName = "ArenaScreens";
    static constexpr int kBestResultsShown = 5;

    // The seed of each match begun from the lobby; a fresh random one when empty.
    using SeedSource = std::function<std::uint64_t()>;

    // The platform must outlive the screens.
    void Bind(engine::TournamentPlatform& platform, SeedSource seeds = {});

    void Update() override;

    // What each screen offers, top to bottom; the selected row answers Return.
    const std::vector<std::string>& RowTexts() const { return m_rowTexts; }
    // The line under each row saying what the match is (its rules and length); empty for the
    // rows that are no match.
    const std::vector<std::string>& RowDetails() const { return m_rowDetails; }
    // A match's name as the player reads it: without the platform's "$...$" markers.
    static std::string ShownMatchName(std::string_view name);
    // One line on a match's rules and length, as the game will play them.
    static std::string MatchDetails(const engine::TournamentMatchType& type);
    int SelectedRow() const { return m_selected; }
    // The results screen's lines above its rows (score, whether it counted, the best results).
    const std::vector<std::string>& InfoLines() const { return m_infoLines; }
    // Acts as a press of the row would.
    void Choose(int row);

    // Whether the platform's screens in this scene take the player's keys and pointer: while the
    // lobby or the results are up, and in the frame whose key or click closed them, so what lies
    // under them never answers the same input.
    static bool TakesInput(engine::Scene& scene);

private:
    struct Row {
        engine::GameObject* object = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Image* panel = nullptr;
        engine::Label* label = nullptr;
        engine::Label* detail = nullptr;
    };

    void Build();
    void Refresh();
    void Layout();
    void HandleInput();
    Row& RowAt(std::size_t index);
    engine::Label& InfoAt(std::size_t index);
    std::string SubmissionLine() const;

    engine::TournamentPlatform* m_platform = nullptr;
    SeedSource m_seeds;
    engine::TournamentPlatform::Screen m_shown = engine::TournamentPlatform::Screen::Closed;
    engine::TournamentPlatform::Submission m_shownSubmission = engine::TournamentPlatform::Submission::None;

    engine::GameObject* m_root = nullptr;
    engine::RectTransform* m_backdropRect = nullptr;
    engine::Image* m_backdrop = nullptr;
    engine::RectTransform* m_boardRect = nullptr;
    engine::Image* m_board = nullptr;
    engine::RectTransform* m_titleRect = nullptr;
    engine::Label* m_title = nullptr;
    std::vector<Row> m_rows;
    std::vector<engine::Label*> m_info;
    std::vector<std::string> m_rowTexts;
    std::vector<std::string> m_rowDetails;
    std::vector<std::string> m_infoLines;
    int m_selected = 0;
    std::int64_t m_inputFrame = -1; // the last frame the screens read the input
    int m_laidOutWidth = 0;
    int m_laidOutHeight = 0;
};

} // namespace tarvo
