#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace TVL::Test
{

inline constexpr int latency = 32;
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

using Channel = std::vector<double>;
using Audio = std::vector<Channel>;

inline Channel sine (double amplitude, double hertz, double sampleRate, int length)
{
    Channel channel (length);

    for (int n = 0; n < length; ++n)
        channel[n] = amplitude * std::sin (2.0 * std::numbers::pi * hertz * n / sampleRate);

    return channel;
}

/** Different in every channel, the same on every call, and exact as floats. */
inline Audio noise (int numChannels, int length)
{
    std::minstd_rand random;
    std::uniform_real_distribution<float> distribution (-0.5f, 0.5f);
    Audio audio (numChannels, Channel (length));

    for (auto& channel : audio)
        std::ranges::generate (channel, [&] { return distribution (random); });

    return audio;
}

/** Cut to the original length. */
inline Audio delayed (Audio audio, int samples = latency)
{
    for (auto& channel : audio)
    {
        channel.insert (channel.begin(), samples, 0.0);
        channel.resize (channel.size() - samples);
    }

    return audio;
}

template <typename Sample, typename Source>
std::vector<std::vector<Sample>> convertedTo (const std::vector<std::vector<Source>>& audio)
{
    std::vector<std::vector<Sample>> result;
    result.reserve (audio.size());

    for (const auto& channel : audio)
        result.emplace_back (channel.begin(), channel.end());

    return result;
}

template <typename Sample>
std::vector<Sample*> pointersTo (std::vector<std::vector<Sample>>& audio, int offset = 0)
{
    std::vector<Sample*> pointers;
    pointers.reserve (audio.size());

    for (auto& channel : audio)
        pointers.push_back (channel.data() + offset);

    return pointers;
}

/** From a given sample on. Infinite if either side holds anything that is not finite. */
inline double largestDifference (const Audio& a, const Audio& b, size_t from = 0)
{
    auto largest = 0.0;

    for (size_t channel = 0; channel < a.size(); ++channel)
    {
        for (auto n = from; n < a[channel].size(); ++n)
        {
            const auto difference = std::abs (a[channel][n] - b.at (channel).at (n));
            largest = std::isnan (difference) ? infinity : std::max (largest, difference);
        }
    }

    return largest;
}

/** Amplitude and phase of one frequency in the last tenth of a second, which holds whole periods of multiples of
    10 Hz. A sine that starts at sample 0 gives its amplitude as a real number.
*/
inline std::complex<double> componentAt (double hertz, const Channel& channel, double sampleRate)
{
    const auto end = static_cast<int> (channel.size());
    const auto length = static_cast<int> (sampleRate / 10.0);
    std::complex<double> sum;

    for (auto n = end - length; n < end; ++n)
        sum += channel[n] * std::polar (1.0, -2.0 * std::numbers::pi * hertz * n / sampleRate);

    return sum * std::complex (0.0, 2.0 / length);
}

inline double toDecibels (std::complex<double> response)
{
    return 20.0 * std::log10 (std::abs (response));
}

} // namespace TVL::Test
