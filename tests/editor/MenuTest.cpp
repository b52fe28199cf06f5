/*
 * Drives the settings menu by item number and checks what follows: the style and sensitivity of
 * the knobs, the global scale factor and the exact text of the settings file. Reopening the editor
 * shows whether a choice was really read back from disk. Other tests put bad text, misplaced files
 * or a full disk in the way, or close the editor while a menu or box is still up. The tests for
 * opening documents and pages depend on the platform, because each needs its own substitute for a
 * viewer or browser.
 */
#include "EditorFixture.h"
#include "FullDisk.h"
#include "HostParameters.h"
#include "Identity.h"

namespace TVL::Test
{
namespace
{
    // Flattens a menu into one line, calling itself for submenus. A ticked item 1 reads
    // "(1*Linear)", an unticked item 2 reads "(2 Circular)", a submenu stands in square brackets
    // and a separator is a bar. Submenus are tested first, so their own number and tick are not
    // shown.
    std::string describe (const juce::PopupMenu& menu)
    {
        std::string text;

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        {
            const auto& item = items.getItem();

            if (item.subMenu != nullptr)
                text += item.text.toStdString() + " [" + describe (*item.subMenu) + "]";
            else if (item.isSeparator)
                text += "|";
            else
                text +=
                    ("(" + juce::String (item.itemID) + (item.isTicked ? "*" : " ") + item.text + ")").toStdString();
        }

        return text;
    }

    // Builds the exact bytes of the file: CRLF line ends, two spaces of indent, this order of keys
    // and no line end after the brace. The tests compare the whole text, so any change of format
    // shows.
    std::string settingsText (const std::string& mode, const std::string& sensitivity, const std::string& size)
    {
        return "{\r\n  \"knob_mode\": \"" + mode + "\",\r\n  \"knob_sensitivity\": \"" + sensitivity
               + "\",\r\n  \"gui_size\": \"" + size + "\"\r\n}";
    }

    struct SettingsMenu : EditorFixture
    {
        // Hands the number straight to the result handler, so no popup has to be on the screen.
        void choose (int itemId) const { editor->menu.handleMenuResult (itemId); }

        /** The settings as the last knob and the desktop have them. */
        std::string inForce() const
        {
            // For example, "circular 370 0.8" means a rotary style, a drag sensitivity of 370 and
            // a scale of 80 %. Any style other than Rotary reads as linear.
            const auto& knob = control<juce::Slider> ("High Filter Saturation");

            return (knob.getSliderStyle() == juce::Slider::Rotary ? "circular " : "linear ")
                   + std::to_string (knob.getMouseDragSensitivity()) + " "
                   + juce::String (juce::Desktop::getInstance().getGlobalScaleFactor()).toStdString();
        }

