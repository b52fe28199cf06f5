#pragma once

#include "BaseProcessor.h"

namespace TVL
{

/** Lists the factory presets and applies the one picked. It shows the user's last pick, whatever the host does. */
class PresetManager : public juce::Component
{
public:
    explicit PresetManager (BaseProcessor& presetSource);

    void resized() override;

private:
    /** Leaves the keys to its open list. An ordinary one steps through its items, even from inside the list. */
    struct KeylessComboBox : juce::ComboBox
    {
        KeylessComboBox() { setWantsKeyboardFocus (false); }

        void showPopup() override;
        bool keyPressed (const juce::KeyPress&) override { return false; }
        bool keyStateChanged (bool) override { return false; }
    };

    void presetChosen();

    BaseProcessor& processor;
    KeylessComboBox comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace TVL
