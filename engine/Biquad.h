#pragma once

namespace TVL
{

/** The section H(z) = (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2). Passes its input unchanged by default. */
struct Biquad
{
    double b0 = 1.0;
    double b1 = 0.0;
    double a1 = 0.0;
    double b2 = 0.0;
    double a2 = 0.0;
};

/** The designs of computeBiquad(). Those that end in 1 are of first order. */
enum FilterType : int
{
    lowPass1 = 1,
    highPass1,
    lowShelf1,
    highShelf1,
    allPass1,
    lowPass,
    highPass,
    bandPass,
    notch,
    allPass,
    lowShelf,
    highShelf,
    peak
};

/** Designs one section: the second-order types after the Audio EQ Cookbook, the first-order ones by the
    pre-warped bilinear transform.

    @param type        a FilterType; any other value gives a pure gain
    @param sampleRate  the rate at which the section will run, in Hz
    @param frequency   in Hz; limited to 0.995 of the Nyquist frequency
    @param gain        linear: the height of a shelf or peak, and a plain factor for every other type
*/
void computeBiquad (Biquad& out, int type, double sampleRate, double frequency, double q, double gain) noexcept;

/** The section that undoes the given one, which must be of minimum phase. */
Biquad reciprocal (const Biquad& section) noexcept;

/** The same section, louder by a linear factor. */
Biquad scaled (const Biquad& section, double gain) noexcept;

} // namespace TVL
