/*
 * Drives the plugin through its VST2 opcodes and callbacks and compares the answers with fixed
 * texts, figures, reference audio and saved state. A test that plays audio sets parameters and
 * layout first, then calls start and process, because start prepares the engine for the layout and
 * settings in force. The third argument of start goes with the sample type of the blocks that
 * follow: true for double, false for float. Program changes need more care, since the plugin
 * swallows some of them while a host sets it up; startAndPlay gets a test past that phase.
 */
#include "LibraryFixture.h"
#include "NativeWindow.h"
#include "ReferenceCases.h"
#include "Sandbox.h"

#include <thread>

namespace TVL::Test
{
namespace
{
    using namespace Vst2;
    using testing::ElementsAre;
    using testing::IsEmpty;

    using Library = LibraryFixture;

    // Turns raw choice numbers into the 0 to 1 range of the host: a raw 1 with a lastChoice of 4
    // is sent as 0.25. Parameters that are missing from the values keep their current setting.
    void setRawValues (Plugin& plugin, const RawValues& values)
    {
        // The loop counts in the host's order, while the values are keyed by the parameter's own
        // index. The two orders differ, so number must not be used as the key.
        for (int number = 0; number < std::ssize (hostParameters); ++number)
            if (const auto& parameter = hostParameters[number]; values.contains (parameter.index))
                plugin.setParameter (number, values.at (parameter.index) / static_cast<float> (parameter.lastChoice));
    }

