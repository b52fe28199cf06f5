#include "EditorWindow.h"
#include "LibraryFixture.h"

#include <atomic>
#include <list>
#include <thread>

namespace TVL::Test
{
namespace
{
    using Random = std::minstd_rand;

    /** Does one job over and over on a thread of its own. */
    class Worker
    {
    public:
        Worker (unsigned seed, std::function<void (Random&)> job)
            : thread (
                [this, seed, job = std::move (job)] (const std::stop_token& stop)
                {
                    for (Random random (seed); ! stop.stop_requested(); ++rounds)
                    {
                        job (random);
                        std::this_thread::sleep_for (std::chrono::microseconds (200));
                    }
                })
        {
        }

        int getRounds() const { return rounds.load (std::memory_order_relaxed); }

    private:
        std::atomic<int> rounds { 0 };
        std::jthread thread;
    };

    int below (int limit, Random& random)
    {
        return std::uniform_int_distribution (0, limit - 1) (random);
    }

    template <typename Sample>
    void playABlock (Plugin& plugin, int numChannels, Random& random)
    {
        // Any size from 1 to 8192, with as many short blocks as long ones.
        const auto length = 1 + below (1 << below (14, random), random);
        auto audio = convertedTo<Sample> (noise (numChannels, length));

        plugin.process (pointersTo (audio).data(), length);

        for (const auto& channel : audio)
            ASSERT_TRUE (std::ranges::all_of (channel, [] (Sample sample) { return std::isfinite (sample); }));
    }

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
    constexpr int minimumRounds = 60;

    const Host::PluginLibrary library (ORVANE_LIBRARY);
    std::array<Plugin, 3> plugins { Plugin (library), Plugin (library), Plugin (library) };

    const auto anyOf = [&plugins] (Random& random) -> Plugin& { return plugins[below (std::ssize (plugins), random)]; };

    // These go on all day, also while the instances are being switched off and on.
    const std::array<Worker, 3> engineers { {
        { 1, [&] (Random& random) { automate (anyOf (random), random); } },
        { 2, [&] (Random& random) { anyOf (random).setProgram (below (11, random)); } },
        { 3,
          [&] (Random& random)
          {
              const auto state = anyOf (random).getState();
              anyOf (random).setState (state);
          } },
    } };

    Random setUp;

    for (const auto sampleRate : { 44100.0, 96000.0, 48000.0, 192000.0, 22050.0, 88200.0 })
    {
        std::list<Worker> audioThreads;

        for (auto& plugin : plugins)
        {
            const auto numChannels = 1 + below (2, setUp);
            const auto inDoubles = below (2, setUp) == 1;
            const auto play = inDoubles ? playABlock<double> : playABlock<float>;

            plugin.stop();
            ASSERT_TRUE (plugin.setLayout (numChannels, numChannels));
            plugin.start (sampleRate, 8192, inDoubles);
            audioThreads.emplace_back (setUp(), [&plugin, numChannels, play] (Random& random)
                                       { play (plugin, numChannels, random); });
        }

        const auto hasDoneEnough = [] (const Worker& worker) { return worker.getRounds() >= minimumRounds; };

        do
        {
            const auto first = below (std::ssize (plugins), setUp);
            Host::EditorWindow window (plugins[first]), otherWindow (plugins[(first + 1) % plugins.size()]);

            for (int turn = 0; turn < 20; ++turn)
                ASSERT_TRUE (window.idle() && otherWindow.idle());
        } while (! std::ranges::all_of (audioThreads, hasDoneEnough)
                 || ! std::ranges::all_of (engineers, hasDoneEnough));
    }
}

} // namespace TVL::Test
