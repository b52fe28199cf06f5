#pragma once

#include "About.h"
#include "BaseProcessor.h"
#include "ImageButton.h"
#include "Indicator.h"
#include "Menu.h"
#include "MenuLookAndFeel.h"
#include "Meter.h"
#include "PresetManager.h"
#include "TransparentButton.h"

#include <map>

namespace TVL
{

/** The frame of every product's editor: a window of fixed size with the background picture, the bottom bar, the About
    panel and the settings menu. A product derives from it, registers its controls and meters, starts the timer and has
    the menu load the user's settings.

    Positions are in design pixels, half the size of the pictures. The user's GUI size scales the whole window.
*/
class BaseEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit BaseEditor (BaseProcessor& owner);

    // These show a control and bind it to a parameter. If there is none of that index, it stays unbound.
    void addSlider (std::unique_ptr<juce::Slider> slider, int parameterIndex);
    void addButton (std::unique_ptr<juce::Button> button, int parameterIndex);

    /** The host's number for the parameter that a control drives, or -1. */
    int getControlParameterIndex (juce::Component& control) override;

    bool keyPressed (const juce::KeyPress&) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Feeds the meters and indicators from the engine. */
    void timerCallback() override;

    void showAbout();
    void openMenu();
    static void openHomePage();

    BaseProcessor& baseProcessor;

protected:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    /** Ends a drag, a menu or a dialog that the user is in the middle of when the host closes the window. This calls
        back into the product, so its destructor has to call it first, while the editor is still whole.
    */
    void endInteractions();

    static constexpr int barHeight = 29;

    MenuLookAndFeel menuLookAndFeel;
    Menu menu { this };
    int baseWidth = 0;
    int baseHeight = 0; ///< with the bar

    juce::ImageComponent background;
    ImageButton settingsButton;
    TransparentButton aboutArea;
    ImageButton bannerButton;
    PresetManager presetManager { baseProcessor };
    About about;

    // Each list of attachments follows its controls, so that it is destroyed before them.
    juce::OwnedArray<juce::Slider> sliders;
    juce::OwnedArray<SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::Button> buttons;
    juce::OwnedArray<ButtonAttachment> buttonAttachments;
    juce::OwnedArray<juce::Slider> choiceSliders;
    juce::OwnedArray<SliderAttachment> choiceSliderAttachments;

    // By the index of the engine's meter value.
    std::map<int, std::unique_ptr<Meter>> meters;
    std::map<int, std::unique_ptr<Indicator>> indicators;

    juce::OwnedArray<juce::ParameterAttachment> parameterAttachments;

private:
    friend class Menu;

    template <typename Control, typename Attachment>
    void addControl (std::unique_ptr<Control> control, int parameterIndex, juce::OwnedArray<Control>& controls,
                     juce::OwnedArray<Attachment>& holders);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BaseEditor)
};

} // namespace TVL
