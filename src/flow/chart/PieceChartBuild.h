// The piece chart's scene objects: the screen its pictures live under, its panel with the two
// backgrounds and the seven counts, and how chart units land on the screen.
#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace tarvo {

class GameManagerState;
class TarvoSprite;

namespace PieceChartBuild {

// Chart units are the 400 x 300 logical screen (y down); the chart's box, a little larger than
// its backgrounds round (160, 150), is fitted to the screen and centred on it.
constexpr float kBoxWidth = 250.0f;
constexpr float kBoxHeight = 175.0f;
constexpr float kCentreX = 160.0f;
constexpr float kCentreY = 150.0f;
// The counts' per cent run over a 240-unit band from here.
constexpr float kCountBandLeft = 42.0f;
constexpr float kCountBandWidth = 240.0f;

// The chart lies on the "bonus" layer over everything of the game screen there (its signs, lives
// and floating scores): the backgrounds, then the pictures, then the counts.
constexpr int kBackgroundOrder = 10;
constexpr int kPictureOrder = 11;
constexpr int kCountOrder = 12;

// The controller's chart objects, made hidden on first use.
void Objects(GameManagerState& gm);
void Show(GameManagerState& gm, bool show);
// A chart picture from the piece template inside the chart screen: no kind yet, over the game.
void MakePicture(GameManagerState& gm, TarvoSprite& piece, const std::string& name);
// Screen pixels per chart unit for the current safe area.
float PixelsPerUnit(const GameManagerState& gm);
// Puts the chart screen where the pieces' local positions (DrawTarvo's, for this layout's
// orientation) land on chart units.
void Fit(GameManagerState& gm);
// The backgrounds round the chart's origin, given in chart units.
void PlaceBackgrounds(GameManagerState& gm, engine::Vec2 origin);
// A row's count: its text, x in per cent of the count band, the top of its line in chart units.
void PlaceCount(GameManagerState& gm, int row, const std::string& text, float xPercent, float y);

} // namespace PieceChartBuild

} // namespace tarvo
