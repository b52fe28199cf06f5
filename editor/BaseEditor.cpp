/*
 * Builds and lays out the parts that the products' editors share, and links controls to
 * parameters. The constructor takes the window's size from the background picture, and resized()
 * holds it there. addSlider() and addButton() both go through addControl(), which stores the
 * control, names it after its parameter and attaches it. Once a product has started the timer,
 * timerCallback() copies the engine's values to the meters and indicators.
 */
#include "BaseEditor.h"

#include "Identity.h"
#include "ProductImage.h"
#include "SharedResources.h"

namespace TVL
{

BaseEditor::BaseEditor (BaseProcessor& owner) : AudioProcessorEditor (owner), baseProcessor (owner)
{
    setOpaque (true);

    const auto picture = loadProductImage ("Background_png");
    // A picture of 1000 by 600 gives a panel of 500 by 300 and, with the bar of 29, a window 329
    // high.
    baseWidth = picture.getWidth() / 2;
    baseHeight = picture.getHeight() / 2 + barHeight;
    // This already runs resized(), which needs both sizes set. The children it places are members
    // and exist by now.
    setBounds (0, 0, baseWidth, baseHeight);

    addAndMakeVisible (background);
    // The picture covers the panel, so right clicks there reach mouseUp() only by way of this
    // listener.
    background.addMouseListener (this, true);
    background.setImage (picture);

    // Spares every repaint the scaling of the About picture, which lies behind.
    background.setOpaque (picture.isRGB());

    addAndMakeVisible (bannerButton);
    bannerButton.setImage (loadSharedImage ("banner_png"), 2);
    bannerButton.onClick = openHomePage;

    addAndMakeVisible (settingsButton);
    settingsButton.setImage (loadSharedImage ("settings_png"), 2);
    settingsButton.onClick = [this] { openMenu(); };

    addAndMakeVisible (aboutArea);
    aboutArea.setBounds (115, 105, 75, 75);
    aboutArea.onClick = [this] { showAbout(); };

    addAndMakeVisible (presetManager);
    // The look-and-feel is declared before the preset manager and so is destroyed after it.
    presetManager.setLookAndFeel (&menuLookAndFeel);

    addAndMakeVisible (about);
    // Being added last puts it in front, so it has to go behind the background to start out
    // hidden.
    about.toBack();
}

//==============================================================================
void BaseEditor::addSlider (std::unique_ptr<juce::Slider> slider, int parameterIndex)
{
    addControl (std::move (slider), parameterIndex, sliders, sliderAttachments);
}

void BaseEditor::addButton (std::unique_ptr<juce::Button> button, int parameterIndex)
{
    addControl (std::move (button), parameterIndex, buttons, buttonAttachments);
}

template <typename Control, typename Attachment>
void BaseEditor::addControl (std::unique_ptr<Control> control, int parameterIndex, juce::OwnedArray<Control>& controls,
                             juce::OwnedArray<Attachment>& holders)
{
    const auto& id = baseProcessor.parameterIds[parameterIndex];
    // The list now owns the control. The reference stays good as the list grows, because only
    // pointers are moved.
    auto& added = *controls.add (std::move (control));

    addAndMakeVisible (added);
    // getControlParameterIndex() and the menu's preset export find the parameter again by this ID.
    added.setComponentID (id);
    holders.add (std::make_unique<Attachment> (baseProcessor.valueTreeState, id, added));
}

int BaseEditor::getControlParameterIndex (juce::Component& control)
{
    const auto* parameter = baseProcessor.valueTreeState.getParameter (control.getComponentID());
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void BaseEditor::endInteractions()
{
    menu.dismiss();

    // Left held, a slider would leave the host's gesture open and the product's onDragEnd undone.
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();

    // A slider that nobody is dragging reports -1 and is left alone. The others get a made-up
    // release with no buttons or keys held.
    for (auto* slider : sliders)
        if (slider->getThumbBeingDragged() >= 0)
            slider->mouseUp ({ mouse, {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, slider, slider, now, {}, now, 1, true });
}

//==============================================================================
/** A key gets here only once a menu has closed. While the focus is still ours, JUCE would keep Tab from the host. */
bool BaseEditor::keyPressed (const juce::KeyPress&)
{
    giveAwayKeyboardFocus();
    // Unhandled, so that the key can travel on.
    return false;
}

void BaseEditor::mouseUp (const juce::MouseEvent& event)
{
    // On a release, JUCE still reports the button that has just been let go.
    if (event.mods.isRightButtonDown())
        openMenu();
}

void BaseEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// If the size was wrong, setBounds() calls this method once more from within. With the right size
// it changes nothing, which ends the recursion.
void BaseEditor::resized()
{
    // Undoes any resizing from outside.
    setBounds (0, 0, baseWidth, baseHeight);

    const juce::Rectangle panel (baseWidth, baseHeight - barHeight);

    background.setBounds (panel);
    about.setBounds (panel);
    bannerButton.setBounds (2, panel.getBottom() + 2, 171, 27);
    presetManager.setBounds (baseWidth - 500, baseHeight - 28, 120, 20);
    settingsButton.setBounds (baseWidth - 46, baseHeight - 28, 23, 27);
}

void BaseEditor::timerCallback()
{
    for (const auto& [index, meter] : meters)
        meter->setLevel (baseProcessor.dsp->getMeterValue (index));

    // An indicator has no levels in between: 0.99 leaves it dark and 1.0 lights it.
    for (const auto& [index, indicator] : indicators)
        indicator->setLit (baseProcessor.dsp->getMeterValue (index) >= 1.0);
}

//==============================================================================
void BaseEditor::showAbout()
{
    about.toFront (true);
}

void BaseEditor::openMenu()
{
    menu.show();
}

void BaseEditor::openHomePage()
{
    juce::URL (Identity::homePage).launchInDefaultBrowser();
}

} // namespace TVL
