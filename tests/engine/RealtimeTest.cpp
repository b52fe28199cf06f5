/*
 * Runs the engine under a watch that counts allocations, deallocations and locks, and expects none
 * of them from the calls a host makes between two preparations. The watch itself is tried first on
 * actions with a known count, as a result of zero means nothing if it cannot see them. The last
 * test compares the memory work of repeated preparations.
 */
#include "OrvaneDsp.h"
#include "RealtimeWatch.h"
#include "Signals.h"

#include <gtest/gtest.h>

#include <mutex>

namespace TVL::Test
{

TEST (RealtimeWatch, SeesAllocationsAndLocks)
{
    std::mutex mutex;
    Channel channel;

    EXPECT_EQ (hazardsOf ([&] { channel.resize (100); }), (Hazards { .allocations = 1 }));
    // Relies on the line before: only a channel that owns memory has something to release.
    EXPECT_EQ (hazardsOf ([&] { channel = Channel(); }), (Hazards { .deallocations = 1 }));
    EXPECT_EQ (hazardsOf ([&] { const std::scoped_lock lock (mutex); }), (Hazards { .locks = 1 }));
}

TEST (EngineOnTheAudioThread, NeitherAllocatesNorLocks)
{
    // More than the 64 given to prepare(), so that longer blocks are covered too.
    constexpr int length = 300;
    auto doubles = noise (2, length);
    auto floats = convertedTo<float> (doubles);
    const auto doubleChannels = pointersTo (doubles);
    const auto floatChannels = pointersTo (floats);

    OrvaneDsp dsp (nullptr);

    const auto doEverything = [&]
    {
        for (int index = 0; index < Parameter::count; ++index)
            dsp.setParameter (index, 1.0f);

        dsp.process (length, doubleChannels.data(), doubleChannels.data());
        dsp.process (length, floatChannels.data(), floatChannels.data());
        dsp.processBypassed (length, doubleChannels.data(), doubleChannels.data());
        dsp.processBypassed (length, floatChannels.data(), floatChannels.data());
        dsp.getMeterValue (0);
    };

    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
    {
        dsp.prepare (sampleRate, 64, 2, 2);
        EXPECT_EQ (hazardsOf (doEverything), Hazards {}) << sampleRate;
    }
}

TEST (EngineRebuild, KeepsOneEarlierGenerationOfItsBuffersAndNoMore)
{
    OrvaneDsp dsp (nullptr);
    dsp.prepare (48000.0, 64, 2, 2);

    const auto second = hazardsOf ([&] { dsp.prepare (48000.0, 65, 2, 2); });
    const auto third = hazardsOf ([&] { dsp.prepare (48000.0, 66, 2, 2); });

    // The second call keeps the first buffers beside its new ones; the third releases as many as
    // it allocates.
    EXPECT_GT (second.allocations, second.deallocations);
    EXPECT_EQ (third.allocations, third.deallocations);
}

} // namespace TVL::Test
