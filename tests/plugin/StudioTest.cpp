/*
 * Three plug-in instances from one loaded library are worked from many threads at six sample rates
 * in turn. In each round, workers automate, switch programs and copy states on randomly picked
 * instances, one more worker per instance plays noise through it, and the main thread opens and
 * closes pairs of editors. The main thread alone stops, lays out and starts an instance, before
 * that instance's playing worker exists. A round ends when its workers are done, so no playing
 * overlaps the next set-up.
 */
#include "EditorWindow.h"
#include "LibraryFixture.h"

#include <future>
#include <thread>

namespace TVL::Test
{
namespace
{
    using Random = std::minstd_rand;

    constexpr int maxBlockSize = 8192;

    /** Does a job a fixed number of times on a thread of its own, with a short rest after each. */
    std::future<void> startWork (Random random, int rounds, std::function<void (Random&)> job)
    {
        return std::async (std::launch::async,
                           [=, job = std::move (job)]() mutable
                           {
                               for (int round = 0; round < rounds; ++round)
                               {
                                   job (random);
                                   std::this_thread::sleep_for (std::chrono::milliseconds (2));
                               }
                           });
    }

    // Polls without waiting. This works because std::launch::async rules out a deferred future,
    // which would never report ready here.
    bool isDone (const std::future<void>& work)
    {
        return work.wait_for (std::chrono::seconds (0)) == std::future_status::ready;
    }

    int below (int limit, Random& random)
    {
        return std::uniform_int_distribution (0, limit - 1) (random);
    }

    // The exponent runs from 0 to 14, so the limit lies between 1 and 16384, and lengths above
    // 8192 are cut to that.
    template <typename Sample>
    void playABlock (Plugin& plugin, int numChannels, Random& random)
    {
        // As many short blocks as long ones, and now and then the longest.
        const auto length = std::min (maxBlockSize, 1 + below (1 << below (15, random), random));
        const auto input = convertedTo<Sample> (noise (numChannels, length));
        auto audio = input;

        plugin.process (pointersTo (audio).data(), length);
        // Noise that comes back identical would mean that nothing was processed. Blocks within the
        // latency are exempt.
        ASSERT_FALSE (length > latency && audio == input);

        for (const auto& channel : audio)
            ASSERT_TRUE (std::ranges::all_of (channel, [] (Sample sample) { return std::isfinite (sample); }));
    }

    // Of the 1.4 wide range, 0.2 lies beyond each end, so about one value in seven becomes exactly
    // 0 and as many exactly 1.
    void automate (Plugin& plugin, Random& random)
    {
        // Often right at the ends of the ranges.
        for (int number = 0; number < std::ssize (hostParameters); ++number)
            plugin.setParameter (number,
                                 std::clamp (std::uniform_real_distribution (-0.2f, 1.2f) (random), 0.0f, 1.0f));
    }
} // namespace

TEST (Studio, SurvivesAHardDay)
{
    const Host::PluginLibrary library (ORVANE_LIBRARY);
    std::array<Plugin, 3> plugins { Plugin (library), Plugin (library), Plugin (library) };

    const auto anyOf = [&] (Random& random) -> Plugin& { return plugins[below (std::ssize (plugins), random)]; };

    const auto copyState = [&] (Random& random)
    {
        const auto state = anyOf (random).getState();
        anyOf (random).setState (state);
    };

    // The default seed makes the first round's draws repeatable. Later ones depend on how often
    // the window loop below has drawn.
    std::mt19937 setUp;

    for (const auto sampleRate : { 44100.0, 96000.0, 48000.0, 192000.0, 22050.0, 88200.0 })
    {
        // A future from std::async waits in its destructor, so even a failed assertion lets the
        // workers finish before the plug-ins they refer to are destroyed.
        std::vector<std::future<void>> work;
        const auto start = [&] (int rounds, auto job) { work.push_back (startWork (Random (setUp()), rounds, job)); };

        // These begin first, so they also meet the instances while those are being switched off and on.
        start (400, [&] (Random& random) { automate (anyOf (random), random); });
        start (400, [&] (Random& random) { anyOf (random).setProgram (below (11, random)); });
        start (200, copyState);

        for (auto& plugin : plugins)
        {
            const auto numChannels = 1 + static_cast<int> (setUp() % 2);
            const auto inDoubles = setUp() % 2 == 1;
            const auto play = inDoubles ? playABlock<double> : playABlock<float>;

            plugin.stop();
            ASSERT_TRUE (plugin.setLayout (numChannels, numChannels));
            plugin.start (sampleRate, maxBlockSize, inDoubles);
            start (300, [&plugin, numChannels, play] (Random& random) { play (plugin, numChannels, random); });
        }

        do
        {
            // The second window takes the next instance, wrapping from 2 to 0, so the two differ.
            const auto first = setUp() % plugins.size();
            Host::EditorWindow window (plugins[first]), otherWindow (plugins[(first + 1) % plugins.size()]);

            for (int turn = 0; turn < 10; ++turn)
                ASSERT_TRUE (window.idle() && otherWindow.idle());
        } while (! std::ranges::all_of (work, isDone));

        // Rethrows here whatever a job threw on its own thread.
        for (auto& finished : work)
            finished.get();
    }
}

} // namespace TVL::Test
