/*
 * Tests the engine by measurement: tones, noise or constants go through it, and the output is held
 * against closed formulas, reference figures or a second engine. Parameter changes glide, and
 * preparing again with the same settings jumps to the end of the glide. Tests of a settled sound
 * therefore prepare once more after setting values, while tests of the glide do not. The output
 * lags the input by the engine's latency even when every band is flat, so expected signals are
 * delayed to match.
 */
#include "OrvaneDsp.h"
#include "HostParameters.h"
#include "ReferenceCases.h"

#include <gtest/gtest.h>

namespace TVL::Test
{
namespace
{
    using Complex = std::complex<double>;
    using enum BandControl;

    const RawValues& busySetting = referenceCases[0].values;

    // Takes the band filters out of the path, for tests that look only at delay or gain.
    const RawValues allBandsOff { { bandParameter (0, on), 0.0f },
                                  { bandParameter (1, on), 0.0f },
                                  { bandParameter (2, on), 0.0f },
                                  { bandParameter (3, on), 0.0f },
                                  { bandParameter (4, on), 0.0f } };

    /** A prepared engine that is gliding towards the given values. */
    struct Engine
    {
        // The values must come after prepare, because preparing with a changed setting puts the
        // parameters back to their defaults.
        Engine (double rate, int channels, const RawValues& values = {}) : sampleRate (rate), numChannels (channels)
        {
            prepare();
            set (values);
        }

        void set (const RawValues& values)
        {
            for (const auto& [index, value] : values)
                dsp.setParameter (index, value);
        }

        /** With unchanged settings this ends the glide. */
        Engine& prepare()
        {
            // The 512 does not limit the blocks that process accepts: one test sends 8192 samples
            // at a time.
            dsp.prepare (sampleRate, 512, numChannels, numChannels);
            return *this;
        }

        template <typename Sample>
        std::vector<std::vector<Sample>> process (std::vector<std::vector<Sample>> audio, int blockSize = 512)
        {
            // Works in place on its own copy of the audio, which needs at least one channel. The
            // last block may be shorter: 1000 samples go in as 512 and 488. The engine keeps its
            // state between calls, so a second call carries on where the first stopped.
            const auto length = static_cast<int> (audio[0].size());

            for (int start = 0; start < length; start += blockSize)
            {
                const auto channels = pointersTo (audio, start);
                dsp.process (std::min (blockSize, length - start), channels.data(), channels.data());
            }

            return audio;
        }

        /** The settled response of a mono engine, less its latency, to a tone too quiet to saturate. */
        Complex responseAt (double hertz)
        {
            // Preparing ends any glide and clears the history before the tone starts. Dividing by
            // the same component of the delayed input cancels the tone's level and the phase of
            // the latency, so an engine that changes nothing gives 1.
            const Audio input { sine (0.001, hertz, sampleRate, static_cast<int> (0.3 * sampleRate)) };
            const auto output = prepare().process (input);

            return componentAt (hertz, output[0], sampleRate) / componentAt (hertz, delayed (input)[0], sampleRate);
        }

        double meter() const { return dsp.getMeterValue (0); }

        double sampleRate;
        int numChannels;
        OrvaneDsp dsp { nullptr };
    };

    /** The bands as the analogue filters that they model, at the middle of their frequency ranges. */
    struct AnalogueBand
    {
        int band;
        double hertz, q;

        /** The frequency variable, warped as the bilinear transform does at 192 kHz, where the bands run. */
        Complex s (double probe) const
        {
            constexpr auto scale = std::numbers::pi / 192000.0;
            return { 0.0, std::tan (scale * probe) / std::tan (scale * hertz) };
        }

        // The lowest band is a shelf that gives g at 0 Hz and 1 far above, and the highest band is
        // its mirror image. The others are peaks: at their centre x * x + 1 is 0, which leaves
        // sqrt (g) / (1 / sqrt (g)) = g. A boost of 18 dB makes g about 7.94.
        Complex boost (double probe, double decibels) const
        {
            const auto x = s (probe);
            const auto g = std::pow (10.0, decibels / 20.0);

            if (band == 0)
                return (x + g) / (x + 1.0);

            if (band == numBands - 1)
                return (g * x + 1.0) / (x + 1.0);

            return (x * x + x * std::sqrt (g) / q + 1.0) / (x * x + x / (std::sqrt (g) * q) + 1.0);
        }

