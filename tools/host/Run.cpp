// The program behind scripts/run: passes a sound through one of the plug-in's presets, into a file or live.

#include "EditorWindow.h"
#include "Sound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <thread>

namespace TVL::Host
{
namespace
{
    // The most frames given to the plug-in in one call, and the maximum that setUp() announces to
    // it.
    constexpr int blockSize = 512;

    struct Options
    {
        // Consumes the words from left to right. An option with a value takes the next word
        // whatever it looks like, so "--output a.wav b.wav" sets the output to a.wav and the input
        // to b.wav. An option that lacks its value, an unknown option or a second input ends in
        // the usage message.
        explicit Options (std::span<char*> arguments)
        {
            for (auto next = arguments.begin(); next != arguments.end();)
            {
                const std::string word = *next++;
                const auto hasValue = next != arguments.end();

                if (word == "--editor")
                    editor = true;
                else if (word == "--library" && hasValue)
                    library = *next++;
                else if (word == "--preset" && hasValue)
                    preset = *next++;
                else if (word == "--output" && hasValue)
                    output = *next++;
                else if (! word.empty() && ! word.starts_with ("-") && input.empty())
                    input = word;
                else
                    throw std::runtime_error (
                        "usage: scripts/run [--preset NAME] [--output FILE | --editor] [INPUT.wav]");
            }
        }

        std::string library, input, output;
        std::string preset = "Sparkling Drums";
        bool editor = false;
    };

    /** Interleaved and in place. */
    void process (Plugin& plugin, std::span<float> samples, size_t numChannels)
    {
        // Room for two channels at most, a limit that setUp() checks before any sound gets here.
        // Mono uses only the first.
        std::array<std::array<float, blockSize>, 2> block {};
        std::array channels { block[0].data(), block[1].data() };

        while (! samples.empty())
        {
            // Counts samples, not frames: 1300 stereo samples go through as 1024 and 276, which is
            // 512 and 138 frames.
            const auto piece = samples.first (std::min (samples.size(), blockSize * numChannels));

            // Splits the channels: in stereo, sample 5 goes to channel 1, frame 2. The loop after
            // the call reverses this.
            for (size_t i = 0; i < piece.size(); ++i)
                block[i % numChannels][i / numChannels] = piece[i];

            plugin.process (channels.data(), static_cast<int> (piece.size() / numChannels));

            for (size_t i = 0; i < piece.size(); ++i)
                piece[i] = block[i % numChannels][i / numChannels];

            samples = samples.subspan (piece.size());
        }
    }

    int findProgram (Plugin& plugin, const std::string& name)
    {
        const auto names = plugin.getProgramNames();
        std::string list;

        for (int program = 0; program < std::ssize (names); ++program)
        {
            if (names[program] == name)
                return program;

            // Gathers the quoted names passed so far, which the exception lists if no name
            // matches.
            list += (program == 0 ? "\"" : ", \"") + names[program] + "\"";
        }

        throw std::runtime_error ("there is no preset \"" + name + "\"; there are " + list);
    }

    void setUp (Plugin& plugin, const Sound& sound, int program)
    {
        // The count is tested first, because setLayout() would throw a less helpful exception for
        // one like 3.
        if (sound.numChannels > 2 || ! plugin.setLayout (sound.numChannels, sound.numChannels))
            throw std::runtime_error ("the plug-in takes mono or stereo, not " + std::to_string (sound.numChannels)
                                      + " channels");

        // The plug-in accepts a program once it has processed a block, and hands it to its engine with the next one.
        // Starting again then ends the glide, so that the preset is there from the first sample.
        std::vector<float> silence (sound.numChannels);

        plugin.start (sound.sampleRate, blockSize);
        // One sample per channel makes a block of a single frame.
        process (plugin, silence, silence.size());
        plugin.setProgram (program);
        process (plugin, silence, silence.size());
        plugin.start (sound.sampleRate, blockSize);
    }

