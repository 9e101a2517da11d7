// A sound in memory: 44.1 kHz 16-bit PCM (the device's own format, so a sound takes half the
// memory of floats and plays as it is), mono or interleaved stereo, with a name and a length.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    static constexpr int kSampleRate = 44100;

    // Samples from -1 to 1 (beyond is clipped), interleaved when there are two channels; a
    // trailing partial frame is dropped.
    AudioClip(std::string name, const std::vector<float>& samples, int channels = 1);

    const std::string& Name() const { return m_name; }
    int Channels() const { return m_channels; }
    const std::vector<std::int16_t>& Pcm() const { return m_pcm; }
    // The samples as numbers from -1 to 1.
    std::vector<float> Samples() const;
    std::size_t FrameCount() const { return m_pcm.size() / static_cast<std::size_t>(m_channels); }
    // Seconds of sound.
    double Length() const { return static_cast<double>(FrameCount()) / kSampleRate; }

private:
    std::string m_name;
    std::vector<std::int16_t> m_pcm;
    int m_channels;
};

// Clips are shared: the game's slots hold them and a playing voice keeps its clip alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
