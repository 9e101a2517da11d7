// Test helper: whether a looped clip runs from its last sample into its first without a click.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The step across the seam must match the steps beside it about as well as the clip's own
// neighbouring steps match each other (its loudest 0.1 % of changes of slope, with some room).
// Noise passes, a cut through a tone does not.
inline bool LoopSeamIsSmooth(const std::vector<float>& samples)
{
    const std::size_t n = samples.size();
    if (n < 8) {
        return false;
    }
    std::vector<float> bends;
    bends.reserve(n);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        bends.push_back(std::abs(samples[i + 1] - 2.0f * samples[i] + samples[i - 1]));
    }
    const auto rank = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
    std::nth_element(bends.begin(), rank, bends.end());
    const float tolerance = 3.0f * *rank + 1e-4f;
    const float last = samples[n - 1];
    const float first = samples[0];
    const float seamBendAtEnd = std::abs(first - 2.0f * last + samples[n - 2]);
    const float seamBendAtStart = std::abs(samples[1] - 2.0f * first + last);
    return seamBendAtEnd <= tolerance && seamBendAtStart <= tolerance;
}

} // namespace engine
