// An animation player: named states, each a clip that poses its object at a normalised time from
// 0 (start) to 1 (end), played on layers that run side by side.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AnimationClip {
    float seconds = 1.0f;
    // A looping clip starts again at its end; one that does not holds its last pose.
    bool loop = false;
    // Poses the object at a normalised time in 0..1.
    std::function<void(float normalizedTime)> pose;
};

class Animator final : public Component {
public:
    void AddState(const std::string& name, AnimationClip clip);
    // Plays a state on a layer from a normalised time (1 shows a clip's end at once). An unknown
    // state changes nothing.
    void Play(const std::string& state, int layer, float normalizedTime);
    // Poses the object as a state shows at a normalised time, without playing it (a timeline drives
    // it this way). An unknown state changes nothing.
    void Sample(const std::string& state, float normalizedTime) const;
    // A state's number for Play: the same name always gives the same number.
    static int StringToHash(const std::string& state);
    // Plays the added state whose name has this hash; an unknown hash changes nothing.
    void Play(int stateHash, int layer, float normalizedTime);
    // On real time, the animator plays on whatever the time scale is (a menu over a stopped game).
    void SetUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
    // The state playing on a layer, empty when none is.
    std::string CurrentState(int layer) const;
    float NormalizedTime(int layer) const;

    // A disabled animator holds its pose.
    void Update() override;
    void Advance(float seconds);

private:
    struct Layer {
        std::string state;
        float time = 0.0f;
    };
    void Pose(const Layer& layer) const;

    std::map<std::string, AnimationClip> m_states;
    std::map<int, std::string> m_hashes;
    bool m_unscaled = false;
    std::vector<Layer> m_layers;
};

} // namespace engine
