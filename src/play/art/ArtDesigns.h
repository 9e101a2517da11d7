// The painting of each picture family and the house style they share (palette, outline, light
// from the top left). Each design paints into a blank image of the requested size.
#pragma once

#include "engine/render/Painter.h"

#include <numbers>

namespace tarvo::art {

// The painter's words every design speaks.
using engine::Blend;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

// The dark ink every outline uses, tinted towards the shape's own colour.
engine::Color Ink(engine::Color base);
// The colour of the side turned away from the light.
engine::Color Shade(engine::Color base);
float OutlineWidth(float radius);
// A shaded ball with outline, light from the top left, a highlight and a soft shadow.
void Ball(engine::Painter& painter, engine::Vec2 centre, float radius, engine::Color base);
// The soft top-left highlight of a round shape.
void Gloss(engine::Painter& painter, engine::Vec2 centre, float radius, float strength);
// A shape filled with a top-light gradient of base and outlined in its ink.
void Solid(engine::Painter& painter, const engine::Shape& shape, engine::Color base, float outline);
// The ink outline along the inside of a shape's edge.
void InkEdge(engine::Painter& painter, const engine::Shape& shape, engine::Color base, float outline);
// A wooden plank surface with grain over a shape's bounds, clipped to it, with an outline.
void Wood(engine::Painter& painter, const engine::Shape& shape, engine::Color base, float outline, unsigned seed);
// Fills a shape and its copies one image width or height away, so a tile repeats seamlessly.
void FillWrapped(engine::Painter& painter, const engine::Shape& shape, const engine::Paint& paint,
                 engine::Blend blend = engine::Blend::Over, float feather = 1.0f);
// A small deterministic random number in [0, 1) from a seed and an index.
float Noise(unsigned seed, unsigned index);

void PaintCharacter(engine::PixelImage& image, int kind, int frame);
void PaintSkull(engine::PixelImage& image, int frame);
void PaintStone(engine::PixelImage& image, bool cracked);
void PaintRowBuilder(engine::PixelImage& image, bool lit);
void PaintWildcard(engine::PixelImage& image);
void PaintCoin(engine::PixelImage& image);
void PaintMulligan(engine::PixelImage& image);
void PaintFlame(engine::PixelImage& image, int frame);
void PaintSpark(engine::PixelImage& image, int frame);
void PaintOrbiter(engine::PixelImage& image);
// stage 0 closed A, 1 closed B, 2 opening 1, 3 opening 2, 4 open.
void PaintParachute(engine::PixelImage& image, int stage);
void PaintRobot(engine::PixelImage& image, int frame);
void PaintRobotArm(engine::PixelImage& image);
void PaintLauncherBase(engine::PixelImage& image);
void PaintBaseBottom(engine::PixelImage& image);
void PaintTurret(engine::PixelImage& image);
void PaintPorthole(engine::PixelImage& image);
void PaintPusher(engine::PixelImage& image);
void PaintDarkBricks(engine::PixelImage& image);
void PaintCeiling(engine::PixelImage& image);
void PaintCeilingRim(engine::PixelImage& image);
void PaintKillLine(engine::PixelImage& image);
void PaintDangerLiquid(engine::PixelImage& image);
void PaintDangerFrame(engine::PixelImage& image);
void PaintDangerBarBg(engine::PixelImage& image);
void PaintDangerSign(engine::PixelImage& image);
void PaintHeart(engine::PixelImage& image);
void PaintTopBar(engine::PixelImage& image);
// The symbol on a round wood button.
enum class ButtonMark { Pause, Help, ZoomIn, ZoomOut };
void PaintWoodButton(engine::PixelImage& image, ButtonMark mark);
void PaintWoodPopup(engine::PixelImage& image);
void PaintGameFrame(engine::PixelImage& image);
void PaintFloor(engine::PixelImage& image);
// The tutorial's pictures.
void PaintFinger(engine::PixelImage& image);
void PaintSwipeArrow(engine::PixelImage& image);
void PaintTipFrame(engine::PixelImage& image);
void PaintBackground(engine::PixelImage& image, int frame);

} // namespace tarvo::art
