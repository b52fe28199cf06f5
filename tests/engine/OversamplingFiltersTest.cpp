/*
 * Checks which oversampling factor belongs to a host's sample rate, and that the filters for it
 * keep a constant signal at its level and suppress the images.
 */
#include "OversamplingFilters.h"
#include "Signals.h"

#include <gtest/gtest.h>

#include <numeric>

namespace TVL::Test
{

TEST (OversamplingFilters, FactorFollowsTheSampleRate)
{
    // Both thresholds are tried just below and exactly on the value, where the smaller factor
    // already applies; a rate that is not a number gets a factor of 1.
    const std::pair<double, int> cases[] { { 44100.0, 4 },  { 49999.9, 4 },  { 50000.0, 2 },   { 99999.9, 2 },
                                           { 100000.0, 1 }, { 384000.0, 1 }, { notANumber, 1 } };

    for (const auto& [sampleRate, factor] : cases)
        EXPECT_EQ (OversamplingFilters::forSampleRate (sampleRate).factor, factor) << sampleRate;
}

TEST (OversamplingFilters, PassDirectCurrentInEveryPhaseAndStopTheImages)
{
    const auto sum = [] (const auto& taps)
    { return std::accumulate (taps.begin(), taps.end(), ChannelPair()).first(); };

    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
    {
        const auto filters = OversamplingFilters::forSampleRate (sampleRate);

        EXPECT_NEAR (sum (filters.decimationFilter), 1.0, 1.0e-4) << sampleRate;

        // Unequal sums among the phases would turn a constant input into a ripple.
        for (int phase = 0; phase < filters.factor; ++phase)
            EXPECT_NEAR (sum (filters.interpolationTable[phase]), 1.0, 2.0e-4) << sampleRate << ", phase " << phase;

        // In hundredths of the host's rate, from the end of the transition band to the oversampled Nyquist frequency.
        for (int frequency = 58; frequency <= 50 * filters.factor; ++frequency)
        {
            // The turn in one oversampled sample: with a factor of 2, 100 % gives -pi, the Nyquist
            // frequency.
            const auto delay = std::polar (1.0, -0.02 * std::numbers::pi * frequency / filters.factor);
            std::complex<double> response;

            // Horner's rule; sum() reads first(), so this covers second().
            for (const auto tap : filters.decimationFilter)
                response = response * delay + tap.second();

            EXPECT_LT (toDecibels (response), -72.0) << sampleRate << ", at " << frequency << " %";
        }
    }
}

} // namespace TVL::Test
