// Whether the machine can hold a screen of the asked size: drawing takes memory in proportion to
// the pixels (the target, the composed backgrounds, art painted at its drawn size).
#pragma once

#include <cstdint>
#include <optional>

namespace tarvo {

// About how many bytes a run at width x height pixels takes at its peak.
std::uint64_t ScreenMemoryNeed(int width, int height);
// The memory the machine has free for a new run (MemAvailable); empty when it cannot tell.
std::optional<std::uint64_t> AvailableMemory();
// Throws UsageError, saying why, when a width x height screen needs more than `available` bytes.
void RefuseScreenBeyondMemory(int width, int height, std::optional<std::uint64_t> available);

} // namespace tarvo
