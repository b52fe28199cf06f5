#pragma once

#include "JuceVersions.h"

namespace TVL
{

class BaseEditor;

/** The editor's settings menu, with the dialogs that it opens and the user's settings file.

    Failures are quiet: a file that cannot be read gives the defaults, and one that cannot be written is skipped.
*/
class Menu
{
public:
    /** The first eleven are also the values of the three settings. */
    enum Item : int
    {
        linearKnobs = 1,
        circularKnobs,
        normalSensitivity,
        mediumSensitivity,
        lowSensitivity,
        sizeXS,
        sizeS,
        sizeM,
        sizeL,
        sizeXL,
        sizeXXL,
        checkForUpdates,
        openManual,
        showAbout,
        pluginInfo,
        exportPreset
    };

    explicit Menu (BaseEditor* owner);
    virtual ~Menu() = default;

    /** Pops the menu up at the mouse and returns at once. */
    void show();

    /** Closes the menu and the save dialog. On Windows, this waits until the dialog has gone. */
    void dismiss();

    juce::PopupMenu createPopup() const;
    void handleMenuResult (int itemId);

    // These apply a setting, but leave the file alone.
    void setKnobMode (int itemId);
    void setKnobSensitivity (int itemId);
    void setGuiSize (int itemId);

    /** To be called once all knobs are registered with the editor. */
    void loadSettings();
    void saveSettings() const;

    /** Opens the given copy of the manual if it exists, and else the one on the web. */
    static void showManual (const juce::File& localCopy);

    void showPluginInfo();
    juce::String getPluginInfo() const;

protected:
    void savePreset();
    void writePresetFile (const juce::FileChooser& finishedChooser) const;

private:
    BaseEditor* const editor;

    int knobMode = linearKnobs;
    int knobSensitivity = normalSensitivity;
    int guiSize = sizeM;

    const juce::DynamicObject::Ptr settings { new juce::DynamicObject() };
    const juce::String settingsPath;

    JuceVersions::InformationBox informationBox;
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace TVL
