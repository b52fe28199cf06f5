/*
 * Draws a switch from a grid picture: the toggle state picks the row and setColumn() the column.
 */
#include "Toggle.h"

#include "ProductImage.h"

namespace TVL
{

Toggle::Toggle (const char* imageName, juce::Rectangle<int> bounds) : image (loadProductImage (imageName))
{
    setBounds (bounds);
    setWantsKeyboardFocus (false);
}

void Toggle::setNumColumns (int count)
{
    numColumns = count;
    // Until this is called, a frame is as wide as the whole picture.
    frameWidth = image.getWidth() / numColumns;
}

void Toggle::setColumn (int index)
{
    if (std::exchange (column, index) != index)
        repaint();
}

void Toggle::mouseDoubleClick (const juce::MouseEvent&)
{
    if (onDoubleClick)
        onDoubleClick();
}

void Toggle::paint (juce::Graphics& g)
{
    // With secondRowIsOn false, "off" is the lower row.
    const auto row = getToggleState() == secondRowIsOn ? 1 : 0;

    g.drawImage (image, 0, 0, getWidth(), getHeight(), frameWidth * column, frameHeight * row, frameWidth, frameHeight);
}

} // namespace TVL
