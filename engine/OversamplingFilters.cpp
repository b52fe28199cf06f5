#include "OversamplingFilters.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace TVL
{
namespace
{
    using std::numbers::pi;

    constexpr double sideLobeRatio = 3981.0717055349733; // 72 dB

    /** The Chebyshev polynomial of the first kind, for y >= 0. */
    double chebyshev (int order, double y) noexcept
    {
        return y <= 1.0 ? std::cos (order * std::acos (y)) : std::cosh (order * std::log (y + std::sqrt (y * y - 1.0)));
    }

    /** The Dolph-Chebyshev window of an even order, unnormalised, at a distance in taps from its centre. */
    double window (int order, int distance) noexcept
    {
        const auto length = order + 1;
        const auto x0 = std::cosh (std::acosh (sideLobeRatio) / order);
        auto sum = 0.0;

        for (int k = 1; k <= order / 2; ++k)
            sum += chebyshev (order, x0 * std::cos (pi * k / length)) * std::cos (2.0 * pi * k * distance / length);

        return 1.0 + 2.0 / sideLobeRatio * sum;
    }

    double sinc (double x) noexcept
    {
        return std::abs (x) <= std::numeric_limits<double>::epsilon() ? 1.0 : std::sin (x) / x;
    }
} // namespace

OversamplingFilters OversamplingFilters::forSampleRate (double sampleRate) noexcept
{
    const auto factor = sampleRate < 50000.0 ? 4 : (sampleRate < 100000.0 ? 2 : 1);
    const auto order = numTaps (factor) - 1;
    const auto windowPeak = window (order, 0);

    // In radians an oversampled value. Without oversampling there is nothing to remove, and a cutoff at the Nyquist
    // frequency turns both filters into plain delays.
    const auto cutoff = factor == 1 ? pi : 0.95 * pi / factor;

    OversamplingFilters filters { .factor = factor };

    for (int n = 0; n <= order; ++n)
    {
        const auto distance = n - order / 2;
        const auto tap = cutoff / pi * sinc (cutoff * distance) * window (order, distance) / windowPeak;

        filters.interpolationTable[n % factor][n / factor] = factor * tap;
        filters.decimationFilter[n] = tap;
    }

    return filters;
}

} // namespace TVL
