/*
 * Draws an ellipse that fills the component, bright red when lit and dark red when not, and
 * repaints only when the state really changes.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** A round lamp, such as for clipping. */
class Indicator : public juce::Component
{
public:
    void setLit (bool shouldBeLit)
    {
        if (std::exchange (lit, shouldBeLit) != shouldBeLit)
            repaint();
    }

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colours::red.withBrightness (lit ? 1.0f : 0.25f));
        g.fillEllipse (getLocalBounds().toFloat());
    }

private:
    bool lit = false;
};

} // namespace TVL
