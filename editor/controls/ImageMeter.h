#pragma once

#include "Meter.h"

namespace TVL
{

/** A meter drawn from a filmstrip of 101 frames, one for each hundredth of the level. */
class ImageMeter : public Meter
{
public:
    ImageMeter (const char* imageName, juce::Rectangle<int> bounds);

    void paint (juce::Graphics& g) override;

    bool inverted = false; ///< true if the top frame shows the full level

private:
    /** After the audio stops, the level goes on falling for minutes. Only a new frame is worth a repaint. */
    void levelChanged() override;

    static constexpr int numFrames = 101;

    const juce::Image image;
    const int frameWidth = image.getWidth();
    const int frameHeight = image.getHeight() / numFrames;
    int step = 0; ///< the level in whole frames

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageMeter)
};

} // namespace TVL
