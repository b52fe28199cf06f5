/*
 * Runs the processor's static text conversions both ways, without creating a processor. The first
 * test walks a table of converter pairs through five evenly spaced positions, then feeds each
 * parser numbers out of range and texts without a usable number. The second pins down single
 * results close to a rounding limit.
 */
#include "OrvaneProcessor.h"

#include <gtest/gtest.h>

namespace TVL::Test
{

using P = OrvaneProcessor;

TEST (ParameterTexts, ShowFiveCharactersAndAUnitAndReadThemBack)
{
    struct Case
    {
        juce::String (*toText) (float, int);
        float (*toValue) (const juce::String&);
        std::array<const char*, 5> texts; ///< at 0, 0.25, 0.5, 0.75 and 1
        // How far a value may drift through its text. With one decimal, 1.97 kHz is shown as "2.0
        // kHz", which reads back as about 0.256 instead of 0.25.
        float rounding = 0.001f;
    };

    // Frequencies are spaced by ratio, so the middle is the geometric mean: the root of 20 * 250
    // is 70.71. The decimal point counts among the five characters, hence "1118.".
    const std::array<Case, 9> cases { {
        { P::gain24ToText, P::textToGain24, { "-24.0 dB", "-12.0 dB", "0.00 dB", "12.00 dB", "24.00 dB" } },
        { P::gain18ToText, P::textToGain18, { "-18.0 dB", "-9.00 dB", "0.00 dB", "9.00 dB", "18.00 dB" } },
        { P::percentToText, P::textToPercent, { "0 %", "25 %", "50 %", "75 %", "100 %" } },
        { P::modeToText, P::textToMode, { "Mid", "0.25", "Stereo", "0.75", "Side" } },
        { P::lowFreqToText, P::textToLowFreq, { "20.00 Hz", "37.61 Hz", "70.71 Hz", "132.9 Hz", "250.0 Hz" } },
        { P::lowMidFreqToText, P::textToLowMidFreq, { "100.0 Hz", "223.6 Hz", "500.0 Hz", "1118. Hz", "2500. Hz" } },
        { P::midFreqToText, P::textToMidFreq, { "250.0 Hz", "528.7 Hz", "1118. Hz", "2364. Hz", "5000. Hz" } },
        { P::highMidFreqToText,
          P::textToHighMidFreq,
          { "1.0 kHz", "2.0 kHz", "3.9 kHz", "7.6 kHz", "15.0 kHz" },
          0.007f },
        { P::highFreqToText, P::textToHighFreq, { "5.0 kHz", "8.0 kHz", "12.8 kHz", "20.6 kHz", "33.0 kHz" }, 0.002f },
    } };

    for (const auto& c : cases)
    {
        auto value = 0.0f;

        for (const auto* text : c.texts)
        {
            // The length argument of 1 must not shorten the text.
            EXPECT_EQ (c.toText (value, 1).toStdString(), text);
            EXPECT_NEAR (c.toValue (text), value, c.rounding) << text;
            value += 0.25f;
        }

        SCOPED_TRACE (c.texts[2]);
        EXPECT_EQ (c.toValue ("90000"), 1.0f);
        EXPECT_EQ (c.toValue ("1e300"), 1.0f);
        EXPECT_EQ (c.toValue ("-90000"), 0.0f);

        // Such texts count as a typed 0, which is the middle for a gain but the lower end for a
        // frequency.
        for (const auto* noNumber : { "", "loud", "nan", "inf", "-inf" })
            EXPECT_EQ (c.toValue (noNumber), c.toValue ("0")) << noNumber;
    }
}

TEST (ParameterTexts, RoundNearTheirEdges)
{
    // 0.49992 * 48 - 24 is -0.004, which rounds to zero and must lose its minus sign. 0.49988
    // gives -0.006 and keeps it.
    EXPECT_EQ (P::gain24ToText (0.49992f, 0).toStdString(), "0.00 dB");
    EXPECT_EQ (P::gain24ToText (0.49988f, 0).toStdString(), "-0.01 dB");
    EXPECT_EQ (P::percentToText (0.123f, 0).toStdString(), "12.3 %");
    EXPECT_EQ (P::percentToText (1.0e-7f, 0).toStdString(), "1e-05 %");
    // Values merely close to a named position are shown as numbers, not as "Side" or "Stereo".
    EXPECT_EQ (P::modeToText (0.999f, 0).toStdString(), "1.00");
    EXPECT_EQ (P::modeToText (0.501f, 0).toStdString(), "0.50");
    EXPECT_NEAR (P::textToHighMidFreq (" 3.9 kHz"), 0.502567f, 1.0e-6f);
}

} // namespace TVL::Test
