// The game's random numbers: the engine generator, the match seam and the 100-value scaling.
#include "play/RandomGenerator.h"

#include "engine/core/Log.h"

#include <random>
#include <utility>

namespace tarvo {

namespace {

// The engine generator: std::mt19937's output is fixed by the standard, and the reduction below
// is our own, so a game number gives the same level on every build.
std::mt19937& EngineGenerator()
{
    static std::mt19937 generator{5489u};
    return generator;
}

RandomGenerator::MatchRange& MatchSource()
{
    static RandomGenerator::MatchRange source;
    return source;
}

} // namespace

int RandomGenerator::Scale(int k)
{
    return static_cast<int>(static_cast<double>(k) / 100.0 * 32768.0);
}

int RandomGenerator::EngineRange(int min, int max)
{
    const auto span = static_cast<std::uint32_t>(max - min);
    // Rejection keeps every value of the span equally likely.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t draw = 0;
    do {
        draw = EngineGenerator()();
    } while (draw >= limit);
    return min + static_cast<int>(draw % span);
}

int RandomGenerator::NewRand()
{
    int k = 0;
    if (const auto& source = MatchSource()) {
        k = source(0, 100);
        if (k < 0 || k >= 100) {
            engine::Log::Warn("match random source gave ", k, " outside [0, 100); using 0");
            k = 0;
        }
    } else {
        k = EngineRange(0, 100);
    }
    return Scale(k);
}

int RandomGenerator::NewRandNotArena()
{
    return Scale(EngineRange(0, 100));
}

void RandomGenerator::PutSeed(int seed)
{
    EngineGenerator().seed(static_cast<std::uint32_t>(seed));
}

void RandomGenerator::SetMatchSource(MatchRange source)
{
    MatchSource() = std::move(source);
}

bool RandomGenerator::HasMatchSource()
{
    return static_cast<bool>(MatchSource());
}

} // namespace tarvo
