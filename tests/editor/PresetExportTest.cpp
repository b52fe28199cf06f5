/*
 * Exports presets through the menu item and the save dialog, then checks the bytes on disk. Each
 * test opens the dialog, and then either answers it with a path, cancels it or closes the editor
 * under it. SaveDialog offers isOpen and answer on every platform; outside Windows, files in the
 * sandbox carry the dialog's arguments and its answer. Since the file is written only as the
 * dialog ends, a test has to wait for that end before it looks at the result.
 */
#include "EditorFixture.h"
#include "FullDisk.h"

#include <thread>

#if JUCE_WINDOWS
#include "Win32Windows.h"
#endif

namespace TVL::Test
{
namespace
{
    namespace fs = std::filesystem;

#if ! JUCE_WINDOWS
    /** The sandbox's stand-in. */
    struct SaveDialog
    {
        // The dialog counts as open once its noted arguments contain the file filter.
        static bool isOpen() { return readFile (Sandbox::dialogArgumentsFile()).find ("*.h") != std::string::npos; }
        static void answer (const fs::path& file) { writeFile (Sandbox::dialogAnswerFile(), file.string()); }
    };
#endif

    struct PresetExport : EditorFixture
    {
        void openDialog() const
        {
            editor->menu.handleMenuResult (Menu::exportPreset);
            // A failed assertion leaves only this helper. The calling test goes on and fails at
            // its later checks.
            ASSERT_TRUE (eventually (SaveDialog::isOpen));
        }

        /** JUCE learns of the end by a message or by a timer of 100 ms, so before a slower timer fires. */
        static void letTheDialogEnd()
        {
            ASSERT_TRUE (eventually ([] { return ! SaveDialog::isOpen(); }));

            // The flag is shared with the timer's callback, which may still run after a failed
            // wait has left this function.
            const auto fired = std::make_shared<bool> (false);
            juce::Timer::callAfterDelay (500, [fired] { *fired = true; });
            ASSERT_TRUE (eventually ([&] { return *fired && juce::Component::getNumCurrentlyModalComponents() == 0; }));
        }

        static std::vector<fs::path> allFiles() { return { fs::recursive_directory_iterator (Sandbox::folder()), {} }; }

        const fs::path file = Sandbox::folder() / "Mine.h";
    };
} // namespace

TEST_F (PresetExport, WritesOneLineForEachControl)
{
    // These two values show the number format: six significant digits, so 0.123456789 becomes
    // 0.123457, and an exponent for small values, so 0.00001 becomes 1e-05.
    parameter ("Mode").setValueNotifyingHost (0.123456789f);
    parameter ("Low Filter Saturation").setValueNotifyingHost (0.00001f);

    // Added by hand to cover controls that choose from a list. The position 2.9 is cut to 2, and
    // the line gives that number with its name.
    auto& selector = *editor->choiceSliders.add (std::make_unique<juce::Slider>());
    selector.setComponentID ("Listen Band");
    selector.setValue (2.9);

    openDialog();
    SaveDialog::answer (file);
    letTheDialogEnd();

    EXPECT_EQ (readFile (file),
               "Preset for Orvane\r\n\r\n"
               "Input Gain: 0.5\r\nOutput Gain: 0.5\r\nMode: 0.123457\r\nMix: 1\r\n"
               "Low Filter Gain: 0.5\r\nLow Filter Freq: 0.5\r\nLow Filter Saturation: 1e-05\r\n"
               "Low Medium Filter Gain: 0.5\r\nLow Medium Filter Freq: 0.5\r\nLow Medium Filter Saturation: 0\r\n"
               "Medium Filter Gain: 0.5\r\nMedium Filter Freq: 0.5\r\nMedium Filter Saturation: 0\r\n"
               "High Medium Filter Gain: 0.5\r\nHigh Medium Filter Freq: 0.5\r\nHigh Medium Filter Saturation: 0\r\n"
               "High Filter Gain: 0.5\r\nHigh Filter Freq: 0.5\r\nHigh Filter Saturation: 0\r\n"
               "Power: 1 On\r\nLF On: 1 On\r\nLowMidF On: 1 On\r\nMediumF On: 1 On\r\nHighMidF On: 1 On\r\n"
               "HighF On: 1 On\r\nAutoListen On: 0 Off\r\n"
               "Listen Band: 2 LMF\r\n");
}

TEST_F (PresetExport, ACancelledDialogWritesNothing)
{
    openDialog();
    SaveDialog::answer ({});
    letTheDialogEnd();

    EXPECT_THAT (allFiles(), testing::IsEmpty());
}

#if JUCE_WINDOWS

TEST_F (PresetExport, TheDialogEndsWithTheEditor)
{
    openDialog();

    // This leaves a message waiting. Were it handled while the dialog closes, it must not find the editor half gone.
    std::thread ([this] { parameter ("Power").setValueNotifyingHost (0.0f); }).join();
    // The dialog must be closed by the time this returns, because the next check does not wait.
    editor.reset();

    EXPECT_FALSE (SaveDialog::isOpen());
}

#else

TEST_F (PresetExport, AnOldFileIsReplacedWholeOrNotAtAll)
{
    // Longer than any preset written here and made of a character that presets lack, so a remnant
    // of the old file would show.
    const std::string old (5000, '#');
    writeFile (file, old);

    openDialog();
    SaveDialog::answer (file);

    {
        const FullDisk fullDisk;
        // The file is written while the dialog ends, so the disk has to stay full until then.
        letTheDialogEnd();
    }

    EXPECT_EQ (readFile (file), old);
    // The failed attempt must not leave a temporary file either.
    EXPECT_THAT (allFiles(), testing::ElementsAre (file));

    openDialog();
    SaveDialog::answer (file);
    letTheDialogEnd();

    EXPECT_THAT (readFile (file), testing::MatchesRegex ("Preset for Orvane[^#]*"));
}

TEST_F (PresetExport, TheDialogEndsWithTheEditor)
{
    openDialog();
    // The answer comes after the editor has gone. Anything still listening would take it and write
    // the file within the second that follows.
    editor.reset();
    SaveDialog::answer (file);

    EXPECT_FALSE (waitUntil ([this] { return exists (file); }, runOneMessage, std::chrono::seconds (1)));
    EXPECT_TRUE (exists (Sandbox::dialogAnswerFile())) << "no dialog is left to take it";
}

#endif

} // namespace TVL::Test
