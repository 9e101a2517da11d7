// Tween timing: eases, delays, passes and loops, sequences, and the handles over them.
#include "engine/ui/Tween.h"

#include "engine/core/Log.h"
#include "engine/ui/TweenCore.h"
#include "engine/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Turns elapsed seconds into eased values and ordered callbacks. Tween handles lock a weak pointer
// and write settings into a core, doing nothing once it has expired. AdvanceTo drives a core: it
// waits out the delay, calls Begin once, finds the current pass and hands the time within it to
// Apply. There a value core eases its progress, while a sequence calls AdvanceTo on its parts, so
// nested sequences follow the same path. Parts must go in before the sequence starts, since Begin
// fixes their start times.
float Evaluate(Ease ease, float p)
{
    if (p <= 0.0f) {
        return 0.0f;
    }
    if (p >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return p;
    case Ease::InQuad:
        return p * p;
    case Ease::OutQuad:
        return p * (2.0f - p);
    case Ease::InOutQuad:
        // Two parabolas meet at 0.5: progress 0.25 gives 0.125 and 0.75 gives 0.875.
        return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * p));
    case Ease::OutBack: {
        // Overshoots by about a tenth before settling.
        constexpr float kBack = 1.70158f;
        // q runs from -1 to 0: at -1 the bracket below is -1 and cancels the leading 1, and at 0
        // the whole term vanishes.
        const float q = p - 1.0f;
        return 1.0f + q * q * ((kBack + 1.0f) * q + kBack);
    }
    }
    return p;
}

