#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** A rotary slider drawn from a filmstrip whose top frame shows the start of the range. */
class Knob : public juce::Slider
{
public:
    /** With `centred`, the position of the bounds is the knob's centre. */
    Knob (const char* imageName, int frameCount, juce::Rectangle<int> bounds, bool centred = false);
    ~Knob() override;

    void setOwnedLookAndFeel (std::unique_ptr<juce::LookAndFeel> newLookAndFeel);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    double snapValue (double attemptedValue, DragMode) override;

    /** Called before the slider itself handles the event. */
    std::function<void()> onRightMouseDown, onRightMouseUp;

    /** While snapEnabled is not 0, a value up to snapThresholds[i] becomes snapValues[i], and any above them all 1. */
    int snapEnabled = 0;
    juce::Array<double> snapValues, snapThresholds;

    /** Text centred over the picture and moved by the offset. It needs a font, which must outlive the knob. */
    juce::String caption;
    const juce::Font* captionFont = nullptr;
    juce::Colour captionColour;
    int captionX = 0, captionY = 0;

private:
    int currentFrame() const;

    const juce::Rectangle<int> designBounds;
    const juce::Image filmstrip;
    const int numFrames;
    const int numColumns = 1;
    const int column = 0;
    const int frameWidth = filmstrip.getWidth() / numColumns;
    const int frameHeight = filmstrip.getHeight() / numFrames;
    std::unique_ptr<juce::LookAndFeel> ownedLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace TVL
