#pragma once

#include "Biquad.h"
#include "ParameterIndex.h"

#include <array>
#include <cmath>
#include <numbers>

// What the values 0..1 of the parameters stand for. The filters, the host's texts and the scales on the panel all
// take it from here.

namespace TVL
{

inline double decibelsToGain (double decibels) noexcept
{
    return std::pow (10.0, decibels / 20.0);
}

/** Spans -limit..+limit dB evenly. */
struct GainRange
{
    double limit;

    constexpr double toDecibels (double value) const noexcept { return value * 2.0 * limit - limit; }
    constexpr double toValue (double decibels) const noexcept { return (decibels + limit) / (2.0 * limit); }
};

/** Spans minimum..maximum Hz with the same travel for every octave. */
struct FrequencyRange
{
    double minimum;
    double maximum;

    double toHertz (double value) const noexcept { return std::exp (std::log (minimum) + value * logSpan()); }
    double toValue (double hertz) const noexcept { return (std::log (hertz) - std::log (minimum)) / logSpan(); }
    double logSpan() const noexcept { return std::log (maximum) - std::log (minimum); }
};

struct BandDesign
{
    FilterType bandFilterType; ///< picks out what the band saturates, and what is heard when listening to it
    FilterType equaliserType;
    double q;
    FrequencyRange range;  ///< as shown to the user
    double frequencyScale; ///< the filters sit at this multiple of the frequency shown
};

inline constexpr GainRange inputOutputGainRange { 24.0 };
inline constexpr GainRange bandGainRange { 18.0 };

inline constexpr std::array<BandDesign, numBands> bandDesigns { {
    { lowPass1, lowShelf1, 1.0, { 20.0, 250.0 }, 0.5 },
    { bandPass, peak, 1.0, { 100.0, 2500.0 }, 1.0 },
    { bandPass, peak, std::numbers::sqrt3, { 250.0, 5000.0 }, 1.0 },
    { bandPass, peak, std::numbers::sqrt3, { 1000.0, 15000.0 }, 1.0 },
    { highPass1, highShelf1, 1.0, { 5000.0, 33000.0 }, 2.0 },
} };

/** The meter level, on its linear scale of 0..1, at which the needle points to 0 VU. Full scale is then +3 VU. */
inline constexpr double zeroVuLevel = 0.71;

} // namespace TVL