namespace detail {

namespace {

// Stands for "never ends" in the arithmetic of durations.
constexpr double kEndless = 1e12;

} // namespace

double TweenCore::FullDuration() const
{
    if (loops < 0) {
        return kEndless;
    }
    // The delay counts once: 0.5 s of delay and three passes of 2 s give 6.5 s.
    return delay + PassDuration() * std::max(loops, 1);
}

void TweenCore::AdvanceTo(double time)
{
    if (Done()) {
        return;
    }
    // A time earlier than the one already reached leaves the clock where it is.
    m_time = std::max(m_time, time);
    const double t = m_time - delay;
    if (t < -kTimeEpsilon) {
        return;
    }
    if (!m_started) {
        m_started = true;
        Begin();
    }
    // Read after Begin, because a started sequence answers with the length that Begin has just
    // stored.
    const double pass = PassDuration();
    const int passes = std::max(loops, 1);
    bool finished = false;
    int index = 0;
    double inPass = pass;
    // With three passes of 2 s, t = 5 gives index 2 and inPass 1; t = 6 finishes with index 2 and
    // inPass 2, the end of the last pass rather than the start of a fourth.
    if ((loops >= 0 && t >= pass * passes - kTimeEpsilon) || pass <= kTimeEpsilon) {
        // An endless tween of no length would never move on: it ends at once.
        finished = true;
        index = loops >= 0 ? passes - 1 : 0;
    } else {
        index = static_cast<int>(std::floor(std::max(t, 0.0) / pass));
        inPass = std::max(t, 0.0) - index * pass;
    }
    if (index > m_pass) {
        // Close the pass being left, so that a sequence's parts and callbacks all run in order.
        Apply(pass, m_pass);
        m_pass = index;
        Rewind();
        // A callback run by Apply may have killed this tween, so Done is asked again before going
        // on.
        if (Done()) {
            return;
        }
    }
    Apply(inPass, index);
    if (Done()) {
        return;
    }
    if (onUpdate) {
        onUpdate();
    }
    if (finished && !Done()) {
        // Set before the callback, so a Complete call from inside onComplete returns at once
        // instead of running it again.
        m_completed = true;
        if (onComplete) {
            onComplete();
        }
    }
}

void TweenCore::Complete()
{
    if (Done()) {
        return;
    }
    // Gives an endless tween a finite end at its current pass: with m_pass at 2, loops becomes 3.
    if (loops < 0) {
        loops = m_pass + 1;
    }
    AdvanceTo(FullDuration());
}

void TweenCore::Reset()
{
    // m_started stays set, so Begin does not run again and the captured start is kept; m_killed
    // stays too, so a killed part does not come back on the next loop.
    m_time = 0.0;
    m_pass = 0;
    m_completed = false;
}

bool TweenCore::KillTarget(const GameObject& object, bool complete)
{
    if (target != &object || Done()) {
        return false;
    }
    if (complete) {
        Complete();
    }
    Kill();
    return true;
}

bool TweenCore::Drives(const GameObject& object) const
{
    return !Done() && target == &object;
}

void TweenCore::KillChannel(const TweenChannel& /*channel*/, const TweenCore& /*except*/) {}

ValueCore::ValueCore(float seconds, std::function<void()> begin, std::function<void(float)> apply)
    : m_seconds(std::max(0.0f, seconds)), m_begin(std::move(begin)), m_apply(std::move(apply))
{
}

void ValueCore::Begin()
{
    // The channel is claimed when the delay is over, not when the tween is created, and before
    // m_begin captures the start value.
    if (owner && channel.key) {
        owner->TakeOver(channel, *this);
    }
    if (m_begin) {
        m_begin();
    }
}

void ValueCore::Apply(double passTime, int passIndex)
{
    float p = m_seconds > 0.0 ? static_cast<float>(std::clamp(passTime / m_seconds, 0.0, 1.0)) : 1.0f;
    // Odd passes mirror the progress before easing, so they retrace the same curve: a quarter into
    // pass 1 gives p = 0.75, and a two-pass yoyo ends back at 0.
    if (loopType == LoopType::Yoyo && passIndex % 2 == 1) {
        p = 1.0f - p;
    }
    if (m_apply) {
        m_apply(Evaluate(ease, p));
    }
}

void ValueCore::KillChannel(const TweenChannel& other, const TweenCore& except)
{
    // Tweens still waiting out their delay are spared. One shared bit is enough: properties 3 and
    // 6 overlap in 2.
    if (this != &except && Started() && !Done() && channel.key && channel.key == other.key &&
        (channel.properties & other.properties) != 0) {
        Kill();
    }
}

void SequenceCore::Place(Placing placing, std::shared_ptr<TweenCore> tween, double seconds,
                         std::function<void()> callback)
{
    if (tween && tween->loops < 0) {
        Log::Warn("an endless tween in a sequence plays one pass");
        tween->loops = 1;
    }
    m_entries.push_back({placing, std::move(tween), std::max(0.0, seconds), std::move(callback)});
}

// Parts of 1 s appended, 2 s joined and 0.5 s appended start at 0, 0 and 2, for a length of 2.5.
// Intervals and callbacks leave lastStart alone, so a Join after them still lines up with the last
// tween.
double SequenceCore::LayOut(std::vector<double>* starts) const
{
    double length = 0.0;
    double lastStart = 0.0;
    for (const Entry& entry : m_entries) {
        double start = length;
        switch (entry.placing) {
        case Placing::Append:
            lastStart = start;
            length = std::max(length, start + entry.tween->FullDuration());
            break;
        case Placing::Join:
            start = lastStart;
            length = std::max(length, start + entry.tween->FullDuration());
            break;
        case Placing::Interval:
            length += entry.seconds;
            break;
        case Placing::Callback:
            break;
        }
        if (starts) {
            starts->push_back(start);
        }
    }
    return length;
}

double SequenceCore::PassDuration() const
{
    // Before the start the length is measured afresh, as parts may still change; afterwards the
    // stored one holds, so the layout stays put while playing.
    return Started() ? m_length : LayOut(nullptr);
}

void SequenceCore::Begin()
{
    std::vector<double> starts;
    m_length = LayOut(&starts);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].start = starts[i];
    }
    // Parts only advance forward and Apply ignores the pass index, so a reversed pass has nothing
    // to show it.
    if (loopType == LoopType::Yoyo) {
        Log::Warn("a sequence cannot play backwards: its loops restart");
        loopType = LoopType::Restart;
    }
}

void SequenceCore::Apply(double passTime, int /*passIndex*/)
{
    for (Entry& entry : m_entries) {
        if (Done()) {
            return;
        }
        // Skips rather than breaks, because start times need not rise along the list: a joined
        // tween can start before an interval or callback placed ahead of it.
        if (passTime < entry.start - kTimeEpsilon) {
            continue;
        }
        if (entry.placing == Placing::Callback) {
            if (!entry.called) {
                // Marked before the call, so it runs once per pass even if the callback advances
                // the sequence again; Rewind clears the mark.
                entry.called = true;
                if (entry.callback) {
                    entry.callback();
                }
            }
        } else if (entry.tween) {
            const double local = std::max(0.0, passTime - entry.start);
            const double full = entry.tween->FullDuration();
            // Within the tolerance of its end a part gets its exact full duration, so it lands on
            // its end value and completes.
            entry.tween->AdvanceTo(local >= full - kTimeEpsilon ? full : local);
        }
    }
}

void SequenceCore::Reset()
{
    TweenCore::Reset();
    // An outer sequence resets this one between loops, so the parts inside must go back as well.
    Rewind();
}

void SequenceCore::Rewind()
{
    for (Entry& entry : m_entries) {
        entry.called = false;
        if (entry.tween) {
            entry.tween->Reset();
        }
    }
}

bool SequenceCore::KillTarget(const GameObject& object, bool complete)
{
    // A target set on the sequence itself ends it whole. Otherwise only matching parts die, and
    // the time they held stays as a gap.
    if (TweenCore::KillTarget(object, complete)) {
        return true;
    }
    if (Done()) {
        return false;
    }
    bool any = false;
    for (Entry& entry : m_entries) {
        if (entry.tween && entry.tween->KillTarget(object, complete)) {
            any = true;
        }
    }
    return any;
}

bool SequenceCore::Drives(const GameObject& object) const
{
    if (TweenCore::Drives(object)) {
        return true;
    }
    if (Done()) {
        return false;
    }
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&object](const Entry& entry) { return entry.tween && entry.tween->Drives(object); });
}

void SequenceCore::KillChannel(const TweenChannel& channel, const TweenCore& except)
{
    if (Done()) {
        return;
    }
    for (Entry& entry : m_entries) {
        if (entry.tween) {
            // The exception is passed down because the tween taking over may itself be one of
            // these parts.
            entry.tween->KillChannel(channel, except);
        }
    }
}

} // namespace detail

bool Tween::IsActive() const
{
    const auto core = Lock();
    return core && !core->Done();
}

Tween& Tween::SetEase(Ease ease)
{
    if (const auto core = Lock()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (const auto core = Lock()) {
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    if (const auto core = Lock()) {
        // Any negative count becomes -1, and 0 becomes a single pass.
        core->loops = count < 0 ? -1 : std::max(count, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetClock(TweenClock clock)
{
    if (const auto core = Lock()) {
        core->clock = clock;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (const auto core = Lock()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (const auto core = Lock()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::SetTarget(GameObject& target)
{
    if (const auto core = Lock()) {
        core->target = &target;
        if (core->owner) {
            core->owner->Link(target);
        }
    }
    return *this;
}

void Tween::Kill(bool complete)
{
    if (const auto core = Lock()) {
        // Completion has to come first: once Kill marks the core done, Complete returns without
        // doing anything.
        if (complete) {
            core->Complete();
        }
        core->Kill();
    }
}

void Tween::Complete()
{
    if (const auto core = Lock()) {
        core->Complete();
    }
}

Sequence::Sequence(std::weak_ptr<detail::SequenceCore> core)
    : Tween(std::weak_ptr<detail::TweenCore>(core)), m_sequence(std::move(core))
{
}

namespace {

// Whether a tween may go into the sequence: both alive, neither started, the tween free.
bool CanPlace(const std::shared_ptr<detail::SequenceCore>& sequence, const std::shared_ptr<detail::TweenCore>& tween)
{
    if (!sequence || sequence->Started() || sequence->Done()) {
        Log::Warn("a sequence takes parts only before it starts");
        return false;
    }
    // A null tween passes, which is how intervals and callbacks use this check.
    if (tween && (tween.get() == sequence.get() || tween->nested || tween->Started() || tween->Done())) {
        Log::Warn("a tween that has started or belongs to a sequence cannot be placed in another");
        return false;
    }
    return true;
}

} // namespace

Sequence& Sequence::Append(const Tween& tween)
{
    const auto sequence = m_sequence.lock();
    const auto core = tween.Lock();
    // An empty or expired handle is skipped without a warning. Setting nested below makes CanPlace
    // refuse the same tween a second time.
    if (core && CanPlace(sequence, core)) {
        core->nested = true;
        sequence->Place(detail::SequenceCore::Placing::Append, core, 0.0, {});
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    const auto sequence = m_sequence.lock();
    const auto core = tween.Lock();
    if (core && CanPlace(sequence, core)) {
        core->nested = true;
        sequence->Place(detail::SequenceCore::Placing::Join, core, 0.0, {});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    const auto sequence = m_sequence.lock();
    if (CanPlace(sequence, nullptr)) {
        // Place raises a negative interval to 0, so it cannot pull later parts back.
        sequence->Place(detail::SequenceCore::Placing::Interval, nullptr, seconds, {});
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    const auto sequence = m_sequence.lock();
    if (CanPlace(sequence, nullptr)) {
        sequence->Place(detail::SequenceCore::Placing::Callback, nullptr, 0.0, std::move(callback));
    }
    return *this;
}

} // namespace engine
