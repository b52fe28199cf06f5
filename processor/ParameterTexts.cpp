/*
 * Converts between normalised parameter values and the texts that a host shows or a user types.
 * The static functions of OrvaneProcessor are thin wrappers: gains and frequencies go through the
 * constant GainText and FrequencyText objects, which pair a range from Ranges.h with a format,
 * while percent and mode are handled directly. On the way back, a text is reduced to its leading
 * number, converted by the same range and limited to 0..1, so odd input still gives a usable
 * value. Nothing here keeps state.
 */
#include "OrvaneProcessor.h"
#include "Ranges.h"

#include <algorithm>
#include <cmath>

namespace TVL
{
namespace
{
    /** A number with one or two decimals, cut after its fifth character: "-24.0", "24.00", "2500.". */
    juce::String formatFixed5 (double number, int decimals)
    {
        // Rounding to a whole number first lets the sign come from the rounded result: -0.004 with
        // two decimals becomes 0 and reads "0.00", not "-0.00".
        const auto scaled = std::lround (number * std::pow (10.0, decimals));
        // Padding guarantees a digit before the point: 5 with two decimals becomes "005" and then
        // "0.05".
        const auto digits = juce::String (std::abs (scaled)).paddedLeft ('0', decimals + 1);
        const juce::String sign (scaled < 0 ? "-" : "");

        // The cut drops characters without rounding again, so -12.39 reads "-12.3".
        return (sign + digits.dropLastCharacters (decimals) + "." + digits.getLastCharacters (decimals))
            .substring (0, 5);
    }

    /** JUCE reads "nan" and "inf" as numbers; here they are texts without one. */
    double leadingNumber (const juce::String& text)
    {
        const auto number = text.getDoubleValue();
        return std::isfinite (number) ? static_cast<float> (number) : 0.0f;
    }

    // Typed numbers beyond the range end at its nearest limit: "150" percent is 1.5 and becomes 1.
    float limited (double value)
    {
        return static_cast<float> (std::clamp (value, 0.0, 1.0));
    }

    struct GainText
    {
        GainRange range;

        juce::String toText (float value) const { return formatFixed5 (range.toDecibels (value), 2) + " dB"; }
        // A text without a number counts as 0 dB.
        float toValue (const juce::String& text) const { return limited (range.toValue (leadingNumber (text))); }
    };

    struct FrequencyText
    {
        FrequencyRange range;
        int decimals;
        // Applies in both directions. With it set, 2500 Hz reads "2.5 kHz" and a typed "2.5" is
        // 2500 Hz, whatever unit is typed behind the number.
        bool inKilohertz;

        juce::String toText (float value) const
        {
            const auto hertz = range.toHertz (value);
            return formatFixed5 (inKilohertz ? hertz * 0.001 : hertz, decimals) + (inKilohertz ? " kHz" : " Hz");
        }

        float toValue (const juce::String& text) const
        {
            const auto hertz = leadingNumber (text) * (inKilohertz ? 1000.0 : 1.0);
            // Zero, negative numbers and texts without a number are raised to the lowest frequency
            // before the conversion, so the range is not asked about one below its minimum. One
            // that is too high is left to limited().
            return limited (range.toValue (std::max (hertz, range.minimum)));
        }
    };

    constexpr GainText gain24 { inputOutputGainRange };
    constexpr GainText gain18 { bandGainRange };

    // The index into bandDesigns has to match the band's place in
    // OrvaneProcessor::createParameters(), or a knob would show another band's frequencies.
    constexpr FrequencyText low { bandDesigns[0].range, 2, false };
    constexpr FrequencyText lowMid { bandDesigns[1].range, 1, false };
    constexpr FrequencyText mid { bandDesigns[2].range, 1, false };
    constexpr FrequencyText highMid { bandDesigns[3].range, 1, true };
    constexpr FrequencyText high { bandDesigns[4].range, 1, true };

    constexpr std::array<std::pair<float, const char*>, 3> namedModes { {
        { 0.0f, "Mid" },
        { 0.5f, "Stereo" },
        { 1.0f, "Side" },
    } };
} // namespace

// clang-format off
juce::String OrvaneProcessor::gain24ToText (float value, int)      { return gain24.toText (value); }
juce::String OrvaneProcessor::gain18ToText (float value, int)      { return gain18.toText (value); }
// Does not pass through formatFixed5(), so it is neither rounded to fixed decimals nor cut to five
// characters.
juce::String OrvaneProcessor::percentToText (float value, int)     { return juce::String (value * 100.0) + " %"; }
juce::String OrvaneProcessor::lowFreqToText (float value, int)     { return low.toText (value); }
juce::String OrvaneProcessor::lowMidFreqToText (float value, int)  { return lowMid.toText (value); }
juce::String OrvaneProcessor::midFreqToText (float value, int)     { return mid.toText (value); }
juce::String OrvaneProcessor::highMidFreqToText (float value, int) { return highMid.toText (value); }
juce::String OrvaneProcessor::highFreqToText (float value, int)    { return high.toText (value); }

float OrvaneProcessor::textToGain24 (const juce::String& text)      { return gain24.toValue (text); }
float OrvaneProcessor::textToGain18 (const juce::String& text)      { return gain18.toValue (text); }
float OrvaneProcessor::textToPercent (const juce::String& text)     { return limited (leadingNumber (text) * 0.01); }
float OrvaneProcessor::textToLowFreq (const juce::String& text)     { return low.toValue (text); }
float OrvaneProcessor::textToLowMidFreq (const juce::String& text)  { return lowMid.toValue (text); }
float OrvaneProcessor::textToMidFreq (const juce::String& text)     { return mid.toValue (text); }
float OrvaneProcessor::textToHighMidFreq (const juce::String& text) { return highMid.toValue (text); }
float OrvaneProcessor::textToHighFreq (const juce::String& text)    { return high.toValue (text); }
// clang-format on

juce::String OrvaneProcessor::modeToText (float value, int)
{
    // The comparison is exact on purpose of the display: 0.5 reads "Stereo", but 0.499 reads
    // "0.50".
    for (const auto& [namedValue, name] : namedModes)
        if (value == namedValue)
            return name;

    return formatFixed5 (value, 2);
}

float OrvaneProcessor::textToMode (const juce::String& text)
{
    // The whole text must match, including its case. "Side" gives 1, while "side" falls through,
    // has no number and gives 0, the value of "Mid".
    for (const auto& [namedValue, name] : namedModes)
        if (text == name)
            return namedValue;

    return limited (leadingNumber (text));
}

} // namespace TVL
