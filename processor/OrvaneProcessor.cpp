/*
 * Builds the product on top of BaseProcessor: the engine first, then the parameters, the state
 * tree and the presets. Each parameter is registered with an index, an ID, a default and, for the
 * continuous ones, a pair of functions that turn its value into text and back. The order of
 * registration is the host's order and differs from the index order that the preset rows follow:
 * "VUMode" is registered third, but its value stands last in a preset.
 */
#include "OrvaneProcessor.h"

#include "FactoryPresets.h"
#include "OrvaneDsp.h"

namespace TVL
{

OrvaneProcessor::OrvaneProcessor()
{
    // At this point none of the parameters exists yet, so the engine's constructor cannot look one
    // up through the processor.
    dsp = std::make_unique<OrvaneDsp> (this);
    createParameters();

    // After the parameters: the state manager makes their records when it is given its tree.
    valueTreeState.state = juce::ValueTree ("OK");

    createPresets();
}

// Hosts keep automation by the order of these calls and projects keep values by these IDs. Neither can ever change.
void OrvaneProcessor::createParameters()
{
    struct BandParameters
    {
        // The switch's complete ID. The IDs of the band's other three controls are built from the
        // name below instead, as in "Low Filter Gain".
        const char* switchId;
        const char* name;
        ValueToText freqToText;
        TextToValue textToFreq;
    };

    // From Low to High, because the position is the band number given to bandParameter().
    const std::array<BandParameters, numBands> bands { {
        { "LF On", "Low", lowFreqToText, textToLowFreq },
        { "LowMidF On", "Low Medium", lowMidFreqToText, textToLowMidFreq },
        { "MediumF On", "Medium", midFreqToText, textToMidFreq },
        { "HighMidF On", "High Medium", highMidFreqToText, textToHighMidFreq },
        { "HighF On", "High", highFreqToText, textToHighFreq },
    } };

    static const juce::StringArray switchChoices { "Off", "On" };
    static const juce::StringArray listenChoices { "None", "LF", "LMF", "MF", "HMF", "HF" };
    constexpr int off = 0, on = 1;

    // A choice's default is the index of an entry in its list; the defaults of the float
    // parameters below are normalised values.
    addChoiceParameter (Parameter::power, "Power", switchChoices, on);
    addChoiceParameter (Parameter::autoListen, "AutoListen On", switchChoices, off);
    addChoiceParameter (Parameter::vuMode, "VUMode", { "In", "Out" }, vuOut);
    addChoiceParameter (Parameter::listenBand, "Listen Band", listenChoices, 0);

    addFloatParameter (Parameter::inputGain, "Input Gain", 0.5f, gain24ToText, textToGain24);
    addFloatParameter (Parameter::outputGain, "Output Gain", 0.5f, gain24ToText, textToGain24);
    addFloatParameter (Parameter::mode, "Mode", 0.5f, modeToText, textToMode);
    addFloatParameter (Parameter::mix, "Mix", 1.0f, percentToText, textToPercent);

    // Eight parameters precede the bands and each band adds four, so "Low Medium Filter Gain" has
    // number 8 + 4 + 1 = 13, counted from 0.
    for (int band = 0; band < numBands; ++band)
    {
        const auto& [switchId, name, freqToText, textToFreq] = bands[band];
        const auto filter = juce::String (name) + " Filter ";

        addChoiceParameter (bandParameter (band, BandControl::on), switchId, switchChoices, on);
        addFloatParameter (bandParameter (band, BandControl::gain), filter + "Gain", 0.5f, gain18ToText, textToGain18);
        addFloatParameter (bandParameter (band, BandControl::freq), filter + "Freq", 0.5f, freqToText, textToFreq);
        addFloatParameter (bandParameter (band, BandControl::saturation), filter + "Saturation", 0.0f, percentToText,
                           textToPercent);
    }
}

void OrvaneProcessor::createPresets()
{
    // The count is asked for anew on each pass, so every preset goes behind those already added.
    for (const auto& preset : factoryPresets)
        addPreset (getNumPrograms(), preset.name, preset.values);
}

} // namespace TVL
