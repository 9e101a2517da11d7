// A sound in memory: channel count checked, samples trimmed to whole frames.
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_channels(channels == 2 ? 2 : 1)
{
    if (channels != 1 && channels != 2) {
        Log::Warn("audio clip '", m_name, "' has ", channels, " channels; read as mono");
    }
    m_samples.resize(m_samples.size() - m_samples.size() % static_cast<std::size_t>(m_channels));
}

} // namespace engine
