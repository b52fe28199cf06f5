#include "LibraryFixture.h"
#include "Screen.h"

#include <thread>

#ifdef __linux__
#include <malloc.h>
#endif

namespace TVL::Test
{

using Window = LibraryFixture;

TEST_F (Window, PaintsThePanelAndMovesTheNeedleWithTheAudio)
{
    plugin.start (48000.0, 512, true);

    for (int opening = 0; opening < 2; ++opening)
    {
        Host::EditorWindow window (plugin);
        const auto meter = [&] { return capture (window).area (952, 38, 202, 115); };

        ASSERT_TRUE (paints (window));
        EXPECT_EQ (capture (window).width, 1280);
        EXPECT_EQ (capture (window).height, 501);

        const auto atRest = meter();

        process (plugin, noise (2, 12000));
        EXPECT_TRUE (eventually (window, [&] { return ! lookAlike (meter(), atRest); }));

        process (plugin, Audio (2, Channel (48000)));
        EXPECT_TRUE (eventually (window, [&] { return lookAlike (meter(), atRest); }));
    }
}

#ifdef __linux__
// AddressSanitizer has an allocator of its own, so there it is LeakSanitizer that fails this test, at the exit.
TEST_F (Window, OpensAndClosesAHundredTimesDuringProcessingWithoutALeak)
{
    plugin.start (48000.0, 512, true);

    const std::jthread audioThread (
        [this] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
                process (plugin, noise (2, 500));
        });

    // Taken with the window open, when the pictures are sure to be in memory.
    const auto bytesInUseAfter = [this] (int openings)
    {
        size_t bytes = 0;

        for (int i = 0; i < openings; ++i)
        {
            Host::EditorWindow window (plugin);
            EXPECT_TRUE (paints (window));
            bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
        }

        return bytes;
    };

    const auto warmedUp = bytesInUseAfter (5);
    EXPECT_LE (bytesInUseAfter (100), warmedUp + 200'000);
}
#endif

} // namespace TVL::Test
