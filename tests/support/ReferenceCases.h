/*
 * Holds engine settings with the output expected for them at a few sample positions. input() makes
 * the signal that belongs to a case, and expectOutput() compares what the engine made of it. The
 * number of channels in samples decides whether a case is mono or stereo, for the input and the
 * comparison alike. The meter figure isn't part of that comparison.
 */
#pragma once

#include "Signals.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace TVL::Test
{

using RawValues = std::map<int, float>; ///< by parameter index

/** Orvane's sound, pinned: figures from an independent, untuned implementation. Each case starts from a newly prepared
    engine, so the glide from the defaults is in them.
*/
struct ReferenceCase
{
    // Sample indices, so the time they stand for depends on the rate: 12000 is 250 ms at 48 kHz
    // and 62.5 ms at 192 kHz.
    static constexpr std::array probes { 40, 1000, 12000 };
    static constexpr double tolerance = 1.0e-9;

    double sampleRate;
    RawValues values;
    std::vector<std::array<double, probes.size()>> samples; ///< for each channel, at the probes
    double meter;

    int numChannels() const { return static_cast<int> (samples.size()); }

    Audio input() const
    {
        // Indices count from 0, so reaching probe 12000 takes 12001 samples.
        const auto length = probes.back() + 1;
        Audio audio { sine (0.5, 997.0, sampleRate, length), sine (0.4, 3001.0, sampleRate, length) };

        std::ranges::transform (audio[0], sine (0.25, 61.0, sampleRate, length), audio[0].begin(), std::plus {});
        // Drops the second channel in a mono case.
        audio.resize (samples.size());
        return audio;
    }

    void expectOutput (const Audio& output, double within = tolerance) const
    {
        // The output must have at least as many channels as the case, and reach the last probe in
        // each.
        for (size_t channel = 0; channel < samples.size(); ++channel)
            for (size_t i = 0; i < probes.size(); ++i)
                EXPECT_NEAR (output[channel][probes[i]], samples[channel][i], within)
                    << sampleRate << " Hz, channel " << channel << ", sample " << probes[i];
    }
};

// clang-format off
inline const std::array<ReferenceCase, 3> referenceCases { {
    { 48000.0,
      { { 1, 0.75f }, { 2, 0.875f }, { 4, 0.625f }, { 5, 0.375f }, { 8, 0.75f }, { 9, 0.25f }, { 10, 0.5f },
        { 12, 0.25f }, { 14, 0.25f }, { 16, 0.875f }, { 17, 0.75f }, { 18, 0.75f }, { 19, 0.0f }, { 22, 1.0f },
        { 24, 0.125f }, { 25, 0.875f }, { 26, 0.125f } },
      { { 0.448481409190, 0.395444486932, 0.089790571694 }, { 0.002558315092, -0.011926107034, 0.428079815287 } },
      0.894234514740 },
    { 96000.0,
      { { 6, 3.0f }, { 17, 0.375f }, { 18, 0.5f } },
      { { 0.256624457705, -0.090853256317, 0.381804054673 } },
      0.426992219540 },
    { 192000.0,
      { { 0, 0.0f }, { 20, 1.0f }, { 24, 1.0f }, { 25, 1.0f }, { 26, 1.0f } },
      { { 0.133404971548, 0.339056035202, 0.191233662553 }, { 0.283704468335, 0.367822480119, 0.366250088715 } },
      0.586391021018 },
} };
// clang-format on

} // namespace TVL::Test
