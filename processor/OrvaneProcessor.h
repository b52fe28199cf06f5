#pragma once

#include "BaseProcessor.h"

namespace TVL
{

/** The product: Orvane's engine, its 28 parameters with their texts, its presets and its editor. */
class OrvaneProcessor : public BaseProcessor
{
public:
    OrvaneProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    // What the host shows for a value of 0..1. The length that it offers is ignored.
    static juce::String gain24ToText (float value, int);
    static juce::String gain18ToText (float value, int);
    static juce::String percentToText (float value, int);
    static juce::String modeToText (float value, int);
    static juce::String lowFreqToText (float value, int);
    static juce::String lowMidFreqToText (float value, int);
    static juce::String midFreqToText (float value, int);
    static juce::String highMidFreqToText (float value, int);
    static juce::String highFreqToText (float value, int);

    // The value for a typed text. Its leading number is read in the unit shown, and as 0 if there is none.
    static float textToGain24 (const juce::String& text);
    static float textToGain18 (const juce::String& text);
    static float textToPercent (const juce::String& text);
    static float textToMode (const juce::String& text);
    static float textToLowFreq (const juce::String& text);
    static float textToLowMidFreq (const juce::String& text);
    static float textToMidFreq (const juce::String& text);
    static float textToHighMidFreq (const juce::String& text);
    static float textToHighFreq (const juce::String& text);

private:
    void createParameters() final;
    void createPresets() final;
};

} // namespace TVL
