/*
 * Removes a plug-in while one of its system dialogs is still open, at different moments and with
 * or without unloading the library, and then checks that a new instance works. Two threads take
 * part: MessageThread plays the host, which creates and destroys library, plug-in and window,
 * while the test's own thread plays the user, who clicks and waits. Jobs cross over through
 * call(), which waits until they are done, or post(), which does not.
 */
#include "User.h"
#include "Win32Windows.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace TVL::Test
{
namespace
{
    using namespace std::chrono_literals;
    using Job = std::function<void()>;

    /** A workstation's message thread. Its jobs arrive as posted messages, so any loop that a plug-in runs on this
        thread carries them out too.
    */
    class MessageThread
    {
    public:
        // PostQuitMessage acts on the calling thread's queue, so it has to run as a job; the
        // jthread member then joins.
        ~MessageThread()
        {
            post ([] { PostQuitMessage (0); });
        }

        // Waits until run() has published its window. The job is copied to the heap and belongs to
        // the message from then on; handle() deletes it after running it.
        void post (Job job) const { PostMessageW (mailbox.get(), WM_APP, 0, reinterpret_cast<LPARAM> (new Job (job))); }

        /** Ends the program if the job is not done in time, as nothing could be cleared away after that. */
        void call (const Job& job) const
        {
            std::packaged_task task (job);
            auto done = task.get_future();
            // A packaged task cannot be copied into a Job, so a reference travels instead. The
            // task must therefore stay alive until it has run, which is why this function cannot
            // simply return after a timeout.
            post (std::ref (task));

            if (done.wait_for (60s) != std::future_status::ready)
            {
                ADD_FAILURE() << "the host does not answer";
                TerminateProcess (GetCurrentProcess(), 1);
            }

            done.get();
        }

    private:
        static LRESULT CALLBACK handle (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_APP)
                (*std::unique_ptr<Job> (reinterpret_cast<Job*> (lParam)))();

            return DefWindowProcW (window, message, wParam, lParam);
        }

        void run()
        {
            const auto window = CreateWindowW (L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
            SetWindowLongPtrW (window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR> (handle));
            // Published only now: a job that came before the procedure was replaced would go to
            // the STATIC class and never run.
            opened.set_value (window);

            for (MSG message; GetMessageW (&message, nullptr, 0, 0) > 0;)
            {
                TranslateMessage (&message);
                DispatchMessageW (&message);
            }
        }

        // The order matters: the thread uses the promise as soon as it starts, and being the last
        // member it is joined before the other two are destroyed.
        std::promise<HWND> opened;
        const std::shared_future<HWND> mailbox = opened.get_future();
        const std::jthread thread { [this] { run(); } };
    };

    /** The system's dialogs on the screen, of any thread. */
    std::vector<HWND> dialogs()
    {
        return visibleWindows ("#32770", nullptr);
    }

    /** When the host closes the plug-in, after it has closed the editor. */
    enum class Closing
    {
        atOnce,
        inALaterMessage,
        aWhileLater
    };

    struct Removal
    {
        Closing closing;
        bool unloads;
    };

    /** The host and the user each have a thread, so that the user goes on whatever loop the host is caught in. */
    struct Dialog : testing::Test, User
    {
        void idle() override { std::this_thread::sleep_for (5ms); }
        void SetUp() override { insert(); }

        // Everything goes on the thread that made it, in the reverse order of creation. Members
        // that a test has already reset are simply empty.
        void TearDown() override
        {
            host.call (
                [this]
                {
                    window.reset();
                    plugin.reset();
                    library.reset();
                });
        }

        void insert()
        {
            host.call (
                [this]
                {
                    if (! library)
                        library.emplace (ORVANE_LIBRARY);

                    window.emplace (plugin.emplace (*library));
                });

            ASSERT_TRUE (soon ([this] { return capture (*window).showsThePanel(); }));
        }

        // Closes the editor in one job, and the plug-in in that same job, in one posted from it,
        // or in one posted 1.5 seconds later. closePlugin refers to variables of this function, so
        // the function must not return before it has run.
        void remove (Removal removal)
        {
            std::promise<void> removed;

            const Job closePlugin = [&]
            {
                plugin.reset();

                if (removal.unloads)
                    library.reset();

                removed.set_value();
            };

            host.call (
                [&]
                {
                    window.reset();

                    if (removal.closing == Closing::atOnce)
                        closePlugin();
                    else if (removal.closing == Closing::inALaterMessage)
                        host.post (closePlugin);
                });

            if (removal.closing == Closing::aWhileLater)
            {
                pause (1500);
                host.post (closePlugin);
            }

            // Ends the program if the host is stuck, which the unlimited wait after it would not
            // do.
            host.call ([] {});
            removed.get_future().wait();
        }

        void openFromMenu (double share)
        {
            clickAt (settingsButton);
            clickInMenu (1, share);
            ASSERT_TRUE (soon ([] { return dialogs().size() == 1; }));
        }

        /** Opens the save dialog and fills in the file's name. */
        void startSaving()
        {
            ASSERT_NO_FATAL_FAILURE (openFromMenu (0.94));
            // Tells the save dialog from the information box, which is opened through the same
            // helper.
            ASSERT_EQ (findWindows (SaveDialog::title).size(), 1u);
            SaveDialog::fillIn (file);
        }

        void expectANewInstanceToWork()
        {
            EXPECT_TRUE (soon ([] { return dialogs().empty(); }));
            ASSERT_NO_FATAL_FAILURE (insert());

            clickAt (centreOf (PanelLayout::powerLed, PanelLayout::ledSize));
            EXPECT_TRUE (soon ([this] { return plugin->getParameter (plugin->findParameter ("Power")) == 0.0f; }));
        }

        const std::filesystem::path file = (Sandbox::folder() / "Mine.h").make_preferred();

        // Destroyed in reverse: the host's thread ends first, so no job can reach a plug-in or a
        // library that is gone.
        std::optional<Host::PluginLibrary> library;
        std::optional<Host::Plugin> plugin;
        const MessageThread host;
    };

    struct RemovalUnderADialog : Dialog, testing::WithParamInterface<Removal>
    {
    };

    std::ostream& operator<< (std::ostream& stream, const Removal& removal)
    {
        // In the order of Closing. The text becomes part of a test's name, such as
        // AtOnceAndUnloaded, so it consists of letters only.
        constexpr std::array names { "AtOnce", "InALaterMessage", "AWhileLater" };
        return stream << names.at (static_cast<size_t> (removal.closing)) << (removal.unloads ? "AndUnloaded" : "");
    }
} // namespace

TEST_F (Dialog, SavesThePresetWhenItIsLeftToFinish)
{
    ASSERT_NO_FATAL_FAILURE (startSaving());
    SaveDialog::press (IDOK);

    EXPECT_TRUE (soon ([this] { return readFile (file).starts_with ("Preset for Orvane"); }));
}

TEST_P (RemovalUnderADialog, SaveDialog)
{
    ASSERT_NO_FATAL_FAILURE (startSaving());

    remove (GetParam());
    EXPECT_EQ (GetModuleHandleA ("Orvane.dll") == nullptr, GetParam().unloads);

    expectANewInstanceToWork();
    EXPECT_TRUE (is_empty (Sandbox::folder()));
}

TEST_P (RemovalUnderADialog, OverwritePrompt)
{
    writeFile (file, "old");
    ASSERT_NO_FATAL_FAILURE (startSaving());
    SaveDialog::press (IDOK);
    // The save dialog and, because the file exists, the question whether to replace it.
    ASSERT_TRUE (soon ([] { return dialogs().size() == 2; }));

    remove (GetParam());
    EXPECT_EQ (GetModuleHandleA ("Orvane.dll") == nullptr, GetParam().unloads);

    expectANewInstanceToWork();
    EXPECT_EQ (readFile (file), "old");
}

// Last, because with JUCE 7 the library stays loaded from here on.
TEST_P (RemovalUnderADialog, InformationBox)
{
    ASSERT_NO_FATAL_FAILURE (openFromMenu (0.83));
    ASSERT_THAT (findWindows (SaveDialog::title), testing::IsEmpty());

    remove (GetParam());
    expectANewInstanceToWork();
}

INSTANTIATE_TEST_SUITE_P (, RemovalUnderADialog,
                          testing::Values (Removal { Closing::inALaterMessage, true },
                                           Removal { Closing::inALaterMessage, false },
                                           Removal { Closing::aWhileLater, true }, Removal { Closing::atOnce, true }),
                          testing::PrintToStringParamName());

} // namespace TVL::Test
