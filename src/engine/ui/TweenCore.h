// The tween runner's inner parts: one timed core for every tween, its value and sequence kinds.
// Only the tween code includes this; the game holds Tween handles.
#pragma once

#include "engine/ui/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Tweener;

namespace detail {

// Times within this many seconds of an end count as having reached it, so frame steps that add
// up to a duration in floating point still land on the end value.
constexpr double kTimeEpsilon = 1e-5;

// What a tween drives, for replacement: a new tween on the same key sharing a property bit
// takes over from the one playing. A null key never replaces anything.
struct TweenChannel {
    const void* key = nullptr;
    unsigned properties = 0;
};

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Forward only: moves to a time in seconds since the tween was begun (its delay included).
    void AdvanceTo(double time);
    void Complete();
    void Kill() { m_killed = true; }
    bool Done() const { return m_killed || m_completed; }
    bool Started() const { return m_started; }
    // Delay plus every pass; a very large number for endless loops.
    double FullDuration() const;
    virtual double PassDuration() const = 0;
    // Back to the state before the first pass, keeping captured start values (sequence loops).
    virtual void Reset();
    // Puts a looping tween's parts back for its next pass.
    virtual void Rewind() {}
    // Kills this tween, or the parts of it, bound to the target; true when anything was bound.
    virtual bool KillTarget(const GameObject& target, bool complete);
    virtual bool Drives(const GameObject& target) const;
    // Kills what plays on the channel now, other than the given core.
    virtual void KillChannel(const TweenChannel& channel, const TweenCore& except);

    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TweenClock clock = TweenClock::Scaled;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    GameObject* target = nullptr;
    TweenChannel channel;
    Tweener* owner = nullptr;
    // Played by a sequence rather than by the runner.
    bool nested = false;
    // The runner's count of seconds for a top-level tween.
    double clockTime = 0.0;

protected:
    // At the start of the first pass (after the delay).
    virtual void Begin() {}
    // Shows the state at a time within pass number passIndex.
    virtual void Apply(double passTime, int passIndex) = 0;

private:
    double m_time = 0.0;
    int m_pass = 0;
    bool m_started = false;
    bool m_completed = false;
    bool m_killed = false;
};

// A single value driven from its start to its end: begin captures the start, apply shows the
// eased progress 0..1 (exactly 1 at the end).
class ValueCore final : public TweenCore {
public:
    ValueCore(float seconds, std::function<void()> begin, std::function<void(float)> apply);
    double PassDuration() const override { return m_seconds; }
    void KillChannel(const TweenChannel& channel, const TweenCore& except) override;

protected:
    void Begin() override;
    void Apply(double passTime, int passIndex) override;

private:
    double m_seconds;
    std::function<void()> m_begin;
    std::function<void(float)> m_apply;
};

// The parts keep their places as they were put in; the timeline is laid out when the sequence
// starts, so the parts' own settings count as they are then.
class SequenceCore final : public TweenCore {
public:
    enum class Placing { Append, Join, Interval, Callback };
    void Place(Placing placing, std::shared_ptr<TweenCore> tween, double seconds, std::function<void()> callback);

    double PassDuration() const override;
    void Reset() override;
    void Rewind() override;
    bool KillTarget(const GameObject& target, bool complete) override;
    bool Drives(const GameObject& target) const override;
    void KillChannel(const TweenChannel& channel, const TweenCore& except) override;

protected:
    void Begin() override;
    void Apply(double passTime, int passIndex) override;

private:
    struct Entry {
        Placing placing = Placing::Append;
        std::shared_ptr<TweenCore> tween; // only for Append and Join
        double seconds = 0.0;             // only for Interval
        std::function<void()> callback;   // only for Callback
        double start = 0.0;
        bool called = false;
    };
    // The pass's length; fills each entry's start when asked.
    double LayOut(std::vector<double>* starts) const;

    std::vector<Entry> m_entries;
    double m_length = 0.0;
};

} // namespace detail
} // namespace engine