        const std::filesystem::path settings = settingsFile.getFullPathName().toWideCharPointer();
    };
} // namespace

TEST_F (SettingsMenu, ListsItsItemsAndTicksTheSettingsInForce)
{
    // One step from the defaults, so that the ticks show a changed setting beside two untouched
    // ones.
    choose (Menu::lowSensitivity);

    EXPECT_EQ (describe (editor->menu.createPopup()),
               "Knob Mode [(1*Linear)(2 Circular)]"
               "Knob Sensitivity [(3 Normal)(4 Medium)(5*Low)]"
               "GUI Size [(6 XS (80%))(7 S (90%))(8*M (100%))(9 L (110%))(10 XL (150%))(11 XXL (200%))]"
               "|(12 Check for Updates...)(13 Open Manual...)(14 About...)"
               "|(15 Plugin/DAW Info...)(16 Save Preset...)");
}

TEST_F (SettingsMenu, EachChoiceTakesEffectIsWrittenAndIsReadBack)
{
    // JUCE reports 0 when a menu is dismissed without a choice. Neither that nor the About item
    // may create so much as the settings folder.
    choose (0);
    choose (Menu::showAbout);
    // The last child is the one in front, so the About panel covers the rest.
    EXPECT_EQ (editor->getChildren().getLast(), &editor->about);
    EXPECT_FALSE (exists (settings.parent_path()));

    // The rows build on each other. Item 1 picks what already holds, which shows that even such a
    // choice is written. Item 3 follows 4 and item 8 comes last, because normal and M are the
    // defaults and would change nothing if they came first.
    const std::array<std::tuple<int, const char*, std::string>, 11> steps { {
        { 1, "linear 215 1", settingsText ("linear", "normal", "m") },
        { 2, "circular 215 1", settingsText ("circular", "normal", "m") },
        { 4, "circular 290 1", settingsText ("circular", "medium", "m") },
        { 3, "circular 215 1", settingsText ("circular", "normal", "m") },
        { 5, "circular 370 1", settingsText ("circular", "low", "m") },
        { 6, "circular 370 0.8", settingsText ("circular", "low", "xs") },
        { 7, "circular 370 0.9", settingsText ("circular", "low", "s") },
        { 9, "circular 370 1.1", settingsText ("circular", "low", "l") },
        { 10, "circular 370 1.5", settingsText ("circular", "low", "xl") },
        { 11, "circular 370 2", settingsText ("circular", "low", "xxl") },
        { 8, "circular 370 1", settingsText ("circular", "low", "m") },
    } };

    for (const auto& [itemId, expected, text] : steps)
    {
        choose (itemId);
        EXPECT_EQ (inForce(), expected);
        EXPECT_EQ (readFile (settings), text);

        // The scale factor belongs to the desktop and outlives the editor. No item sets 3, so only
        // a new editor that applies the file can bring back the expected value.
        juce::Desktop::getInstance().setGlobalScaleFactor (3.0f);
        reopen();
        EXPECT_EQ (inForce(), expected);
    }

    // One entry means that the repeated writes left no temporary file beside the settings.
    EXPECT_EQ (settingsFile.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (SettingsMenu, AFaderKeepsItsStyleButTakesTheSensitivity)
{
    auto& fader = control<juce::Slider> ("Mix");
    // A linear style set from outside makes this control a fader. The knob mode must pass it over,
    // while the sensitivity must still reach it.
    fader.setSliderStyle (juce::Slider::LinearVertical);

    choose (Menu::circularKnobs);
    choose (Menu::lowSensitivity);

    EXPECT_EQ (fader.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (fader.getMouseDragSensitivity(), 370);
}

TEST_F (SettingsMenu, WhatCannotBeReadTakesItsDefault)
{
    // The list runs from text that is no JSON object, through an object without its closing brace
    // and bytes that are not UTF-8, to 200000 nested brackets, which could exhaust the stack of a
    // parser that recursed without limit.
    for (const auto& text : std::vector<std::string> { "", "circular", R"(["circular"])", R"({"knob_mode": "circular")",
                                                       "\xff\xfe{", repeated ("[", 200000) })
    {
        writeFile (settings, text);
        reopen();
        EXPECT_EQ (inForce(), "linear 215 1") << text.substr (0, 30);
        // Opening the editor only reads: the bad text stays in place until the user makes a
        // choice.
        EXPECT_EQ (readFile (settings), text);
    }

    // Each key is judged on its own. The size in capitals is unknown and falls back to "m", the
    // valid "low" is kept, and the extra key is gone after the next write.
    writeFile (settings, R"({"gui_size": "XL", "extra": [1], "knob_sensitivity": "low", "knob_mode": 2})");
    reopen();
    choose (Menu::linearKnobs);
    EXPECT_EQ (readFile (settings), settingsText ("linear", "low", "m"));
}

TEST_F (SettingsMenu, AFileInTheFoldersPlaceIsReplacedAndAFolderInTheFilesPlaceDoesNoHarm)
{
    // A plain file now has the name that the settings folder needs, so the write succeeds only if
    // it is replaced by a folder.
    writeFile (settings.parent_path(), "in the way");
    choose (Menu::circularKnobs);
    EXPECT_EQ (readFile (settings), settingsText ("circular", "normal", "m"));

    remove (settings);
    // This turns the settings path itself into a folder that is not empty, which can be neither
    // read nor overwritten.
    writeFile (settings / "kept", "kept");
    reopen();
    choose (Menu::mediumSensitivity);
    // The mode is back at linear because nothing could be read, yet the new sensitivity holds
    // although it could not be saved.
    EXPECT_EQ (inForce(), "linear 290 1");
    EXPECT_EQ (readFile (settings / "kept"), "kept");
}

TEST_F (SettingsMenu, InformationNamesThePluginTheSystemAndTheAudioSettings)
{
    using juce::SystemStats;

    // The fixture's processor has not been prepared, so the channel, block and rate figures are
    // all 0.
    EXPECT_THAT (editor->menu.getPluginInfo().toStdString(),
                 testing::EndsWith ("0-0\nBlocksize: 0 Samples\nSamplerate: 0 Hz"));

    // JUCE takes the wrapper type while a processor is being constructed, so this has to come
    // before the next line.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST);
    OrvaneProcessor hosted;
    // The fraction shows that the rate is cut and not rounded: 44100.9 reads 44100.
    hosted.prepareToPlay (44100.9, 256);

    EXPECT_EQ (OpenEditor (hosted).menu.getPluginInfo(),
               "Plugin: Orvane\nVersion: 3.0.0 BUILD 332\nFormat: VST\n\nOS: " + SystemStats::getOperatingSystemName()
                   + " (" + SystemStats::getCpuModel() + " " + SystemStats::getCpuVendor()
                   + ")\n\nHost: Unknown\n\nChannel Config: 2-2\nBlocksize: 256 Samples\nSamplerate: 44100 Hz");
}

TEST_F (SettingsMenu, TheMenuNeverTouchesAClosedEditor)
{
    const auto& modalComponents = *juce::ModalComponentManager::getInstance();

    editor->menu.show();
    ASSERT_EQ (modalComponents.getNumModalComponents(), 1);

    // The user has chosen, but the news is still on its way.
    modalComponents.getModalComponent (0)->exitModalState (Menu::circularKnobs);
    // The editor goes before any message runs. The late result must then be dropped, or it would
    // write a settings file.
    reopen();
    runMessages();
    EXPECT_FALSE (exists (settings));

    editor->menu.show();
    // Here the menu is still open. Closing the editor must dismiss it at once, before messages are
    // run.
    reopen();
    EXPECT_EQ (modalComponents.getNumModalComponents(), 0);
    runMessages();
}

// Under Wine the programs' folder and the registry are the project's own.
#if JUCE_WINDOWS

TEST_F (SettingsMenu, OpensTheManualThatIsInstalledAmongThePrograms)
{
    const auto maker = std::filesystem::path (std::getenv ("ProgramFiles")) / "Tarvelle";
    // Backslashes are needed because cmd reads a forward slash as the start of a switch.
    const auto opened = Sandbox::openedFile().make_preferred();

    // The viewer is a command that copies the document.
    ASSERT_TRUE (juce::WindowsRegistry::setValue (R"(HKEY_CLASSES_ROOT\.pdf\)", "TestViewer"));
    ASSERT_TRUE (juce::WindowsRegistry::setValue (R"(HKEY_CLASSES_ROOT\TestViewer\shell\open\command\)",
                                                  R"(cmd /c copy "%1" )" + juce::String (opened.c_str()).quoted()));

    writeFile (maker / "Manuals" / "Orvane.pdf", "%PDF");
    choose (Menu::openManual);

    EXPECT_TRUE (eventually ([&] { return readFile (opened).starts_with ("%PDF"); }));
    // The viewer may hold the files for a moment after copying, so the deletion is tried until
    // both are gone. The error code keeps a failed attempt from throwing.
    EXPECT_TRUE (eventually (
        [&]
        {
            std::error_code stillOpen;
            remove_all (maker, stillOpen);
            remove (opened, stillOpen);
            return ! exists (maker) && ! exists (opened);
        }));
}

#endif

// These rely on the sandbox's stand-in for the browser, and on what only Linux offers.
#if JUCE_LINUX

TEST_F (SettingsMenu, AFailedWriteLeavesTheOldFile)
{
    // Leaves a complete file on disk for the failing write to spare.
    choose (Menu::circularKnobs);

    {
        const FullDisk fullDisk;
        choose (Menu::lowSensitivity);
    }

    // The choice still applies to the open editor, although the file keeps the older sensitivity.
    EXPECT_EQ (inForce(), "circular 370 1");
    EXPECT_EQ (readFile (settings), settingsText ("circular", "normal", "m"));
    EXPECT_EQ (settingsFile.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (SettingsMenu, OpensTheMakersPagesAndPrefersAnInstalledManual)
{
    const auto opened = [] (const std::function<void()>& action)
    {
        remove (Sandbox::openedFile());
        action();
        eventually ([] { return ! readFile (Sandbox::openedFile()).empty(); });
        return readFile (Sandbox::openedFile());
    };

    const auto manual = Sandbox::folder() / "Orvane.pdf";
    const auto showManual = [&] { Menu::showManual (juce::File (manual.string())); };

    EXPECT_THAT (opened (editor->bannerButton.onClick), testing::MatchesRegex ("http://[^/]+"));
    EXPECT_EQ (opened ([this] { choose (Menu::checkForUpdates); }), Identity::accountPage);
    EXPECT_THAT (opened (showManual),
                 testing::MatchesRegex ("https://[^/]+/files/content/products/velmar/Tarvelle_Orvane_Manual.pdf"));

    // The same call now finds the file on disk, and the web page is no longer used.
    writeFile (manual, "%PDF");
    EXPECT_EQ (opened (showManual), manual.string());
}

TEST_F (SettingsMenu, TheInformationBoxNeverTouchesAClosedEditor)
{
    auto& modalComponents = *juce::ModalComponentManager::getInstance();

    choose (Menu::pluginInfo);
    ASSERT_TRUE (eventually ([&] { return modalComponents.getNumModalComponents() == 1; }));
    EXPECT_EQ (modalComponents.getModalComponent (0)->getName(), "Orvane");

    // The box is not closed along with the editor, so its end must not reach back into it.
    // Cancelling dismisses it, and the last check waits until no window is left on the desktop.
    editor.reset();
    runMessages();
    modalComponents.cancelAllModalComponents();
    EXPECT_TRUE (eventually ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));
}

#endif

} // namespace TVL::Test
