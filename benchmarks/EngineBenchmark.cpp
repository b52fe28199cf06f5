/*
 * Times how long the engine takes to process one block of noise, at several sample rates, in mono
 * and stereo, with the band frequencies at rest or moving. Each case prepares an engine, has every
 * band boost and saturate, and prepares it again before the timed loop feeds it the same input
 * over and over. The report then relates the time to frames and to real time.
 */
#include "OrvaneDsp.h"
#include "Workload.h"

namespace TVL
{
namespace
{
    void engine (benchmark::State& state)
    {
        const auto sampleRate = 1000.0 * static_cast<double> (state.range (0));
        const auto numChannels = static_cast<int> (state.range (1));
        const auto automated = state.range (2) != 0;

        OrvaneDsp dsp (nullptr);
        dsp.prepare (sampleRate, Workload::blockSize, numChannels, numChannels);
        Workload::boostAndSaturate ([&] (int index, float value) { dsp.setParameter (index, value); });

        // A second preparation ends the glide to those values.
        dsp.prepare (sampleRate, Workload::blockSize, numChannels, numChannels);

        // The generator starts from its default seed, so each case gets the same samples.
        const auto input = Workload::noise();
        Workload::Block output;
        const std::array inputs { input[0].data(), input[1].data() };
        const std::array outputs { output[0].data(), output[1].data() };
        auto sweep = 0.0f;

        for ([[maybe_unused]] auto iteration : state)
        {
            if (automated)
            {
                // Gives 0.01, 0.02 and so on, then returns to 0 after about a hundred blocks, so
                // no two successive blocks share a frequency.
                sweep = sweep < 0.99f ? sweep + 0.01f : 0.0f;

                for (int band = 0; band < numBands; ++band)
                    dsp.setParameter (bandParameter (band, BandControl::freq), sweep);
            }

            dsp.process (Workload::blockSize, inputs.data(), outputs.data());
            benchmark::DoNotOptimize (output);
        }

        Workload::report (state, Workload::blockSize, sampleRate);
    }

    BENCHMARK (engine)
        ->ArgNames ({ "kHz", "channels", "automated" })
        ->ArgsProduct ({ { 48, 96, 192 }, { 2, 1 }, { 0, 1 } })
        ->Unit (benchmark::kMicrosecond);
} // namespace
} // namespace TVL
