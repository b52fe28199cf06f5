/*
 * Checks which parameter values the processor hands to its engine, and when. WatchedProcessor logs
 * each hand-over, and sentWithNextBlock() runs one short silent block and takes the log, so an
 * expectation covers what was sent since the previous call. Tests that expect values to be sent
 * prepare the processor first, because the fixture leaves it unprepared. Host notifications are
 * spelled out as text by GestureLog.
 */
#include "OrvaneProcessor.h"
#include "ParameterIndex.h"
#include "Signals.h"

#include <gmock/gmock.h>

namespace TVL::Test
{
namespace
{
    using testing::ElementsAre;
    using testing::IsEmpty;
    using testing::Pair;
    using testing::SizeIs;

    /** Notes what goes to the engine. */
    class WatchedProcessor : public OrvaneProcessor
    {
    public:
        using Sent = std::vector<std::pair<int, float>>;

        void set (int index, float value) const { findParameter (index)->setValueNotifyingHost (value); }

        // Exchanging the log for an empty one keeps values from being counted twice in successive
        // calls.
        Sent sentWithNextBlock()
        {
            juce::AudioBuffer<float> buffer (getTotalNumInputChannels(), 16);
            juce::MidiBuffer midi;

            buffer.clear();
            processBlock (buffer, midi);
            return std::exchange (sent, {});
        }

        void followEngineOutput (const char* id) { outputParameterIds[outputParameterCount++] = id; }

    private:
        void dspParameterChanged (int index, float value) override { sent.emplace_back (index, value); }

        Sent sent;
    };

    // A gesture's start, its values and its end are joined in the order of arrival, so "(0)" means
    // one gesture around a single change to 0.
    struct GestureLog : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { text += juce::String (value).toStdString(); }
        void parameterGestureChanged (int, bool starting) override { text += starting ? "(" : ")"; }

        std::string text;
    };

    struct Processor : testing::Test
    {
        // Members are destroyed in reverse order: the processor goes first, while its listener and
        // JUCE still exist.
        juce::ScopedJuceInitialiser_GUI framework;
        GestureLog gestures;
        WatchedProcessor processor;
    };
} // namespace

TEST_F (Processor, SendsAValueOnceItHasMovedFarEnoughFromTheLastOneSent)
{
    processor.prepareToPlay (44100.0, 512);
    EXPECT_THAT (processor.sentWithNextBlock(), IsEmpty());

    // The distance counts from the last value sent, here 0.5. A step of 0.00006 is held back, but
    // 0.50011 is 0.00011 away and goes out, although it is only 0.00005 from the value set before
    // it.
    processor.set (Parameter::mode, 0.50006f);
    EXPECT_THAT (processor.sentWithNextBlock(), IsEmpty());

    processor.set (Parameter::listenBand, 0.6f);
    processor.set (Parameter::mode, 0.50011f);
    // Values arrive in the parameter's own units: 0.6 of the range from 0 to 5 becomes 3. The
    // order is that of the parameters, not that of the two calls above.
    EXPECT_THAT (processor.sentWithNextBlock(),
                 ElementsAre (Pair (Parameter::mode, 0.50011f), Pair (Parameter::listenBand, 3.0f)));
    EXPECT_THAT (processor.sentWithNextBlock(), IsEmpty());
}

TEST_F (Processor, SendsEverythingAgainWheneverTheEngineIsRebuilt)
{
    const auto sentAfterPreparing = [this] (double sampleRate, int blockSize)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        return processor.sentWithNextBlock();
    };

    // The smallest step a double can make from 48000, so even that has to count as a new rate.
    const auto nextRate = std::nextafter (48000.0, 50000.0);

    // A sample rate of zero must not trigger any sending.
    EXPECT_THAT (sentAfterPreparing (0.0, 512), IsEmpty());
    EXPECT_THAT (sentAfterPreparing (48000.0, 512), SizeIs (Parameter::count));
    EXPECT_THAT (sentAfterPreparing (48000.0, 512), IsEmpty());
    EXPECT_THAT (sentAfterPreparing (nextRate, 512), SizeIs (Parameter::count));
    EXPECT_THAT (sentAfterPreparing (nextRate, 256), SizeIs (Parameter::count));

    // The need to send outlasts a further preparation that changes nothing.
    processor.setPlayConfigDetails (1, 1, nextRate, 256);
    // With the layout now mono, this preparation calls for everything to be sent, but no block
    // follows it. The next one finds nothing new and must not cancel that.
    processor.prepareToPlay (nextRate, 256);
    EXPECT_THAT (sentAfterPreparing (nextRate, 256), SizeIs (Parameter::count));
}

TEST_F (Processor, NeverSendsAValueThatIsNotFinite)
{
    processor.prepareToPlay (48000.0, 512);
    processor.set (Parameter::mix, 0.25f);
    processor.sentWithNextBlock();

    // The bad value is written straight into the raw parameter, because setting it through the
    // parameter would pass it through the range first.
    for (const auto bad : { notANumber, infinity })
    {
        *processor.valueTreeState.getRawParameterValue ("Mix") = bad;
        EXPECT_THAT (processor.sentWithNextBlock(), IsEmpty());

        // A different block size forces a full resend, in which the last finite value, 0.25, has
        // to stand in for the bad one.
        processor.prepareToPlay (48000.0, processor.blockSize + 1);
        EXPECT_THAT (processor.sentWithNextBlock(), testing::Contains (Pair (Parameter::mix, 0.25f)));
    }

    processor.set (Parameter::mix, 0.75f);
    EXPECT_THAT (processor.sentWithNextBlock(), ElementsAre (Pair (Parameter::mix, 0.75f)));
}

TEST_F (Processor, BypassBeforeThePreparationLeavesTheAudioAlone)
{
    auto audio = noise (2, 64);
    // The buffer refers to the memory of audio, so any change by the processor would show up
    // there.
    juce::AudioBuffer buffer (pointersTo (audio).data(), 2, 64);
    juce::MidiBuffer midi;

    processor.processBlockBypassed (buffer, midi);
    EXPECT_EQ (audio, noise (2, 64));
}

TEST_F (Processor, LimitsAProgramNumberToThePresetsThatExist)
{
    // Below zero means the first preset, and past the end means the last, number 10.
    EXPECT_EQ (processor.getProgramName (-1).toStdString(), "Default");
    EXPECT_EQ (processor.getProgramName (500).toStdString(), "Aggressive Organ");

    processor.applyPreset (11);
    EXPECT_EQ (processor.getCurrentProgram(), 10);
}

TEST_F (Processor, SetsAParameterByIndexAsOneGesture)
{
    processor.findParameter (Parameter::power)->addListener (&gestures);

    // Just one of these indexes may reach the power parameter; the others have to be ignored
    // without harm.
    for (const auto index : { -1, 28, 64, 0 })
        processor.setParameterNotifyingHost (index, 0.0f);

    EXPECT_EQ (gestures.text, "(0)");
}

TEST_F (Processor, AnOutputParameterFollowsTheEngine)
{
    processor.findParameter (Parameter::mix)->addListener (&gestures);
    // Once named as an output, Mix has to take the engine's value during the block, and the host
    // has to see that as one complete gesture.
    processor.followEngineOutput ("Mix");
    processor.prepareToPlay (48000.0, 512);
    processor.sentWithNextBlock();

    EXPECT_EQ (gestures.text, "(0)");
}

} // namespace TVL::Test
