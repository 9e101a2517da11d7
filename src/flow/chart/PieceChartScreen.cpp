// One frame of the piece chart, drawn through the coordinate stack in the 400 x 300 logical screen.
#include "flow/chart/PieceChartScreen.h"

#include "flow/chart/PieceChartBuild.h"

#include "audio/AudioClipExtension.h"
#include "audio/AudioManager.h"
#include "engine/input/KeyCodes.h"
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/MeshGLDraw.h"
#include "play/RandomGenerator.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

// Draws a chart of seven rows: a large picture, a bar of small ones as many as that kind's
// LastSeen value, and a text after the bar. A first pass finds the longest drought among the kinds
// on the board, which sets one picture width for every bar so that their lengths compare. Pictures
// are placed through the shared coordinate stack, while backgrounds and counts go to
// PieceChartBuild. The small pictures live in lists on the game state that grow when needed and
// are hidden, not freed, when a bar gets shorter.
constexpr float kOriginX = 160.0f;
constexpr float kOriginY = 150.0f;
constexpr float kRowSpacing = 17.0f;
constexpr float kBarWidth = 120.0f;
constexpr float kLargestPicture = 12.0f;
constexpr float kNoneLeftPercent = 24.1f;

// Fills the list up to the index asked for, so a bar of 8 after one of 5 makes three pictures. The
// list holds pointers, so a picture's address stays valid while the list grows.
TarvoSprite& LittlePicture(GameManagerState& gm, int kind, std::size_t index)
{
    auto& list = gm.LastSeenLittleTarvoSprites[static_cast<std::size_t>(kind)];
    while (list.size() <= index) {
        list.push_back(std::make_unique<TarvoSprite>());
        PieceChartBuild::MakePicture(gm, *list.back(), "LastSeenLittleTarvoSprites" + std::to_string(kind));
    }
    return *list[index];
}

void HideLittlePictures(GameManagerState& gm, int kind, std::size_t from)
{
    auto& list = gm.LastSeenLittleTarvoSprites[static_cast<std::size_t>(kind)];
    for (std::size_t i = from; i < list.size(); ++i) {
        list[i]->SetInstanceActive(false);
    }
}

void Draw(GameManagerState& gm, TarvoType kind, int pose, TarvoSprite& picture)
{
    const MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    DrawingRoutines::Instance().DrawTarvo(gm, kind, pose, picture, stack.currentPosition.x, stack.currentPosition.y,
                                          stack.currentScale.x, 0.0f, false);
}

} // namespace

// A drought of 30 gives 120 / 30 = 4; one of 5 would give 24 and is cut to 12. Zero or less takes
// the cap too, which avoids a division by zero.
float PieceChartScreen::BarScale(int longestDrought)
{
    return longestDrought <= 0 ? kLargestPicture
                               : std::min(kBarWidth / static_cast<float>(longestDrought), kLargestPicture);
}

// With e = 12 and n = 10 this is 0.9 + 24.5 + 50 = 75.4 per cent: the ten pictures cover 120 of
// the band's 240 units, hence the 50.
float PieceChartScreen::CountPercent(float e, int n)
{
    return (kBarWidth - e) / kBarWidth + 24.5f + e * static_cast<float>(n) * 100.0f / 240.0f;
}

void PieceChartScreen::OpenPieceChart(GameManagerState& gm, GameMode returnMode)
{
    gm.SetMode(MODE_CHART, SET_OLD_MODE_TO_NEW_MODE, returnMode);
}

