// The balloons of a personal best: spread along the bottom, each rising at its own uneven pace.
#include "flow/SummaryPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "play/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Gives each balloon a random path straight up and moves it along. ShowBalloons fills in the path,
// the duration and the shown flag; Update then advances the shown balloons and takes their
// positions from PathPoint, which smooths the path with CatmullRom. HideBalloons only clears the
// flag, since ShowBalloons sets everything else anew.
constexpr int kPathPoints = 11;
constexpr int kSegmentsPerPoint = 10;

// A value between from and to, from the decoration's random generator.
float Between(float from, float to)
{
    // For a non-negative random number the remainder is 0 to 99, so dividing by 99 lets both from
    // and to be reached.
    const float t = static_cast<float>(RandomGenerator::NewRandNotArena() % 100) / 99.0f;
    return from + (to - from) * t;
}

engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

engine::Vec2 ScoreCongrats::PathPoint(const std::array<engine::Vec2, 11>& path, float t)
{
    // The curve is walked in kSegmentsPerPoint straight steps between each pair of points.
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(kPathPoints - 1);
    // At t = 1 along is 10; the cap keeps i at 9 with local at 1, which yields exactly the last
    // point.
    const int i = std::min(static_cast<int>(along), kPathPoints - 2);
    const float local = along - static_cast<float>(i);
    // For t = 0.234, along is 2.34, so i is 2, step 0.3, next 0.4 and f 0.4.
    const float step = std::floor(local * kSegmentsPerPoint) / kSegmentsPerPoint;
    const float next = std::min(1.0f, step + 1.0f / kSegmentsPerPoint);
    // The curve needs a neighbour on both sides, so the end points stand in for the ones beyond
    // them.
    const auto at = [&](int k) { return path[static_cast<std::size_t>(std::clamp(k, 0, kPathPoints - 1))]; };
    const engine::Vec2 a = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), step);
    const engine::Vec2 b = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), next);
    const float f = (local - step) * kSegmentsPerPoint;
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

void ScoreCongrats::ShowBalloons()
{
    const float w = rt.x;
    const float h = rt.y;
    engine::Log::Info("height ", h, " width ", w);
    const float n = static_cast<float>(Balloons.size());
    for (std::size_t i = 0; i < Balloons.size(); ++i) {
        Balloon& balloon = Balloons[i];
        const float fi = static_cast<float>(i);
        // One slot per balloon: with w = 800 and 8 balloons, balloon 3 lands between -100 and 0.
        const float x = Between(w / n * fi, w / n * (fi + 1.0f)) - w / 2.0f;
        balloon.position = {x, -h / 2.0f};
        for (int j = 0; j < kPathPoints - 1; ++j) {
            const float fj = static_cast<float>(j);
            // Point j stays within the j-th tenth of the height, so the points never descend,
            // while their uneven gaps vary the speed.
            balloon.path[static_cast<std::size_t>(j)] = {x,
                                                         Between(h / 10.0f * fj, h / 10.0f * (fj + 1.0f)) - h / 2.0f};
        }
        // The top edge is at h / 2, so the path ends half an area above it.
        balloon.path[kPathPoints - 1] = {x, h};
        balloon.seconds = Between(1.0f, 10.0f);
        balloon.elapsed = 0.0f;
        balloon.shown = true;
    }
}

void ScoreCongrats::HideBalloons()
{
    for (Balloon& balloon : Balloons) {
        balloon.shown = false;
    }
}

void ScoreCongrats::Update()
{
    const float dt = GetScene().GetTime().UnscaledDeltaTime();
    for (Balloon& balloon : Balloons) {
        if (!balloon.shown) {
            continue;
        }
        // The cap holds a finished balloon at the end of its path, still shown.
        balloon.elapsed = std::min(balloon.seconds, balloon.elapsed + dt);
        balloon.position = PathPoint(balloon.path, balloon.elapsed / balloon.seconds);
    }
}

} // namespace tarvo
