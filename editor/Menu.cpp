/*
 * Runs the settings menu and everything it leads to: the user's settings, the manual, the plug-in
 * information and the preset export. show() opens the menu and returns, and the chosen ID arrives
 * later in handleMenuResult(), which either starts an action or applies a setting and saves the
 * file. Three constant tables tie each setting's ID to its menu text, its word in the file and its
 * effect. loadSettings() goes through the same setters as a click, so the ticks, the controls and
 * the object to be saved stay in step.
 */
#include "Menu.h"

#include "BaseEditor.h"
#include "Identity.h"
#include "MenuKeys.h"
#include "ReplaceFile.h"

#include <algorithm>
#include <array>

namespace TVL
{
namespace
{
    /** One of the user's settings: a sub-menu, and a member of the settings file. */
    template <typename Effect, size_t numChoices>
    struct Setting
    {
        struct Choice
        {
            // Serves as the menu's result and as the value kept in the Menu object, so it has to
            // be unique among all items.
            int itemId;
            const char* text;
            // Changing a word makes files that hold the old one fall back to the default.
            const char* word; ///< in the file
            Effect effect;
        };

        const char* title;
        const char* key;
        int defaultId;
        std::array<Choice, numChoices> choices; ///< with consecutive IDs

        // Compares with the ends only, which is enough because the IDs between them have no gaps.
        bool offers (int itemId) const { return itemId >= choices.front().itemId && itemId <= choices.back().itemId; }

        /** Notes a choice for the file and returns what it stands for. */
        Effect record (int itemId, juce::DynamicObject& settings) const
        {
            // The ID becomes a position in the table: for the GUI size, sizeXL is 10 and sizeXS is
            // 6, so entry 4 is taken, which is 150%. There is no range check, so the ID has to be
            // one that offers() accepts.
            const auto& choice = choices[itemId - choices.front().itemId];

            settings.setProperty (key, choice.word);
            return choice.effect;
        }

        // Turns the file's word back into an ID. With no file, stored is void, the lookup gives an
        // empty text that matches no word, and the default is returned. A misspelt word ends the
        // same way.
        int readFrom (const juce::var& stored) const
        {
            for (const auto& choice : choices)
                if (stored[key].toString() == choice.word)
                    return choice.itemId;

            return defaultId;
        }

        void addTo (juce::PopupMenu& menu, int tickedId) const
        {
            juce::PopupMenu subMenu;

            // The ID that matches the current setting gets the tick.
            for (const auto& choice : choices)
                subMenu.addItem (choice.itemId, choice.text, true, choice.itemId == tickedId);

            menu.addSubMenu (title, subMenu);
        }
    };

    // clang-format off
    constexpr Setting<juce::Slider::SliderStyle, 2> knobModes { "Knob Mode", "knob_mode", Menu::linearKnobs, { {
        { Menu::linearKnobs,   "Linear",   "linear",   juce::Slider::RotaryHorizontalVerticalDrag },
        { Menu::circularKnobs, "Circular", "circular", juce::Slider::Rotary },
    } } };

    /** In pixels of drag for the whole range. */
    constexpr Setting<int, 3> sensitivities { "Knob Sensitivity", "knob_sensitivity", Menu::normalSensitivity, { {
        { Menu::normalSensitivity, "Normal", "normal", 215 },
        { Menu::mediumSensitivity, "Medium", "medium", 290 },
        { Menu::lowSensitivity,    "Low",    "low",    370 },
    } } };

    // The effect is the factor for the desktop's scale, so 1.0 shows the design pixels at their
    // own size.
    constexpr Setting<float, 6> guiSizes { "GUI Size", "gui_size", Menu::sizeM, { {
        { Menu::sizeXS,  "XS (80%)",   "xs",  0.8f },
        { Menu::sizeS,   "S (90%)",    "s",   0.9f },
        { Menu::sizeM,   "M (100%)",   "m",   1.0f },
        { Menu::sizeL,   "L (110%)",   "l",   1.1f },
        { Menu::sizeXL,  "XL (150%)",  "xl",  1.5f },
        { Menu::sizeXXL, "XXL (200%)", "xxl", 2.0f },
    } } };
    // clang-format on

    constexpr const char* savePresetTitle = "Save Preset...";
    constexpr const char* lineEnd = "\r\n";

