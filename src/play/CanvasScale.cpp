// The scale factor of a user-interface canvas.
#include "play/CanvasScale.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Turns a canvas scaler's settings and the screen's measurements into one factor.
// CalculateScaleFactor picks the way by uiScaleMode: the fixed factor as it stands, a ratio of
// screen to reference size, or dots per inch divided by the number of physical units in an inch.
// No result is kept, so each call reads the scaler and screen anew.
float UnitsPerInch(CanvasScaler::Unit unit)
{
    switch (unit) {
    case CanvasScaler::Unit::Centimeters:
        return 2.54f;
    case CanvasScaler::Unit::Millimeters:
        return 25.4f;
    case CanvasScaler::Unit::Inches:
        return 1.0f;
    case CanvasScaler::Unit::Points:
        return 72.0f;
    case CanvasScaler::Unit::Picas:
        return 6.0f;
    }
    return 1.0f;
}

// An empty screen (a minimised window) or a reference size of 0 gives no scale: 0.
float ScaleWithScreenSize(const CanvasScaler& scaler, float width, float height)
{
    // Written as negated comparisons so that NaN is turned away too; the divisions and logarithms
    // below need positive operands.
    if (!(width > 0.0f) || !(height > 0.0f) || !(scaler.referenceWidth > 0.0f) || !(scaler.referenceHeight > 0.0f)) {
        return 0.0f;
    }
    const float byWidth = width / scaler.referenceWidth;
    const float byHeight = height / scaler.referenceHeight;
    switch (scaler.screenMatchMode) {
    case CanvasScaler::ScreenMatchMode::MatchWidthOrHeight: {
        // Blending exponents gives a geometric mean: ratios 2 and 0.5 at weight 0.5 have logs 1
        // and -1, which meet at 0, so the factor is 1; a plain average would give 1.25.
        const float logWidth = std::log2(byWidth);
        const float logHeight = std::log2(byHeight);
        return std::pow(2.0f, logWidth + (logHeight - logWidth) * scaler.matchWidthOrHeight);
    }
    case CanvasScaler::ScreenMatchMode::Expand:
        // The smaller ratio keeps the whole reference layout on the screen: 1600 x 600 against 800
        // x 600 gives 1 here and 2 for Shrink.
        return std::min(byWidth, byHeight);
    case CanvasScaler::ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    }
    return 0.0f;
}

} // namespace

float CalculateScaleFactor(const CanvasScaler& scaler, const engine::Screen& screen)
{
    switch (scaler.uiScaleMode) {
    case CanvasScaler::ScaleMode::ConstantPixelSize:
        return scaler.scaleFactor;
    case CanvasScaler::ScaleMode::ScaleWithScreenSize:
        return ScaleWithScreenSize(scaler, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    case CanvasScaler::ScaleMode::ConstantPhysicalSize: {
        // A reading of exactly 0 counts as unknown. At 96 dpi a point is 96 / 72, about 1.33
        // pixels.
        const float dpi = screen.Dpi() == 0.0f ? scaler.fallbackScreenDPI : screen.Dpi();
        return dpi / UnitsPerInch(scaler.physicalUnit);
    }
    }
    return 1.0f;
}

} // namespace tarvo
