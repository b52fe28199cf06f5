/*
 * Shows a slider's value as one frame of a vertical filmstrip, with an optional caption on top.
 * Dragging stays with juce::Slider; the overrides add right-button callbacks and snapping.
 */
#include "Knob.h"

#include "ProductImage.h"

namespace TVL
{

Knob::Knob (const char* imageName, int frameCount, juce::Rectangle<int> bounds, bool centred)
    : Slider (RotaryHorizontalVerticalDrag, NoTextBox),
      designBounds (centred ? bounds.withCentre (bounds.getPosition()) : bounds),
      filmstrip (loadProductImage (imageName)),
      numFrames (frameCount)
{
    setBounds (designBounds);
}

Knob::~Knob()
{
    // The owned look is destroyed before the Slider base, which must not be left pointing at it.
    if (ownedLookAndFeel != nullptr)
        setLookAndFeel (nullptr);
}

void Knob::setOwnedLookAndFeel (std::unique_ptr<juce::LookAndFeel> newLookAndFeel)
{
    // The new look is in use before the move deletes the old one, so the slider never refers to a
    // deleted object.
    setLookAndFeel (newLookAndFeel.get());
    ownedLookAndFeel = std::move (newLookAndFeel);
}

void Knob::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && onRightMouseDown)
        onRightMouseDown();

    Slider::mouseDown (event);
}

void Knob::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && onRightMouseUp)
        onRightMouseUp();

    Slider::mouseUp (event);
}

/** From the plain value, whatever the skew. An empty range gives the first frame. */
int Knob::currentFrame() const
{
    // With 101 frames and a range of 0 to 10, a value of 2.56 gives 25.6, hence frame 25.
    const auto frame = (numFrames - 1) / (getMaximum() - getMinimum()) * (getValue() - getMinimum());
    return std::isfinite (frame) ? static_cast<int> (frame) : 0;
}

void Knob::paint (juce::Graphics& g)
{
    // The size given at construction, so a later setBounds() does not scale the picture.
    const auto area = designBounds.withZeroOrigin();

    g.drawImage (filmstrip, 0, 0, area.getWidth(), area.getHeight(), frameWidth * column, frameHeight * currentFrame(),
                 frameWidth, frameHeight);

    if (caption.isNotEmpty())
    {
        g.setFont (*captionFont);
        g.setColour (captionColour);
        g.drawText (caption, area.translated (captionX, captionY).toFloat(), juce::Justification::centred, false);
    }
}

// The first match wins, so the thresholds must ascend. Thresholds 0.25 and 0.75 with values 0 and
// 0.5 turn 0.3 into 0.5.
double Knob::snapValue (double attemptedValue, DragMode)
{
    if (snapEnabled == 0)
        return attemptedValue;

    // Past its end, a juce::Array reads as 0.
    for (int i = 0; i < snapThresholds.size(); ++i)
        if (snapThresholds[i] >= attemptedValue)
            return snapValues[i];

    return 1.0;
}

} // namespace TVL
