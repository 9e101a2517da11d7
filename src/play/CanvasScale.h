// The scale factor a user-interface canvas gets from its scaler and the screen.
#pragma once

#include "engine/platform/Screen.h"

namespace tarvo {

struct CanvasScaler {
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // Constant pixel size.
    float scaleFactor = 1.0f;
    // Scale with screen size: the layout's own resolution, and how width and height weigh.
    float referenceWidth = 800.0f;
    float referenceHeight = 600.0f;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f; // 0 follows the width, 1 the height
    // Constant physical size.
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
};

// 0 when scaling with the screen's size and the screen or the reference resolution is empty.
float CalculateScaleFactor(const CanvasScaler& scaler, const engine::Screen& screen);

} // namespace tarvo
