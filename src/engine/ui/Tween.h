// Handles to running tweens and sequences: their easing, delay, loops, clock and callbacks.
// A handle does not own its tween; once the tween is finished or killed the handle goes quiet.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class GameObject;

namespace detail {
class TweenCore;
class SequenceCore;
} // namespace detail

// Ease curves map a pass's progress 0..1 to the share of the change applied; 0 and 1 map exactly.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

// Restart plays each pass from the start; Yoyo plays every second pass backwards.
enum class LoopType { Restart, Yoyo };

// Scaled follows the game's time scale; Real runs on real time whatever the scale.
enum class TweenClock { Scaled, Real };

// The curve's value for a progress p in 0..1.
float Evaluate(Ease ease, float p);

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    // Still waiting or playing: neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;

    // Settings take effect when the tween starts, so set them up straight after creating it.
    Tween& SetEase(Ease ease);
    // Seconds before the first pass; loops do not repeat it.
    Tween& SetDelay(float seconds);
    // count passes (-1 for ever); a tween without loops plays one pass.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetClock(TweenClock clock);
    // Runs after each frame's step while playing.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the last pass ends (or on Complete); never when killed or replaced.
    Tween& OnComplete(std::function<void()> callback);
    // Binds the tween to an object: it dies with the object and with a kill by that target.
    Tween& SetTarget(GameObject& target);

    // Stops at once; with complete, first jumps to the end and runs the completion.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current pass for endless loops) and runs the completion.
    void Complete();

private:
    friend class Sequence;
    friend class Tweener;
    std::shared_ptr<detail::TweenCore> Lock() const { return m_core.lock(); }

    std::weak_ptr<detail::TweenCore> m_core;
};

// Tweens and callbacks played one after another or side by side. A tween put into a sequence
// is played by it alone; it must not have started yet.
class Sequence final : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::SequenceCore> core);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween placed last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    std::weak_ptr<detail::SequenceCore> m_sequence;
};

} // namespace engine
