#pragma once

#include "ChannelPair.h"

#include <array>

namespace TVL
{

/** The values that stand for one input sample at the bands' rate, in the order of time. */
template <int factor>
using Oversampled = std::array<ChannelPair, factor>;

/** The two linear-phase FIR filters that take the signal up to the bands' sample rate and back: windowed sincs under
    a Dolph-Chebyshev window with side lobes at -72 dB. Every tap stands in both lanes, ready to multiply.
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

    /** Takes the last tapsPerPhase input samples, oldest first. knownFactor must equal factor: as a constant, it
        keeps the sums in registers.
    */
    template <int knownFactor>
    Oversampled<knownFactor> interpolate (const ChannelPair* history) const noexcept
    {
        Oversampled<knownFactor> sums;

        for (int age = latency; age >= 0; --age)
            for (int phase = 0; phase < knownFactor; ++phase)
                sums[phase] += interpolationTable[phase][age] * history[latency - age];

        return sums;
    }

    /** One sample at the host's rate from the last numTaps oversampled values, oldest first. */
    template <int knownFactor>
    ChannelPair decimate (const ChannelPair* history) const noexcept
    {
        constexpr auto length = numTaps (knownFactor);
        constexpr auto numSums = 4; // side by side, so that no addition waits for the one before it

        // Tap k meets the value that is k steps old. For tap 0 that value is not stored yet, and the oldest one
        // stands in for it. Existing mixes depend on that.
        std::array<ChannelPair, numSums> sums { decimationFilter[0] * history[0] };

        for (int first = 1; first < length; first += numSums)
            for (int i = 0; i < numSums; ++i)
                sums[i] += decimationFilter[length - first - i] * history[first + i];

        return (sums[0] + sums[1]) + (sums[2] + sums[3]);
    }

    int factor = 1;

    /** Row p, applied to the latest input samples (newest first), gives oversampled value p. */
    std::array<std::array<ChannelPair, tapsPerPhase>, maxFactor> interpolationTable {};

    /** The first numTaps (factor) entries are in use. */
    std::array<ChannelPair, latency * maxFactor + 1> decimationFilter {};
};

} // namespace TVL
