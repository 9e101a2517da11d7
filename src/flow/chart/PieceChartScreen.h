// The piece chart: for each of the seven characters, how many shots have gone by since one was
// fired, as a bar of small pictures over the game screen, or "None left" when the board holds none.
#pragma once

#include "play/GameSeams.h"

namespace tarvo {

class PieceChartScreen final : public PieceChart {
public:
    static constexpr int kChartedKinds = 7; // the skull is never charted
    static constexpr const char* kNoneLeft = "None left";

    // Opens the chart over the game; it goes back to returnMode.
    void OpenPieceChart(GameManagerState& gm, GameMode returnMode) override;
    // One frame of the chart (MODE_CHART), after the game screen is drawn behind it: places its
    // pictures and counts, and closes it on Escape or Return.
    void TarvoChart(GameManagerState& gm) override;
    // Back to the mode the chart was opened from.
    static void OnTarvoChartFinishedClick(GameManagerState& gm);

    // The width of one small picture in chart units for the longest drought among the kinds on the
    // board: 120 units share the bar, but no picture is wider than 12.
    static float BarScale(int longestDrought);
    // Where a row's count starts, in per cent of the labels' 240-unit band, after n pictures of
    // width e.
    static float CountPercent(float e, int n);
};

} // namespace tarvo
