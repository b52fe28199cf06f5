/*
 * Replaces the parts of JUCE's stock look that paint and lay out a combo box and pick the menus'
 * font, and leaves the rest to LookAndFeel_V4. JUCE calls the overrides itself while drawing, so
 * the object has to outlive the components that use it.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** Dresses the preset selector and the pop-up menus in the panel's colours and lettering. */
class MenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    MenuLookAndFeel();

    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                       juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuLookAndFeel)
};

} // namespace TVL