void PieceChartScreen::TarvoChart(GameManagerState& gm)
{
    PieceChartBuild::Objects(gm);
    PieceChartBuild::Show(gm, true);
    PieceChartBuild::Fit(gm);
    MeshGLCoordinateStack& stack = MeshGLCoordinateStack::Instance();
    stack.glPushMatrix();
    stack.glTranslatef(kOriginX, kOriginY, 0.5f);
    PieceChartBuild::PlaceBackgrounds(gm, {stack.currentPosition.x, stack.currentPosition.y});

    const auto onBoard = [&gm](int kind) { return gm.TarvoCount[static_cast<std::size_t>(kind)] > 0; };
    const auto lastSeen = [&gm](int kind) { return gm.LastSeen[static_cast<std::size_t>(kind)]; };
    int longest = 0;
    for (int k = 0; k < kChartedKinds; ++k) {
        TarvoSprite& big = gm.LastSeenTarvoSprites[static_cast<std::size_t>(k)];
        if (!big.instTarvo) {
            PieceChartBuild::MakePicture(gm, big, "LastSeenTarvoSprites_" + std::to_string(k));
        }
        // Kinds with none on the board are left out, or a bar that is not drawn could narrow the
        // ones that are.
        if (onBoard(k)) {
            longest = std::max(longest, lastSeen(k));
        }
        stack.glPushMatrix();
        stack.glTranslatef(-75.0f, kRowSpacing * static_cast<float>(k) - 40.0f, 0.0f);
        stack.glScalef(16.0f, 16.0f, 1.0f);
        Draw(gm, static_cast<TarvoType>(k), 0, big);
        stack.glPopMatrix();
    }

    const float e = BarScale(longest);
    const float d = 1.0f / e;
    for (int j = 0; j < kChartedKinds; ++j) {
        if (!onBoard(j)) {
            HideLittlePictures(gm, j, 0);
            continue;
        }
        // A negative value would turn into a huge size_t, so it is raised to 0 first.
        const auto count = static_cast<std::size_t>(std::max(lastSeen(j), 0));
        stack.glPushMatrix();
        stack.glTranslatef(-57.0f, kRowSpacing * static_cast<float>(j) - 40.0f, 0.0f);
        for (std::size_t m = 0; m < count; ++m) {
            TarvoSprite& little = LittlePicture(gm, j, m);
            stack.glScalef(e, e, 1.0f);
            // Decoration: the poses never draw from a match's stream.
            Draw(gm, static_cast<TarvoType>(j), RandomGenerator::NewRandNotArena() % 6, little);
            // Undoes the scaling, since d = 1 / e, so the step to the next picture is e chart
            // units and not e times e.
            stack.glScalef(d, d, 1.0f);
            stack.glTranslatef(e, 0.0f, 0.0f);
        }
        // Hides what a longer bar of an earlier frame left behind.
        HideLittlePictures(gm, j, count);
        stack.glPopMatrix();
    }
    stack.glPopMatrix();

    for (int k = 0; k < kChartedKinds; ++k) {
        const bool present = onBoard(k);
        PieceChartBuild::PlaceCount(gm, k, present ? std::to_string(lastSeen(k)) : std::string(kNoneLeft),
                                    present ? CountPercent(e, lastSeen(k)) : kNoneLeftPercent,
                                    kRowSpacing * static_cast<float>(k) + 104.0f);
    }

    if (gm.LastChar == engine::key::Escape || gm.LastChar == engine::key::Return) {
        OnTarvoChartFinishedClick(gm);
    }
}

void PieceChartScreen::OnTarvoChartFinishedClick(GameManagerState& gm)
{
    if (const AudioManager* audio = AudioManager::Existing()) {
        AudioClipExtension::Play2D(audio->SOUND_CLICK);
    }
    PieceChartBuild::Show(gm, false);
    gm.SetMode(gm.OldMode, Set_MODE_TO_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    // Tested after SetMode, so gm.Mode is already the mode being returned to.
    if (gm.Mode == MODE_PAUSE) {
        // The pause screen, put away while the chart was up, comes back as it was.
        DrawingRoutines::Instance().ShowAllPauseObjects(true, gm);
    }
    // Cleared so that the mode returned to does not act on the key or click that closed the chart.
    gm.MouseClick = false;
    gm.LastChar = 0;
}

} // namespace tarvo
