// Animation states played on layers at a normalised time.
#include "engine/ui/Animator.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace engine {

void Animator::AddState(const std::string& name, AnimationClip clip)
{
    // Adding a name again replaces its clip; layers hold the name and look the clip up each time,
    // so they pick up the new one.
    m_states[name] = std::move(clip);
    m_hashes[StringToHash(name)] = name;
}

int Animator::StringToHash(const std::string& state)
{
    // FNV-1a: fixed across runs and builds, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : state) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms. "a" gives 0xE40C292C, returned as the negative
        // int -468965076.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    if (const auto found = m_hashes.find(stateHash); found != m_hashes.end()) {
        Play(found->second, layer, normalizedTime);
    }
}

void Animator::Play(const std::string& state, int layer, float normalizedTime)
{
    if (layer < 0 || !m_states.contains(state)) {
        return;
    }
    // Layers are made on demand: a first Play on layer 2 also makes layers 0 and 1.
    if (m_layers.size() <= static_cast<std::size_t>(layer)) {
        m_layers.resize(static_cast<std::size_t>(layer) + 1);
    }
    Layer& played = m_layers[static_cast<std::size_t>(layer)];
    played = {state, std::clamp(normalizedTime, 0.0f, 1.0f)};
    // Posing at once shows the state without waiting for the next Advance.
    Pose(played);
}

void Animator::Sample(const std::string& state, float normalizedTime) const
{
    // The temporary layer leaves `m_layers` alone, so what is playing keeps its state and time and
    // poses over this at the next Advance.
    Pose({state, std::clamp(normalizedTime, 0.0f, 1.0f)});
}

std::string Animator::CurrentState(int layer) const
{
    return layer >= 0 && static_cast<std::size_t>(layer) < m_layers.size()
               ? m_layers[static_cast<std::size_t>(layer)].state
               : std::string();
}

float Animator::NormalizedTime(int layer) const
{
    return layer >= 0 && static_cast<std::size_t>(layer) < m_layers.size()
               ? m_layers[static_cast<std::size_t>(layer)].time
               : 0.0f;
}

void Animator::Update()
{
    const Time& time = GetScene().GetTime();
    Advance(m_unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::Advance(float seconds)
{
    // Layers are posed in rising order, so where two clips set the same thing the higher layer
    // wins.
    for (Layer& layer : m_layers) {
        const auto found = m_states.find(layer.state);
        if (found == m_states.end()) {
            continue;
        }
        const AnimationClip& clip = found->second;
        // Time runs as a fraction of the clip: 0.5 seconds of a 2 second clip add 0.25. A clip
        // without a positive length takes a full step, which avoids dividing by zero and ends it
        // at once if it does not loop.
        const float step = clip.seconds > 0.0f ? seconds / clip.seconds : 1.0f;
        layer.time += step;
        if (clip.loop) {
            // Dropping the whole turns keeps the overshoot, however long the frame: 0.9 + 0.25 =
            // 1.15 becomes 0.15, and exactly 1 becomes 0.
            layer.time -= std::floor(layer.time);
        } else {
            // A finished clip stays at 1 and is still posed on each Advance, holding its last
            // pose.
            layer.time = std::min(layer.time, 1.0f);
        }
        Pose(layer);
    }
}

void Animator::Pose(const Layer& layer) const
{
    const auto found = m_states.find(layer.state);
    if (found != m_states.end() && found->second.pose) {
        found->second.pose(layer.time);
    }
}

} // namespace engine
