/*
 * Computes the coefficients of first- and second-order filter sections. computeBiquad() limits the
 * frequency, design() writes the chosen type as two polynomials in 1/z, and normalised() divides
 * them into a Biquad. reciprocal() and scaled() derive new sections from finished ones. Nothing
 * here keeps state or allocates.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TVL
{
namespace
{
    /** The coefficients of 1, 1/z and 1/z^2. */
    struct Polynomial
    {
        double c0, c1, c2;
    };

    // Divides by a.c0, which must not be 0, so that the leading feedback coefficient is an implied
    // 1. Mind the order of the result: b0, b1, a1, b2, a2.
    Biquad normalised (double factor, Polynomial b, Polynomial a) noexcept
    {
        return { factor * b.c0 / a.c0, factor * b.c1 / a.c0, a.c1 / a.c0, factor * b.c2 / a.c0, a.c2 / a.c0 };
    }

    /** Names as in the cookbook: w in radians a sample, C and S its cosine and sine, A the root of the gain. */
    Biquad design (int type, double w, double q, double gain) noexcept
    {
        const auto C = std::cos (w);
        const auto S = std::sin (w);
        // `gain` is a linear factor. A peak reaches A / (1 / A) = A * A at its centre, so a gain
        // of 4 needs A = 2.
        const auto A = std::sqrt (gain);
        const auto alpha = S / (2.0 * q);
        const auto slope = 2.0 * std::sqrt (A) * alpha;

        // The bilinear transform with tan (w / 2) = S / (1 + C), multiplied through by 1 + C. At a
        // quarter of the sample rate, C = 0 and S = 1, so lowPass1 with gain 1 has b0 = b1 = 0.5
        // and a1 = 0. These types ignore q.
        const Polynomial onePole { 1 + S + C, S - 1 - C, 0 };
        const Polynomial twoPoles { 1 + alpha, -2 * C, 1 - alpha };

        switch (type)
        {
            case lowPass1: return normalised (gain, { S, S, 0 }, onePole);
            case highPass1: return normalised (gain, { 1 + C, -(1 + C), 0 }, onePole);
            case lowShelf1: return normalised (1, { gain * S + 1 + C, gain * S - 1 - C, 0 }, onePole);
            case highShelf1: return normalised (1, { gain * (1 + C) + S, S - gain * (1 + C), 0 }, onePole);
            case allPass1: return normalised (gain, { S - 1 - C, 1 + S + C, 0 }, onePole);

            case lowPass: return normalised (gain, { (1 - C) / 2, 1 - C, (1 - C) / 2 }, twoPoles);
            case highPass: return normalised (gain, { (1 + C) / 2, -(1 + C), (1 + C) / 2 }, twoPoles);
            case bandPass: return normalised (gain, { alpha, 0, -alpha }, twoPoles);
            case notch: return normalised (gain, { 1, -2 * C, 1 }, twoPoles);
            // The numerator is the denominator reversed, which leaves the magnitude flat and turns
            // only the phase.
            case allPass: return normalised (gain, { 1 - alpha, -2 * C, 1 + alpha }, twoPoles);

            case lowShelf:
                return normalised (
                    1,
                    { A * ((A + 1) - (A - 1) * C + slope), 2 * A * ((A - 1) - (A + 1) * C),
                      A * ((A + 1) - (A - 1) * C - slope) },
                    { (A + 1) + (A - 1) * C + slope, -2 * ((A - 1) + (A + 1) * C), (A + 1) + (A - 1) * C - slope });
            case highShelf:
                return normalised (
                    1,
                    { A * ((A + 1) + (A - 1) * C + slope), -2 * A * ((A - 1) + (A + 1) * C),
                      A * ((A + 1) + (A - 1) * C - slope) },
                    { (A + 1) - (A - 1) * C + slope, 2 * ((A - 1) - (A + 1) * C), (A + 1) - (A - 1) * C - slope });
            case peak:
                return normalised (1, { 1 + alpha * A, -2 * C, 1 - alpha * A },
                                   { 1 + alpha / A, -2 * C, 1 - alpha / A });

            default: return { .b0 = gain };
        }
    }
} // namespace

void computeBiquad (Biquad& out, int type, double sampleRate, double frequency, double q, double gain) noexcept
{
    // Stays below half the sample rate, where S and 1 + C both vanish and onePole would start with
    // 0. At 48000 Hz the limit is 23880 Hz.
    const auto limited = std::min (frequency, 0.995 * sampleRate * 0.5);
    out = design (type, limited * 2.0 * std::numbers::pi / sampleRate, q, gain);
}

// Swaps numerator and denominator, so b0 must not be 0. The old zeros become poles and have to lie
// inside the unit circle for a stable result.
Biquad reciprocal (const Biquad& section) noexcept
{
    return normalised (1, { 1, section.a1, section.a2 }, { section.b0, section.b1, section.b2 });
}

Biquad scaled (const Biquad& section, double gain) noexcept
{
    // Only the b side is multiplied; touching a1 or a2 would move the poles.
    return { section.b0 * gain, section.b1 * gain, section.a1, section.b2 * gain, section.a2 };
}

} // namespace TVL
