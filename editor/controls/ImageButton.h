#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace TVL
{

/** A push button drawn from a filmstrip: one frame while it is up, another while it is held down. */
class ImageButton : public juce::Button
{
public:
    explicit ImageButton (juce::Image initialImage = {}, juce::Rectangle<int> bounds = {});

    void setImage (juce::Image newImage, int frames);

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    std::array<int, 2> stateFrames { 0, 1 }; ///< up, down

private:
    juce::Image image;
    int numFrames = 1;
    int frameWidth = 0;
    int frameHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageButton)
};

} // namespace TVL
