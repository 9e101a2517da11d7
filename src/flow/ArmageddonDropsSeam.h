// Until the clock's timed drops exist: the Armageddon drops the controller asks for.
#pragma once

#include "engine/core/Log.h"

namespace tarvo::seam {

inline void ArmageddonDrop()
{
    engine::Log::Warn("the Armageddon drop is not available yet");
}

inline void ArmageddonExplodeBottomRows(int /*numberOfLevels*/)
{
    engine::Log::Warn("the Armageddon revive is not available yet");
}

} // namespace tarvo::seam
