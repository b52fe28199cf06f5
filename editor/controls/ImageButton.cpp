/*
 * Draws a button from a vertical filmstrip, stretched to the button's bounds.
 */
#include "ImageButton.h"

namespace TVL
{

ImageButton::ImageButton (juce::Image initialImage, juce::Rectangle<int> bounds) : Button ("ImageButton")
{
    setBounds (bounds);
    setWantsKeyboardFocus (false);
    setImage (std::move (initialImage), 1);
}

void ImageButton::setImage (juce::Image newImage, int frames)
{
    image = std::move (newImage);
    numFrames = frames;
    frameWidth = image.getWidth();
    // `frames` must be at least 1. A picture 120 pixels high with 2 frames gives 60, so frame 1
    // starts at y = 60.
    frameHeight = image.getHeight() / numFrames;
    repaint();
}

void ImageButton::paintButton (juce::Graphics& g, bool /*highlighted*/, bool down)
{
    const auto frame = stateFrames[down ? 1 : 0];

    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, frameHeight * frame, frameWidth, frameHeight);
}

} // namespace TVL
