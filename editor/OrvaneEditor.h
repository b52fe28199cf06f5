#pragma once

#include "BaseEditor.h"
#include "OrvaneProcessor.h"
#include "ParameterIndex.h"
#include "Toggle.h"

#include <vector>

namespace TVL
{

/** Orvane's panel: the controls of PanelLayout.h, band listening, and the dimmed look while the power is off. */
class OrvaneEditor : public BaseEditor
{
public:
    explicit OrvaneEditor (OrvaneProcessor& owner);
    ~OrvaneEditor() override;

private:
    void addSwitches();
    void addGlobalKnobs();
    void addBandKnobs();
    void addMeter();

    std::unique_ptr<Toggle> createLed (int x);
    std::unique_ptr<Toggle> createMeterLed (juce::Rectangle<int> bounds, VuMode source);

    /** Calls back with the parameter's raw value, at once and then after every change. */
    std::unique_ptr<juce::ParameterAttachment> attach (int parameterIndex, std::function<void (float)> callback);

    /** Isolates a band, counted from 1, if "AutoListen On" is on. */
    void listenToBand (float bandNumber);
    void stopListening();

    void showMeterSource (float vuMode);
    void showPower (float power);

    std::vector<Toggle*> leds; ///< owned by the base's buttons
    std::unique_ptr<Toggle> meterInLed, meterOutLed;
    const juce::Image backgroundOn, backgroundOff;

    /** By parameter index. Last, so that they go before what their callbacks use. */
    std::map<int, std::unique_ptr<juce::ParameterAttachment>> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneEditor)
};

} // namespace TVL
