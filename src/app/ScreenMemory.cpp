// The memory a screen size needs, against what the machine has free.
#include "app/ScreenMemory.h"

#include "app/CommandLine.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvo {

namespace {

// Measured at the peak of a game's first frames: what any run takes, and what each pixel adds
// (the target, two composed backgrounds and the art, each with its renderer's copy).
constexpr std::uint64_t kBaseBytes = 96ull << 20;
constexpr std::uint64_t kBytesPerPixel = 48;

std::string Gibibytes(std::uint64_t bytes)
{
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << static_cast<double>(bytes) / static_cast<double>(1ull << 30) << " GiB";
    return text.str();
}

} // namespace

std::uint64_t ScreenMemoryNeed(int width, int height)
{
    return kBaseBytes + kBytesPerPixel * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
}

std::optional<std::uint64_t> AvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::uint64_t kibibytes = 0;
    std::string unit;
    while (meminfo >> name >> kibibytes >> unit) {
        if (name == "MemAvailable:") {
            return kibibytes * 1024;
        }
    }
    return std::nullopt;
}

void RefuseScreenBeyondMemory(int width, int height, std::optional<std::uint64_t> available)
{
    const std::uint64_t need = ScreenMemoryNeed(width, height);
    if (available && need > *available) {
        throw UsageError("--size " + std::to_string(width) + "x" + std::to_string(height) +
                         ": drawing a screen this size takes about " + Gibibytes(need) + ", and this machine has " +
                         Gibibytes(*available) + " free; choose a smaller size");
    }
}

} // namespace tarvo
