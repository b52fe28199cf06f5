#pragma once

#include "ParameterIndex.h"

namespace TVL
{

inline constexpr int maxChannels = 8;

/** The places in the engine's table of smoothed values. */
namespace Slot
{
    /** A filter takes five places, in the order of Biquad's members. */
    enum Coefficient : int
    {
        b0,
        b1,
        a1,
        b2,
        a2,
        numCoefficients
    };

    enum Index : int
    {
        power, ///< the crossfade: 1 is the processed signal, 0 the dry one
        inputGain,
        outputGain,
        firstSaturationGain,
        firstSaturationAmount = firstSaturationGain + numBands,
        firstEqualiser = firstSaturationAmount + numBands,
        firstBandFilter = firstEqualiser + numBands * numCoefficients,
        firstChannelWeight = firstBandFilter + numBands * numCoefficients,
        count = firstChannelWeight + maxChannels
    };

    // clang-format off
    constexpr int saturationGain (int band) noexcept   { return firstSaturationGain + band; }
    constexpr int saturationAmount (int band) noexcept { return firstSaturationAmount + band; }
    constexpr int equaliser (int band) noexcept        { return firstEqualiser + band * numCoefficients; }
    constexpr int bandFilter (int band) noexcept       { return firstBandFilter + band * numCoefficients; }
    constexpr int channelWeight (int channel) noexcept { return firstChannelWeight + channel; }
    // clang-format on
} // namespace Slot

static_assert (Slot::count == 71);

} // namespace TVL
