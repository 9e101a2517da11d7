// The game's random numbers: content draws (match-aware) and decoration draws, 100 values each.
#pragma once

#include <cstdint>
#include <functional>

namespace tarvo {

// Both sources pick k in [0, 100) and hand out trunc(k / 100 * 32768): one of exactly 100 values,
// 0, 327, 655, ... 32440. Callers take them modulo small numbers (7 for a colour, ...).
class RandomGenerator final {
public:
    RandomGenerator() = delete;

    // A draw from [min, max) of the tournament bridge: the match's own random stream while a
    // match runs.
    using MatchRange = std::function<int(int min, int max)>;

    // What decides a game's content: the match source while one is set, else the engine
    // generator.
    static int NewRand();
    // Decoration only: always the engine generator, so it never consumes a match's stream.
    static int NewRandNotArena();
    // Seeds the engine generator; a match's stream is not touched.
    static void PutSeed(int seed);

    // The tournament bridge sets its source while a platform is bound and clears it (empty) after.
    static void SetMatchSource(MatchRange source);
    static bool HasMatchSource();

    // The scaling shared by both sources: k in [0, 100) to the game's value.
    static int Scale(int k);
    // k from the engine generator, uniform in [min, max); max > min.
    static int EngineRange(int min, int max);
};

} // namespace tarvo
