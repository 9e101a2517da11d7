// The start-up cost of synthesising every clip and music track (target: well under 150 ms).
#include "engine/core/Log.h"
#include "audio/SoundBank.h"

#include <benchmark/benchmark.h>

namespace {

void MakeTheSoundBank(benchmark::State& state)
{
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    for (auto _ : state) {
        tarvo::SoundBank bank = tarvo::MakeSoundBank();
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(MakeTheSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace
