#pragma once

#include "ParameterIndex.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

/** What the benchmarks have in common: one block of noise, the hardest-working setting, and the figures to report. */
namespace TVL::Workload
{

inline constexpr int blockSize = 512;

using Block = std::array<std::array<float, blockSize>, 2>;

inline Block noise()
{
    std::minstd_rand random;
    std::uniform_real_distribution<float> distribution (-0.25f, 0.25f);
    Block block;

    for (auto& channel : block)
        for (auto& sample : channel)
            sample = distribution (random);

    return block;
}

/** Calls set (parameterIndex, value) so that every band boosts by 9 dB and saturates. */
void boostAndSaturate (auto set)
{
    for (int band = 0; band < numBands; ++band)
    {
        set (bandParameter (band, BandControl::gain), 0.75f);
        set (bandParameter (band, BandControl::saturation), 0.5f);
    }
}

inline void report (benchmark::State& state, double framesPerIteration, double sampleRate)
{
    using benchmark::Counter;

    state.counters["per_frame"] = Counter (framesPerIteration, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["x_real_time"] = Counter (framesPerIteration / sampleRate, Counter::kIsIterationInvariantRate);
}

} // namespace TVL::Workload
