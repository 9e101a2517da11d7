// The tween runner: making tweens, the frame step, kills by target and lifetime links.
#include "engine/ui/Tweener.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace detail {

// Sits on an object that tweens drive and tells their runners when the object goes.
class TweenLink final : public Component {
public:
    // Each runner drops this link from its own list in TargetGone, so no runner is left holding a
    // pointer to a destroyed link. That call leaves the runners vector alone, which keeps this
    // loop valid.
    ~TweenLink() override
    {
        for (Tweener* runner : runners) {
            runner->TargetGone(GetGameObject());
        }
    }
    std::vector<Tweener*> runners;
};

} // namespace detail

Tweener::~Tweener()
{
    // The other half of the pairing: when the runner goes first, it takes itself out of every
    // link, or a target destroyed later would call a dead runner.
    for (detail::TweenLink* link : m_links) {
        std::erase(link->runners, this);
    }
}

Tweener& Tweener::Of(Scene& scene)
{
    Tweener* found = nullptr;
    scene.ForEachObject([&found](GameObject& object) {
        // An object waiting to be destroyed is passed over, since tweens added to its runner would
        // soon be lost with it. The first live runner found wins.
        if (!found && !object.DestroyPending()) {
            found = object.GetComponent<Tweener>();
        }
    });
    return found ? *found : scene.CreateObject("Tweener").AddComponent<Tweener>();
}

Tween Tweener::Add(std::shared_ptr<detail::TweenCore> core)
{
    core->owner = this;
    m_tweens.push_back(core);
    return Tween(core);
}

Tween Tweener::Drive(GameObject* target, detail::TweenChannel channel, float seconds, std::function<void()> begin,
                     std::function<void(float)> apply)
{
    auto core = std::make_shared<detail::ValueCore>(seconds, std::move(begin), std::move(apply));
    core->channel = channel;
    core->target = target;
    // It takes over at once from what plays on its channel (and again when it starts, should
    // another have started in between).
    if (channel.key) {
        // This comes before Add, so the new tween is not yet in the list being searched. Counts
        // and delayed calls have no key and therefore never replace one another.
        TakeOver(channel, *core);
    }
    if (target) {
        Link(*target);
    }
    return Add(std::move(core));
}

Tween Tweener::Count(float from, float to, float seconds, std::function<void(float)> onValue)
{
    return Drive(nullptr, {}, seconds, {}, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) {
            onValue(p >= 1.0f ? to : from + (to - from) * p);
        }
    });
}

Tween Tweener::Count(int from, int to, float seconds, std::function<void(int)> onValue)
{
    // Starts out empty, so the first value is handed over even when it equals the start. Counting
    // from 0 to 3, progress 0.1 gives 0.3 and hands over 0, 0.15 gives 0.45 and is skipped as 0
    // again, and 0.5 gives 1.5, which rounds to 2.
    auto last = std::make_shared<std::optional<int>>();
    return Drive(nullptr, {}, seconds, {}, [from, to, last, onValue = std::move(onValue)](float p) {
        const int value = p >= 1.0f ? to : static_cast<int>(std::lround(from + (to - from) * static_cast<double>(p)));
        if (*last != value) {
            *last = value;
            if (onValue) {
                onValue(value);
            }
        }
    });
}

Tween Tweener::DelayedCall(float seconds, std::function<void()> callback)
{
    // The tween applies nothing, and the callback is its completion. It has no target, so no
    // object's end stops it: whatever the callback captures must live long enough.
    Tween tween = Drive(nullptr, {}, seconds, {}, {});
    tween.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return tween;
}

Sequence Tweener::CreateSequence()
{
    auto core = std::make_shared<detail::SequenceCore>();
    core->owner = this;
    m_tweens.push_back(core);
    return Sequence(core);
}

int Tweener::Kill(const GameObject& target, bool complete)
{
    int found = 0;
    // With complete set, completions run inside this loop and may add tweens. The fixed count
    // leaves those out, and the copied pointer keeps the current tween alive should the vector
    // reallocate.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto core = m_tweens[i];
        // Nested tweens are reached through their sequence, so a sequence with several matching
        // parts counts as one.
        if (!core->nested && core->KillTarget(target, complete)) {
            ++found;
        }
    }
    return found;
}

bool Tweener::IsTweening(const GameObject& target) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&target](const auto& core) { return !core->nested && core->Drives(target); });
}

void Tweener::KillAll()
{
    // The entries stay in the list here. Advance erases the finished ones.
    for (const auto& core : m_tweens) {
        core->Kill();
    }
}

void Tweener::Advance(float scaledSeconds, float realSeconds)
{
    // Tweens made by callbacks during this step start with the next one.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto core = m_tweens[i];
        if (core->nested || core->Done()) {
            continue;
        }
        // The clock holds the total time played, and a negative step counts as zero so that it
        // can't run backwards. AdvanceTo gets that total, not the length of the frame.
        core->clockTime += std::max(0.0f, core->clock == TweenClock::Real ? realSeconds : scaledSeconds);
        core->AdvanceTo(core->clockTime);
    }
    // Erasing waits until the loop is over, because removing entries earlier would shift the
    // indices still to be visited.
    std::erase_if(m_tweens, [](const auto& core) { return core->nested || core->Done(); });
}

void Tweener::Update()
{
    const Time& time = GetScene().GetTime();
    Advance(time.DeltaTime(), time.UnscaledDeltaTime());
}

void Tweener::Link(GameObject& target)
{
    auto* link = target.GetComponent<detail::TweenLink>();
    if (!link) {
        link = &target.AddComponent<detail::TweenLink>();
    }
    // A runner and a link are paired once, however many tweens share the target. A second entry
    // would make the link report its end to the same runner twice.
    if (std::find(link->runners.begin(), link->runners.end(), this) == link->runners.end()) {
        link->runners.push_back(this);
        m_links.push_back(link);
    }
}

void Tweener::TakeOver(const detail::TweenChannel& channel, const detail::TweenCore& starting)
{
    for (const auto& core : m_tweens) {
        if (!core->nested) {
            core->KillChannel(channel, starting);
        }
    }
}

void Tweener::TargetGone(GameObject& target)
{
    for (const auto& core : m_tweens) {
        if (!core->nested) {
            core->KillTarget(target, false);
        }
    }
    // This runs from the link's destructor, so the pointer has to leave the list now, before the
    // runner's own destructor could follow it.
    std::erase_if(m_links, [&target](detail::TweenLink* link) { return &link->GetGameObject() == &target; });
}

} // namespace engine