    /** Gives no value for a file that is missing, unreadable or malformed. */
    juce::var readJson (const juce::File& file)
    {
        // JUCE's parser recurses once for each level of nesting. Our own file has one bracket.
        constexpr int maxBrackets = 256;
        // A file that cannot be read gives an empty text, which parses to a void value.
        const auto text = file.loadFileAsString();

        // Each level of nesting needs an opening bracket, so their number is an upper limit for
        // the depth. Brackets inside strings count too, which can only make the test stricter.
        // With 257 of them the text is not parsed at all.
        return text.retainCharacters ("[{").length() <= maxBrackets ? juce::JSON::parse (text) : juce::var();
    }

    // Only puts the path together. Whether the manual is there is for showManual() to find out.
    juce::File installedManual()
    {
        return juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory)
            .getChildFile (Identity::maker)
            .getChildFile ("Manuals")
            .getChildFile (juce::String (Identity::product) + ".pdf");
    }
} // namespace

// The menu is a member of the editor and is made while the editor is still under construction, so
// the pointer is only stored here and not used. The settings file is not touched before
// loadSettings().
Menu::Menu (BaseEditor* owner)
    : editor (owner),
      settingsPath (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getFullPathName() + "/"
                    + Identity::maker + "/settings.json")
{
}

//==============================================================================
juce::PopupMenu Menu::createPopup() const
{
    // Built afresh each time, so the ticks show the settings as they are now.
    juce::PopupMenu popup;

    knobModes.addTo (popup, knobMode);
    sensitivities.addTo (popup, knobSensitivity);
    guiSizes.addTo (popup, guiSize);
    popup.addSeparator();
    popup.addItem (checkForUpdates, "Check for Updates...");
    popup.addItem (openManual, "Open Manual...");
    popup.addItem (showAbout, "About...");
    popup.addSeparator();
    popup.addItem (pluginInfo, "Plugin/DAW Info...");
    popup.addItem (exportPreset, savePresetTitle);

    return popup;
}

void Menu::show()
{
    auto popup = createPopup();
    popup.setLookAndFeel (&editor->menuLookAndFeel);
    // Has to come before the menu opens, or the menu would get no keys.
    takeKeysForMenu (*editor);

    // The result comes in a later message, by when the host may have closed the editor.
    popup.showMenuAsync ({},
                         [safeEditor = juce::Component::SafePointer (editor)] (int itemId)
                         {
                             // The pointer turns null when the editor is deleted, and the result
                             // is then dropped.
                             if (safeEditor != nullptr)
                                 safeEditor->menu.handleMenuResult (itemId);
                         });
}

void Menu::dismiss()
{
    juce::PopupMenu::dismissAllActiveMenus();
    // The chooser owns its dialog, so destroying it takes the dialog down as well.
    chooser.reset();
}

void Menu::handleMenuResult (int itemId)
{
    // The actions return from within the switch, so they never reach the saving at the end.
    switch (itemId)
    {
        case checkForUpdates: juce::URL (Identity::accountPage).launchInDefaultBrowser(); return;
        case openManual: showManual (installedManual()); return;
        case showAbout: editor->showAbout(); return;
        case pluginInfo: showPluginInfo(); return;
        case exportPreset: savePreset(); return;
        // The IDs of the settings come through here, and so does 0, which JUCE sends when the menu
        // is closed without a choice. No setting offers 0, so nothing is applied or saved.
        default: break;
    }

    if (knobModes.offers (itemId))
        setKnobMode (itemId);
    else if (sensitivities.offers (itemId))
        setKnobSensitivity (itemId);
    else if (guiSizes.offers (itemId))
        setGuiSize (itemId);
    else
        return;

    // Writes all the settings, not just the new one. That relies on loadSettings() having recorded
    // the other two, which would otherwise be absent from the file.
    saveSettings();
}

//==============================================================================
void Menu::setKnobMode (int itemId)
{
    knobMode = itemId;
    const auto style = knobModes.record (itemId, *settings);

    // Vertical sliders are faders and keep their style. Only the sliders registered by now are
    // reached, which is why the settings are loaded after the controls are added.
    for (auto* slider : editor->sliders)
        if (slider->getSliderStyle() != juce::Slider::LinearVertical)
            slider->setSliderStyle (style);
}

void Menu::setKnobSensitivity (int itemId)
{
    knobSensitivity = itemId;
    const auto pixels = sensitivities.record (itemId, *settings);

    for (auto* slider : editor->sliders)
        slider->setMouseDragSensitivity (pixels);
}

