#pragma once

#include <array>

namespace TVL
{

/** The two linear-phase FIR filters that take the signal up to the bands' sample rate and back: windowed sincs under
    a Dolph-Chebyshev window with side lobes at -72 dB.
*/
struct OversamplingFilters
{
    /** The order of either filter, in samples at the host's rate, and so the delay of both together. */
    static constexpr int latency = 32;

    static constexpr int maxFactor = 4;
    static constexpr int tapsPerPhase = latency + 1;

    /** Designs the filters for the factor that suits a host rate in Hz: 4 below 50 kHz, 2 below 100 kHz, else 1. */
    static OversamplingFilters forSampleRate (double sampleRate) noexcept;

    /** The length of either filter at a given factor. */
    static constexpr int numTaps (int oversamplingFactor) noexcept { return latency * oversamplingFactor + 1; }

    int factor = 1;

    /** Row p, applied to the latest input samples (newest first), gives oversampled value p. */
    std::array<std::array<double, tapsPerPhase>, maxFactor> interpolationTable {};

    /** The first numTaps (factor) entries are in use. */
    std::array<double, latency * maxFactor + 1> decimationFilter {};
};

} // namespace TVL
