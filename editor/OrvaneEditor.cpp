/*
 * Fills the plug-in's panel from the PanelLayout tables and keeps its lamps and background in step
 * with the parameters. Most controls go to the base class along with the index of the parameter
 * that they drive, while the isolated band and the meter source are written through `attachments`.
 * The constructor adds every control before it attaches the power parameter, because attach()
 * calls back at once and showPower() then needs all the lamps. After that, the callbacks alone
 * change the look.
 */
#include "OrvaneEditor.h"

#include "ImageMeter.h"
#include "Knob.h"
#include "PanelLayout.h"
#include "ProductImage.h"

namespace TVL
{
namespace
{
    using namespace PanelLayout;

    // About 24 ticks a second.
    constexpr int meterIntervalMs = 41;
    constexpr int meterLedGroup = 1001;

    /** The columns of an LED's picture. */
    enum LedLook : int
    {
        // The values are column indices: normal is 0 and dimmed is 1, which makes numLooks 2, the
        // column count.
        normal,
        dimmed,
        numLooks
    };

    juce::Rectangle<int> boundsOf (const Area& area)
    {
        return { area.x, area.y, area.width, area.height };
    }

    std::unique_ptr<Knob> createKnob (const char* imageName, const Place& place)
    {
        return std::make_unique<Knob> (imageName, knobFrames, juce::Rectangle (place.x, place.y, knobSize, knobSize));
    }

