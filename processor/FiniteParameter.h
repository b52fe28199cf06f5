#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cmath>

namespace TVL
{

/** A float parameter that keeps its value when a host sends it one that is not a number. JUCE's would store it, and the
    next save would lose the setting that is being heard.
*/
class FiniteParameter final : public juce::AudioParameterFloat
{
public:
    using AudioParameterFloat::AudioParameterFloat;

private:
    void valueChanged (float newValue) override
    {
        if (std::isfinite (newValue))
            lastFiniteValue = newValue;
        else
            static_cast<juce::AudioProcessorParameter&> (*this).setValue (convertTo0to1 (lastFiniteValue));
    }

    std::atomic<float> lastFiniteValue { get() };
};

} // namespace TVL
