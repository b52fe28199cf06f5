/*
 * Checks the filter designs against theory instead of stored figures. Each set of coefficients is
 * evaluated at several probe frequencies and compared with the analogue filter it derives from.
 * The bilinear transform maps the one onto the other exactly once the frequency is warped, so only
 * rounding error may remain.
 */
#include "Biquad.h"
#include "Signals.h"

#include <gmock/gmock.h>

namespace TVL::Test
{
namespace
{
    using Complex = std::complex<double>;
    using std::numbers::pi;

    constexpr double sampleRate = 48000.0;

    std::array<double, 5> design (int type, double frequency, double q, double gain)
    {
        // The nines make sure that a coefficient which the design fails to set shows up as a wrong
        // response.
        Biquad filter { 9.0, 9.0, 9.0, 9.0, 9.0 };
        computeBiquad (filter, type, sampleRate, frequency, q, gain);
        return { filter.b0, filter.b1, filter.a1, filter.b2, filter.a2 };
    }

    /** The analogue filter that each design is the bilinear transform of; s is 1j at the design frequency. */
    Complex prototype (int type, Complex s, double q, double gain)
    {
        // The gain is an amplitude ratio, and the second-order shelves and the peak use its root.
        // At the design frequency s * s + 1 is 0, so the peak is left with (A / q) / (1 / (A * q))
        // = A * A, which is the gain.
        const auto A = std::sqrt (gain);
        const auto poles = s * s + s / q + 1.0;
        const auto shelfSlope = std::sqrt (A) / q * s;

        switch (type)
        {
            case lowPass1: return gain / (s + 1.0);
            case highPass1: return gain * s / (s + 1.0);
            case lowShelf1: return (s + gain) / (s + 1.0);
            case highShelf1: return (gain * s + 1.0) / (s + 1.0);
            case allPass1: return gain * (1.0 - s) / (1.0 + s);
            case lowPass: return gain / poles;
            case highPass: return gain * s * s / poles;
            case bandPass: return gain * s / q / poles;
            case notch: return gain * (s * s + 1.0) / poles;
            case allPass: return gain * (s * s - s / q + 1.0) / poles;
            case lowShelf: return A * (s * s + shelfSlope + A) / (A * s * s + shelfSlope + 1.0);
            case highShelf: return A * (A * s * s + shelfSlope + 1.0) / (s * s + shelfSlope + A);
            case peak: return (s * s + s * A / q + 1.0) / (s * s + s / (A * q) + 1.0);
            default: return gain;
        }
    }
} // namespace

TEST (Biquad, EveryDesignHasTheResponseOfItsAnaloguePrototype)
{
    struct Setting
    {
        double frequency, q, gain;
    };

    // Runs one number past peak, where the default branch of prototype expects a plain gain.
    for (int type = 0; type <= peak + 1; ++type)
    {
        // The gains lie above, below and exactly at 1.
        for (const auto& setting : { Setting { 1000.0, 1.0, 2.0 }, { 90.0, 0.6, 0.3 }, { 15000.0, 4.0, 1.0 } })
        {
            const auto [b0, b1, a1, b2, a2] = design (type, setting.frequency, setting.q, setting.gain);

            for (const auto hertz : { 0.0, 90.0, 1000.0, 7000.0, 23000.0 })
            {
                // This is the delay of one sample at the probe frequency, so the next line
                // evaluates the transfer function on the unit circle.
                const auto delay = std::polar (1.0, -2.0 * pi * hertz / sampleRate);
                const auto response = (b0 + (b1 + b2 * delay) * delay) / (1.0 + (a1 + a2 * delay) * delay);
                // The warped frequency, relative to the design: 0 at 0 Hz and exactly 1j where the
                // probe meets the design frequency.
                const Complex s (0.0,
                                 std::tan (pi * hertz / sampleRate) / std::tan (pi * setting.frequency / sampleRate));

                EXPECT_LT (std::abs (response - prototype (type, s, setting.q, setting.gain)), 1.0e-9)
                    << "type " << type << " at " << setting.frequency << " Hz, probed at " << hertz << " Hz";
            }
        }
    }
}

TEST (Biquad, FrequencyStopsJustShortOfNyquist)
{
    // The limit is 0.4975 of the sample rate: 0.4975 * 48000 = 23880. The second check shows that
    // a frequency 1 Hz lower is still used as it is.
    EXPECT_EQ (design (peak, 66000.0, 1.0, 2.0), design (peak, 23880.0, 1.0, 2.0));
    EXPECT_NE (design (peak, 23879.0, 1.0, 2.0), design (peak, 23880.0, 1.0, 2.0));
}

} // namespace TVL::Test
