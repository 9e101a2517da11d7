// The lobby and results screens: built once, filled from the platform's state, laid out on wood.
#include "tourney/ArenaScreens.h"

#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodes.h"
#include "engine/render/Texture.h"
#include "play/art/ArtLibrary.h"
#include "tourney/ArenaGameController.h"
#include "tourney/SharedTextSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace tarvo {

namespace {

using Screen = engine::TournamentPlatform::Screen;
using Submission = engine::TournamentPlatform::Submission;

// Shows the tournament platform's lobby and results over the game and turns the player's choices
// into platform calls. Bind builds the fixed objects once, and Refresh copies the platform's state
// into the row and info texts. Each frame Update refreshes if the platform's screen or submission
// state has changed, then reads input, lays out and colours the rows. Choose acts on a row by its
// index, so the order in which Refresh adds rows is part of the logic. Row and info objects are
// kept and reused, with the spare ones hidden.
constexpr engine::Color kTitleColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kTextColor{1.0f, 0.95f, 0.8f, 1.0f};
constexpr engine::Color kCountedColor{0.4f, 1.0f, 0.4f, 1.0f};
constexpr engine::Color kNotCountedColor{1.0f, 0.45f, 0.35f, 1.0f};
constexpr engine::Color kRowColor{0.78f, 0.68f, 0.58f, 1.0f};
constexpr engine::Color kSelectedRowColor{1.0f, 1.0f, 0.8f, 1.0f};
// Drawn over everything of the game.
constexpr int kOrder = 900;

// Gives the edges as fractions of the parent, measured from its lower left corner. With sizeDelta
// and anchoredPosition at zero the box has no size or offset of its own and follows the parent
// when that changes size.
void Place(engine::RectTransform& rect, float left, float bottom, float right, float top)
{
    rect.anchorMin = {left, bottom};
    rect.anchorMax = {right, top};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
}

bool Contains(const engine::Rect& box, engine::Vec2 point)
{
    // The low edges count as inside and the high edges do not, so a point on the border of two
    // touching boxes belongs to only one.
    return point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height;
}

std::uint64_t FreshSeed()
{
    std::random_device device;
    // One draw gives 32 bits, so two are joined to fill the 64-bit seed.
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

} // namespace

// The platform is kept by pointer and not owned. Calling this again switches platform and seeds
// but reuses the objects already built. The pointer must be set before Refresh, which uses it
// unchecked.
void ArenaScreens::Bind(engine::TournamentPlatform& platform, SeedSource seeds)
{
    m_platform = &platform;
    m_seeds = seeds ? std::move(seeds) : SeedSource(&FreshSeed);
    if (!m_root) {
        Build();
    }
    Refresh();
}

// Makes the canvas, backdrop, board and title, and leaves them hidden until Refresh decides what
// to show. Rows and info lines are not made here but on demand, as children of the board.
void ArenaScreens::Build()
{
    engine::Scene& scene = GetScene();
    m_root = &scene.CreateObject("ArenaCanvas", &GetGameObject());
    auto& canvas = m_root->AddComponent<engine::Canvas>();
    if (const engine::Engine* services = scene.GetEngine()) {
        canvas.SetScreen(services->screen);
    }
    // Returns the new image and hands its rect back through the last parameter, so both members
    // are set by one call.
    auto picture = [&](const char* name, engine::GameObject& parent, int order, engine::RectTransform*& rect) {
        engine::GameObject& object = scene.CreateObject(name, &parent);
        rect = &object.AddComponent<engine::RectTransform>();
        auto& image = object.AddComponent<engine::Image>();
        image.SetSortingLayer(engine::SortingLayer::Bonus);
        image.SetSortingOrder(order);
        return &image;
    };
    // The drawing order goes up from kOrder: backdrop 900, board 901, row panels 902, and all text
    // 903.
    m_backdrop = picture("ArenaBackdrop", *m_root, kOrder, m_backdropRect);
    Place(*m_backdropRect, 0.0f, 0.0f, 1.0f, 1.0f);
    const engine::Color32 shade{12, 8, 4, 215};
    // A single pixel stretched over the whole canvas. Its alpha of 215 out of 255 leaves the game
    // faintly visible behind the board.
    m_backdrop->SetTexture(engine::Texture::FromPixels(1, 1, std::span(&shade, 1)));
    m_board = picture("ArenaBoard", *m_root, kOrder + 1, m_boardRect);
    Place(*m_boardRect, 0.06f, 0.05f, 0.94f, 0.95f);

    engine::GameObject& title = scene.CreateObject("ArenaTitle", &m_board->GetGameObject());
    m_titleRect = &title.AddComponent<engine::RectTransform>();
    Place(*m_titleRect, 0.08f, 0.87f, 0.92f, 0.96f);
    m_title = &title.AddComponent<engine::Label>();
    m_title->SetSortingLayer(engine::SortingLayer::Bonus);
    m_title->SetSortingOrder(kOrder + 3);
    m_title->SetColor(kTitleColor);
    m_title->SetBold(true);
    m_title->SetShadowOffset(2.0f);
    m_title->SetAlignment(engine::TextAlign::Center);
    m_root->SetActive(false);
}

// Makes rows until the index exists: asking for row 3 when there is one row adds rows 1, 2 and 3.
// Rows are not removed again. The returned reference is good only until a later call adds a row,
// since the vector may then move its contents; the objects a row points to stay where they are.
ArenaScreens::Row& ArenaScreens::RowAt(std::size_t index)
{
    while (m_rows.size() <= index) {
        engine::Scene& scene = GetScene();
        Row row;
        row.object = &scene.CreateObject("ArenaRow" + std::to_string(m_rows.size()), &m_board->GetGameObject());
        row.rect = &row.object->AddComponent<engine::RectTransform>();
        row.panel = &row.object->AddComponent<engine::Image>();
        row.panel->SetSortingLayer(engine::SortingLayer::Bonus);
        row.panel->SetSortingOrder(kOrder + 2);
        engine::GameObject& text = scene.CreateObject("Label", row.object);
        text.AddComponent<engine::RectTransform>();
        row.label = &text.AddComponent<engine::Label>();
        row.label->SetSortingLayer(engine::SortingLayer::Bonus);
        row.label->SetSortingOrder(kOrder + 3);
        row.label->SetBold(true);
        row.label->SetShadowOffset(2.0f);
        row.label->SetAlignment(engine::TextAlign::Center);
        engine::GameObject& detail = scene.CreateObject("Detail", row.object);
        // The detail takes the lower part of the row, up to 0.44, where Refresh starts the name if
        // there is a detail.
        Place(detail.AddComponent<engine::RectTransform>(), 0.04f, 0.1f, 0.96f, 0.44f);
        row.detail = &detail.AddComponent<engine::Label>();
        row.detail->SetSortingLayer(engine::SortingLayer::Bonus);
        row.detail->SetSortingOrder(kOrder + 3);
        row.detail->SetShadowOffset(1.0f);
        row.detail->SetAlignment(engine::TextAlign::Center);
        m_rows.push_back(row);
    }
    return m_rows[index];
}

// Grows on demand like RowAt, but the vector holds pointers, so a returned label stays valid when
// more lines are added.
engine::Label& ArenaScreens::InfoAt(std::size_t index)
{
    while (m_info.size() <= index) {
        engine::GameObject& line =
            GetScene().CreateObject("ArenaInfo" + std::to_string(m_info.size()), &m_board->GetGameObject());
        line.AddComponent<engine::RectTransform>();
        auto& label = line.AddComponent<engine::Label>();
        label.SetSortingLayer(engine::SortingLayer::Bonus);
        label.SetSortingOrder(kOrder + 3);
        label.SetShadowOffset(1.0f);
        label.SetAlignment(engine::TextAlign::Center);
        m_info.push_back(&label);
    }
    return *m_info[index];
}

std::string ArenaScreens::ShownMatchName(std::string_view name)
{
    // Both markers must be there and something between them: "$Armageddon Novice$" loses its
    // markers, while "$$" stays as it is.
    if (name.size() > 2 && name.front() == '$' && name.back() == '$') {
        name = name.substr(1, name.size() - 2);
    }
    return std::string(name);
}

// Goes through ReadMatchRules rather than the raw parameters, so a missing or rejected value shows
// up as the fallback that takes its place.
std::string ArenaScreens::MatchDetails(const engine::TournamentMatchType& type)
{
    const ArenaMatchRules rules = ArenaGameController::ReadMatchRules(type.name, type.parameters);
    // The creep's divisor is in milliseconds per step of the meter.
    char seconds[32];
    // Rounds to tenths of a second: 2540 ms becomes 25.4, rounds to 25 and shows as "2.5". %g
    // drops a needless ".0", so 3000 ms shows as "3".
    std::snprintf(seconds, sizeof seconds, "%g", std::round(rules.dangerCreepDivisor / 100.0f) / 10.0f);
    return std::to_string(rules.rows) + " rows, " + std::to_string(rules.skulls) + " skulls; danger meter " +
           std::to_string(rules.dangerIncrements) + ", +1 every " + seconds + " s; " +
           std::to_string(rules.tarvosAllowed) + " shots";
}

std::string ArenaScreens::SubmissionLine() const
{
    switch (m_platform->LastSubmission()) {
    case Submission::Pending:
        return "Sending your score...";
    case Submission::Counted:
        return "Your score counts in the tournament";
    case Submission::Failed:
        return "Score not submitted: this game was not counted";
    case Submission::Aborted:
        return "Match aborted: not counted";
    // None leaves the switch for the last line, which also keeps a return for any value not
    // listed.
    case Submission::None:
        break;
    }
    return "Not counted: no score was sent";
}

// Rebuilds every text from the platform and needs Bind to have run. The screen and submission are
// remembered first, as Update compares against them to decide on the next refresh.
void ArenaScreens::Refresh()
{
    m_shown = m_platform->CurrentScreen();
    m_shownSubmission = m_platform->LastSubmission();
    m_rowTexts.clear();
    m_rowDetails.clear();
    m_infoLines.clear();
    std::vector<engine::Color> infoColors;
    if (m_shown == Screen::Lobby) {
        m_title->SetText("Tournament");
        // Rows go in the platform's own order, so a row's index is also the index Choose passes to
        // StartMatch.
        for (const auto& type : m_platform->MatchTypes()) {
            m_rowTexts.push_back(ShownMatchName(type.name));
            m_rowDetails.push_back(MatchDetails(type));
        }
        // Leave has to come after the match types: Choose takes an index past them as leaving, and
        // Escape picks the last row. Its empty detail keeps m_rowDetails as long as m_rowTexts.
        m_rowTexts.emplace_back("Leave");
        m_rowDetails.emplace_back();
    } else if (m_shown == Screen::Results) {
        const auto& match = m_platform->LastMatch();
        const std::string matchName = match ? match->name : std::string();
        m_title->SetText("Results");
        // Each info line is followed by its colour, because the two lists are read by the same
        // index further down.
        m_infoLines.push_back(ShownMatchName(matchName));
        infoColors.push_back(kTitleColor);
        m_infoLines.push_back("Your score: " + std::to_string(m_platform->ResultsScore()));
        infoColors.push_back(kTextColor);
        m_infoLines.push_back(SubmissionLine());
        infoColors.push_back(m_shownSubmission == Submission::Counted ? kCountedColor : kNotCountedColor);
        const auto best = m_platform->BestResults(matchName, kBestResultsShown);
        m_infoLines.emplace_back(best.empty() ? "No counted results yet" : "Best counted results");
        infoColors.push_back(kTitleColor);
        for (std::size_t i = 0; i < best.size(); ++i) {
            m_infoLines.push_back(std::to_string(i + 1) + ".  " + std::to_string(best[i].score));
            infoColors.push_back(kTextColor);
        }
        m_rowTexts.emplace_back("Continue");
        m_rowDetails.emplace_back();
    }
    // Keeps the selection where it still exists: 4 becomes 1 when only two rows are left. With no
    // rows the upper limit would be -1, so it is raised to 0.
    m_selected = std::clamp(m_selected, 0, std::max(0, static_cast<int>(m_rowTexts.size()) - 1));
    // Runs to the longer of the two counts, so missing rows are made and spare ones hidden. Going
    // from a lobby of six rows to the single row of the results hides rows 1 to 5.
    for (std::size_t i = 0; i < m_rows.size() || i < m_rowTexts.size(); ++i) {
        Row& row = RowAt(i);
        row.object->SetActive(i < m_rowTexts.size());
        if (i < m_rowTexts.size()) {
            row.label->SetText(m_rowTexts[i]);
            row.detail->SetText(m_rowDetails[i]);
            // A row with a line under it keeps its name in the upper part.
            Place(*row.label->GetGameObject().GetComponent<engine::RectTransform>(), 0.06f,
                  m_rowDetails[i].empty() ? 0.18f : 0.44f, 0.94f, m_rowDetails[i].empty() ? 0.82f : 0.94f);
        }
    }
    // The same for the info lines; in the lobby the list is empty and every line made earlier is
    // hidden.
    for (std::size_t i = 0; i < m_info.size() || i < m_infoLines.size(); ++i) {
        engine::Label& line = InfoAt(i);
        line.GetGameObject().SetActive(i < m_infoLines.size());
        if (i < m_infoLines.size()) {
            line.SetText(m_infoLines[i]);
            line.SetColor(infoColors[i]);
        }
    }
    m_root->SetActive(m_shown == Screen::Lobby || m_shown == Screen::Results);
    m_laidOutWidth = 0; // lay out again: the rows changed
}

// Does its work only when the window size has changed or Refresh has cleared the remembered width,
// so the wood is not fetched again each frame. It places everything first, then paints, then sizes
// the text.
void ArenaScreens::Layout()
{
    const engine::Engine* services = GetScene().GetEngine();
    const int width = services && services->screen ? services->screen->Width() : 0;
    const int height = services && services->screen ? services->screen->Height() : 0;
    if (width == m_laidOutWidth && height == m_laidOutHeight) {
        return;
    }
    m_laidOutWidth = width;
    m_laidOutHeight = height;

    const float infoTop = 0.85f;
    const float lineHeight = 0.055f;
    for (std::size_t i = 0; i < m_infoLines.size(); ++i) {
        const float top = infoTop - lineHeight * static_cast<float>(i);
        Place(*InfoAt(i).GetGameObject().GetComponent<engine::RectTransform>(), 0.1f, top - lineHeight * 0.9f, 0.9f,
              top);
    }
    // The lobby's rows fill the board under the title; the results' row sits at the bottom.
    const std::size_t count = m_rowTexts.size();
    // Having no info lines is what marks the lobby here. Up to seven rows get the full 0.11; eight
    // share 0.78 and get 0.0975 each, so the list never goes below 0.06. The max guards against
    // dividing by zero rows.
    const float rowsTop = m_infoLines.empty() ? 0.84f : 0.16f;
    const float rowHeight =
        m_infoLines.empty() ? std::min(0.11f, 0.78f / static_cast<float>(std::max<std::size_t>(count, 1))) : 0.1f;
    for (std::size_t i = 0; i < count; ++i) {
        const float top = rowsTop - rowHeight * static_cast<float>(i);
        Row& row = RowAt(i);
        Place(*row.rect, 0.14f, top - rowHeight * 0.88f, 0.86f, top);
    }

    // Fetches the wood at the image's present size in pixels, so the image and its parents must be
    // placed before this. At least one pixel is asked for in each direction.
    auto paint = [](engine::Image& image) {
        const engine::Vec2 size = image.PixelSize();
        const int w = std::max(1, static_cast<int>(std::lround(size.x)));
        const int h = std::max(1, static_cast<int>(std::lround(size.y)));
        image.SetTexture(ArtLibrary::Instance().Texture(ArtId::WoodPopup, 0, ArtSize{w, h}));
    };
    paint(*m_board);
    std::vector<engine::Label*> labels;
    std::vector<engine::Label*> details;
    for (std::size_t i = 0; i < count; ++i) {
        paint(*m_rows[i].panel);
        labels.push_back(m_rows[i].label);
        // Rows without a detail are left out, so their empty labels have no part in the shared
        // size.
        if (!m_rowDetails[i].empty()) {
            details.push_back(m_rows[i].detail);
        }
    }
    // One size for every row, so a long match name does not shrink alone.
    GiveSharedTextSize(labels);
    GiveSharedTextSize(details);
}

// An index outside the rows is ignored, which covers the -1 that Escape gives when there are none.
// The platform call can change the current screen, so Refresh follows at once and the old rows are
// gone when this returns.
void ArenaScreens::Choose(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rowTexts.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    if (m_shown == Screen::Lobby) {
        // Rows below the number of match types start that match, with a seed drawn anew each time.
        // The row after them is Leave.
        if (index < m_platform->MatchTypes().size()) {
            m_platform->StartMatch(index, m_seeds());
        } else {
            m_platform->Exit();
        }
    } else if (m_shown == Screen::Results) {
        m_platform->CloseResults();
    }
    Refresh();
}

// Finds the screens by object name, so the component must sit on an object called kObjectName.
// Without one, or before Bind, the answer is no. It asks the platform instead of m_shown, so a
// screen opened since the last Update already counts.
bool ArenaScreens::TakesInput(engine::Scene& scene)
{
    const engine::GameObject* object = scene.Find(kObjectName);
    const ArenaScreens* screens = object ? object->GetComponent<ArenaScreens>() : nullptr;
    if (!screens || !screens->m_platform) {
        return false;
    }
    const Screen now = screens->m_platform->CurrentScreen();
    // The last test covers the frame in which HandleInput closed the screen: the platform already
    // reports another one, but the key or click of that frame has been used.
    return now == Screen::Lobby || now == Screen::Results || screens->m_inputFrame == scene.GetTime().FrameCount();
}

void ArenaScreens::HandleInput()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->input) {
        return;
    }
    // Noted before any choice is made, because Choose may close the screen and TakesInput must
    // still answer yes for the rest of this frame.
    m_inputFrame = GetScene().GetTime().FrameCount();
    const engine::Input& input = *services->input;
    const int count = static_cast<int>(m_rowTexts.size());
    if (input.GetKeyUp(engine::key::Up) && count > 0) {
        // Adding count before taking one off keeps the remainder from going negative: from row 0
        // of 4 this gives 3, so Up wraps to the last row.
        m_selected = (m_selected + count - 1) % count;
    }
    if (input.GetKeyUp(engine::key::Down) && count > 0) {
        m_selected = (m_selected + 1) % count;
    }
    if (input.GetKeyUp(engine::key::Return)) {
        Choose(m_selected);
        // Returns right after a choice here and below, since Choose has rebuilt the rows and count
        // no longer fits them.
        return;
    }
    if (input.GetKeyUp(engine::key::Escape)) {
        Choose(count - 1); // Leave in the lobby, Continue on the results
        return;
    }
    if (input.MouseUp()) {
        for (int i = 0; i < count; ++i) {
            // Tests the rows as they were last placed, because Update reads input before it calls
            // Layout.
            if (Contains(m_rows[static_cast<std::size_t>(i)].rect->WindowBounds(), input.MousePosition())) {
                m_selected = i;
                Choose(i);
                return;
            }
        }
    }
}

// The order matters: catch up with the platform, read input, then lay out and colour what is left
// on screen. Nothing happens before Bind.
void ArenaScreens::Update()
{
    if (!m_platform) {
        return;
    }
    // Catches changes that did not come from Choose, such as a submission going from Pending to
    // Counted while the results are up.
    if (m_platform->CurrentScreen() != m_shown || m_platform->LastSubmission() != m_shownSubmission) {
        Refresh();
    }
    if (m_shown != Screen::Lobby && m_shown != Screen::Results) {
        return;
    }
    HandleInput();
    // Input may just have closed the screen, in which case Refresh has hidden the root and there
    // is nothing to lay out.
    if (!m_root->ActiveSelf()) {
        return;
    }
    Layout();
    // Colours are set each frame because moving the selection by key does not go through Refresh.
    for (std::size_t i = 0; i < m_rowTexts.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selected;
        m_rows[i].panel->SetColor(selected ? kSelectedRowColor : kRowColor);
        m_rows[i].label->SetColor(selected ? kTitleColor : kTextColor);
    }
}

} // namespace tarvo
