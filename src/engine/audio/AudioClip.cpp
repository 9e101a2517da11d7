// A sound in memory: channel count checked, samples trimmed to whole frames.
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The same scale serves both directions. At 32767, full positive volume still fits 16 bits, and -1
// becomes -32767.
constexpr float kFullScale = 32767.0f;

} // namespace

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int channels)
    : m_name(std::move(name)), m_channels(channels == 2 ? 2 : 1)
{
    if (channels != 1 && channels != 2) {
        Log::Warn("audio clip '", m_name, "' has ", channels, " channels; read as mono");
    }
    // Seven stereo samples keep six, or three frames; mono loses none.
    const std::size_t kept = samples.size() - samples.size() % static_cast<std::size_t>(m_channels);
    m_pcm.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        // Clamping comes before scaling, so loud input cannot overflow the 16-bit value. A sample
        // of 0.5 gives 16383.5, rounded to 16384.
        m_pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale)));
    }
}

std::vector<float> AudioClip::Samples() const
{
    std::vector<float> samples;
    samples.reserve(m_pcm.size());
    for (const std::int16_t sample : m_pcm) {
        // Rounding is not undone: 16384 returns as about 0.500015.
        samples.push_back(static_cast<float>(sample) / kFullScale);
    }
    return samples;
}

} // namespace engine
