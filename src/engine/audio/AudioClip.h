// A sound in memory: 44.1 kHz float PCM, mono or interleaved stereo, with a name and a length.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    static constexpr int kSampleRate = 44100;

    // Samples are interleaved when there are two channels; a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1);

    const std::string& Name() const { return m_name; }
    int Channels() const { return m_channels; }
    const std::vector<float>& Samples() const { return m_samples; }
    std::size_t FrameCount() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    // Seconds of sound.
    double Length() const { return static_cast<double>(FrameCount()) / kSampleRate; }

private:
    std::string m_name;
    std::vector<float> m_samples;
    int m_channels;
};

// Clips are shared: the game's slots hold them and a playing voice keeps its clip alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
