#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** A switch drawn from a picture with one row for each state and one column for each look. */
class Toggle : public juce::ToggleButton
{
public:
    Toggle (const char* imageName, juce::Rectangle<int> bounds);

    void setNumColumns (int count);
    void setColumn (int index);

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

    bool secondRowIsOn = false;
    std::function<void()> onDoubleClick;

private:
    const juce::Image image;
    int frameWidth = image.getWidth();
    const int frameHeight = image.getHeight() / 2;
    int numColumns = 1;
    int column = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Toggle)
};

} // namespace TVL
