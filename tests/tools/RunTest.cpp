/*
 * Runs the command-line tool as a separate process in the sandbox and judges it from outside: by
 * its exit status, what it prints and the WAV file it leaves. writeWav() prepares input, run()
 * starts the tool and waits for it, and readOutput() loads the result as interleaved samples.
 */
#include "../plugin/Screen.h"
#include "Signals.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <future>
#include <thread>

namespace TVL::Test
{
namespace
{
    using testing::HasSubstr;

    /** The program behind scripts/run, working in the sandbox. */
    struct RunTool : testing::Test
    {
        static bool run (const std::string& arguments)
        {
            // A bare cd goes to HOME, the sandbox's folder, so relative names in the arguments and
            // the redirections land there.
            const auto command = "cd && '" ORVANE_RUN "' --library '" ORVANE_LIBRARY "' --output out.wav " + arguments
                                 + " >said 2>complained";
            return std::system (command.c_str()) == 0;
        }

        static void writeWav (const char* name, int numChannels, const Channel& samples)
        {
            // The handle is a temporary, so the file is complete and closed when the statement
            // ends.
            SndfileHandle (Sandbox::folder() / name, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_24, numChannels, 44100)
                .write (samples.data(), std::ssize (samples));
        }

        Channel readOutput() const
        {
            SndfileHandle file (output);
            Channel samples (file.frames() * file.channels());

            file.read (samples.data(), std::ssize (samples));
            return samples;
        }

        const std::filesystem::path output = Sandbox::folder() / "out.wav";
    };
} // namespace

TEST_F (RunTool, RemovesTheLatencyAndAppliesThePresetFromTheFirstSample)
{
    const auto tone = sine (0.1, 12000.0, 44100.0, 4510);
    writeWav ("in.wav", 1, tone);

    ASSERT_TRUE (run ("--preset Default in.wav"));
    EXPECT_EQ (readOutput().size(), tone.size());
    // Leaves out the first 50 samples and the last 50. Latency that remained would show as a large
    // difference, as a period at 12 kHz is under 4 samples.
    EXPECT_LT (largestDifference ({ { tone.begin(), tone.end() - 50 } }, { readOutput() }, 50), 1.0e-4);

    // A glide would still be far from the preset's +2 dB here.
    ASSERT_TRUE (run ("--preset 'Sparkling Drums' in.wav"));
    const auto boosted = readOutput();
    // +2 dB makes 0.1 into 0.1 * 10^(2 / 20) = 0.126. The stretch runs from 2.3 to 5.7 ms.
    EXPECT_NEAR (*std::max_element (boosted.begin() + 100, boosted.begin() + 250), 0.126, 0.006);
}

TEST_F (RunTool, MakesItsOwnSignalAndSaysWhatItDid)
{
    ASSERT_TRUE (run (""));

    // Two interleaved channels of 192000 frames.
    EXPECT_EQ (readOutput().size(), 2u * 192000u);
    EXPECT_THAT (readFile (Sandbox::folder() / "said"),
                 testing::AllOf (HasSubstr ("test signal"), HasSubstr ("Sparkling Drums"), HasSubstr ("out.wav")));
}

TEST_F (RunTool, FailsWithOneLineAndNoOutput)
{
    writeFile (Sandbox::folder() / "text.wav", "no audio");
    writeWav ("surround.wav", 6, Channel (600));

    for (const auto* arguments :
         { "missing.wav", "text.wav", "surround.wav", "--preset Unknown", "--preset", "--output no/folder.wav" })
    {
        EXPECT_FALSE (run (arguments)) << arguments;
        EXPECT_THAT (readFile (Sandbox::folder() / "complained"), testing::MatchesRegex ("run: [^\n]+\n")) << arguments;
        EXPECT_FALSE (exists (output)) << arguments;
    }
}

TEST_F (RunTool, PlaysThroughTheEditorUntilItsWindowIsClosed)
{
    const auto played = Sandbox::folder() / "played";
    // ALSA's default device becomes a pipe that keeps the first 100000 bytes. The cat reads the
    // rest, so that the player isn't cut off.
    writeFile (Sandbox::folder() / ".asoundrc",
               "pcm.!default { type file; slave.pcm null; file \"|head -c 100000 >played; cat >/dev/null\" }\n");

    // run() blocks until the tool ends, so it needs a thread of its own while this one closes the
    // window.
    auto finished = std::async (std::launch::async, run, "--editor");

    // EXPECT rather than ASSERT, as the window must be closed even after a failure: the future's
    // destructor waits for the tool.
    EXPECT_TRUE (waitUntil ([&] { return ! findWindows ("Orvane").empty() && readFile (played).size() == 100000; },
                            [] { std::this_thread::sleep_for (std::chrono::milliseconds (20)); }));
    closeWindows ("Orvane");

    EXPECT_TRUE (finished.get());
    EXPECT_NE (readFile (played), std::string (100000, '\0'));
    EXPECT_FALSE (exists (output));
}

} // namespace TVL::Test
