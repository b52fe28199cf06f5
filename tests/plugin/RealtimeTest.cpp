/*
 * Counts the hazards of processing one block and accepts none beyond the client's single lock,
 * with bypass off and on.
 */
#include "LibraryFixture.h"
#include "RealtimeWatch.h"

namespace TVL::Test
{

using LibraryOnTheAudioThread = LibraryFixture;

TEST_F (LibraryOnTheAudioThread, AllocatesNothingAndTakesNoLockOfItsOwn)
{
    // The buffers are set up outside the measured call, so their allocations do not count.
    auto audio = convertedTo<float> (noise (2, 512));
    auto channels = pointersTo (audio);

    const auto processABlock = [&] { plugin.process (channels.data(), 512); };

    // JUCE's client holds the processor's callback lock around every block.
    constexpr Hazards ofTheClient { .locks = 1 };

    plugin.start (48000.0, 512);

    setUnusualValues (plugin);

    EXPECT_EQ (hazardsOf (processABlock), ofTheClient);

    plugin.dispatch (Vst2::effSetBypass, 0, 1);
    EXPECT_EQ (hazardsOf (processABlock), ofTheClient);
}

} // namespace TVL::Test
