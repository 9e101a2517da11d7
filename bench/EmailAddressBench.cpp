// The e-mail check on long and crafted texts (target: microseconds, where a backtracking matcher
// takes exponential time or overflows its stack).
#include "engine/core/EmailAddress.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string Dots(int labels)
{
    std::string text = "a@";
    for (int i = 0; i < labels; ++i) {
        text += "a.";
    }
    return text + "1";
}

const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts{
        std::string(10000, 'a'),
        std::string(240, 'a') + "@example.com",
        Dots(120),
        "\"" + std::string(240, ' ') + "x",
        "a@" + std::string(240, '-') + "a",
        "player@example.com",
    };
    return texts;
}

void CheckEmailAddress(benchmark::State& state)
{
    const std::string& text = Texts()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::IsEmailAddress(text));
    }
}
BENCHMARK(CheckEmailAddress)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace
