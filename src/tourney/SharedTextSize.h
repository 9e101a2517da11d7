// One text size for a group of labels: the largest at which every one of them fits its rectangle.
#pragma once

#include "engine/ui/Label.h"

#include <vector>

namespace tarvo {

// Sets that size on each label (bold text is about 0.62 of its size wide per character and
// fills about 0.75 of its line).
void GiveSharedTextSize(const std::vector<engine::Label*>& labels);

} // namespace tarvo