    std::unique_ptr<Toggle> createToggle (const char* imageName, juce::Rectangle<int> bounds, int numColumns)
    {
        auto toggle = std::make_unique<Toggle> (imageName, bounds);
        toggle->setNumColumns (numColumns);
        // Puts the "on" picture in the lower row, so row 0 is the unlit lamp.
        toggle->secondRowIsOn = true;
        return toggle;
    }
} // namespace

OrvaneEditor::OrvaneEditor (OrvaneProcessor& owner)
    : BaseEditor (owner),
      backgroundOn (loadProductImage ("Background_png")),
      backgroundOff (loadProductImage ("BackgroundOff_png"))
{
    // The order in which the controls are registered is the order of the lines in an exported preset.
    addSwitches();
    addGlobalKnobs();
    addBandKnobs();
    addMeter();

    // Has to follow addSwitches() and addMeter(): the first callback comes during this call and
    // dereferences both meter LEDs.
    parameterAttachments.add (attach (Parameter::power, [this] (float power) { showPower (power); }));

    aboutArea.setBounds (boundsOf (nameplate));
    about.versionLabel.setTopLeftPosition (baseWidth - versionLabelFromRight, versionLabelFromTop);

    menu.loadSettings();
}

OrvaneEditor::~OrvaneEditor()
{
    // The attachments and LEDs still exist here. They are gone by the time the base's destructor
    // runs.
    endInteractions();
}

//==============================================================================
void OrvaneEditor::addSwitches()
{
    addButton (createToggle ("PowerLed_png", { powerLed.x, powerLed.y, ledSize, ledSize }, 1), powerLed.parameter);

    // Qualified, because the member `leds` would hide the table.
    for (const auto& place : PanelLayout::leds)
        addButton (createLed (place.x), place.parameter);
}

void OrvaneEditor::addGlobalKnobs()
{
    // In mono there is no side signal, so Mode has no effect. The knob only looks disabled.
    const auto mono = baseProcessor.numInputChannels == 1;

    for (const auto& place : globalKnobs)
    {
        const auto idle = mono && place.parameter == Parameter::mode;
        addSlider (createKnob (idle ? "KnobBlueDisabled_png" : "KnobBlue_png", place), place.parameter);
    }
}

void OrvaneEditor::addBandKnobs()
{
    // The callback is empty because this attachment is only written to. It must exist before a
    // drag reaches listenToBand() or stopListening().
    attachments[Parameter::listenBand] = attach (Parameter::listenBand, {});

    for (int band = 0; band < numBands; ++band)
    {
        for (const auto& row : bandRows)
        {
            // For example, the saturation knob of band 2 lands at x = 445 + 2 = 447, y = 332.
            const auto place = bandKnob (band, row);
            auto knob = createKnob (row.control == BandControl::saturation ? "KnobBlue_png" : "KnobSilverA_png", place);

            // Counted from 1, because 0 stands for no band: the first band sends 1.
            knob->onDragStart = [this, band] { listenToBand (static_cast<float> (band + 1)); };
            knob->onDragEnd = [this] { stopListening(); };
            addSlider (std::move (knob), place.parameter);
        }
    }
}

void OrvaneEditor::addMeter()
{
    meters[0] = std::make_unique<ImageMeter> ("VUMeter_png", boundsOf (vuMeter));
    addAndMakeVisible (*meters[0]);
    startTimer (meterIntervalMs);

    meterInLed = createMeterLed (boundsOf (PanelLayout::meterInLed), vuIn);
    meterOutLed = createMeterLed (boundsOf (PanelLayout::meterOutLed), vuOut);
    // Comes after both LEDs are made, since the first callback lights one of them.
    attachments[Parameter::vuMode] = attach (Parameter::vuMode, [this] (float vuMode) { showMeterSource (vuMode); });
}

std::unique_ptr<Toggle> OrvaneEditor::createLed (int x)
{
    auto led = createToggle ("Led_png", { x, ledRow, ledSize, ledSize }, numLooks);
    // Moving the unique_ptr leaves the Toggle where it is, so this pointer stays good for as long
    // as the button lives.
    leds.push_back (led.get());
    return led;
}

std::unique_ptr<Toggle> OrvaneEditor::createMeterLed (juce::Rectangle<int> bounds, VuMode source)
{
    auto led = createToggle ("MeterLed_png", bounds, numLooks);
    led->setRadioGroupId (meterLedGroup);
    led->onClick = [this, source]
    { attachments[Parameter::vuMode]->setValueAsCompleteGesture (static_cast<float> (source)); };

    addAndMakeVisible (*led);
    return led;
}

std::unique_ptr<juce::ParameterAttachment> OrvaneEditor::attach (int parameterIndex,
                                                                 std::function<void (float)> callback)
{
    auto attachment = std::make_unique<juce::ParameterAttachment> (*baseProcessor.findParameter (parameterIndex),
                                                                   std::move (callback));
    // Runs the callback before the caller has stored the attachment, so a callback must not look
    // up its own entry in `attachments`.
    attachment->sendInitialUpdate();
    return attachment;
}

//==============================================================================
void OrvaneEditor::listenToBand (float bandNumber)
{
    if (baseProcessor.findParameter (Parameter::autoListen)->getValue() > 0.5f)
        attachments[Parameter::listenBand]->setValueAsCompleteGesture (bandNumber);
}

// Does not ask for autoListen, so a band is released even if that was switched off during the
// drag.
void OrvaneEditor::stopListening()
{
    attachments[Parameter::listenBand]->setValueAsCompleteGesture (0.0f);
}

// Sends no notification, or showing the parameter would write it again through the LED's onClick.
void OrvaneEditor::showMeterSource (float vuMode)
{
    // Their radio group puts the other one out.
    (vuMode > 0.5f ? meterOutLed : meterInLed)->setToggleState (true, juce::dontSendNotification);
}

void OrvaneEditor::showPower (float power)
{
    const auto off = power < 0.5f;
    const auto look = off ? dimmed : normal;

    // Only the column changes, so a lamp keeps showing on or off while dimmed. The power LED is
    // not in this list: its picture has a single column.
    for (auto* led : leds)
        led->setColumn (look);

    meterInLed->setColumn (look);
    meterOutLed->setColumn (look);
    background.setImage (off ? backgroundOff : backgroundOn);
}

} // namespace TVL
