#include "BaseProcessor.h"

#include "FiniteParameter.h"
#include "Identity.h"
#include "StateChunk.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace TVL
{
namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    /** Measured from the last value sent, so a slow movement goes out as soon as it has added up to this much. */
    constexpr float sendThreshold = 1.0e-4f;

    constexpr int parameterVersionHint = 1;

    void setAsGesture (juce::RangedAudioParameter* parameter, float normalisedValue)
    {
        if (parameter == nullptr)
            return;

        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (normalisedValue);
        parameter->endChangeGesture();
    }

    /** Of several records with one ID, the last is the one that counts. */
    juce::ValueTree findRecord (const juce::ValueTree& state, const juce::String& id)
    {
        for (auto i = state.getNumChildren(); --i >= 0;)
            if (auto record = state.getChild (i); record[idKey].toString() == id)
                return record;

        return {};
    }

    /** Replaces the text of a record's value by its leading number, or by 0 if it has none. A number that is not finite
        is dropped, which stands for the default. JUCE's own conversion overflows on a long exponent.
    */
    void convertValueText (juce::ValueTree& record)
    {
        const auto text = record[valueKey].toString().trimStart().trimCharactersAtStart ("+").toStdString();
        auto value = 0.0;

        if (std::from_chars (text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range
            && std::isfinite (value))
            record.setProperty (valueKey, value, nullptr);
        else
            record.removeProperty (valueKey, nullptr);
    }
} // namespace

BaseProcessor::BaseProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

const juce::String BaseProcessor::getName() const
{
    return Identity::product;
}

juce::AudioProcessorEditor* BaseProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

//==============================================================================
bool BaseProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();

    return ! input.isDisabled() && input.size() <= 2 && input == layouts.getMainOutputChannelSet();
}

void BaseProcessor::prepareToPlay (double newSampleRate, int newBlockSize)
{
    const auto ins = getTotalNumInputChannels();
    const auto outs = getTotalNumOutputChannels();

    if (sampleRate == 0.0)
        skipNextProgramChange.store (true, relaxed);

    // The engine's own test for a rebuild, which puts it back to its defaults. The first time it is there already.
    const auto rebuilds = newSampleRate != sampleRate || newBlockSize != blockSize || ins != numInputChannels
                          || outs != numOutputChannels;

    if (rebuilds && hasBeenPrepared)
        resendAllParameters.store (true, relaxed);

    hasBeenPrepared = true;
    sampleRate = newSampleRate;
    blockSize = newBlockSize;
    numInputChannels = ins;
    numOutputChannels = outs;

    dsp->prepare (newSampleRate, newBlockSize, ins, outs);
    setLatencySamples (dsp->latencySamples);
}

void BaseProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    process (buffer);
}

void BaseProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    process (buffer);
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    bypass (buffer);
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    bypass (buffer);
}

template <typename Sample>
void BaseProcessor::process (juce::AudioBuffer<Sample>& buffer)
{
    const juce::ScopedNoDenormals noDenormals;

    skipNextProgramChange.store (false, relaxed);
    syncParametersToDsp();

    if (! isPreparedFor (buffer.getNumChannels()))
        return;

    auto* const* channels = buffer.getArrayOfWritePointers();
    dsp->process (buffer.getNumSamples(), channels, channels);
}

template <typename Sample>
void BaseProcessor::bypass (juce::AudioBuffer<Sample>& buffer)
{
    if (! isPreparedFor (buffer.getNumChannels()))
        return;

    const juce::ScopedNoDenormals noDenormals;

    auto* const* channels = buffer.getArrayOfWritePointers();
    dsp->processBypassed (buffer.getNumSamples(), channels, channels);
}

/** A host may change the layout without preparing again, or prepare before it has a sample rate. */
bool BaseProcessor::isPreparedFor (int numChannels) const
{
    const auto rate = sampleRate.load (relaxed);

    return std::isfinite (rate) && rate > 0.0 && numChannels == numOutputChannels.load (relaxed);
}

void BaseProcessor::syncParametersToDsp()
{
    const auto resendAll = resendAllParameters.exchange (false, relaxed);

    for (int index = 0; index < parameterCount; ++index)
    {
        auto& lastSent = lastSentValues[index];
        const auto raw = rawValues[index]->load();
        const auto value = std::isfinite (raw) ? raw : lastSent;

        if (resendAll || std::abs (lastSent - value) >= sendThreshold)
        {
            lastSent = value;
            dsp->setParameter (index, value);
            dspParameterChanged (index, value);
        }
    }

    for (int output = 0; output < outputParameterCount; ++output)
        setAsGesture (valueTreeState.getParameter (outputParameterIds[output]),
                      static_cast<float> (dsp->getOutputValue (output)));
}

