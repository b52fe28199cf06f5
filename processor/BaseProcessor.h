#pragma once

#include "BaseDsp.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <span>

namespace TVL
{

/** Everything that a host asks of a plug-in: preparation, audio blocks, parameters, programs and state. A product
    derives from it and supplies the engine, the parameters, the presets and the editor.

    An "index" here is always a parameter index, the number that the engine, the presets and the editor use. The host
    numbers the parameters in the order of their creation.
*/
class BaseProcessor : public juce::AudioProcessor
{
public:
    static constexpr int maxParameters = 64;
    static constexpr int maxPresets = 32;

    struct Preset
    {
        int index = 0;
        juce::String name;
        std::array<float, maxParameters> values {}; ///< normalised, by parameter index
        int numValues = 0;
    };

    BaseProcessor();

    const juce::String getName() const override;
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double newSampleRate, int newBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) override;

    int getNumPrograms() override { return presetCount; }
    int getCurrentProgram() override { return currentProgram; }
    const juce::String getProgramName (int program) override;
    void changeProgramName (int, const juce::String&) override {}

    /** The host's program change. Hosts select a program while they set a plug-in up, which would overwrite the state
        just restored. So the first change after construction is ignored, and the first after the first preparation,
        unless a block has been processed in between.
    */
    void setCurrentProgram (int program) override;

    /** The user's program change, which always takes effect. */
    void applyPreset (int program);

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Null if no parameter was added under that index. */
    juce::RangedAudioParameter* findParameter (int index) const;

    /** Sets a parameter as one complete gesture. */
    virtual void setParameterNotifyingHost (int index, float normalisedValue);

    // Filled during construction and constant afterwards.
    std::array<Preset, maxPresets> presets;
    std::unique_ptr<BaseDsp> dsp;
    juce::AudioProcessorValueTreeState valueTreeState { *this, nullptr };
    std::array<juce::String, maxParameters> parameterIds;

    // The settings of the last preparation. To the editor, not one consistent set while the host is preparing.
    std::atomic<double> sampleRate { 0.0 };
    std::atomic<int> blockSize { 0 }, numInputChannels { 0 }, numOutputChannels { 0 };

protected:
    using ValueToText = std::function<juce::String (float value, int maximumLength)>;
    using TextToValue = std::function<float (const juce::String& text)>;

    virtual void createParameters() = 0;
    virtual void createPresets() {}

    /** Called on the audio thread after each raw value that went to the engine. */
    virtual void dspParameterChanged (int /*index*/, float /*value*/) {}

    // The indices of all parameters together must run from 0 without a gap. Likewise those of the presets.
    void addFloatParameter (int index, const juce::String& id, float defaultValue, ValueToText toText,
                            TextToValue toValue);
    void addChoiceParameter (int index, const juce::String& id, const juce::StringArray& choices, int defaultChoice);
    void addPreset (int index, juce::String name, std::span<const float> values);

    /** Parameters that follow the engine's output values. Telling the host about them takes locks on the audio thread.
     */
    std::array<juce::String, maxParameters> outputParameterIds;
    int outputParameterCount = 0;

private:
    template <typename Sample>
    void process (juce::AudioBuffer<Sample>& buffer);

    template <typename Sample>
    void bypass (juce::AudioBuffer<Sample>& buffer);

    bool isPreparedFor (int numChannels) const;
    void syncParametersToDsp();
    void registerParameter (int index, std::unique_ptr<juce::RangedAudioParameter> parameter);
    int limitProgram (int program) const;

    // Relaxed: neither flag publishes any other data.
    std::atomic<bool> skipNextProgramChange { true };
    std::atomic<bool> resendAllParameters { false };
    bool hasBeenPrepared = false;

    std::array<std::atomic<float>*, maxParameters> rawValues {};
    std::array<float, maxParameters> lastSentValues {}; ///< belongs to the audio thread
    int parameterCount = 0;

    int presetCount = 0;
    std::atomic<int> currentProgram { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BaseProcessor)
};

} // namespace TVL
