/*
 * Fills a combo box with the processor's presets and applies the chosen one by its position in the
 * list. Both a new pick and a repeated one end in presetChosen(), through the box's onChange.
 */
#include "PresetManager.h"

#include "MenuKeys.h"

namespace TVL
{
namespace
{
    /** A combo box keeps quiet when the item that it shows is picked again, but the knobs may have moved since. */
    void selectAfresh (juce::ComboBox* box, int itemId)
    {
        if (box == nullptr)
            return;

        // Clearing the box silently first turns the next line into a real change, which JUCE
        // reports.
        box->setSelectedId (0, juce::dontSendNotification);
        box->setSelectedId (itemId, juce::sendNotificationAsync);
    }
} // namespace

void PresetManager::KeylessComboBox::showPopup()
{
    takeKeysForMenu (*this);
    ComboBox::showPopup();
}

PresetManager::PresetManager (BaseProcessor& presetSource) : processor (presetSource)
{
    comboBox.setTextWhenNothingSelected ("No preset Selected");

    // JUCE keeps item ID 0 for "nothing selected", hence the + 1.
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        comboBox.addItem (processor.presets[i].name, processor.presets[i].index + 1);

    for (juce::PopupMenu::MenuItemIterator items (*comboBox.getRootMenu()); items.next();)
        items.getItem().action = [box = SafePointer (&comboBox), id = items.getItem().itemID]
        { selectAfresh (box, id); };

    comboBox.onChange = [this] { presetChosen(); };
    addAndMakeVisible (comboBox);
}

void PresetManager::resized()
{
    comboBox.setBounds (getLocalBounds());
}

void PresetManager::presetChosen()
{
    processor.applyPreset (comboBox.getSelectedItemIndex());
}

} // namespace TVL