        // What is heard when listening to a band: a low pass for the lowest, a high pass for the
        // highest and a band pass, with a level of 1 at its centre, for the rest.
        Complex bandFilter (double probe) const
        {
            const auto x = s (probe);

            if (band == 0 || band == numBands - 1)
                return (band == 0 ? 1.0 : x) / (x + 1.0);

            return x / q / (x * x + x / q + 1.0);
        }
    };

    // The middle is the geometric mean of the range: 250 to 5000 Hz gives about 1118 Hz. The outer
    // two are moved by a factor of 2, which puts the highest at about 25690 Hz. That is above half
    // of a 48 kHz rate but well within the 192 kHz at which the bands run.
    const std::array<AnalogueBand, numBands> analogueBands { {
        { 0, 0.5 * std::sqrt (20.0 * 250.0), 1.0 },
        { 1, 500.0, 1.0 },
        { 2, std::sqrt (250.0 * 5000.0), std::sqrt (3.0) },
        { 3, std::sqrt (1000.0 * 15000.0), std::sqrt (3.0) },
        { 4, 2.0 * std::sqrt (5000.0 * 33000.0), 1.0 },
    } };

    /** The ripple of the two oversampling filters is the largest error in a measured response. */
    void expectResponse (Complex measured, Complex expected)
    {
        // The error is relative, so quiet and loud responses are held to the same 0.05 %.
        EXPECT_LT (std::abs (measured / expected - 1.0), 5.0e-4) << measured << " should be " << expected;
    }
} // namespace

TEST (OrvaneDsp, MatchesTheReferenceFigures)
{
    for (const auto& reference : referenceCases)
    {
        // The engine is not prepared a second time, so the figures include the glide from the
        // defaults.
        Engine engine (reference.sampleRate, reference.numChannels(), reference.values);

        reference.expectOutput (engine.process (reference.input()));
        EXPECT_NEAR (engine.meter(), reference.meter, ReferenceCase::tolerance);
    }
}

TEST (OrvaneDsp, EveryBandHasItsClosedFormResponse)
{
    // These rates need factors of 4, 2 and 1 to reach the 192 kHz of the bands.
    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
    {
        for (const auto& band : analogueBands)
        {
            const auto index = bandParameter (band.band, gain);

            // The gain runs from -18 to +18 dB: 1.0 is a boost of 18 dB and 0.25 a cut of 9 dB.
            // The mix scales the decibels, so a quarter of 18 dB leaves 4.5 dB.
            Engine fullBoost (sampleRate, 1, { { index, 1.0f } });
            Engine halfCut (sampleRate, 1, { { index, 0.25f } });
            Engine lowMix (sampleRate, 1, { { index, 1.0f }, { Parameter::mix, 0.25f } });

            for (const auto hertz : { 40.0, 500.0, 3870.0, 16000.0 })
            {
                SCOPED_TRACE (testing::Message()
                              << sampleRate << " Hz, band " << band.band << " at " << hertz << " Hz");

                expectResponse (fullBoost.responseAt (hertz), band.boost (hertz, 18.0));
                // A cut is the exact inverse of the boost of the same size.
                expectResponse (halfCut.responseAt (hertz), 1.0 / band.boost (hertz, 9.0));
                expectResponse (lowMix.responseAt (hertz), band.boost (hertz, 4.5));
            }
        }
    }
}

TEST (OrvaneDsp, ACutUndoesTheBoostOfTheSameSize)
{
    const auto input = noise (2, 8000);

    for (int band = 0; band < numBands; ++band)
    {
        // The engine runs at the bands' own rate, so no error from a change of rate can hide a
        // mismatch as small as the limit below.
        const auto pass = [band] (const Audio& audio, float value)
        {
            // Quiet inside, because even at their least drive the saturators add a trace.
            return Engine (192000.0, 2,
                           { { bandParameter (band, gain), value },
                             { bandParameter (band, freq), 0.8f },
                             { Parameter::inputGain, 0.0f },
                             { Parameter::outputGain, 1.0f } })
                .prepare()
                .process (audio);
        };

        // 0.875 is a boost of 13.5 dB, and 0.125 below is the cut of 13.5 dB.
        const auto boosted = pass (input, 0.875f);

        // Without this check the next one would also pass if the gain did nothing at all.
        EXPECT_GT (largestDifference (boosted, delayed (input)), 0.01) << band;
        // The audio has been through two engines, hence twice the latency.
        EXPECT_LT (largestDifference (pass (boosted, 0.125f), delayed (input, 2 * latency)), 1.0e-6) << band;
    }
}

TEST (OrvaneDsp, ListeningLeavesOneBandFilterAtItsTabulatedLevel)
{
    // With the band's frequency at 0, 0.5 and 1.
    const std::array<std::array<double, 3>, numBands> levels { { { 1.62181, 1.09648, 0.812831 },
                                                                 { 1.28825, 1.25893, 1.28825 },
                                                                 { 1.58489, 1.56675, 1.69824 },
                                                                 { 1.56675, 1.65959, 1.97242 },
                                                                 { 1.69824, 3.27341, 14.2889 } } };
    // The ratio of the highest to the lowest frequency of each band. The three points multiply the
    // middle by spans to the power of -0.5, 0 and 0.5, which for the third band gives 250, 1118
    // and 5000 Hz.
    const std::array<double, numBands> spans { 12.5, 25.0, 20.0, 15.0, 6.6 };

    for (const auto& band : analogueBands)
    {
        // The parameter counts bands from 1, because 0 means that none is listened to.
        Engine engine (48000.0, 1, { { Parameter::listenBand, static_cast<float> (band.band + 1) } });

        // Every band gets a strong boost, which must not be heard while listening.
        for (int other = 0; other < numBands; ++other)
            engine.set ({ { bandParameter (other, gain), 0.9f } });

        for (int point = 0; point < 3; ++point)
        {
            const AnalogueBand tuned { band.band, band.hertz * std::pow (spans[band.band], 0.5 * (point - 1)), band.q };

            // One engine serves all three points. It is prepared again in responseAt, which keeps
            // the values and skips the glide to the new frequency.
            engine.set ({ { bandParameter (band.band, freq), 0.5f * static_cast<float> (point) } });
            expectResponse (engine.responseAt (1000.0), 2.0 * levels[band.band][point] * tuned.bandFilter (1000.0));
        }
    }
}

TEST (OrvaneDsp, ABandThatIsOffIsFlatAndCleanButCanStillBeListenedTo)
{
    const auto input = noise (2, 2000);
    const auto output = [&] (const RawValues& values) { return Engine (48000.0, 2, values).prepare().process (input); };

    for (int band = 0; band < numBands; ++band)
    {
        // Covers the normal sound and listening to the very band that is switched off.
        for (const auto listened : { 0, band + 1 })
        {
            SCOPED_TRACE (testing::Message() << "band " << band << ", listening to " << listened);

            RawValues values { { Parameter::listenBand, static_cast<float> (listened) } };
            // The yardstick has the band on at its defaults and the same listening setting, so the
            // two outputs differ only in what the switch should silence.
            const auto neutral = output (values);

            // Switched off, the band must ignore full saturation and, below, both extremes of its
            // gain.
            values[bandParameter (band, on)] = 0.0f;
            values[bandParameter (band, saturation)] = 1.0f;

            for (const auto boostOrCut : { 1.0f, 0.0f })
            {
                // What is left is the trace that the band's saturator adds at its least drive.
                values[bandParameter (band, gain)] = boostOrCut;
                EXPECT_LT (largestDifference (output (values), neutral), 1.0e-6);
            }
        }
    }
}

TEST (OrvaneDsp, SaturationIsSymmetricAtZeroMixAndAddsNoOffset)
{
    const auto saturated = [] (float mix)
    {
        // Listening keeps the amount independent of the mix.
        return Engine (48000.0, 1,
                       { { Parameter::listenBand, 2.0f },
                         { bandParameter (1, saturation), 0.5f },
                         { Parameter::mix, mix } })
            .prepare()
            .process (Audio { sine (0.1, 500.0, 48000.0, 96000) })[0];
    };

    const auto symmetric = saturated (0.0f);
    const auto asymmetric = saturated (1.0f);

    // A symmetric curve adds only odd harmonics to the 500 Hz tone: 1500 Hz must be there and 1000
    // Hz must not.
    EXPECT_GT (std::abs (componentAt (1500.0, symmetric, 48000.0)), 0.01);
    EXPECT_LT (std::abs (componentAt (1000.0, symmetric, 48000.0)), 1.0e-9);
    // With full mix the curve is uneven and the second harmonic appears. Such a curve would also
    // shift the mean of the signal, so the component at 0 Hz must still vanish.
    EXPECT_GT (std::abs (componentAt (1000.0, asymmetric, 48000.0)), 0.001);
    EXPECT_LT (std::abs (componentAt (0.0, asymmetric, 48000.0)), 1.0e-9);
}

TEST (OrvaneDsp, ModeFadesTheProcessingOutOfMidOrSide)
{
    struct Case
    {
        float mode;
        double midWeight, sideWeight;
    };

    const auto tone = sine (0.001, 500.0, 48000.0, 14400);
    // The weight blends amplitudes, not decibels. The boost of 18 dB is a factor of 7.94, so a
    // weight of 0.75 gives 1 + 0.75 * 6.94 = 6.21.
    const auto boosted = [] (double weight) { return 1.0 + weight * (std::pow (10.0, 18.0 / 20.0) - 1.0); };

    // At 0 only the middle is processed, at 1 only the sides, and at 0.5 both in full. The fade is
    // not linear: a mode of 0.25 already gives the sides a weight of 0.75.
    for (const auto& c : { Case { 0.0f, 1.0, 0.0 }, { 0.25f, 1.0, 0.75 }, { 0.5f, 1.0, 1.0 }, { 1.0f, 0.0, 1.0 } })
    {
        const RawValues values { { Parameter::mode, c.mode }, { bandParameter (1, gain), 1.0f } };
        // With silence on the right, the sum and the difference of the channels both start out as
        // the plain tone. Afterwards the sum shows the weight of the middle and the difference
        // that of the sides.
        const auto output = Engine (48000.0, 2, values).prepare().process (Audio { tone, Channel (tone.size()) });
        const auto left = componentAt (500.0, output[0], 48000.0);
        const auto right = componentAt (500.0, output[1], 48000.0);

        expectResponse (std::abs (left + right), 0.001 * boosted (c.midWeight));
        expectResponse (std::abs (left - right), 0.001 * boosted (c.sideWeight));
        // A mono engine ignores the mode and gets the full boost.
        expectResponse (Engine (48000.0, 1, values).responseAt (500.0), boosted (1.0));
    }
}

TEST (OrvaneDsp, DelaysByExactly32SamplesAtEveryFactor)
{
    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
    {
        Engine engine (sampleRate, 2, allBandsOff);

        // At these frequencies a hundredth of a sample would show.
        const Audio input { sine (0.5, sampleRate / 3.0, sampleRate, 1000),
                            sine (0.5, sampleRate / 7.0, sampleRate, 1000) };

        EXPECT_EQ (engine.dsp.latencySamples, latency);
        // The comparison skips the start, where the sudden onset of the tones disturbs the
        // filters. A shift of a hundredth of a sample would change the first tone by up to about
        // 0.01, far above the limit.
        EXPECT_LT (largestDifference (engine.prepare().process (input), delayed (input), 2 * latency), 2.0e-4)
            << sampleRate;
    }
}

TEST (OrvaneDsp, GivesTheSameSamplesHoweverTheAudioArrives)
{
    for (const auto& reference : referenceCases)
    {
        // Makes a fresh engine for each run, so that all of them begin the same glide from the
        // same state.
        const auto engine = [&] { return Engine (reference.sampleRate, reference.numChannels(), reference.values); };

        // Long enough for the glide to come to its end on the way.
        const auto length = static_cast<int> (2.5 * reference.sampleRate);
        auto input = noise (reference.numChannels(), length);
        auto expected = input;

        // The yardstick is a single call with separate input and output buffers. The runs below
        // work in place, so they also show that sharing one buffer makes no difference.
        engine().dsp.process (length, pointersTo (input).data(), pointersTo (expected).data());

        // A single sample, an odd size and a block far above the 512 that was announced must all
        // give identical samples, not just similar ones.
        for (const auto blockSize : { 1, 33, 8192 })
            EXPECT_EQ (largestDifference (engine().process (input, blockSize), expected), 0.0) << blockSize;

        // Single precision audio has to give the double precision result rounded to float.
        EXPECT_TRUE (engine().process (convertedTo<float> (input)) == convertedTo<float> (expected));
    }
}

TEST (OrvaneDsp, GlidesWithATimeConstantOf50Milliseconds)
{
    Engine engine (192000.0, 1, allBandsOff);
    // Three seconds are 60 time constants, after which nothing measurable is left of a glide. As
    // the input is 1 throughout, each output sample is the gain itself.
    const Audio constant { Channel (3 * 192000, 1.0) };
    auto from = engine.prepare().process (constant)[0].back();

    // Twice, because an engine that has come to rest has to start again.
    for (const auto value : { 1.0f, 0.0f })
    {
        // The output gain covers 48 dB: 1.0 is +24 dB, a factor of about 15.8, and 0.0 is -24 dB,
        // about 0.063.
        const auto to = std::pow (10.0, (48.0 * value - 24.0) / 20.0);

        engine.set ({ { Parameter::outputGain, value } });
        const auto output = engine.process (constant)[0];

        // At 192 kHz the 50 ms are 9600 samples, so index 9599 is where 1 / e of the distance must
        // be left.
        EXPECT_NEAR (output[9599], to + (from - to) / std::numbers::e, 1.0e-9);
        EXPECT_NEAR (output.back(), to, 1.0e-10);
        from = to;
    }
}

TEST (OrvaneDsp, AnyParameterChangedAloneGlidesToTheSoundOfAnEnginePreparedWithIt)
{
    constexpr auto sampleRate = 32000.0;
    const auto input = noise (2, 32000); // twenty time constants
    const auto lastPart = input[0].size() - 500;

    auto busy = busySetting;

    // Every band must be on, or changes to the controls of a silent band would not be heard.
    for (int band = 0; band < numBands; ++band)
        busy[bandParameter (band, on)] = 1.0f;

    const auto unchanged = Engine (sampleRate, 2, busy).prepare().process (input);

    for (const auto& parameter : hostParameters)
    {
        const auto index = parameter.index;
        // Switches are turned off, the listening choice goes to band 3 and everything else to 0.3.
        const auto isSwitch = index == Parameter::power || std::string_view (parameter.name).ends_with (" On");
        const RawValues change { { index, isSwitch ? 0.0f : index == Parameter::listenBand ? 3.0f : 0.3f } };
        // These two must leave the sound alone, so the last check expects no difference for them.
        const auto audible = index != Parameter::autoListen && index != Parameter::vuMode;

        Engine settled (sampleRate, 2, busy);
        // This engine has settled on the busy values, so the one change has to glide by itself
        // while the input runs.
        settled.prepare().set (change);

        // A band's control comes last, so that this engine does not rest on the change's own update of the bands.
        Engine prepared (sampleRate, 2, busy);
        prepared.set (change);
        // Repeats the value that the switch already has, and keeps the 0 if that switch is itself
        // the change.
        prepared.set ({ { bandParameter (0, on), index == bandParameter (0, on) ? 0.0f : 1.0f } });

        const auto expected = prepared.prepare().process (input);

        // Only the last 500 samples count. By then the glide has shrunk to about e to the power of
        // -20.
        EXPECT_LT (largestDifference (settled.process (input), expected, lastPart), 1.0e-5) << parameter.name;
        // Guards against an empty test: an audible change must really alter the output, and the
        // two inaudible ones must not.
        EXPECT_EQ (largestDifference (unchanged, expected, lastPart) > 1.0e-3, audible) << parameter.name;
    }
}

TEST (OrvaneDsp, AfterABypassTheProcessedPathResumesWhereItStopped)
{
    const auto input = noise (2, 1000);
    auto meanwhile = Audio (2, sine (0.5, 3000.0, 48000.0, 300));

    // In the middle of a glide, which has to wait too.
    Engine bypassed (48000.0, 2, busySetting), uninterrupted (48000.0, 2, busySetting);
    // 1000 samples are about 21 ms, less than half a time constant, so the glide is well under
    // way.
    bypassed.process (input);
    uninterrupted.process (input);

    // Only one engine gets this stretch of 300 samples. Its filters, saturators and glide must
    // stand still meanwhile.
    bypassed.dsp.processBypassed (300, pointersTo (meanwhile).data(), pointersTo (meanwhile).data());

    // Only the dry delay has moved on, and at full power that is no more than a rounding error in the crossfade.
    EXPECT_LT (largestDifference (bypassed.process (input), uninterrupted.process (input)), 1.0e-12);
}

TEST (OrvaneDsp, BypassAndPowerOffShareOneDryDelay)
{
    Engine engine (48000.0, 2, busySetting);
    engine.set ({ { Parameter::power, 0.0f } });
    // Ends the fade to power off, so that process gives only the delayed input from the first
    // sample.
    engine.prepare();

    const auto input = noise (2, 400);
    auto audio = input;

    for (int start = 0; start < 400; start += 50)
    {
        const auto channels = pointersTo (audio, start);
        const auto meterBefore = engine.meter();

        // Blocks of 50 samples go in turn through process and the bypass. The meter may move only
        // in the former and must hold its value in the latter.
        if (start % 100 == 0)
        {
            engine.dsp.process (50, channels.data(), channels.data());
            EXPECT_GT (engine.meter(), meterBefore);
        }
        else
        {
            engine.dsp.processBypassed (50, channels.data(), channels.data());
            EXPECT_EQ (engine.meter(), meterBefore);
        }
    }

    // Equality with one plain delay shows that no sample is lost or doubled at any of the
    // changeovers.
    EXPECT_EQ (audio, delayed (input));
}

TEST (OrvaneDsp, MeterShowsTheLouderChannelOfTheChosenSource)
{
    struct Case
    {
        float vuMode, inputGain;
        double expected;
    };

    // The last row has a source number that does not exist, for which the meter stays at 0.
    for (const auto& c :
         { Case { 0.0f, 1.0f, 0.88961 }, { 1.0f, 0.25f, 0.22346 }, { 1.0f, 1.0f, 1.0 }, { 2.0f, 0.5f, 0.0 } })
    {
        Engine engine (
            48000.0, 2,
            { { Parameter::vuMode, c.vuMode }, { Parameter::inputGain, c.inputGain }, { Parameter::power, 0.0f } });

        // The louder channel is the negative one, so the meter has to compare magnitudes. Three
        // seconds give it time to settle.
        engine.process (Audio { Channel (144000, 0.1), Channel (144000, -0.25) });
        EXPECT_NEAR (engine.meter(), c.expected, 1.0e-4) << c.vuMode;
    }
}

TEST (OrvaneDsp, PreparingAgainClearsTheHistoryAndKeepsTheParametersUnlessASettingChanged)
{
    const auto input = noise (2, 2000);
    const auto busy = Engine (48000.0, 2, busySetting).prepare().process (input);

    const auto afterPreparing = [&] (double sampleRate, int blockSize, int numInputs, int numOutputs)
    {
        Engine engine (48000.0, 2, busySetting);
        // Fills the delays and filters and moves the meter, so that there is a history to clear.
        engine.process (input);
        engine.dsp.prepare (sampleRate, blockSize, numInputs, numOutputs);

        EXPECT_EQ (engine.meter(), 0.0);
        return engine.process (input);
    };

    // The nearest larger number: even the smallest change of the rate counts as a new setting.
    const auto nextRate = std::nextafter (48000.0, 50000.0);

    // With the same settings the busy values survive and their glide is over. In the next two
    // lines one setting differs, so the result is that of an engine at its defaults.
    EXPECT_EQ (afterPreparing (48000.0, 512, 2, 2), busy);
    EXPECT_EQ (afterPreparing (48000.0, 513, 2, 2), Engine (48000.0, 2).process (input));
    EXPECT_EQ (afterPreparing (nextRate, 512, 2, 2), Engine (nextRate, 2).process (input));
    // With one input and two outputs only the first channel is processed, as mono, and the second
    // stays as it was.
    EXPECT_EQ (afterPreparing (48000.0, 512, 1, 2), (Audio { Engine (48000.0, 1).process (input)[0], input[1] }));
    // Without outputs the audio is not touched.
    EXPECT_EQ (afterPreparing (48000.0, 512, 2, 0), input);
}

TEST (OrvaneDsp, ServesUpToEightChannelsEachOnItsOwn)
{
    // Two channels are left out, because a pair is treated as middle and sides. Three or more run
    // like separate mono engines.
    for (const auto numChannels : { 3, 9 })
    {
        const auto input = noise (numChannels, 500);
        auto expected = input;

        // With 9 channels the loop stops after 8, so the ninth is expected to come out exactly as
        // it went in.
        for (int channel = 0; channel < std::min (numChannels, 8); ++channel)
            expected[channel] = Engine (48000.0, 1, busySetting).process (Audio { input[channel] })[0];

        EXPECT_EQ (Engine (48000.0, numChannels, busySetting).process (input), expected);
    }
}

TEST (OrvaneDsp, ReadsASampleThatIsNotFiniteAsSilence)
{
    auto clean = noise (2, 600);
    // The yardstick has true silence at the two places where the bad samples will go.
    clean[0][90] = clean[1][200] = 0.0;

    const auto run = [] (Audio audio)
    {
        // The first bad sample arrives during a bypass and leaves the dry delay after it.
        Engine engine (48000.0, 2, busySetting);
        // The bypass takes the first 100 samples. The one at 90 comes out of the delay 32 samples
        // later, at 122, when process is already running, while the one at 200 goes straight into
        // process.
        engine.dsp.processBypassed (100, pointersTo (audio).data(), pointersTo (audio).data());
        engine.dsp.process (500, pointersTo (audio, 100).data(), pointersTo (audio, 100).data());
        return std::pair (audio, engine.meter());
    };

    // The largest double is itself finite, but it too must read as silence.
    for (const auto bad : std::array<double, 4> { notANumber, infinity, -infinity, std::numeric_limits<double>::max() })
    {
        auto spoilt = clean;
        spoilt[0][90] = spoilt[1][200] = bad;

        EXPECT_EQ (run (spoilt), run (clean)) << bad;
    }
}

TEST (OrvaneDsp, IgnoresValuesThatAreNotFiniteAndIndicesThatItDoesNotHave)
{
    Engine engine (48000.0, 2, busySetting);
    // These indices lie just outside the valid range on either side and must change nothing.
    engine.set ({ { -1, 1.0f }, { Parameter::count, 1.0f } });

    for (const auto bad : { notANumber, infinity, -infinity })
        for (int index = 0; index < Parameter::count; ++index)
            engine.dsp.setParameter (index, bad);

    // All the bad values must have been dropped, leaving the engine to match the figures of the
    // first reference case. Its rate, channels and values therefore have to be those of that case.
    referenceCases[0].expectOutput (engine.process (referenceCases[0].input()));
    EXPECT_NEAR (engine.meter(), referenceCases[0].meter, ReferenceCase::tolerance);
}

TEST (OrvaneDsp, IsHarmlessBeforeItIsPrepared)
{
    OrvaneDsp dsp (nullptr);
    auto audio = noise (2, 64);

    dsp.setParameter (Parameter::mix, 0.5f);
    dsp.process (64, pointersTo (audio).data(), pointersTo (audio).data());

    // The noise is the same on each call with the same arguments, so this says that the audio
    // passed through untouched and without delay.
    EXPECT_EQ (audio, noise (2, 64));
    // The latency can be asked for before prepare.
    EXPECT_EQ (dsp.latencySamples, latency);
    EXPECT_EQ (dsp.getMeterValue (0), 0.0);
}

} // namespace TVL::Test
