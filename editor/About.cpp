/*
 * Shows the About picture with the version text laid over its upper right part. The constructor
 * loads the picture and fits the label to its text, so that resized() has only to place the two.
 */
#include "About.h"

#include "Identity.h"
#include "JuceVersions.h"
#include "ProductImage.h"
#include "SharedResources.h"

namespace TVL
{
namespace
{
    constexpr int labelHeight = 14;
    constexpr int labelMargin = 115;

    /** The text is measured larger than it is drawn, which leaves room for the label's border. */
    constexpr float measuringHeight = 16.0f;
} // namespace

About::About() : Component ("About"), versionText (juce::String ("VERSION ") + Identity::versionAndBuild)
{
    setOpaque (true);

    aboutImage.setImage (loadProductImage ("About_png"));
    // The picture covers this component and receives the clicks itself, so mouseUp() runs for them
    // only because of this listener.
    aboutImage.addMouseListener (this, true);
    addAndMakeVisible (aboutImage);

    const auto typeface = getLabelTypeface();
    const auto width = JuceVersions::getStringWidth (JuceVersions::makeFont (typeface, measuringHeight), versionText);

    // Rounded up, since cutting the fraction off would take away from the text's room.
    versionLabel.setSize (static_cast<int> (std::ceil (width)), labelHeight);
    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setFont (JuceVersions::makeFont (typeface, labelHeight));
    addAndMakeVisible (versionLabel);
}

void About::mouseUp (const juce::MouseEvent&)
{
    toBack();
}

void About::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void About::resized()
{
    aboutImage.setBounds (getLocalBounds());
    // Sets the label's right edge 115 pixels in from the right, whatever its width.
    versionLabel.setTopRightPosition (getWidth() - labelMargin, labelMargin);
}

} // namespace TVL
