/*
 * Draws the preset selector and sets the colours and fonts of the menus. The constructor stores
 * colours that JUCE's own code looks up while drawing, and drawComboBox() paints the box and its
 * arrow by hand. arrowWidth ties that arrow to positionComboBoxText(), which keeps the text clear
 * of it.
 */
#include "MenuLookAndFeel.h"

#include "JuceVersions.h"
#include "PanelColours.h"
#include "SharedResources.h"

namespace TVL
{
namespace
{
    using namespace PanelColours;

    juce::Colour opaque (unsigned rgb)
    {
        // The panel's colours come without alpha. Left at zero, it would make them invisible:
        // 0x123456 has to become 0xff123456.
        return juce::Colour (0xff000000 | rgb);
    }

    /** Narrow, to leave the longest preset name its room. */
    constexpr int arrowWidth = 14;
} // namespace

MenuLookAndFeel::MenuLookAndFeel()
{
    setColour (juce::ComboBox::textColourId, opaque (ivory));
    setColour (juce::PopupMenu::backgroundColourId, opaque (graphite));
    setColour (juce::PopupMenu::textColourId, opaque (ivory));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, opaque (enamel));
    setColour (juce::PopupMenu::highlightedTextColourId, opaque (amber));
}

juce::Font MenuLookAndFeel::getPopupMenuFont()
{
    return JuceVersions::makeFont (getLabelTypeface(), 18.0f);
}

juce::Font MenuLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return JuceVersions::makeFont (getLabelTypeface(), 15.0f);
}

void MenuLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    constexpr auto cornerSize = 3.0f;
    // Half a pixel in on each side, so that the outline, one pixel wide, fills whole pixels and is
    // not cut off at the edge.
    const auto area = juce::Rectangle (width, height).toFloat().reduced (0.5f);

    g.setGradientFill (juce::ColourGradient::vertical (opaque (graphite).darker(), opaque (graphite), area));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (opaque (gunmetal));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);

    // For a box of 120 by 20, the tip is at 112.5, 12.5 and the arrow's upper edge at 8, which
    // centres it in height to within a pixel.
    const juce::Point tip (area.getRight() - arrowWidth / 2.0f, area.getCentreY() + 2.5f);

    juce::Path arrow;
    arrow.addTriangle (tip, tip.translated (-3.5f, -4.5f), tip.translated (3.5f, -4.5f));
    g.setColour (opaque (box.isPopupActive() ? amber : pewter));
    g.fillPath (arrow);
}

void MenuLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // In a box 120 wide, this leaves the text 101 pixels.
    label.setBounds (box.getLocalBounds().withTrimmedLeft (5).withTrimmedRight (arrowWidth));
    label.setBorderSize ({});
    label.setFont (getComboBoxFont (box));
}

void MenuLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour (opaque (pewter));
    // The font that positionComboBoxText() gave the label, so the placeholder matches a chosen
    // name.
    g.setFont (label.getFont());
    g.drawFittedText (box.getTextWhenNothingSelected(), label.getBounds(), label.getJustificationType(), 1);
}

juce::PopupMenu::Options MenuLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // Rows as tall as the settings menu's, not as low as the box.
    return LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label).withStandardItemHeight (0);
}

} // namespace TVL
