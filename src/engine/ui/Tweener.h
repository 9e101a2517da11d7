// The per-frame tween runner of a scene: makes tweens and sequences, plays them each frame on
// the scaled or the real clock, and kills them by target. A tween bound to an object dies with
// it. A new tween on a property of a target takes over from the one playing on it: the old one
// stops without running its completion.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;

class RectTransform;
class Image;
class Label;
class RichText;

namespace detail {
class TweenLink;
} // namespace detail

// Turns of a rectangle in degrees: about its horizontal axis and about the view axis.
struct RectAngles {
    float tiltDegrees = 0.0f;
    float rotationDegrees = 0.0f;
};

// How a path runs through its points: straight lines, or a smooth curve through every point.
enum class PathKind { Linear, CatmullRom };

class Tweener final : public Component {
public:
    Tweener() = default;
    ~Tweener() override;

    // The scene's runner, made on first use on an object of its own (gone with the scene).
    static Tweener& Of(Scene& scene);

    // A rectangle's anchored position, whole or along one axis (the other axis is left alone).
    Tween Move(RectTransform& rect, Vec2 to, float seconds);
    Tween MoveX(RectTransform& rect, float x, float seconds);
    Tween MoveY(RectTransform& rect, float y, float seconds);
    // From the anchored position where it starts through each point in turn, at an even speed.
    Tween MovePath(RectTransform& rect, std::vector<Vec2> points, float seconds, PathKind kind);
    Tween Scale(RectTransform& rect, Vec2 to, float seconds);
    Tween Scale(RectTransform& rect, float to, float seconds) { return Scale(rect, Vec2{to, to}, seconds); }
    // Turns a rectangle further from the angles it has when the tween starts.
    Tween RotateBy(RectTransform& rect, RectAngles by, float seconds);
    // The colour's alpha.
    Tween Fade(Image& image, float alpha, float seconds);
    Tween Fade(Label& label, float alpha, float seconds);
    Tween Fade(RichText& text, float alpha, float seconds);
    Tween Fill(Image& image, float fill, float seconds);

    // A value from one number to another, handed to the callback on every step.
    Tween Count(float from, float to, float seconds, std::function<void(float)> onValue);
    // Whole numbers (the nearest to the running value), each one handed over once, the last
    // being exactly the end: a score counting up.
    Tween Count(int from, int to, float seconds, std::function<void(int)> onValue);
    // Runs the callback once after the given seconds.
    Tween DelayedCall(float seconds, std::function<void()> callback);
    Sequence CreateSequence();

    // Kills every tween bound to the target (and the parts of sequences bound to it); with
    // complete, each first jumps to its end and runs its completion. Returns how many it found.
    int Kill(const GameObject& target, bool complete = false);
    bool IsTweening(const GameObject& target) const;
    void KillAll();

    // One frame's step: scaled and real seconds.
    void Advance(float scaledSeconds, float realSeconds);
    void Update() override;

    // The general form behind every property tween: begin captures the start values when the
    // tween starts playing, apply shows the eased progress 0..1. The target (if any) binds it.
    Tween Drive(GameObject* target, detail::TweenChannel channel, float seconds, std::function<void()> begin,
                std::function<void(float)> apply);
    // Binds a tween to its target's lifetime.
    void Link(GameObject& target);
    // A tween starting on a channel kills what plays on it.
    void TakeOver(const detail::TweenChannel& channel, const detail::TweenCore& starting);
    // The target object has gone: its tweens die without running anything.
    void TargetGone(GameObject& target);

private:
    Tween Add(std::shared_ptr<detail::TweenCore> core);

    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
    std::vector<detail::TweenLink*> m_links;
};

} // namespace engine
