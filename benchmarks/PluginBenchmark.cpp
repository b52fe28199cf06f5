#include "EditorWindow.h"
#include "Workload.h"

#include <optional>

namespace TVL
{
namespace
{
    /** A second of noise, and then a minute of noise or of silence. Silence is where denormals would cost. */
    void minuteAfterASignal (benchmark::State& state)
    {
        constexpr int sampleRate = 48000;
        constexpr int blocksPerSecond = sampleRate / Workload::blockSize;

        const Host::PluginLibrary library (ORVANE_LIBRARY);
        Host::Plugin plugin (library);

        // For the bands, the host's number is the parameter index plus one.
        Workload::boostAndSaturate ([&] (int index, float value) { plugin.setParameter (index + 1, value); });
        plugin.start (sampleRate, Workload::blockSize);

        const auto play = [&] (const Workload::Block& input, int seconds)
        {
            for (int i = 0; i < seconds * blocksPerSecond; ++i)
            {
                auto block = input;
                std::array channels { block[0].data(), block[1].data() };
                plugin.process (channels.data(), Workload::blockSize);
            }
        };

        for ([[maybe_unused]] auto iteration : state)
        {
            state.PauseTiming();
            play (Workload::noise(), 1);
            state.ResumeTiming();

            play (state.range (0) != 0 ? Workload::Block {} : Workload::noise(), 60);
        }

        Workload::report (state, 60 * blocksPerSecond * Workload::blockSize, sampleRate);
    }

    /** In a new instance each time, so that no picture is still decoded. */
    void openEditor (benchmark::State& state)
    {
        const Host::PluginLibrary library (ORVANE_LIBRARY);
        std::optional<Host::Plugin> plugin;
        std::optional<Host::EditorWindow> window;

        for ([[maybe_unused]] auto iteration : state)
        {
            state.PauseTiming();
            window.reset();
            plugin.emplace (library);
            state.ResumeTiming();

            window.emplace (*plugin);
        }
    }

    BENCHMARK (minuteAfterASignal)
        ->ArgName ("silent")
        ->DenseRange (0, 1)
        ->Iterations (3)
        ->Unit (benchmark::kMillisecond);
    BENCHMARK (openEditor)->Iterations (5)->UseRealTime()->Unit (benchmark::kMillisecond);
} // namespace
} // namespace TVL
