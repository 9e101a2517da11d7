// The high-score board: one ranked row per stored high score of a difficulty, highest first, the
// player's latest entry in its own colour; drawn for the selected difficulty, or in a second form
// with its own difficulty arrows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "player/Difficulty.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace tarvo {

class GameManager;

// One row of the board.
class LeaderboardEntry final : public engine::Component {
public:
    engine::Label* Rank = nullptr;
    engine::Label* Name = nullptr;
    engine::Label* Score = nullptr;
    engine::Label* NameAndScore = nullptr;
    engine::Image* BgImage = nullptr;
    engine::RectTransform* layoutElement = nullptr;
    float minHeight = 0.0f;
    engine::Color oddColor{0.375f, 0.0f, 0.0f, 1.0f};
    engine::Color evenColor{0.0f, 0.09765625f, 0.40234375f, 1.0f};
    engine::Color selectedColor{0.96875f, 0.0f, 0.0f, 1.0f};

    // The user id is not shown.
    void SetupElement(int rank, const std::string& userName, const std::string& score, const std::string& userId,
                      float rowHeight, bool landscape, Difficulty difficulty);
    // Separate name and score in landscape, one two-line text in portrait.
    void UpdateOrientationText(bool landscape);
    void SetLayoutElementMinHeight(float rowHeight);
};

class Leaderboards final : public engine::Component {
public:
    using BoardEntry = std::map<std::string, std::string>;
    static constexpr int kVisibleRows = 10;

    GameManager* gameManager = nullptr;
    engine::Prefab leaderboardEntryPrefab;
    engine::GameObject* leaderboardGrid = nullptr;
    engine::RectTransform* leaderboardScrollrect = nullptr;
    engine::RectTransform* ScrollView = nullptr;
    std::vector<LeaderboardEntry*> leaderboardEntries;
    Difficulty currentMobileSelectedDifficulty = DIFF_CHILD;

    // The board's titles: the menu board's and its difficulty sign, the one after a game with its
    // button, the large one, and the second form's.
    engine::Label* menuTitle = nullptr;
    engine::Label* difficultySign = nullptr;
    engine::GameObject* lockMark = nullptr;
    engine::Label* afterGameTitle = nullptr;
    engine::Label* afterGameButtonText = nullptr;
    engine::Label* largeTitle = nullptr;
    engine::Label* mobileTitle = nullptr;

    // Makes the board (inactive: the menus show it) and its row template.
    void Build(GameManager& gm);

    // The board of the player record's current difficulty.
    void DrawFBLeaderBoard(GameManager& gm);
    void DrawMobileFBLeaderBoard(Difficulty difficulty);
    void DrawMobileFBLeaderBoard() { DrawMobileFBLeaderBoard(currentMobileSelectedDifficulty); }
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void ResizeElements();
    void ClearLeaderBoardEntriesGUI();

    // Highest score first; equal scores keep their order.
    static void SortEntries(std::vector<BoardEntry>& entries);

private:
    void FillRows(std::vector<BoardEntry> entries, Difficulty difficulty);
    bool Landscape() const;
    float RowHeight() const;

    // Set while a board is drawn: a draw started from inside one is skipped, never waited for.
    bool m_drawing = false;
};

} // namespace tarvo