    // Takes the sound by value, since it is processed in place and the caller's copy is const.
    void render (Plugin& plugin, Sound sound, const std::string& output)
    {
        const auto latency = plugin.effect.initialDelay;
        const auto extra = static_cast<ptrdiff_t> (latency) * sound.numChannels;

        // Silence at the end pushes out the delayed tail, and as much is then cut from the start.
        // With a latency of 100 frames in stereo, 200 samples are added and 200 removed, so the
        // length stays the same.
        sound.samples.insert (sound.samples.end(), extra, 0.0f);
        process (plugin, sound.samples, sound.numChannels);
        sound.samples.erase (sound.samples.begin(), sound.samples.begin() + extra);
        sound.write (output);

        std::printf ("Output:  %s, peak %.1f dBFS, latency of %d samples removed\n", output.c_str(),
                     sound.getPeakDecibels(), latency);
    }

    // Stands in for ALSA's default handler, which prints to stderr; play() reports a failed device
    // in its own words.
    void ignoreAlsaMessage (const char*, int, const char*, int, const char*, ...) {}

    /** Loops the sound through the plug-in in real time: to the default sound device, or else unheard. */
    void play (const std::stop_token& stop, Plugin& plugin, const Sound& sound)
    {
        snd_lib_error_set_handler (ignoreAlsaMessage);

        snd_pcm_t* device = nullptr;
        // The last two arguments let ALSA resample if the device lacks this rate, and ask for a
        // latency of 60000 microseconds, or 60 ms.
        const auto audible = snd_pcm_open (&device, "default", SND_PCM_STREAM_PLAYBACK, 0) == 0
                             && snd_pcm_set_params (device, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED,
                                                    sound.numChannels, sound.sampleRate, 1, 60000)
                                    == 0;

        std::puts (audible ? "Playing; close the window to stop."
                           : "Playing unheard, as there is no sound device; close the window to stop.");

        std::vector<float> block (static_cast<size_t> (blockSize) * sound.numChannels);

        for (size_t position = 0; ! stop.stop_requested();)
        {
            // The position keeps counting and the remainder wraps it, so the loop point may fall
            // inside a block. The sound must not be empty here, which run() ensures.
            std::ranges::generate (block, [&] { return sound.samples[position++ % sound.samples.size()]; });
            process (plugin, block, sound.numChannels);

            // The blocking write sets the pace. It returns a frame count or a negative error;
            // min() turns any count into 0, so that only errors reach snd_pcm_recover(), which can
            // repair an underrun. If there is no usable device or recovery fails, the thread
            // sleeps for one block instead, about 10.7 ms at 48 kHz.
            if (! audible
                || snd_pcm_recover (
                       device, std::min (0, static_cast<int> (snd_pcm_writei (device, block.data(), blockSize))), 1)
                       < 0)
                std::this_thread::sleep_for (std::chrono::duration<double> (blockSize) / sound.sampleRate);
        }

        // Tests the pointer and not audible, because a device can open and then refuse the
        // parameters.
        if (device != nullptr)
            snd_pcm_close (device);
    }

    void run (const Options& options)
    {
        const auto sound = options.input.empty() ? Sound::testSignal() : Sound::read (options.input);

        if (sound.samples.empty())
            throw std::runtime_error (options.input + " holds no audio");

        // Declared before the plug-in, so that it is unloaded after the plug-in has closed.
        const PluginLibrary library (options.library);
        Plugin plugin (library);
        setUp (plugin, sound, findProgram (plugin, options.preset));

        std::printf ("Input:   %s, %zu frames of %s at %d Hz, peak %.1f dBFS\nPlug-in: %s, preset \"%s\"\n",
                     options.input.empty() ? "the test signal" : options.input.c_str(), sound.getNumFrames(),
                     sound.numChannels == 1 ? "mono" : "stereo", sound.sampleRate, sound.getPeakDecibels(),
                     options.library.c_str(), options.preset.c_str());

        if (! options.editor)
            return render (plugin, sound, options.output);

        EditorWindow window (plugin);
        // Declared last and so destroyed first: its destructor requests a stop and joins, and only
        // then do the window and the plug-in go.
        const std::jthread audioThread (play, std::ref (plugin), std::cref (sound));

        // Discards the notices, which would otherwise pile up for as long as the editor is open.
        while (window.idle())
            plugin.takeNotices();
    }
} // namespace
} // namespace TVL::Host

int main (int argc, char** argv)
{
    try
    {
        // Parsed inside the try block, so that the usage message is printed like any other error.
        // The subspan drops the program's name.
        TVL::Host::run (TVL::Host::Options (std::span (argv, argc).subspan (1)));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf (stderr, "run: %s\n", error.what());
        return 1;
    }
}