//==============================================================================
void BaseProcessor::addFloatParameter (int index, const juce::String& id, float defaultValue, ValueToText toText,
                                       TextToValue toValue)
{
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (std::move (toText))
                                .withValueFromStringFunction (std::move (toValue));

    registerParameter (index, std::make_unique<FiniteParameter<juce::AudioParameterFloat>> (
                                  juce::ParameterID (id, parameterVersionHint), id,
                                  juce::NormalisableRange (0.0f, 1.0f), defaultValue, attributes));
}

void BaseProcessor::addChoiceParameter (int index, const juce::String& id, const juce::StringArray& choices,
                                        int defaultChoice)
{
    registerParameter (index, std::make_unique<FiniteParameter<juce::AudioParameterChoice>> (
                                  juce::ParameterID (id, parameterVersionHint), id, choices, defaultChoice));
}

void BaseProcessor::registerParameter (int index, std::unique_ptr<juce::RangedAudioParameter> parameter)
{
    const auto id = parameter->paramID;
    valueTreeState.createAndAddParameter (std::move (parameter));

    rawValues[index] = valueTreeState.getRawParameterValue (id);
    lastSentValues[index] = rawValues[index]->load();
    parameterIds[index] = id;
    ++parameterCount;
}

juce::RangedAudioParameter* BaseProcessor::findParameter (int index) const
{
    return juce::isPositiveAndBelow (index, maxParameters) ? valueTreeState.getParameter (parameterIds[index])
                                                           : nullptr;
}

void BaseProcessor::setParameterNotifyingHost (int index, float normalisedValue)
{
    setAsGesture (findParameter (index), normalisedValue);
}

//==============================================================================
void BaseProcessor::addPreset (int index, juce::String name, std::span<const float> values)
{
    auto& preset = presets[index];

    preset.index = index;
    preset.name = std::move (name);
    preset.numValues = static_cast<int> (values.size());
    std::ranges::copy (values, preset.values.begin());
    ++presetCount;
}

/** Without presets this gives 0, whose entry is empty and sets nothing. */
int BaseProcessor::limitProgram (int program) const
{
    return std::max (0, std::min (program, presetCount - 1));
}

const juce::String BaseProcessor::getProgramName (int program)
{
    return presets[limitProgram (program)].name;
}

void BaseProcessor::setCurrentProgram (int program)
{
    if (! skipNextProgramChange.exchange (false, relaxed))
        applyPreset (program);
}

void BaseProcessor::applyPreset (int program)
{
    const auto& preset = presets[limitProgram (program)];
    currentProgram = preset.index;

    for (int index = 0; index < preset.numValues; ++index)
        findParameter (index)->setValueNotifyingHost (preset.values[index]);
}

//==============================================================================
void BaseProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // The state manager only writes values that have changed, so a chunk's record may hold none or one out of range.
    auto state = valueTreeState.copyState();

    for (int index = 0; index < parameterCount; ++index)
        findRecord (state, parameterIds[index]).setProperty (valueKey, rawValues[index]->load(), nullptr);

    copyXmlToBinary (*state.createXml(), destination);
}

void BaseProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto state = readStateChunk (data, sizeInBytes);

    // By way of a copy, because only that reads the tree under the state manager's lock.
    const auto expectedType = valueTreeState.copyState().getType().toString();

    if (! state.isValid() || ! expectedType.equalsIgnoreCase (state.getType().toString()))
        return;

    juce::StringArray ids (parameterIds.data(), parameterCount);

    for (auto record : state)
        if (record.hasProperty (valueKey) && ids.contains (record[idKey].toString()))
            convertValueText (record);

    // A parameter without a record keeps its value. Left to itself, the state manager would append the missing records
    // in this same order, but reset their parameters.
    ids.sort (false);

    for (const auto& id : ids)
        if (! findRecord (state, id).isValid())
            state.appendChild (
                { recordType, { { idKey, id }, { valueKey, valueTreeState.getRawParameterValue (id)->load() } } },
                nullptr);

    valueTreeState.replaceState (state);
}

} // namespace TVL