    /** Gets past the guard against a host's first program change. */
    void startAndPlay (Plugin& plugin)
    {
        plugin.start (48000.0, 512, true);
        // One sample per channel is enough, since it matters only that a block was processed.
        process (plugin, noise (2, 1));
    }
} // namespace

TEST_F (Library, TellsTheHostWhoItIs)
{
    const auto& effect = plugin.effect;

    EXPECT_EQ (plugin.getText (effGetEffectName), "Orvane");
    EXPECT_EQ (plugin.getText (effGetProductString), "Orvane");
    EXPECT_EQ (plugin.getText (effGetVendorString), "Tarvelle");
    EXPECT_EQ (effect.uniqueID, 0x4F727631);
    EXPECT_EQ (effect.version, 0x30000);
    // Compared as a whole, so a flag that is added fails here just like one that is lost.
    EXPECT_EQ (effect.flags, 0x1231);
    // The 11 programs also appear as names in ListsItsPrograms and as checksums further down. All
    // three places have to agree.
    EXPECT_EQ (std::tie (effect.numInputs, effect.numOutputs, effect.numParams, effect.numPrograms),
               std::tuple (2, 2, 28, 11));
    EXPECT_EQ (plugin.dispatch (effGetVendorVersion), 0x30000);
    EXPECT_EQ (plugin.dispatch (effGetPlugCategory), 1);
    EXPECT_EQ (plugin.dispatch (effGetVstVersion), 2400);
    EXPECT_EQ (plugin.dispatch (effGetTailSize), 0);
    EXPECT_EQ (plugin.sendText (effCanDo, 0, "bypass"), 1);
    // In VST2, -1 is a definite no, whereas 0 would only mean that the plugin does not know.
    EXPECT_EQ (plugin.sendText (effCanDo, 0, "receiveVstMidiEvent"), -1);
    EXPECT_EQ (plugin.sendText (effCanDo, 0, "sendVstMidiEvent"), -1);
}

TEST_F (Library, PublishesItsParametersWithTheirTextsBothWays)
{
    for (int number = 0; number < std::ssize (hostParameters); ++number)
    {
        const auto& expected = hostParameters[number];
        SCOPED_TRACE (expected.name);

        EXPECT_EQ (plugin.getText (effGetParamName, number), expected.name);
        EXPECT_EQ (plugin.getText (effGetParamLabel, number), "");
        EXPECT_EQ (plugin.getText (effGetParamDisplay, number), expected.defaultText);
        EXPECT_EQ (plugin.getParameter (number), expected.defaultValue);
        EXPECT_EQ (plugin.dispatch (effCanBeAutomated, number), 1);

        // Moves the value off its default, so that the default text below has to be parsed and
        // applied to pass.
        plugin.setParameter (number, unusualValue (number));
        const auto unusualText = plugin.getText (effGetParamDisplay, number);

        plugin.sendText (effString2Parameter, number, expected.defaultText);
        // The text is rounded for display, so the value that is read back may differ slightly from
        // the one that was set.
        EXPECT_NEAR (plugin.getParameter (number), expected.defaultValue, 0.005f);

        plugin.sendText (effString2Parameter, number, unusualText);
        EXPECT_NEAR (plugin.getParameter (number), unusualValue (number), 0.005f);
    }

    // These texts rely on the loop having left every parameter close to its unusual value.
    EXPECT_EQ (plugin.getText (effGetParamDisplay, plugin.findParameter ("Listen Band")), "MF");
    EXPECT_EQ (plugin.getText (effGetParamDisplay, plugin.findParameter ("Input Gain")), "-17.3 dB");
    EXPECT_EQ (plugin.getText (effGetParamDisplay, plugin.findParameter ("Low Filter Gain")), "-6.83 dB");
}

TEST_F (Library, AnnouncesItsLatencyWhenItIsFirstSwitchedOn)
{
    // The wait below handles events through this window, as the notice need not have arrived when
    // start returns.
    Host::NativeWindow eventLoop ("Messages");
    std::vector<Plugin::Notice> notices;

    EXPECT_EQ (plugin.effect.initialDelay, 0);
    plugin.start (44100.0, 512);
    EXPECT_EQ (plugin.effect.initialDelay, latency);

    // Taking the notices removes them from the plugin, so the condition itself has to keep the
    // batch. The first batch that is not empty ends the wait and must hold exactly one notice.
    waitUntil ([&] { return ! (notices = plugin.takeNotices()).empty(); }, [&] { eventLoop.handleEvents(); });
    EXPECT_THAT (notices, ElementsAre (Plugin::Notice { audioMasterIOChanged }));
}

TEST_F (Library, MatchesTheReferenceFiguresInBothPrecisionsAndAfterEveryChangeOfSettings)
{
    for (const auto& reference : referenceCases)
    {
        // A new instance for each case, so that no settings or sound from the previous one can
        // leak into the comparison.
        Plugin instance (library);
        setRawValues (instance, reference.values);
        ASSERT_TRUE (instance.setLayout (reference.numChannels(), reference.numChannels()));

        instance.start (reference.sampleRate, 512, true);
        reference.expectOutput (process (instance, reference.input()));

        // Another block size rebuilds the engine, so the same glide from the defaults is heard again.
        instance.start (reference.sampleRate, 1024, false);
        // The samples pass through float on the way in and out, hence the explicit tolerance.
        reference.expectOutput (convertedTo<double> (process (instance, convertedTo<float> (reference.input()))),
                                1.0e-6);
    }
}

TEST_F (Library, BypassKeepsTheLatencyAndNothingElse)
{
    const auto input = noise (2, 1200);

    // A raised gain makes processing audible, so the exact comparisons below fail if any of it
    // gets through the bypass.
    set ("Output Gain", 1.0f);
    plugin.dispatch (effSetBypass, 0, 1);

    plugin.start (48000.0, 512, false);
    // Exact equality works here only because the noise survives the conversion to float and back
    // unchanged.
    EXPECT_EQ (convertedTo<double> (process (plugin, convertedTo<float> (input))), delayed (input));

    plugin.start (48000.0, 512, true);
    EXPECT_EQ (process (plugin, input), delayed (input));

    plugin.dispatch (effSetBypass, 0, 0);
    // With bypass off, the same input must come out clearly different, which shows that it was the
    // bypass that kept it intact.
    EXPECT_GT (largestDifference (process (plugin, input), delayed (input), 1000), 1.0);
}

TEST_F (Library, AcceptsOnlyMonoToMonoAndStereoToStereo)
{
    // Equal counts alone are not enough: of the 16 pairs, 0 to 0 and 6 to 6 must be refused as
    // well.
    for (const auto numInputs : { 0, 1, 2, 6 })
        for (const auto numOutputs : { 0, 1, 2, 6 })
            EXPECT_EQ (plugin.setLayout (numInputs, numOutputs),
                       numInputs == numOutputs && (numInputs == 1 || numInputs == 2))
                << numInputs << " to " << numOutputs;
}

TEST_F (Library, ABlockThatItWasNotPreparedForPassesUntouchedUntilTheNextUsablePreparation)
{
    // The first four cases start with an unusable sample rate. The last two start properly, but
    // then get blocks with another number of channels.
    struct Case
    {
        double sampleRate;
        int preparedChannels, blockChannels;
    };

    const auto& reference = referenceCases[0];
    setRawValues (plugin, reference.values);

    for (const auto& c : { Case { 0.0, 2, 2 },
                           { -48000.0, 2, 2 },
                           { notANumber, 2, 2 },
                           { infinity, 2, 2 },
                           { 48000.0, 1, 2 },
                           { 48000.0, 2, 1 } })
    {
        SCOPED_TRACE (testing::Message() << c.sampleRate << " Hz, " << c.preparedChannels << " to " << c.blockChannels);
        const auto input = noise (c.blockChannels, 600);

        // The previous round leaves the plugin running, so it is stopped before its layout
        // changes.
        plugin.stop();
        ASSERT_TRUE (plugin.setLayout (c.preparedChannels, c.preparedChannels));
        plugin.start (c.sampleRate, 512, true);
        // No start follows this change, so the engine stays prepared for preparedChannels while
        // the blocks have blockChannels.
        ASSERT_TRUE (plugin.setLayout (c.blockChannels, c.blockChannels));

        // Bypass off comes last, because the reference check below needs the plugin to process
        // again.
        for (const auto bypassed : { 1, 0 })
        {
            plugin.dispatch (effSetBypass, 0, bypassed);
            // The output must equal the input without any delay, even when bypassed. That differs
            // from a bypass after a usable preparation, which keeps the latency.
            EXPECT_EQ (largestDifference (process (plugin, input), input), 0.0) << bypassed;
        }

        ASSERT_TRUE (plugin.setLayout (2, 2));
        plugin.start (reference.sampleRate, 1024, true);
        reference.expectOutput (process (plugin, reference.input()));
    }
}

TEST_F (Library, ProcessesWithDenormalsOffAndGivesTheHostItsModeBack)
{
    // 1.0e-310 lies below the smallest normal double, about 2.2e-308, so it counts as zero once
    // denormals are off.
    const Audio denormal (2, Channel (200, 1.0e-310));
    plugin.start (48000.0, 512, true);

    EXPECT_EQ (process (plugin, denormal), Audio (2, Channel (200)));

    // The volatile read makes the multiplication happen at run time, in the mode that the plugin
    // left behind. With denormals on, the result is about 2.0e-10 and passes; with them off, it
    // would be 0.
    const volatile double tiny = denormal[0][0];
    EXPECT_GT (tiny * 2.0 * 1.0e300, 1.0e-10);
}

TEST_F (Library, AValueThatIsNotANumberChangesNeitherTheSoundNorTheState)
{
    const auto& reference = referenceCases[0];
    setRawValues (plugin, reference.values);
    // Saved before any bad value is sent, so the last check can tell whether one of them got into
    // the state.
    const auto state = plugin.getState();

    for (int number = 0; number < plugin.effect.numParams; ++number)
        plugin.setParameter (number, notANumber);

    plugin.start (reference.sampleRate, 512, true);

    reference.expectOutput (process (plugin, reference.input()));
    EXPECT_EQ (plugin.getState(), state);
}

//==============================================================================
TEST_F (Library, ListsItsPrograms)
{
    // The new name must have no effect: program 0 is still expected as "Default" below.
    plugin.sendText (effSetProgramName, 0, "Renamed");

    EXPECT_THAT (plugin.getProgramNames(),
                 ElementsAre ("Default", "ZN-808 EQ", "ZN - Percussion Parallel", "ZN - Kick Parallel",
                              "ZN - Lead Vocal", "ZN - Vocal Parallel", "Sparkling Drums", "Growling Bass",
                              "Twangy Guitar", "Full Grand Piano", "Aggressive Organ"));
}

TEST_F (Library, SwallowsTheProgramChangesOfAHostThatIsSettingItUp)
{
    const auto programAfterSelecting = [this] (int program)
    {
        plugin.setProgram (program);
        return plugin.dispatch (effGetProgram);
    };

    // The first request after loading is swallowed, leaving both the program number and the values
    // alone. The same request then works the second time.
    EXPECT_EQ (programAfterSelecting (3), 0);
    EXPECT_EQ (get ("Low Filter Gain"), 0.5f);
    EXPECT_EQ (programAfterSelecting (3), 3);
    EXPECT_EQ (get ("Low Filter Gain"), 1.0f);

    // Once more after the first preparation, for which a bypassed block makes no difference.
    plugin.dispatch (effSetBypass, 0, 1);
    startAndPlay (plugin);
    EXPECT_EQ (programAfterSelecting (5), 3);

    // A second preparation does not bring the guard back, so this request takes effect at once.
    plugin.start (96000.0, 64);
    EXPECT_EQ (programAfterSelecting (5), 5);
}

TEST_F (Library, AProgramSetsEveryParameterAndTellsTheHostInIndexOrder)
{
    const auto defaults = valuesOf (plugin);
    startAndPlay (plugin);
    plugin.setProgram (2);

    auto notices = plugin.takeNotices();
    // The start also raises the latency notice, which is not part of the program change and would
    // upset the count and the order.
    std::erase (notices, Plugin::Notice { audioMasterIOChanged });
    ASSERT_EQ (notices.size(), hostParameters.size());

    for (int index = 0; index < std::ssize (notices); ++index)
    {
        EXPECT_EQ (notices[index].opcode, audioMasterAutomate);
        // A notice carries the host's number for the parameter. Looked up in hostParameters, these
        // numbers must give the indices 0, 1, 2 and so on without a gap.
        EXPECT_EQ (hostParameters[notices[index].index].index, index);
    }

    // The preset holds 0.5 for this switch. The host hears that value, and the tie goes to "Off".
    EXPECT_EQ (notices[3].value, 0.5f);
    EXPECT_EQ (get ("AutoListen On"), 0.0f);
    EXPECT_EQ (get ("Output Gain"), 0.605f);

    // Moves the parameters away from the defaults, so that program 0 has to restore them itself.
    setUnusualValues (plugin);

    plugin.setProgram (0);
    EXPECT_EQ (valuesOf (plugin), defaults);
}

TEST_F (Library, ProgramsKeepTheirValuesAndNoneLeavesABandSoloed)
{
    // Of each program's values, every one weighted by its parameter index plus one.
    const std::array checksums { 206.000000, 201.230000, 194.420000, 184.765000, 183.961565, 202.750000,
                                 215.057277, 254.456914, 218.563179, 224.973399, 228.418322 };

    startAndPlay (plugin);

    for (int program = 0; program < plugin.effect.numPrograms; ++program)
    {
        plugin.setProgram (program);

        auto checksum = 0.0;

        // The weights reveal swapped values, which a plain sum would miss: 0.5 and 1.0 at indices
        // 0 and 1 add up to 2.5, but to 2.0 the other way round.
        for (int number = 0; number < std::ssize (hostParameters); ++number)
            checksum += (hostParameters[number].index + 1.0) * plugin.getParameter (number);

        EXPECT_NEAR (checksum, checksums.at (program), 5.0e-6) << program;
        EXPECT_EQ (get ("Listen Band"), 0.0f) << program;
    }

    // Program 6 is "Sparkling Drums". It must raise a 12 kHz sine by about 2 dB, which takes the
    // amplitude from 0.1 to roughly 0.126.
    plugin.setProgram (6);
    const auto output = process (plugin, Audio (2, sine (0.1, 12000.0, 48000.0, 48000)));
    EXPECT_NEAR (toDecibels (componentAt (12000.0, output[0], 48000.0) / 0.1), 2.0, 0.5);
}

//==============================================================================
TEST_F (Library, WritesItsStateByteForByte)
{
    // The state stores the number of the choice, not the host's value, so 0.6 appears below as
    // 3.0.
    set ("Listen Band", 0.6f);
    // 0.605 has no exact float, so the state shows the nearest one, written out with the digits of
    // a double.
    set ("Output Gain", 0.605f);

    // The parameters are sorted by the bytes of their id, which puts "High Medium Filter" before
    // "HighF On" because a space sorts before letters.
    EXPECT_EQ (plugin.getState(),
               chunkOf (R"(<?xml version="1.0" encoding="UTF-8"?> <OK><PARAM id="AutoListen On" value="0.0"/>)"
                        R"(<PARAM id="High Filter Freq" value="0.5"/><PARAM id="High Filter Gain" value="0.5"/>)"
                        R"(<PARAM id="High Filter Saturation" value="0.0"/>)"
                        R"(<PARAM id="High Medium Filter Freq" value="0.5"/>)"
                        R"(<PARAM id="High Medium Filter Gain" value="0.5"/>)"
                        R"(<PARAM id="High Medium Filter Saturation" value="0.0"/>)"
                        R"(<PARAM id="HighF On" value="1.0"/><PARAM id="HighMidF On" value="1.0"/>)"
                        R"(<PARAM id="Input Gain" value="0.5"/><PARAM id="LF On" value="1.0"/>)"
                        R"(<PARAM id="Listen Band" value="3.0"/>)"
                        R"(<PARAM id="Low Filter Freq" value="0.5"/><PARAM id="Low Filter Gain" value="0.5"/>)"
                        R"(<PARAM id="Low Filter Saturation" value="0.0"/>)"
                        R"(<PARAM id="Low Medium Filter Freq" value="0.5"/>)"
                        R"(<PARAM id="Low Medium Filter Gain" value="0.5"/>)"
                        R"(<PARAM id="Low Medium Filter Saturation" value="0.0"/><PARAM id="LowMidF On" value="1.0"/>)"
                        R"(<PARAM id="Medium Filter Freq" value="0.5"/><PARAM id="Medium Filter Gain" value="0.5"/>)"
                        R"(<PARAM id="Medium Filter Saturation" value="0.0"/><PARAM id="MediumF On" value="1.0"/>)"
                        R"(<PARAM id="Mix" value="1.0"/><PARAM id="Mode" value="0.5"/>)"
                        R"(<PARAM id="Output Gain" value="0.6050000190734863"/>)"
                        R"(<PARAM id="Power" value="1.0"/><PARAM id="VUMode" value="1.0"/></OK>)"));
}

TEST_F (Library, ASecondInstanceRecallsTheStateAndSoundsTheSame)
{
    setUnusualValues (plugin);

    set ("Power", 1.0f);
    const auto state = plugin.getState();

    Plugin second (library);
    second.setState (state);
    // Discards the notices of the first recall. Loading the same state again, and then a chunk
    // that is refused, must cause no new ones.
    second.takeNotices();
    second.setState (state);
    // Nested 200000 levels deep, this would exhaust the stack of a parser that simply recurses. It
    // must leave the values as they are.
    second.setState (chunkOf ("<OK>" + repeated ("<a>", 200000) + repeated ("</a>", 200000) + "</OK>"));

    EXPECT_THAT (second.takeNotices(), IsEmpty());
    EXPECT_EQ (valuesOf (second), valuesOf (plugin));
    EXPECT_EQ (second.getState(), state);

    startAndPlay (plugin);
    startAndPlay (second);
    // Both instances have played the same single sample before, so their histories match and the
    // outputs can be compared exactly.
    EXPECT_EQ (process (second, noise (2, 2000)), process (plugin, noise (2, 2000)));
}

TEST_F (Library, NoChunkCrashesOrFreezesItOrSpoilsTheNextSave)
{
    // Many small elements, bytes that are not valid UTF-8, a processing instruction, and character
    // references that are cut off or empty.
    for (const auto& text :
         { "<OK>" + repeated ("<a><b/></a>", 255) + "</OK>", "<OK a=\"" + repeated ("\xc1\x81", 3000) + "\"/>",
           std::string ("<OK><?a?>b</OK>"), std::string ("<OK>&#x"), std::string ("<OK>&<a>&#x;</OK>") })
    {
        Plugin damaged (library), reopened (library);

        damaged.setState (chunkOf (text));
        setUnusualValues (damaged);
        // The save is made after the bad chunk was loaded, so leftovers from it that disturb a
        // later recall show up as different values.
        reopened.setState (damaged.getState());

        EXPECT_EQ (valuesOf (reopened), valuesOf (damaged)) << text.substr (0, 20);
    }
}

// A plain TEST, because the fixture brings a library of its own, and one that stays open could
// keep the library from being unloaded.
TEST (LibraryLifetime, CanBeLoadedUsedAndUnloadedManyTimes)
{
    const auto& reference = referenceCases[0];

    for (int cycle = 0; cycle < 30; ++cycle)
    {
        const Host::PluginLibrary library (ORVANE_LIBRARY);
        Plugin plugin (library);

        setRawValues (plugin, reference.values);
        plugin.start (reference.sampleRate, 512, true);
        // The thread has ended before plugin and then library are destroyed, so it never runs code
        // from an unloaded library.
        std::thread ([&] { reference.expectOutput (process (plugin, reference.input())); }).join();
    }
}

} // namespace TVL::Test
