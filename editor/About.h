#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** A picture with the version on it. It waits behind the editor's background; toFront() shows it, and a click on the
    picture sends it back.
*/
class About : public juce::Component
{
public:
    About();

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label versionLabel;

private:
    juce::ImageComponent aboutImage { "AboutBackground" };
    const juce::String versionText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (About)
};

} // namespace TVL
