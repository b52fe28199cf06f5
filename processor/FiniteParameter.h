#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace TVL
{

/** One of JUCE's parameter classes, made to keep its value when a host sends it one that is not a number. Otherwise a
    switch would turn off, a knob would freeze, and the next save would lose the setting.

    The range is the place to catch it, because the editor's attachments are handed the host's value too and convert it
    by the same range. An infinity never gets here: like any value beyond 0..1, JUCE has limited it before.
*/
template <typename Base>
class FiniteParameter final : public Base
{
public:
    using Base::Base;

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return guardedRange; }

private:
    juce::NormalisableRange<float> createGuardedRange() const
    {
        const juce::AudioProcessorParameter& self = *this;
        const auto& plain = Base::getNormalisableRange();

        juce::NormalisableRange<float> guarded (
            plain.start, plain.end,
            [&] (float, float, float normalised)
            { return plain.convertFrom0to1 (std::isnan (normalised) ? self.getValue() : normalised); },
            [&] (float, float, float raw) { return plain.convertTo0to1 (raw); },
            [&] (float, float, float raw) { return plain.snapToLegalValue (raw); });

        guarded.interval = plain.interval;
        return guarded;
    }

    const juce::NormalisableRange<float> guardedRange = createGuardedRange();
};

} // namespace TVL
