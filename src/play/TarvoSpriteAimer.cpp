// The aiming guide: the path of a shot fired now, drawn from the launcher to its stop cell.
#include "play/DrawingRoutines.h"
#include "play/GameManagerState.h"
#include "play/GlobalMembers.h"
#include "play/Shot.h"
#include "play/TarvoSprite.h"
#include "play/Timing.h"

#include <cmath>

namespace tarvo {

namespace {

// The guide starts this far out from the launcher centre.
constexpr double kGuideStart = 2.6;

} // namespace

void TarvoSprite::StepAimer(GameManagerState& gm)
{
    if (gm.Mode == MODE_BONUS || gm.WeDied) {
        removeAimer();
        return;
    }
    GlobalMembers::ColorMod += Timing::Instance().timefactor * 0.2f;
    Shot::SetPath(*this, gm);
    const auto& layout = DrawingRoutines::Instance();
    const float angle =
        std::atan2(static_cast<float>(targety[1] - targety[0]), static_cast<float>(targetx[1] - targetx[0]));
    targetx[0] = layout.CenterX + kGuideStart * std::cos(angle);
    targety[0] = layout.CenterY + kGuideStart * std::sin(angle);
    DrawAimerPath(gm);
    DrawCrosshairs(gm);
}

} // namespace tarvo
