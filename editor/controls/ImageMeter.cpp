/*
 * Turns the level into a filmstrip frame and repaints only when that frame changes.
 */
#include "ImageMeter.h"

#include "ProductImage.h"

namespace TVL
{

ImageMeter::ImageMeter (const char* imageName, juce::Rectangle<int> bounds)
    : Meter (bounds),
      image (loadProductImage (imageName))
{
}

void ImageMeter::levelChanged()
{
    // Rounds down: 0.756 gives step 75, and only a full 1.0 reaches step 100.
    const auto newStep = static_cast<int> ((numFrames - 1) * getLevel());

    if (std::exchange (step, newStep) != newStep)
        repaint();
}

void ImageMeter::paint (juce::Graphics& g)
{
    const auto frame = inverted ? numFrames - 1 - step : step;

    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, frameHeight * frame, frameWidth, frameHeight);
}

} // namespace TVL