/** The scale factor is shared by all instances in the host's process, so every open editor follows. */
void Menu::setGuiSize (int itemId)
{
    guiSize = itemId;
    juce::Desktop::getInstance().setGlobalScaleFactor (guiSizes.record (itemId, *settings));
}

void Menu::loadSettings()
{
    // Void if the file is of no use, in which case the three lines below apply and record the
    // defaults.
    const auto stored = readJson (settingsPath);

    // This order becomes the order of the file's members.
    setKnobMode (knobModes.readFrom (stored));
    setKnobSensitivity (sensitivities.readFrom (stored));
    setGuiSize (guiSizes.readFrom (stored));
}

void Menu::saveSettings() const
{
    const juce::File file (settingsPath);

    // A plain file with the folder's name would stand in the way, so it is deleted first. If there
    // is nothing of that name, the deletion does nothing.
    if (const auto folder = file.getParentDirectory(); ! folder.isDirectory())
    {
        folder.deleteFile();
        folder.createDirectory();
    }

    replaceFile (file, juce::JSON::toString (settings.get()));
}

//==============================================================================
void Menu::showManual (const juce::File& localCopy)
{
    if (localCopy.exists())
        localCopy.startAsProcess();
    else
        juce::URL (Identity::onlineManual).launchInDefaultBrowser();
}

void Menu::showPluginInfo()
{
    informationBox.show (Identity::product, getPluginInfo(), *editor);
}

juce::String Menu::getPluginInfo() const
{
    using juce::SystemStats;

    // The audio values below are loaded one by one, so a change by the host in between can leave
    // old and new ones side by side.
    const auto& processor = editor->baseProcessor;
    juce::String text;

    // clang-format off
    text << "Plugin: " << processor.getName()
         << "\nVersion: " << Identity::versionAndBuild
         << "\nFormat: " << juce::AudioProcessor::getWrapperTypeDescription (processor.wrapperType)
         << "\n\nOS: " << SystemStats::getOperatingSystemName()
         << " (" << SystemStats::getCpuModel() << " " << SystemStats::getCpuVendor() << ")"
         << "\n\nHost: " << juce::PluginHostType().getHostDescription()
         << "\n\nChannel Config: " << processor.numInputChannels.load() << "-" << processor.numOutputChannels.load()
         << "\nBlocksize: " << processor.blockSize.load() << " Samples"
         << "\nSamplerate: " << static_cast<int> (processor.sampleRate.load()) << " Hz";
    // clang-format on

    return text;
}

//==============================================================================
void Menu::savePreset()
{
    using Browser = juce::FileBrowserComponent;

    // Kept in a member because JUCE needs the chooser to live until its callback. A second export
    // replaces the first one's chooser.
    chooser = std::make_unique<juce::FileChooser> (
        savePresetTitle, juce::File::getSpecialLocation (juce::File::userDocumentsDirectory), "*.h");

    chooser->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                          [this] (const juce::FileChooser& finishedChooser) { writePresetFile (finishedChooser); });
}

void Menu::writePresetFile (const juce::FileChooser& finishedChooser) const
{
    const auto file = finishedChooser.getResult();

    // Cancelling the dialog gives an empty File.
    if (file == juce::File())
        return;

    juce::String text;
    text << "Preset for " << Identity::product << lineEnd << lineEnd;

    // Writes the number and the name of a choice: a button that is down, on a parameter with the
    // choices Off and On, gives its ID followed by "1 On". If the ID belongs to no choice
    // parameter, the cast gives null and the name is left empty.
    const auto addChoice = [&] (const juce::Component& control, int choice)
    {
        const auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (
            editor->baseProcessor.valueTreeState.getParameter (control.getComponentID()));

        text << control.getComponentID() << ": " << choice << " "
             << (parameter != nullptr ? parameter->choices[choice] : juce::String()) << lineEnd;
    };

    // Sliders are written with their plain value, buttons and choice sliders with a name as well.
    for (const auto* slider : editor->sliders)
        text << slider->getComponentID() << ": " << juce::String (slider->getValue()) << lineEnd;

    for (const auto* button : editor->buttons)
        addChoice (*button, button->getToggleState() ? 1 : 0);

    // A choice slider's value is the index of the choice, held as a double.
    for (const auto* slider : editor->choiceSliders)
        addChoice (*slider, static_cast<int> (slider->getValue()));

    replaceFile (file, text);
}

} // namespace TVL
