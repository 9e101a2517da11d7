// The high-score board's rows: the entries of a difficulty sorted highest first, one row each at a
// tenth of the view's height, the player's latest entry in the selected colour.
#include "flow/Leaderboards.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/PanelParts.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"
#include "player/TextParse.h"

#include <algorithm>

namespace tarvo {

namespace {

// Base drawing order of the board: the row backgrounds and the button use it plus 2, the texts
// plus 3.
constexpr int kBoardOrder = 30;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Wider than this (width / height) is a landscape board.
constexpr float kLandscapeRatio = 1.33f;

// The number used for sorting. A missing score, or one that cannot be parsed, counts as 0, though
// the row still shows the entry's own text.
int ScoreOf(const Leaderboards::BoardEntry& entry)
{
    const auto found = entry.find("score");
    if (found == entry.end()) {
        return 0;
    }
    int score = 0;
    return ParseInt(found->second, score) ? score : 0;
}

// Looks the key up without inserting it; a missing key gives an empty text, so an incomplete entry
// still gets its row.
std::string ValueOf(const Leaderboards::BoardEntry& entry, const std::string& key)
{
    const auto found = entry.find(key);
    return found == entry.end() ? std::string() : found->second;
}

// A row: its background and the four texts (names are plain text: no markup is read in them).
void MakeRow(engine::GameObject& row)
{
    using namespace PanelParts;
    auto& entry = row.AddComponent<LeaderboardEntry>();
    entry.layoutElement = &row.AddComponent<engine::RectTransform>();
    entry.BgImage = &Picture(row, Solid(), entry.oddColor, kBoardOrder + 2);
    const float size = 24.0f;
    entry.Rank = &Text(Child(row, "Rank", {0.0f, 0.0f}, {0.12f, 1.0f}), "", kWhite, size, kBoardOrder + 3);
    entry.Name = &Text(Child(row, "Name", {0.14f, 0.0f}, {0.7f, 1.0f}), "", kWhite, size, kBoardOrder + 3,
                       engine::TextAlign::Left);
    entry.Score = &Text(Child(row, "Score", {0.7f, 0.0f}, {0.97f, 1.0f}), "", kWhite, size, kBoardOrder + 3,
                        engine::TextAlign::Right);
    // Covers the area of Name and Score together, since it is shown in their place. Its two lines
    // need the smaller size, 24 * 0.8 = 19.2.
    entry.NameAndScore =
        &Text(Child(row, "NameAndScore", {0.14f, 0.0f}, {0.97f, 1.0f}), "", kWhite, size * 0.8f, kBoardOrder + 3);
}

} // namespace

void LeaderboardEntry::SetupElement(int rank, const std::string& userName, const std::string& score,
                                    const std::string& /*userId*/, float rowHeight, bool landscape,
                                    Difficulty difficulty)
{
    // The separate and the combined texts are both filled whatever the orientation, so a later
    // resize can switch between them without the entry's data.
    Name->SetText(userName);
    Score->SetText(score);
    NameAndScore->SetText(userName + "\n" + score);
    Rank->SetText(std::to_string(rank));
    UpdateOrientationText(landscape);
    // LastRank counts from 0 and rank from 1: a LastRank of 2 marks the row with rank 3. The
    // difficulty has to match too, or the same place would light up in the other tables.
    const bool latest = rank == PlayerData::LastRank() + 1 &&
                        static_cast<int>(difficulty) == PlayerData::LastHighScoreDifficultyIndex();
    BgImage->SetColor(latest ? selectedColor : rank % 2 == 1 ? oddColor : evenColor);
    for (engine::Label* text : {Name, Score, NameAndScore, Rank}) {
        text->SetColor(kWhite);
    }
    SetLayoutElementMinHeight(rowHeight);
}

void LeaderboardEntry::UpdateOrientationText(bool landscape)
{
    Name->GetGameObject().SetActive(landscape);
    Score->GetGameObject().SetActive(landscape);
    NameAndScore->GetGameObject().SetActive(!landscape);
}

void LeaderboardEntry::SetLayoutElementMinHeight(float rowHeight)
{
    minHeight = rowHeight;
    // FillRows puts both vertical anchors at the top of the grid, so the size delta is the row's
    // full height and not an addition to a stretched one.
    layoutElement->sizeDelta.y = rowHeight;
}

// Has to run before a board is drawn, because the labels, the grid and the row template are set
// here. It also sets gameManager, which the second form tests before drawing.
void Leaderboards::Build(GameManager& gm)
{
    using namespace PanelParts;
    gameManager = &gm;
    engine::GameObject& root = GetGameObject();
    CanvasRoot(root);
    engine::GameObject& panel = TintedWoodPanel(root, 0.7f, {0.08f, 0.04f}, {0.92f, 0.96f}, 600, 700, kBoardOrder);
    largeTitle = &Text(Child(panel, "LargeTitle", {0.05f, 0.86f}, {0.95f, 0.98f}), "", kYellow, 30.0f, kBoardOrder + 3);
    menuTitle = &Text(Child(panel, "MenuTitle", {0.05f, 0.8f}, {0.7f, 0.86f}), "", kCream, 20.0f, kBoardOrder + 3);
    engine::GameObject& sign = Child(panel, "DifficultySign", {0.72f, 0.8f}, {0.95f, 0.86f});
    difficultySign = &Text(sign, "", kCream, 20.0f, kBoardOrder + 3);
    lockMark = &Child(sign, "LockMark", {0.85f, 0.1f}, {1.0f, 0.9f});
    // Shares its band of the panel, 0.8 to 0.86, with the menu title, the difficulty sign and the
    // second form's title, so the draw methods must hide those not in use.
    afterGameTitle =
        &Text(Child(panel, "AfterGameTitle", {0.05f, 0.8f}, {0.95f, 0.86f}), "", kCream, 20.0f, kBoardOrder + 3);
    mobileTitle = &Text(Child(panel, "MobileTitle", {0.05f, 0.8f}, {0.95f, 0.86f}), "", kCream, 20.0f, kBoardOrder + 3);
    // The rows stay inside the panel's dark frame, about 8 % of its width on each side.
    engine::GameObject& view = Child(panel, "ScrollView", {0.085f, 0.12f}, {0.915f, 0.79f});
    ScrollView = view.GetComponent<engine::RectTransform>();
    // Both members point to the same rectangle; RowHeight reads it through ScrollView.
    leaderboardScrollrect = ScrollView;
    leaderboardGrid = &Child(view, "leaderboardGrid", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Button& afterGame =
        WoodButton(panel, "AfterGameButton", "Next", {0.35f, 0.02f}, {0.65f, 0.1f}, kBoardOrder + 2);
    // The caption is looked up by name and used without a null check, so the name here must match
    // the one WoodButton gives its caption.
    afterGameButtonText = afterGame.GetGameObject().FindChild("AfterGameButtonText")->GetComponent<engine::Label>();
    // Stores the function and not a finished row; instantiating the template is what builds a row.
    leaderboardEntryPrefab = MakeRow;
    root.SetActive(false);
}

void Leaderboards::SortEntries(std::vector<BoardEntry>& entries)
{
    // Compares numbers and not texts: "1000" goes above "900", which a comparison of the strings
    // would reverse.
    std::ranges::stable_sort(entries, [](const BoardEntry& a, const BoardEntry& b) { return ScoreOf(a) > ScoreOf(b); });
}

// Draws the menu form or the after-game form, chosen by gm.Mode. The difficulty comes from the
// player record, and currentMobileSelectedDifficulty is left alone.
void Leaderboards::DrawFBLeaderBoard(GameManager& gm)
{
    if (m_drawing) {
        return;
    }
    m_drawing = true;
    const Difficulty difficulty = PlayerData::difficulty();
    const std::string name = gm.difficultyNames[static_cast<std::size_t>(difficulty)];
    if (gm.Mode == MODE_DISPLAY_HIGHSCORES_AFTER_GAME) {
        afterGameTitle->SetText("Highest Scores - " + name);
    } else {
        menuTitle->SetText("Highest Scores - " + name);
        difficultySign->SetText(name);
        lockMark->SetActive(false);
    }
    // Visibility is set for both forms on each draw, because the board may last have been drawn in
    // the other form or in the one with arrows.
    afterGameTitle->GetGameObject().SetActive(gm.Mode == MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
    menuTitle->GetGameObject().SetActive(gm.Mode != MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
    difficultySign->GetGameObject().SetActive(gm.Mode != MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
    mobileTitle->GetGameObject().SetActive(false);
    largeTitle->SetText("Highest Scores\n" + name);
    afterGameButtonText->SetText(gm.currentMenu == MenuScreen_HighScores ? "Back" : "Next");
    FillRows(gm.GetLeaderboardScoresAsList(difficulty), difficulty);
    m_drawing = false;
}

// Does nothing until Build has set gameManager. The difficulty is remembered so that the arrows
// step from the one last drawn.
void Leaderboards::DrawMobileFBLeaderBoard(Difficulty difficulty)
{
    if (m_drawing || !gameManager) {
        return;
    }
    m_drawing = true;
    currentMobileSelectedDifficulty = difficulty;
    mobileTitle->SetText(gameManager->difficultyNames[static_cast<std::size_t>(difficulty)]);
    mobileTitle->GetGameObject().SetActive(true);
    // These titles lie in the same band as the second form's title. DrawFBLeaderBoard switches
    // back on those its mode needs.
    for (engine::Label* other : {menuTitle, difficultySign, afterGameTitle}) {
        other->GetGameObject().SetActive(false);
    }
    FillRows(gameManager->GetLeaderboardScoresAsList(difficulty), difficulty);
    m_drawing = false;
}

void Leaderboards::OnLeftButtonClicked()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    // Adding 7 modulo 8 steps back by one without going negative: 3 gives 10 % 8 = 2, and 0 wraps
    // to 7.
    DrawMobileFBLeaderBoard(static_cast<Difficulty>((currentMobileSelectedDifficulty + 7) % 8));
}

void Leaderboards::OnRightButtonClicked()
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    // Wraps at the upper end: 6 gives 7, and 7 gives 8 % 8 = 0.
    DrawMobileFBLeaderBoard(static_cast<Difficulty>((currentMobileSelectedDifficulty + 1) % 8));
}

// Takes the entries by value, so sorting them leaves the caller's list alone. It replaces the rows
// in full and does not update old ones.
void Leaderboards::FillRows(std::vector<BoardEntry> entries, Difficulty difficulty)
{
    SortEntries(entries);
    // Comes before the test for an empty list, so a difficulty without entries shows an empty
    // board and not the rows of the one before.
    ClearLeaderBoardEntriesGUI();
    if (entries.empty()) {
        return;
    }
    const bool landscape = Landscape();
    const float rowHeight = RowHeight();
    int rank = 1;
    for (const BoardEntry& entry : entries) {
        engine::GameObject& row =
            GetScene().Instantiate(leaderboardEntryPrefab, "LeaderboardEntry" + std::to_string(rank), leaderboardGrid);
        auto* element = row.GetComponent<LeaderboardEntry>();
        element->SetupElement(rank, ValueOf(entry, "user"), ValueOf(entry, "score"), ValueOf(entry, "user_id"),
                              rowHeight, landscape, difficulty);
        // The grid stacks its rows from the top: the view starts scrolled to the top.
        element->layoutElement->anchorMin = {0.0f, 1.0f};
        element->layoutElement->anchorMax = {1.0f, 1.0f};
        element->layoutElement->pivot = {0.5f, 1.0f};
        // With the anchors at 0 and 1 across, a delta of 0 makes the row exactly as wide as the
        // grid.
        element->layoutElement->sizeDelta.x = 0.0f;
        // Offsets run downwards from the top edge: with rows 40 high, rank 1 sits at 0 and rank 3
        // at -80.
        element->layoutElement->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(rank - 1)};
        leaderboardEntries.push_back(element);
        ++rank;
    }
}

// The limit is exclusive and the height is tested before the division. 1280 x 960 gives about
// 1.333 and counts as landscape, while 1000 x 800 gives 1.25 and gets the portrait rows.
bool Leaderboards::Landscape() const
{
    const DrawingRoutines& layout = DrawingRoutines::Instance();
    const float width = layout.SCREEN_WIDTH();
    const float height = layout.SCREEN_HEIGHT();
    return width > height && height > 0.0f && width / height > kLandscapeRatio;
}

// Sized so that kVisibleRows rows fill the view: a view 400 high gives rows of 40. Further rows
// run past its lower edge.
float Leaderboards::RowHeight() const
{
    return ScrollView->RectSize().y / static_cast<float>(kVisibleRows);
}

// Fits the existing rows to a changed view without fetching or sorting entries. FillRows appends
// in rank order, so index i is rank - 1 and gives the same offset as there.
void Leaderboards::ResizeElements()
{
    const bool landscape = Landscape();
    const float rowHeight = RowHeight();
    for (std::size_t i = 0; i < leaderboardEntries.size(); ++i) {
        LeaderboardEntry& entry = *leaderboardEntries[i];
        entry.UpdateOrientationText(landscape);
        entry.SetLayoutElementMinHeight(rowHeight);
        entry.layoutElement->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(i)};
    }
}

void Leaderboards::ClearLeaderBoardEntriesGUI()
{
    for (const auto& child : leaderboardGrid->Children()) {
        GetScene().Destroy(*child);
    }
    // The list holds bare pointers to components of the rows destroyed above, so it must be
    // emptied with them or ResizeElements would reach dead rows.
    leaderboardEntries.clear();
}

} // namespace tarvo
